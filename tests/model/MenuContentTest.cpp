// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Checks the compiled-in menu, a tree of main items, sub items and sub2 links numbered from 1,
// against tables written out here by hand. The tables give the expected widths, block sizes and
// link positions, and the tests walk the tree through the lookups of mc, past its ends as well,
// comparing cell by cell. Totals such as 32, 41 and 74 stand apart from the tables, so a cell
// added to both the menu and a table still trips a count. The tests share mc and the tables but
// change neither, so they may run in any order.
const telvo::TMenuContent &mc = telvo::MenuContent;

using Position = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// The number of sub items is not stored: it is the length of subItemWidths, so an empty list
// stands for a main item without sub items, as main item 7 is.
struct MainItemRow {
    std::int32_t width;
    std::vector<std::int32_t> subItemWidths;
};

// The site's image widths, row by row for main items 1 to 7.
const std::vector<MainItemRow> mainItemRows = {
    {58, {40, 100, 93, 36}},
    {106, {73, 73, 148, 77, 59, 66, 52}},
    {177, {36, 88, 66, 143, 50, 63, 107, 83, 80, 105, 95}},
    {148, {120, 120, 109, 158, 54, 123, 96, 131}},
    {138, {58, 48}},
    {144, {114, 129, 83, 80, 121, 105, 129, 111, 63}},
    {89, {}},
};

// The height is not simply a multiple of the count. The rows fit 12 for each line of text: block
// 4.1 has 12 links, three of them with a line break, so 15 lines give 180, and block 4.2 has 4
// links and one break, so 5 lines give 60.
struct BlockRow {
    std::int32_t count;
    std::int32_t height;
};

// The nine sub items with a sub2 block, by (main item, sub item).
const std::map<std::pair<std::int32_t, std::int32_t>, BlockRow> blockRows = {
    {{2, 5}, {3, 36}}, {{3, 3}, {4, 48}}, {{3, 5}, {2, 24}}, {{3, 8}, {2, 24}}, {{4, 1}, {12, 180}},
    {{4, 2}, {4, 60}}, {{4, 7}, {2, 24}}, {{5, 1}, {2, 24}}, {{6, 9}, {10, 120}},
};

// The sub items that link to a page, by main item.
const std::map<std::int32_t, std::vector<std::int32_t>> subItemsWithPage = {
    {1, {1, 2, 3, 4}},
    {2, {1, 2, 3, 4, 6, 7}},
    {3, {1, 2, 4, 6, 7, 9, 10, 11}},
    {4, {3, 4, 5, 6, 8}},
    {5, {2}},
    {6, {1, 2, 3, 4, 5, 6, 7, 8}},
};

// At least one character has to stand before "_u", and neither a folder, a capital letter nor a
// query string is accepted. A page named in another way fails LinkTargetsArePagesOrScriptCalls
// until the pattern is widened.
const std::regex htmlPage{"[a-z0-9_-]+_u\\.html"};
const std::regex phpPage{"[a-z0-9_-]+_u\\.php"};
// The call takes no arguments: the parentheses must be empty and must end the text.
const std::regex scriptCall{"javascript:[A-Za-z_][A-Za-z0-9_]*\\(\\)"};

// The whole text has to fit the pattern, not just a part of it. The iterators are passed because
// std::regex_match has no overload for a string_view.
bool matches(std::string_view text, const std::regex &pattern)
{
    return std::regex_match(text.begin(), text.end(), pattern);
}


using telvo::test::countOf;

// Every (i, j, k) of the three-level tables, and a little beyond them.
template <typename Visit>
void forEachSub2Cell(Visit visit)
{
    // With 7 main items and 16 entries this visits 9 x 18 x 18 = 2916 cells. Index 0 and the index
    // one past the end are included on purpose, so a table read from the wrong base shows up as a
    // filled cell where none is expected.
    for (std::int32_t i = 0; i <= mc.MainItemCount() + 1; ++i)
        for (std::int32_t j = 0; j <= telvo::MaxEntries + 1; ++j)
            for (std::int32_t k = 0; k <= telvo::MaxEntries + 1; ++k)
                visit(i, j, k);
}

// Keeps the titles that are not empty under their (i, j, k), so a test can report where a title
// stands. The values are views and not copies: they hold only as long as the text they point to.
std::map<Position, std::string_view> filledTitles()
{
    std::map<Position, std::string_view> titles;
    forEachSub2Cell([&](std::int32_t i, std::int32_t j, std::int32_t k) {
        if (const auto title = mc.Sub2ItemTitle(i, j, k); !title.empty())
            titles[{i, j, k}] = title;
    });
    return titles;
}

