// SPDX-License-Identifier: MIT
#include "model/MenuContent.h"
#include "site/SitePlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using telvo::MenuLink;
using telvo::MenuPlace;

/// The link target that the menu holds at a place, "" where it holds none.
std::string targetAt(const telvo::TMenuContent &content, const MenuPlace &place)
{
    // A number of 0 means that the place doesn't go down to that level, so the deepest level is
    // asked first: {3, 3, 2} reads a sub2 link, {3, 4, 0} a sub item and {7, 0, 0} a main item.
    // Asked the other way round, the first test would catch every place.
    if (place.sub2Item != 0)
        return std::string(content.Sub2ItemUrl(place.item, place.subItem, place.sub2Item));
    if (place.subItem != 0)
        return std::string(content.SubItemUrl(place.item, place.subItem));
    return std::string(content.ItemUrl(place.item));
}

TEST(MenuLinks, EveryFilledLinkCellInTheOrderOfTheBodyText)
{
    // A small tree: a main item with a page, one with a page-less sub item over a block, and a sub item with a page.
    telvo::TMenuContent content;
    // The second main item and its first sub item have empty targets, so they give no link
    // themselves, but the links below them still count.
    content.items = {
        {10, "first_u.html", "Перший", {}},
        {20, "", "Другий", {
            {30, "", "Блок", 24, {{"a_u.html", "A"}, {"javascript:go()", "Б"}}},
            {40, "b_u.html", "Сторінка", 0, {}},
        }},
    };
    // Places count from 1 at each level, with 0 for the levels not used. The script call is in the
    // list, since menuLinks reports cells as they are and planSitePages is what drops such calls.
    const std::vector<std::pair<MenuPlace, std::string>> expected{
        {{1, 0, 0}, "first_u.html"}, {{2, 1, 1}, "a_u.html"}, {{2, 1, 2}, "javascript:go()"}, {{2, 2, 0}, "b_u.html"}};
    std::vector<std::pair<MenuPlace, std::string>> links;
    // Turns each link into a pair, so that one comparison covers places, targets and order.
    for (const MenuLink &link : telvo::menuLinks(content))
        links.emplace_back(link.place, link.target);
    EXPECT_EQ(links, expected);
    EXPECT_TRUE(telvo::menuLinks(telvo::TMenuContent{}).empty());
}

TEST(MenuLinks, TheCompiledMenuGivesEveryFilledCellOnce)
{
    const telvo::TMenuContent &content = telvo::MenuContent;
    // Main and sub items count only with a target, but each sub2 cell counts without a look at it.
    // The sum therefore holds as long as no sub2 link in the compiled menu has an empty target.
    std::size_t cells = 0;
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        cells += content.ItemUrl(i).empty() ? 0 : 1;
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
            cells += (content.SubItemUrl(i, j).empty() ? 0U : 1U)
                + static_cast<std::size_t>(content.Sub2ItemCount(i, j));
    }
    const std::vector<MenuLink> links = telvo::menuLinks(content);
    EXPECT_EQ(links.size(), cells);
    // Reads each target back from the menu at the link's place, so a right target at a wrong place
    // fails unless both cells hold the same one.
    for (const MenuLink &link : links)
        EXPECT_EQ(link.target, targetAt(content, link.place));
}

TEST(PlanSitePages, OnePagePerNameAtItsFirstPlaceWithoutScriptCalls)
{
    // Nine links: three script calls, one of them in mixed case, three names seen for the first
    // time and three repeats.
    const std::vector<MenuLink> links{
        {{1, 1, 0}, "about_u.html"}, {{2, 5, 1}, "support_u.html"},          {{2, 5, 2}, "javascript:openprices()"},
        {{3, 1, 0}, "about_u.html"}, {{3, 3, 1}, "JavaScript:go()"},         {{3, 3, 2}, "support_u.html"},
        {{4, 2, 0}, "about_u.html"}, {{6, 9, 5}, "javascript:openprices()"}, {{7, 0, 0}, "sitemap_u.html"},
    };
    const telvo::SitePlan plan = telvo::planSitePages(links);

    // The loop below runs over plan.pages and indexes the expected array with the same number, so
    // the sizes must agree first.
    ASSERT_EQ(plan.pages.size(), 3U);
    const std::tuple<std::string, MenuPlace> pages[] = {
        {"about_u.html", {1, 1, 0}}, {"support_u.html", {2, 5, 1}}, {"sitemap_u.html", {7, 0, 0}}};
    for (std::size_t n = 0; n < plan.pages.size(); ++n) {
        EXPECT_EQ(plan.pages[n].name, std::get<0>(pages[n]));
        EXPECT_EQ(plan.pages[n].activePath, std::get<1>(pages[n])) << plan.pages[n].name;
    }

    // Repeats come in the order of the links, and each points to the first place of its name, not
    // to the one before: about_u.html at {4, 2, 0} names {1, 1, 0} although it also stands at {3,
    // 1, 0}.
    ASSERT_EQ(plan.repeats.size(), 3U);
    const std::tuple<std::string, MenuPlace, MenuPlace> repeats[] = {
        {"about_u.html", {1, 1, 0}, {3, 1, 0}},
        {"support_u.html", {2, 5, 1}, {3, 3, 2}},
        {"about_u.html", {1, 1, 0}, {4, 2, 0}},
    };
    for (std::size_t n = 0; n < plan.repeats.size(); ++n) {
        EXPECT_EQ(plan.repeats[n].name, std::get<0>(repeats[n]));
        EXPECT_EQ(plan.repeats[n].first, std::get<1>(repeats[n])) << n;
        EXPECT_EQ(plan.repeats[n].again, std::get<2>(repeats[n])) << n;
    }
}

