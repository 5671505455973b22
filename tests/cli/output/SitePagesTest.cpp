/*
 * Checks how the links of the compiled menu turn into a plan of pages to write. Two hand-written
 * tables say which cells hold a link; the first test rebuilds the expected order from them and
 * compares it with menuLinks. Those links then go into planSitePages, which splits them into
 * pages, each at its first place, and repeats, which pair that first place with a later one. A
 * small made-up list pins the exact result, and the full menu is checked by rules that must hold
 * for every entry. The rule for page names, the wording of places and the list of preview pictures
 * have tests of their own.
 */
#include "OutputSupport.h"
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/SitePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using telvo::MenuLink;
using telvo::MenuPlace;
using telvo::PictureState;

// The sub items that link to a page, and the sub2 blocks with their number of links.
const std::map<int, std::set<int>> subItemsWithPages{
    {1, {1, 2, 3, 4}}, {2, {1, 2, 3, 4, 6, 7}},       {3, {1, 2, 4, 6, 7, 9, 10, 11}}, {4, {3, 4, 5, 6, 8}},
    {5, {2}},          {6, {1, 2, 3, 4, 5, 6, 7, 8}},
};
// The key is main item and sub item, the value the number of links in the block, counted from 1.
// No sub item stands in both tables: it either links to a page itself or opens a block.
const std::map<std::pair<int, int>, int> sub2Blocks{
    {{2, 5}, 3}, {{3, 3}, 4}, {{3, 5}, 2}, {{3, 8}, 2},  {{4, 1}, 12},
    {{4, 2}, 4}, {{4, 7}, 2}, {{5, 1}, 2}, {{6, 9}, 10},
};

TEST(MenuLinks, EveryFilledLinkCellInTheOrderOfTheBodyText)
{
    std::vector<MenuPlace> expected;
    for (int i = 1; i <= 7; ++i) {
        // Main item 7 is the one main item with a link of its own. It is in neither table, so the
        // inner loop adds nothing more for it.
        if (i == 7)
            expected.push_back({7, 0, 0});
        // The bound only has to reach the highest sub item in the tables, 11; numbers that are not
        // in them add nothing.
        for (int j = 1; j <= 16; ++j) {
            if (subItemsWithPages.contains(i) && subItemsWithPages.at(i).contains(j))
                expected.push_back({i, j, 0});
            if (const auto block = sub2Blocks.find({i, j}); block != sub2Blocks.end()) {
                for (int k = 1; k <= block->second; ++k)
                    expected.push_back({i, j, k});
            }
        }
    }

    const std::vector<MenuLink> links = telvo::menuLinks();
    std::vector<MenuPlace> places;
    std::set<std::string> targets;
    for (const MenuLink &link : links) {
        places.push_back(link.place);
        targets.insert(link.target);
        EXPECT_EQ(link.target, telvo::test::targetAt(link.place));
    }
    // 32 sub items with a page, 41 links in the sub2 blocks and main item 7 make 74.
    EXPECT_EQ(places.size(), 74U);
    EXPECT_EQ(places, expected);
    // Eight cells repeat a target met before. Script calls count as targets here, as menuLinks
    // does not filter them.
    EXPECT_EQ(targets.size(), 66U);
}

TEST(PlanSitePages, OnePagePerNameAtItsFirstPlaceWithoutScriptCalls)
{
    // Three of the nine links are script calls, one written with capitals, so the prefix has to be
    // matched without regard to case. The other six name three pages, which leaves three repeats.
    const std::vector<MenuLink> links{
        {{1, 1, 0}, "about_u.html"}, {{2, 5, 1}, "support_u.html"},          {{2, 5, 2}, "javascript:openprices()"},
        {{3, 1, 0}, "about_u.html"}, {{3, 3, 1}, "JavaScript:go()"},         {{3, 3, 2}, "support_u.html"},
        {{4, 2, 0}, "about_u.html"}, {{6, 9, 5}, "javascript:openprices()"}, {{7, 0, 0}, "sitemap_u.html"},
    };
    const telvo::SitePlan plan = telvo::planSitePages(links);

    // The size is asserted first because the loop uses the same index into the array of three
    // expected pages.
    ASSERT_EQ(plan.pages.size(), 3U);
    const std::tuple<std::string, MenuPlace> pages[] = {
        {"about_u.html", {1, 1, 0}}, {"support_u.html", {2, 5, 1}}, {"sitemap_u.html", {7, 0, 0}}};
    for (std::size_t n = 0; n < plan.pages.size(); ++n) {
        EXPECT_EQ(plan.pages[n].name, std::get<0>(pages[n]));
        EXPECT_EQ(plan.pages[n].activePath, std::get<1>(pages[n])) << plan.pages[n].name;
    }

    // Repeats keep the order of the links, and each one points back to the very first place:
    // about_u.html at 4.2 names 1.1, not its second place 3.1.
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
    const telvo::SitePlan plan = telvo::planSitePages(telvo::menuLinks());
    std::set<std::string> names;
    for (const auto &page : plan.pages) {
        EXPECT_TRUE(names.insert(page.name).second) << page.name;
        EXPECT_FALSE(page.name.starts_with("javascript:")) << page.name;
        EXPECT_EQ(telvo::test::targetAt(page.activePath), page.name);
    }
    // 74 link cells, four of them script calls: every further cell of a page is one repeat.
    EXPECT_EQ(plan.pages.size() + plan.repeats.size(), 70U);
    for (const auto &repeat : plan.repeats) {
        EXPECT_EQ(telvo::test::targetAt(repeat.again), repeat.name);
        // Places compare level by level, so 2.5.1 comes before 3.3.2. The comparison is strict, so
        // a cell can never be listed as a repeat of itself.
        EXPECT_LT(std::tie(repeat.first.item, repeat.first.subItem, repeat.first.sub2Item),
                  std::tie(repeat.again.item, repeat.again.subItem, repeat.again.sub2Item))
            << repeat.name;
    }
}