TEST(MenuContent, FixedValues)
{
    EXPECT_EQ(mc.MainItemCount(), 7);
    EXPECT_EQ(telvo::MaxEntries, 16);
    EXPECT_EQ(mc.ImagePath, "img/menu_u/");
}

TEST(MenuContent, ImageWidthsAndSubItemCounts)
{
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i) {
        SCOPED_TRACE(i);
        // The table counts from 0 and the menu from 1. The index is not checked, so mainItemRows
        // needs a row for every main item the menu reports.
        const MainItemRow &row = mainItemRows[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(mc.ItemWidth(i), row.width);
        EXPECT_EQ(mc.SubItemCount(i), static_cast<std::int32_t>(row.subItemWidths.size()));
        for (std::int32_t j = 1; j <= telvo::MaxEntries; ++j) {
            const auto at = static_cast<std::size_t>(j - 1);
            // Beyond the last sub item the expected width is 0. For main item 5, with widths 58
            // and 48, j = 3 to 16 must all give 0.
            EXPECT_EQ(mc.SubItemWidth(i, j), at < row.subItemWidths.size() ? row.subItemWidths[at] : 0) << "j=" << j;
        }
    }
}

TEST(MenuContent, Sub2BlockCountsAndHeights)
{
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i) {
        for (std::int32_t j = 1; j <= telvo::MaxEntries; ++j) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            const auto found = blockRows.find({i, j});
            // A sub item without a row must report no links and no height, so a block that appears
            // in the menu but not in blockRows fails here too.
            const BlockRow expected = found == blockRows.end() ? BlockRow{0, 0} : found->second;
            EXPECT_EQ(mc.Sub2ItemCount(i, j), expected.count);
            EXPECT_EQ(mc.Sub2BlockHeight(i, j), expected.height);
        }
    }
}

TEST(MenuContent, SubItemLinksFilledExactlyAtTheirPositions)
{
    int filled = 0;
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i) {
        for (std::int32_t j = 1; j <= telvo::MaxEntries; ++j) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            const auto row = subItemsWithPage.find(i);
            // A main item without a row, such as 7, expects no sub item link at all. Counting to
            // exactly 1 also makes a number listed twice in the table fail.
            const bool expected = row != subItemsWithPage.end() && std::ranges::count(row->second, j) == 1;
            EXPECT_EQ(!mc.SubItemUrl(i, j).empty(), expected);
            filled += mc.SubItemUrl(i, j).empty() ? 0 : 1;
        }
    }
    // The rows of subItemsWithPage add up to 4 + 6 + 8 + 5 + 1 + 8 = 32, which is also the 41 sub
    // items less the 9 that open a block.
    EXPECT_EQ(filled, 32);
}

TEST(MenuContent, Sub2LinksAndTitlesFilledExactlyInsideBlocks)
{
    int urls = 0;
    int titles = 0;
    forEachSub2Cell([&](std::int32_t i, std::int32_t j, std::int32_t k) {
        const auto block = blockRows.find({i, j});
        // Links fill a block from 1 to its count without gaps. In block 2.5, with a count of 3, k
        // = 1, 2 and 3 are filled while k = 0 and k = 4 are empty.
        const bool expected = block != blockRows.end() && k >= 1 && k <= block->second.count;
        EXPECT_EQ(!mc.Sub2ItemUrl(i, j, k).empty(), expected) << i << "," << j << "," << k;
        EXPECT_EQ(!mc.Sub2ItemTitle(i, j, k).empty(), expected) << i << "," << j << "," << k;
        urls += mc.Sub2ItemUrl(i, j, k).empty() ? 0 : 1;
        titles += mc.Sub2ItemTitle(i, j, k).empty() ? 0 : 1;
    });
    // The counts in blockRows add up: 3 + 4 + 2 + 2 + 12 + 4 + 2 + 2 + 10 = 41. That the menu also
    // has 41 sub items is a coincidence, so the two numbers need not change together.
    EXPECT_EQ(urls, 41);
    EXPECT_EQ(titles, 41);
}

TEST(MenuContent, OnlyTheLastMainItemLinksToThePageOfTheSiteMap)
{
    for (std::int32_t i = 1; i < mc.MainItemCount(); ++i)
        EXPECT_EQ(mc.ItemUrl(i), "") << i;
    EXPECT_TRUE(matches(mc.ItemUrl(7), htmlPage)) << mc.ItemUrl(7);
}