TEST(PlanSitePages, TheCompiledMenuGivesEveryPageOnce)
{
    const std::vector<MenuLink> links = telvo::menuLinks(telvo::MenuContent);
    const telvo::SitePlan plan = telvo::planSitePages(links);
    std::set<std::string> names;
    for (const auto &page : plan.pages) {
        // A name already in the set makes insert report false, so a page planned twice fails.
        EXPECT_TRUE(names.insert(page.name).second) << page.name;
        EXPECT_FALSE(page.name.starts_with("javascript:")) << page.name;
        EXPECT_EQ(targetAt(telvo::MenuContent, page.activePath), page.name);
    }
    // Every cell that is not a script call is a page or one repeat of it.
    const auto scriptCalls =
        std::ranges::count_if(links, [](const MenuLink &l) { return telvo::isScriptCall(l.target); });
    // Makes sure that the compiled menu has script calls at all; without one, the sum below would
    // not show that they are left out.
    EXPECT_GT(scriptCalls, 0);
    // Links that lead off the site give neither a page nor a repeat, so this sum also relies on
    // the compiled menu having none.
    EXPECT_EQ(plan.pages.size() + plan.repeats.size(), links.size() - static_cast<std::size_t>(scriptCalls));
    for (const auto &repeat : plan.repeats) {
        EXPECT_EQ(targetAt(telvo::MenuContent, repeat.again), repeat.name);
        // Compares main item, sub item and sub2 link in turn, which is the order of the links. The
        // first place must come strictly earlier, so a cell can't be a repeat of itself.
        EXPECT_LT(std::tie(repeat.first.item, repeat.first.subItem, repeat.first.sub2Item),
                  std::tie(repeat.again.item, repeat.again.subItem, repeat.again.sub2Item))
            << repeat.name;
    }
}

TEST(PageFile, FoldersAndTheirIndexBelowTheSiteFolder)
{
    // A target ending in a slash stands for index.html in that folder, and a single leading slash
    // is dropped, so "/cakes/" gives "cakes/index.html" and "/" just "index.html". An empty result
    // means that the target names no file of the site, as with empty or dot segments, hidden
    // folders, backslashes, queries, spaces and letters outside ASCII.
    const std::pair<std::string, std::string> cases[] = {
        {"about_u.html", "about_u.html"},
        {"cakes/", "cakes/index.html"},
        {"/cakes/", "cakes/index.html"},
        {"/a/b.html", "a/b.html"},
        {"a/b/c/", "a/b/c/index.html"},
        {"/", "index.html"},
        {"README", "README"},
        {"a//b.html", ""},
        {"../b.html", ""},
        {"a/../b.html", ""},
        {"a/./b.html", ""},
        {"//example.com/", ""},
        {"a/.hidden/", ""},
        {"a\\b.html", ""},
        {"find.php?q=1", ""},
        {"a b/", ""},
        {"торти/", ""},
    };
    for (const auto &[target, file] : cases)
        EXPECT_EQ(telvo::pageFile(target), file) << target;
}

TEST(PageFile, LinkBaseLeadsBackToTheSiteFolder)
{
    // One "../" for each folder in the path: "a/b/c/index.html" lies three folders down and gets
    // three, a file in the site folder gets none.
    const std::pair<std::string, std::string> cases[] = {
        {"about_u.html", ""}, {"cakes/index.html", "../"}, {"a/b/c/index.html", "../../../"}};
    for (const auto &[file, base] : cases)
        EXPECT_EQ(telvo::linkBaseOf(file), base) << file;
}

