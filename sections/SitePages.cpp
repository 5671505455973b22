/*
 * Walks the compiled menu tree to list its links and pictures, and wraps the menu in a complete
 * preview page. The links go from menuLinks to planSitePages, which keeps one page per target and
 * sets further places aside as repeats; describePlace puts such a place into words. The preview
 * page and the picture list both rest on the process-wide settings and content, so MenuSettings
 * should not change between the two calls, or the picture sizes may not fit the page.
 */
#include "sections/SitePages.h"

#include "model/MenuContent.h"
#include "model/MenuSettings.h"
#include "sections/Body.h"
#include "sections/Head.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace telvo {
namespace {

// Only the target's letters are lowered, so "JavaScript:f()" matches too, while a leading blank
// prevents a match. The length test must come first because std::equal reads as many characters
// from the target as the scheme has.
bool isScriptCall(std::string_view target)
{
    constexpr std::string_view scheme = "javascript:";
    return target.size() >= scheme.size() &&
        std::equal(scheme.begin(), scheme.end(), target.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Compares ranges itself so that the result does not depend on the locale.
bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

struct StateFile {
    PictureState state;
    std::string_view suffix;
};

// These endings must match the ones that the script's changeitemimage function adds.
constexpr StateFile stateFiles[] = {
    {PictureState::Closed, "-cl.gif"},
    {PictureState::Over, "-ov.gif"},
    {PictureState::Open, "-op.gif"},
};

void addPictures(std::vector<PreviewPicture> &pictures, const std::string &stem, std::int32_t width,
                 const std::string &label)
{
    for (const StateFile &file : stateFiles) {
        pictures.push_back({std::string(MenuContent::ImagePath) + stem + std::string(file.suffix), width,
                            MenuSettings.ItemHeight, label, file.state});
    }
}

} // namespace

std::vector<MenuLink> menuLinks()
{
    using namespace MenuContent;
    std::vector<MenuLink> links;
    // Skips empty targets, so a place without a link leaves no entry.
    auto add = [&links](MenuPlace place, std::string_view target) {
        if (!target.empty())
            links.push_back({place, std::string(target)});
    };
    for (std::int32_t i = 1; i <= MainItemCount; ++i) {
        add({i, 0, 0}, ItemUrl(i));
        for (std::int32_t j = 1; j <= SubItemCount(i); ++j) {
            add({i, j, 0}, SubItemUrl(i, j));
            for (std::int32_t k = 1; k <= Sub2ItemCount(i, j); ++k)
                add({i, j, k}, Sub2ItemUrl(i, j, k));
        }
    }
    return links;
}

// Targets are compared as whole strings, so "a.php" and "a.php?x=1" are two pages. If "a.php"
// stands at main item 1 and again at sub item 2.1, the plan has one page with the first place and
// one repeat that names both.
SitePlan planSitePages(const std::vector<MenuLink> &links)
{
    SitePlan plan;
    std::map<std::string, MenuPlace, std::less<>> firstPlace;
    for (const MenuLink &link : links) {
        if (link.target.empty() || isScriptCall(link.target))
            continue;
        // try_emplace leaves an existing entry as it is, so the first place wins.
        const auto [found, isNew] = firstPlace.try_emplace(link.target, link.place);
        if (isNew)
            plan.pages.push_back({link.target, link.place});
        else
            plan.repeats.push_back({link.target, found->second, link.place});
    }
    return plan;
}

bool isSafePageName(std::string_view name)
{
    // Refusing a leading dot rules out "." and ".." as well as hidden files.
    if (name.empty() || name.front() == '.')
        return false;
    return std::ranges::all_of(name,
                               [](char c) { return isAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; });
}

std::string describePlace(const MenuPlace &place)
{
    const std::string item = std::to_string(place.item);
    if (place.subItem == 0)
        return "main item " + item;
    const std::string subItem = item + "." + std::to_string(place.subItem);
    if (place.sub2Item == 0)
        return "sub item " + subItem;
    return "sub2 link " + subItem + "." + std::to_string(place.sub2Item);
}

// The charset is only declared in the meta tag; the text is not converted, so the caller must
// store it in that encoding.
std::string previewPage(std::string_view charset, bool quirks)
{
    // Old pages of the site have no doctype and put the browser in quirks mode.
    std::string page = quirks ? "" : "<!DOCTYPE html>\n";
    page += "<html lang=\"uk\"><head>\n<meta charset=\"";
    page += charset;
    page += "\">\n<title>Меню сайту: перегляд</title>\n";
    page += GenHead();
    page += "</head>\n";
    page += GenBody();
    // The BODY text leaves its element open for the page to close.
    page += "</BODY></html>\n";
    return page;
}

std::vector<PreviewPicture> previewPictures()
{
    using namespace MenuContent;
    std::vector<PreviewPicture> pictures;
    for (std::int32_t i = 1; i <= MainItemCount; ++i) {
        const std::string item = std::to_string(i);
        // Main item pictures use 0 as their first number, as in "m0-3-cl.gif", and sub item
        // pictures use the main item's, as in "m3-2-cl.gif".
        addPictures(pictures, "m0-" + item, ItemWidth(i), item);
        for (std::int32_t j = 1; j <= SubItemCount(i); ++j) {
            const std::string subItem = item + "-" + std::to_string(j);
            addPictures(pictures, "m" + subItem, SubItemWidth(i, j), subItem);
        }
    }
    return pictures;
}

} // namespace telvo