TEST(MenuContent, LinkTargetsArePagesOrScriptCalls)
{
    // Pages are merely counted, but script calls are kept by position, because the test names the
    // exact cells that may hold one.
    struct Kinds {
        int html = 0;
        int php = 0;
        std::set<Position> scripts;
    };
    // Empty cells are skipped, so the caller can pass whole tables. The three patterns exclude one
    // another, so the order in which they are tried does not affect the result.
    const auto classify = [](Kinds &kinds, std::string_view url, Position where) {
        if (url.empty())
            return;
        if (matches(url, htmlPage))
            ++kinds.html;
        else if (matches(url, phpPage))
            ++kinds.php;
        else if (matches(url, scriptCall))
            kinds.scripts.insert(where);
        else
            ADD_FAILURE() << "not a page or a script call: " << url;
    };

    Kinds subItems;
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i)
        for (std::int32_t j = 1; j <= telvo::MaxEntries; ++j)
            classify(subItems, mc.SubItemUrl(i, j), {i, j, 0});
    // 24 + 8 gives the 32 sub item links again, and below 34 + 3 and the 4 script calls give the
    // 41 sub2 links.
    EXPECT_EQ(subItems.html, 24);
    EXPECT_EQ(subItems.php, 8);
    EXPECT_TRUE(subItems.scripts.empty());

    Kinds sub2Items;
    forEachSub2Cell([&](std::int32_t i, std::int32_t j, std::int32_t k) {
        classify(sub2Items, mc.Sub2ItemUrl(i, j, k), {i, j, k});
    });
    EXPECT_EQ(sub2Items.html, 34);
    EXPECT_EQ(sub2Items.php, 3);
    EXPECT_EQ(sub2Items.scripts, (std::set<Position>{{6, 9, 5}, {6, 9, 7}, {6, 9, 8}, {6, 9, 9}}));
}

TEST(MenuContent, LinkCellsHoldSixtySixDistinctTargets)
{
    std::vector<std::string_view> cells;
    const auto add = [&](std::string_view url) {
        if (!url.empty())
            cells.push_back(url);
    };
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i) {
        add(mc.ItemUrl(i));
        for (std::int32_t j = 1; j <= telvo::MaxEntries; ++j) {
            add(mc.SubItemUrl(i, j));
            for (std::int32_t k = 1; k <= telvo::MaxEntries; ++k)
                add(mc.Sub2ItemUrl(i, j, k));
        }
    }
    // One main item link, 32 sub item links and 41 sub2 links make 74 cells. With 66 distinct
    // targets, 8 cells repeat a target that another cell already has; views in the set are
    // compared by their text, not by their address.
    EXPECT_EQ(cells.size(), 74U);
    EXPECT_EQ(std::set<std::string_view>(cells.begin(), cells.end()).size(), 66U);
}

TEST(MenuContent, TitleMarkupStandsExactlyWhereTheMenuNeedsIt)
{
    // Each predicate must hold at exactly the positions in where. It is a plain function pointer,
    // so the lambdas cannot capture anything.
    struct Case {
        const char *what;
        bool (*holds)(std::string_view);
        std::set<Position> where;
    };
    // The cases work in pairs. The same positions for "one" and "any" line break mean that no
    // title has two breaks, and the same positions for the indent and for "any &nbsp;" mean that
    // no title outside those four holds one.
    const Case cases[] = {
        {"one line break",
         [](std::string_view t) { return countOf(t, "<br>") == 1; },
         {{4, 1, 3}, {4, 1, 5}, {4, 1, 6}, {4, 2, 2}}},
        {"any line break", [](std::string_view t) { return countOf(t, "<br>") > 0; },
         {{4, 1, 3}, {4, 1, 5}, {4, 1, 6}, {4, 2, 2}}},
        {"indent at the start",
         [](std::string_view t) { return t.starts_with("&nbsp;&nbsp;&nbsp;") && !t.starts_with("&nbsp;&nbsp;&nbsp;&nbsp;"); },
         {{4, 1, 7}, {4, 1, 8}, {4, 1, 9}, {4, 1, 10}}},
        {"any &nbsp;", [](std::string_view t) { return countOf(t, "&nbsp;") > 0; },
         {{4, 1, 7}, {4, 1, 8}, {4, 1, 9}, {4, 1, 10}}},
    };
    const auto titles = filledTitles();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::set<Position> found;
        for (const auto &[where, title] : titles) {
            if (c.holds(title))
                found.insert(where);
        }
        EXPECT_EQ(found, c.where);
    }
}

