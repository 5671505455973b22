// SPDX-License-Identifier: MIT
#include "model/MenuTexts.h"

#include "model/LinkTarget.h"

namespace telvo {
namespace {

FormedText formed(std::string_view text, const EscapeTable &table)
{
    FormedText result{std::string(text), {}};
    result.form.reserve(text.size());
    table.append(result.form, text);
    return result;
}

FormedText scriptString(std::string_view text)
{
    FormedText result{std::string(text), {}};
    appendScriptString(result.form, text);
    return result;
}

FormedText navTitle(std::string_view text)
{
    FormedText result{std::string(text), {}};
    appendNavTitle(result.form, text);
    return result;
}

EntryTexts entryOf(std::string_view url, std::string_view label)
{
    return {formed(url, attributeEscapes), formed(url, markupEscapes), formed(label, markupEscapes),
            scriptString(label), isFolderRelative(url)};
}

} // namespace

MenuTexts::MenuTexts(const TMenuContent &content) : imagePath_(formed(content.ImagePath, attributeEscapes))
{
    items_.reserve(content.items.size());
    for (const TMainItem &item : content.items) {
        MainItemTexts &itemTexts = items_.emplace_back(MainItemTexts{entryOf(item.url, item.label), {}});
        itemTexts.subItems.reserve(item.subItems.size());
        for (const TSubItem &sub : item.subItems) {
            SubItemTexts &subTexts = itemTexts.subItems.emplace_back(SubItemTexts{entryOf(sub.url, sub.label), {}});
            subTexts.links.reserve(sub.links.size());
            for (const TSub2Link &link : sub.links)
                subTexts.links.push_back({formed(link.url, attributeEscapes), formed(link.url, markupEscapes),
                                          navTitle(link.title), {}, isFolderRelative(link.url)});
        }
    }
    const TNavigation &navigation = content.navigation;
    navigation_.separator = formed(navigation.separator, attributeEscapes);
    navigation_.searchTextScript = formed(navigation.searchText, quotedScriptEscapes);
    for (const TQuickJump &jump : navigation.quickJumps)
        navigation_.quickJumpPages.push_back(formed(jump.page, attributeEscapes));
    for (const TBanner &banner : navigation.banners) {
        navigation_.bannerAddresses.push_back(formed(banner.address, attributeEscapes));
        navigation_.bannerImages.push_back(formed(banner.image, attributeEscapes));
        navigation_.bannerAlts.push_back(formed(banner.alt, attributeEscapes));
    }
}

TMenuContent withTextForms(TMenuContent content)
{
    content.textForms = TextForms(std::make_shared<const MenuTexts>(content));
    return content;
}

} // namespace telvo
