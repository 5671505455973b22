// SPDX-License-Identifier: MIT
#include "site/SitePlan.h"

#include "model/LinkTarget.h"

#include <algorithm>
#include <map>

namespace telvo {
namespace {

// Turns the menu's link targets into the list of the site's pages. menuLinks walks the tree in
// order, and planSitePages drops what is no page of the site and joins the targets that pageFile
// maps to one file, so the order of the links decides which place a page belongs to. The path
// helpers then work on those file names, by counting folders or looking for a folder's index page.
bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string repeatedLinkNote(const RepeatedLink &repeat, std::string_view what)
{
    return "page '" + repeat.name + "' is linked from " + describePlace(repeat.first) + " and again from " +
        describePlace(repeat.again) + "; its " + std::string(what) + " is the one for " + describePlace(repeat.first);
}

std::vector<MenuLink> menuLinks(const TMenuContent &content)
{
    std::vector<MenuLink> links;
    auto add = [&links](MenuPlace place, std::string_view target) {
        if (!target.empty())
            links.push_back({place, std::string(target)});
    };
    // Places count from 1, and a 0 means that the level is not used: {2, 3, 0} is the third sub
    // item of main item 2.
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        add({i, 0, 0}, content.ItemUrl(i));
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j) {
            add({i, j, 0}, content.SubItemUrl(i, j));
            for (std::int32_t k = 1; k <= content.Sub2ItemCount(i, j); ++k)
                add({i, j, k}, content.Sub2ItemUrl(i, j, k));
        }
    }
    return links;
}

SitePlan planSitePages(const std::vector<MenuLink> &links)
{
    SitePlan plan;
    std::map<std::string, MenuPlace, std::less<>> firstPlace;
    for (const MenuLink &link : links) {
        const std::string_view target = link.target;
        // The empty test has to come first, as front() needs at least one character.
        if (target.empty() || isOffSite(target) || target.front() == '#' || target.front() == '?')
            continue;
        if (leavesSiteFolder(target)) {
            plan.above.push_back(link);
            continue;
        }
        std::string file = pageFile(link.target);
        // The key is the file, so "cakes/" and "/cakes/" meet at "cakes/index.html". A target
        // without a usable file name is its own key and joins only an identical one.
        const auto [found, isNew] = firstPlace.try_emplace(file.empty() ? link.target : file, link.place);
        if (isNew)
            plan.pages.push_back({link.target, link.place, std::move(file)});
        else
            plan.repeats.push_back({link.target, found->second, link.place});
    }
    return plan;
}

bool isSafePageName(std::string_view name)
{
    // Refusing a leading "." also refuses "." and "..", so a path from pageFile cannot climb out
    // of its folder.
    if (name.empty() || name.front() == '.')
        return false;
    return std::ranges::all_of(name,
                               [](char c) { return isAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; });
}

std::string pageFile(std::string_view target)
{
    if (target.starts_with('/'))
        target.remove_prefix(1);
    std::string file(target);
    if (target.empty() || target.ends_with('/'))
        file += "index.html";
    // The bound is <= so that an empty part is checked too: "a//b.html" has one and gives "".
    for (std::size_t begin = 0; begin <= file.size();) {
        const std::size_t end = std::min(file.find('/', begin), file.size());
        if (!isSafePageName(std::string_view(file).substr(begin, end - begin)))
            return {};
        begin = end + 1;
    }
    return file;
}

std::string describePage(const SitePage &page)
{
    return "the page '" + page.name + "' of " + describePlace(page.activePath);
}

std::string linkBaseOf(std::string_view file)
{
    std::string base;
    for (const char c : file) {
        if (c == '/')
            base += "../";
    }
    return base;
}

TMenuSettings withActivePath(TMenuSettings settings, const MenuPlace &place)
{
    settings.ActiveItem = place.item;
    settings.ActiveSubItem = place.subItem;
    settings.ActiveSub2Item = place.sub2Item;
    return settings;
}

std::optional<MenuPlace> nearestFolderPage(const SitePlan &plan, std::string_view file)
{
    // Tries the folders from the innermost outwards: for "concerts/2027/spring.html" first
    // "concerts/2027/index.html", then "concerts/index.html". The test for slash > 0 keeps slash -
    // 1 from wrapping round.
    for (std::size_t slash = file.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = file.rfind('/', slash - 1)) {
        const std::string index = std::string(file.substr(0, slash + 1)) + "index.html";
        // A folder's index page does not count as lying below itself; the search goes on with the
        // folder around it.
        if (index == file)
            continue;
        const auto page = std::ranges::find(plan.pages, index, &SitePage::file);
        if (page != plan.pages.end())
            return page->activePath;
    }
    return std::nullopt;
}

} // namespace telvo