TEST(MenuContent, ThreeTitlesQuoteAName)
{
    // Accepts exactly two quote marks: some text, one space, the opening quote, a name that
    // neither starts nor ends with a space, the closing quote, then text without quotes. A title
    // that opens with a quote or leaves one unpaired fails.
    const std::regex quotedName{"[^\"]*[^\" ] \"[^\" ][^\"]*[^\" ]\"[^\"]*"};
    int quoting = 0;
    for (const auto &[where, title] : filledTitles()) {
        if (title.find('"') == std::string_view::npos)
            continue;
        ++quoting;
        EXPECT_TRUE(matches(title, quotedName)) << title;
    }
    EXPECT_EQ(quoting, 3);
}

TEST(MenuContent, NoSub2LinkOwnsDeeperPages)
{
    forEachSub2Cell([](std::int32_t i, std::int32_t j, std::int32_t k) {
        EXPECT_FALSE(mc.Sub3Marks(i, j, k)) << i << "," << j << "," << k;
    });
}

TEST(MenuContent, TreeInvariants)
{
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i) {
        const std::int32_t subItems = mc.SubItemCount(i);
        EXPECT_GE(subItems, 0);
        EXPECT_LE(subItems, telvo::MaxEntries);
        // In this menu a main item either opens sub items or links to a page, and the same holds
        // for sub items and their blocks further down. It is a property of this content and not of
        // the type, since the navigation tests build branches that have a page of their own.
        EXPECT_EQ(mc.ItemUrl(i).empty(), subItems > 0) << "main item " << i;
        for (std::int32_t j = 1; j <= telvo::MaxEntries; ++j) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            const std::int32_t links = mc.Sub2ItemCount(i, j);
            // Widths are positive from 1 up to the count and 0 after it, so the sub items have no
            // gap among them.
            EXPECT_EQ(mc.SubItemWidth(i, j) > 0, j <= subItems);
            EXPECT_GE(links, 0);
            EXPECT_LE(links, telvo::MaxEntries);
            EXPECT_EQ(links > 0, mc.Sub2BlockHeight(i, j) > 0);
            if (j > subItems) {
                EXPECT_EQ(links, 0);
                EXPECT_EQ(mc.Sub2BlockHeight(i, j), 0);
            } else {
                EXPECT_EQ(mc.SubItemUrl(i, j).empty(), links > 0);
            }
        }
    }
}

TEST(MenuContent, EdgesOfTheTree)
{
    EXPECT_EQ(mc.SubItemCount(7), 0);
    EXPECT_NE(mc.ItemUrl(7), "");
    EXPECT_EQ(mc.SubItemUrl(3, 3), "");
    EXPECT_EQ(mc.Sub2ItemCount(3, 3), 4);
    EXPECT_NE(mc.SubItemUrl(3, 4), "");
    EXPECT_EQ(mc.Sub2ItemCount(3, 4), 0);
    EXPECT_NE(mc.Sub2ItemTitle(4, 1, 12), "");
    EXPECT_EQ(mc.Sub2ItemTitle(4, 1, 13), "");
    ASSERT_EQ(mc.sub2Links(4, 1).size(), 12U);
    // The lookups count from 1 but the list returned by sub2Links counts from 0, so link 12 is
    // element 11. The assertion on the size comes first because the index is not checked.
    EXPECT_EQ(mc.sub2Links(4, 1)[11].title, mc.Sub2ItemTitle(4, 1, 12));
    EXPECT_NE(mc.Sub2ItemUrl(6, 9, 10), "");
    EXPECT_EQ(mc.Sub2ItemUrl(6, 9, 11), "");
    EXPECT_FALSE(mc.Sub3Marks(6, 9, 1));
    EXPECT_EQ(mc.SubItemWidth(5, 2), 48);
    EXPECT_EQ(mc.SubItemWidth(5, 3), 0);
    EXPECT_EQ(mc.Sub2BlockHeight(6, 9), 120);
}

TEST(MenuContent, EveryItemCarriesTheWordsOfItsPicture)
{
    EXPECT_EQ(mc.ItemLabel(1), "Компанія");
    EXPECT_EQ(mc.ItemLabel(7), "Карта сайту");
    EXPECT_EQ(mc.SubItemLabel(1, 1), "Про нас");
    EXPECT_EQ(mc.SubItemLabel(2, 5), "Супровід");
    for (std::int32_t i = 1; i <= mc.MainItemCount(); ++i) {
        EXPECT_NE(mc.ItemLabel(i), "") << i;
        // None of the characters that would need escaping in markup or in a double-quoted
        // attribute may occur in a label.
        EXPECT_EQ(mc.ItemLabel(i).find_first_of("<>&\""), std::string_view::npos) << i;
        for (std::int32_t j = 1; j <= mc.SubItemCount(i); ++j) {
            EXPECT_NE(mc.SubItemLabel(i, j), "") << i << "," << j;
            EXPECT_EQ(mc.SubItemLabel(i, j).find_first_of("<>&\""), std::string_view::npos) << i << "," << j;
        }
        // One past the last sub item there is no label. For main item 7, which has none, this asks
        // for sub item 1.
        EXPECT_EQ(mc.SubItemLabel(i, mc.SubItemCount(i) + 1), "") << i;
    }
    EXPECT_EQ(mc.ItemLabel(mc.MainItemCount() + 1), "");
}