TEST(IsSafePageName, OnlyPlainFileNamesInTheFolder)
{
    struct Case {
        std::string name;
        bool safe;
    };
    // The name with a NUL byte is built with its length, since a plain literal would end at the
    // NUL and leave "a", an accepted name. The slash is refused because the rule is for a single
    // name within one folder.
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
    for (const Case &c : cases)
        EXPECT_EQ(telvo::isSafePageName(c.name), c.safe) << '"' << c.name << '"';
}

TEST(DescribePlace, NamesTheLevelAndThePositionAsThePageCommentsDo)
{
    // A zero means that the place has no such level, and the number of levels in use picks the
    // wording.
    const std::pair<MenuPlace, std::string> cases[] = {
        {{7, 0, 0}, "main item 7"},
        {{3, 4, 0}, "sub item 3.4"},
        {{3, 3, 2}, "sub2 link 3.3.2"},
        {{4, 1, 12}, "sub2 link 4.1.12"},
    };
    for (const auto &[place, text] : cases)
        EXPECT_EQ(telvo::describePlace(place), text);
}

using PreviewPictures = telvo::test::SettingsTest;

TEST_F(PreviewPictures, ThreeStatesOfEveryItemAtTheImageSizeOfTheLayers)
{
    // The two heights differ on purpose: the 20 expected below can then only come from ItemHeight,
    // for main and sub items alike.
    telvo::MenuSettings.ItemHeight = 20;
    telvo::MenuSettings.SubItemHeight = 30;
    const auto pictures = telvo::previewPictures();
    // 7 main items and 41 sub items, the latter being the 32 with a page and the 9 with a block,
    // in three states each: 144 pictures.
    EXPECT_EQ(pictures.size(), 3U * (7 + 41));

    struct Case {
        std::string path;
        std::int32_t width;
        std::string label;
        PictureState state;
    };
    // Main items are filed under m0, so m0-3 has the label "3", while m3-1 is labelled "3-1". The
    // endings cl, ov and op go with Closed, Over and Open.
    const Case cases[] = {
        {"img/menu_u/m0-1-cl.gif", 58, "1", PictureState::Closed},
        {"img/menu_u/m0-3-ov.gif", 177, "3", PictureState::Over},
        {"img/menu_u/m0-7-op.gif", 89, "7", PictureState::Open},
        {"img/menu_u/m3-1-cl.gif", 36, "3-1", PictureState::Closed},
        {"img/menu_u/m3-11-op.gif", 95, "3-11", PictureState::Open},
        {"img/menu_u/m6-9-ov.gif", 63, "6-9", PictureState::Over},
    };
    for (const Case &c : cases) {
        // The search may end at end(), which must not be dereferenced, so the test stops there.
        const auto found = std::ranges::find(pictures, c.path, &telvo::PreviewPicture::path);
        ASSERT_NE(found, pictures.end()) << c.path;
        EXPECT_EQ(found->width, c.width) << c.path;
        // Sub item images have the main items' height, as their layers write it.
        EXPECT_EQ(found->height, 20) << c.path;
        EXPECT_EQ(found->label, c.label) << c.path;
        EXPECT_EQ(found->state, c.state) << c.path;
    }
    std::set<std::string> paths;
    for (const auto &picture : pictures)
        EXPECT_TRUE(paths.insert(picture.path).second) << picture.path;
}

} // namespace