TEST(PlanSitePages, LinksOffTheSiteAreNoPagesAndOneFileIsOnePage)
{
    // Five of the nine links lead to no page file: the two addresses on other hosts, the mail and
    // phone links and the bare fragment. The other four name two files, each in two spellings.
    const std::vector<MenuLink> links{
        {{1, 0, 0}, "https://shop.example.com/"}, {{2, 1, 0}, "cakes/"},        {{2, 2, 0}, "mailto:info@example.com"},
        {{2, 3, 0}, "/cakes/"},                   {{2, 4, 0}, "#contacts"},     {{2, 5, 0}, "//cdn.example.org/x.html"},
        {{2, 6, 0}, "/a/b.html"},                 {{2, 7, 0}, "tel:+380441234567"}, {{3, 0, 0}, "a/b.html"},
    };
    const telvo::SitePlan plan = telvo::planSitePages(links);
    ASSERT_EQ(plan.pages.size(), 2U);
    // "cakes/" and "/cakes/" are one page because they are compared by file and not by target.
    EXPECT_EQ(plan.pages[0].file, "cakes/index.html");
    EXPECT_EQ(plan.pages[0].activePath, (MenuPlace{2, 1, 0}));
    // A page keeps the target as its first link spells it, here with the leading slash, while file
    // holds the path without it.
    EXPECT_EQ(plan.pages[1].name, "/a/b.html");
    EXPECT_EQ(plan.pages[1].file, "a/b.html");
    ASSERT_EQ(plan.repeats.size(), 2U);
    // A repeat carries its own spelling, not that of the page it repeats.
    EXPECT_EQ(plan.repeats[0].name, "/cakes/");
    EXPECT_EQ(plan.repeats[0].first, (MenuPlace{2, 1, 0}));
    EXPECT_EQ(plan.repeats[1].name, "a/b.html");
    EXPECT_EQ(plan.repeats[1].again, (MenuPlace{3, 0, 0}));
}

TEST(IsSafePageName, OnlyPlainFileNamesInTheFolder)
{
    struct Case {
        std::string name;
        bool safe;
    };
    // The accepted names are made of ASCII letters, digits, dots, hyphens and underscores, and
    // don't start with a dot. The name with a NUL is built with its length of 3, since without it
    // the string would end after the "a" and be a plain, acceptable name.
    const Case cases[] = {
        {"about_u.html", true},
        {"support-request_u.php", true},
        {"A9.b.c", true},
        {"x", true},
        {"", false},
        {".", false},
        {"..", false},
        {".hidden_u.html", false},
        {"../etc_u.html", false},
        {"a/b_u.html", false},
        {"/etc/passwd", false},
        {"a\\b_u.html", false},
        {"a b_u.html", false},
        {"page_u.php?id=1", false},
        {"c:x_u.html", false},
        {"сторінка_u.html", false},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"page%2f_u.html", false},
    };
    // The name is printed in quotes, so an empty one or one with a space can be made out in a
    // failure.
    for (const Case &c : cases)
        EXPECT_EQ(telvo::isSafePageName(c.name), c.safe) << '"' << c.name << '"';
}

TEST(DescribePlace, NamesTheLevelAndThePositionAsThePageCommentsDo)
{
    // The numbers are joined by dots down to the last level used, and the zeros are left off: {3,
    // 4, 0} is 3.4. The 12 shows that a number may have two digits.
    const std::pair<MenuPlace, std::string> cases[] = {
        {{7, 0, 0}, "main item 7"},
        {{3, 4, 0}, "sub item 3.4"},
        {{3, 3, 2}, "sub2 link 3.3.2"},
        {{4, 1, 12}, "sub2 link 4.1.12"},
    };
    for (const auto &[place, text] : cases)
        EXPECT_EQ(telvo::describePlace(place), text);
}

TEST(WithActivePath, SetsThePathAndKeepsEveryOtherSetting)
{
    // Sets fields outside the active path as well, so that a function which started from default
    // settings would fail the comparison.
    const telvo::TMenuSettings settings{.MenuTop = 7, .ActiveItem = 1, .ActiveSubItem = 2, .ActiveSub2Item = 3,
                                        .Sub3Active = true, .EndItemSpacing = 50};
    // Begins as a copy and changes just the three path fields, so the comparison covers the
    // remaining settings too.
    telvo::TMenuSettings expected = settings;
    expected.ActiveItem = 4;
    expected.ActiveSubItem = 1;
    expected.ActiveSub2Item = 9;
    EXPECT_EQ(telvo::withActivePath(settings, {4, 1, 9}), expected);
    // An empty place is all zeros and clears the path. The call below starts from the original
    // settings again, not from the result before it.
    expected.ActiveItem = expected.ActiveSubItem = expected.ActiveSub2Item = 0;
    EXPECT_EQ(telvo::withActivePath(settings, {}), expected);
}

} // namespace