TEST(MenuContent, TheNavigationBlockOffersEightHtmlPagesTwoScriptPagesAndTwoBanners)
{
    const std::regex page{"[a-z0-9_-]+_u\\.(html|php)"};
    std::map<std::string, int> kinds;
    for (const telvo::TQuickJump &jump : mc.navigation.quickJumps) {
        // The match keeps iterators into jump.page, so that string has to outlive it. Group 1 is
        // the ending, "html" or "php", and becomes the key that is counted.
        std::smatch match;
        ASSERT_TRUE(std::regex_match(jump.page, match, page)) << jump.page;
        ++kinds[match[1]];
        EXPECT_NE(jump.title, "") << jump.page;
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"html", 8}, {"php", 2}}));
    // Stops the test on a wrong count, since the next line reads both elements by index.
    ASSERT_EQ(mc.navigation.banners.size(), 2U);
    EXPECT_NE(mc.navigation.banners[0], mc.navigation.banners[1]);
    for (const telvo::TBanner &banner : mc.navigation.banners) {
        EXPECT_TRUE(banner.address.ends_with(".example/")) << banner.address;
        EXPECT_EQ(banner.height, 40) << banner.image;
    }
    EXPECT_TRUE(mc.navigation.search);
}

TEST(MenuContent, LookupsOutsideTheTablesGiveNothing)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    // With 4 in place of the bad number nearly every one of these cells is filled, so an empty answer is the bad number's doing.
    for (const std::int32_t bad : {0, -1, 8, 17, lowest, highest}) {
        SCOPED_TRACE(testing::Message() << "main item " << bad);
        EXPECT_EQ(mc.ItemWidth(bad), 0);
        EXPECT_EQ(mc.ItemUrl(bad), "");
        EXPECT_EQ(mc.SubItemCount(bad), 0);
        EXPECT_EQ(mc.SubItemWidth(bad, 1), 0);
        // Sub item 3 is asked for here because 4.1 and 4.2 open blocks and have no link even under
        // a valid main item.
        EXPECT_EQ(mc.SubItemUrl(bad, 3), "");
        EXPECT_EQ(mc.Sub2ItemCount(bad, 1), 0);
        EXPECT_TRUE(mc.sub2Links(bad, 1).empty());
        EXPECT_EQ(mc.Sub2BlockHeight(bad, 1), 0);
        EXPECT_EQ(mc.Sub2ItemUrl(bad, 1, 1), "");
        EXPECT_EQ(mc.Sub2ItemTitle(bad, 1, 1), "");
        EXPECT_FALSE(mc.Sub3Marks(bad, 1, 1));
    }
    // 8 is missing from this list because it is valid here: main item 4 has 8 sub items and block
    // 4.1 has 12 links.
    for (const std::int32_t bad : {0, -1, 17, lowest, highest}) {
        SCOPED_TRACE(testing::Message() << "sub or sub2 item " << bad);
        EXPECT_EQ(mc.SubItemWidth(4, bad), 0);
        EXPECT_EQ(mc.SubItemUrl(4, bad), "");
        EXPECT_EQ(mc.Sub2ItemCount(4, bad), 0);
        EXPECT_TRUE(mc.sub2Links(4, bad).empty());
        EXPECT_EQ(mc.Sub2BlockHeight(4, bad), 0);
        EXPECT_EQ(mc.Sub2ItemUrl(4, bad, 1), "");
        EXPECT_EQ(mc.Sub2ItemTitle(4, bad, 1), "");
        EXPECT_FALSE(mc.Sub3Marks(4, bad, 1));
        EXPECT_EQ(mc.Sub2ItemUrl(4, 1, bad), "");
        EXPECT_EQ(mc.Sub2ItemTitle(4, 1, bad), "");
        EXPECT_FALSE(mc.Sub3Marks(4, 1, bad));
    }
}

} // namespace
