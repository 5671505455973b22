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
            isFolderRelative(url), scriptString(label)};
}

} // namespace

MenuTexts::MenuTexts(const TMenuContent &content) : imagePath_(formed(content.ImagePath, attributeEscapes))
{
    items_.reserve(content.items.size());
    for (const TMainItem &item : content.items) {
        MainItemTexts &itemTexts = items_.emplace_back(MainItemTexts{entryOf(item.url, item.label), {}});
        itemTexts.subItems.reserve(item.subItems.size());
        for (const TSubItem &sub : item.subItems) {
            SubItemTexts &subTexts = itemTexts.subItems.emplace_back(SubItemTexts{entryOf(sub.url, sub.label), {}, {}});
            subTexts.links.reserve(sub.links.size());
            NavLinkForms &navLinks = subTexts.navLinks;
            navLinks.links.reserve(sub.links.size());
            for (const TSub2Link &link : sub.links) {
                const EntryTexts &forms =
                    subTexts.links.emplace_back(EntryTexts{formed(link.url, attributeEscapes),
                                                           formed(link.url, markupEscapes), navTitle(link.title),
                                                           isFolderRelative(link.url), {}});
                navLinks.text += forms.urlMarkup.form;
                navLinks.text += forms.labelMarkup.form;
                navLinks.links.push_back({static_cast<std::uint32_t>(forms.urlMarkup.form.size()),
                                          static_cast<std::uint32_t>(forms.labelMarkup.form.size()),
                                          forms.urlFolderRelative});
            }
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

namespace {

void mark(FormedText &formed, const std::string &text)
{
    formed.checkedAt = formed.source == text ? text.data() : nullptr;
}

void markEntry(EntryTexts &forms, const std::string &url, const std::string &label, bool link)
{
    mark(forms.urlAttribute, url);
    mark(forms.urlMarkup, url);
    mark(forms.labelMarkup, label);
    if (!link)
        mark(forms.labelScript, label);
}

void markAll(std::vector<FormedText> &forms, std::size_t count, const auto &textAt)
{
    for (std::size_t n = 0; n < forms.size() && n < count; ++n)
        mark(forms[n], textAt(n));
}

} // namespace

MenuTexts MenuTexts::checkedAgainst(const TMenuContent &content) const
{
    MenuTexts checked = *this;
    mark(checked.imagePath_, content.ImagePath);
    for (std::size_t i = 0; i < checked.items_.size() && i < content.items.size(); ++i) {
        MainItemTexts &itemTexts = checked.items_[i];
        const TMainItem &item = content.items[i];
        markEntry(itemTexts.own, item.url, item.label, false);
        for (std::size_t j = 0; j < itemTexts.subItems.size() && j < item.subItems.size(); ++j) {
            SubItemTexts &subTexts = itemTexts.subItems[j];
            const TSubItem &sub = item.subItems[j];
            markEntry(subTexts.own, sub.url, sub.label, false);
            bool linksChecked = subTexts.links.size() == sub.links.size();
            for (std::size_t k = 0; k < subTexts.links.size() && k < sub.links.size(); ++k) {
                EntryTexts &forms = subTexts.links[k];
                markEntry(forms, sub.links[k].url, sub.links[k].title, true);
                linksChecked = linksChecked && forms.urlMarkup.checkedAt != nullptr &&
                    forms.labelMarkup.checkedAt != nullptr;
            }
            subTexts.navLinks.checkedAt = linksChecked ? sub.links.data() : nullptr;
        }
    }
    const TNavigation &navigation = content.navigation;
    NavigationTexts &forms = checked.navigation_;
    mark(forms.separator, navigation.separator);
    mark(forms.searchTextScript, navigation.searchText);
    markAll(forms.quickJumpPages, navigation.quickJumps.size(),
            [&](std::size_t n) -> const std::string & { return navigation.quickJumps[n].page; });
    markAll(forms.bannerAddresses, navigation.banners.size(),
            [&](std::size_t n) -> const std::string & { return navigation.banners[n].address; });
    markAll(forms.bannerImages, navigation.banners.size(),
            [&](std::size_t n) -> const std::string & { return navigation.banners[n].image; });
    markAll(forms.bannerAlts, navigation.banners.size(),
            [&](std::size_t n) -> const std::string & { return navigation.banners[n].alt; });
    return checked;
}

CheckedMenu::CheckedMenu(TMenuContent content) : content_(std::move(content))
{
    if (const MenuTexts *texts = content_.textForms.get())
        content_.textForms.checked_ = std::make_shared<const MenuTexts>(texts->checkedAgainst(content_));
}

TMenuContent withTextForms(TMenuContent content)
{
    content.textForms = TextForms(std::make_shared<const MenuTexts>(content));
    return content;
}

} // namespace telvo
