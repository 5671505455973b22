// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace telvo {
namespace {

using test::splitLines;

// Checks the page body that GenBody writes for the compiled menu: one line per layer, opened by a
// comment with the layer's name, then the navigation block. Helpers read those names back from the
// text, and the expected names are built from the counts in MenuContent. The later tests set the
// active path in the settings and look at the opening tag, the links and the ACTIVE marks. The
// opening tag is kept without its closing bracket, so that an onload call can be added to it.
const std::string bodyTagStart =
    "<BODY leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\" bgcolor=\"#FFFFFF\"";

// Counts from 1 like the menu's own methods, so loops over it run from 1 up to and including the
// result.
std::int32_t subItemCount(std::int32_t i)
{
    return MenuContent.SubItemCount(i);
}

// Number of links of the block under sub item (i, j), 0 without a block.
std::int32_t blockLinks(std::int32_t i, std::int32_t j)
{
    return MenuContent.Sub2ItemCount(i, j);
}

// The comment names that open the layer lines, in tree order.
std::vector<std::string> expectedLayerNames()
{
    // A sub item is followed at once by its own block, before the next sub item: "3", "3.1" and so
    // on, then "3.3", "3.3.c", "3.3.1", "3.3.2".
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i) {
        names.push_back(std::to_string(i));
        for (std::int32_t j = 1; j <= subItemCount(i); ++j) {
            const std::string sub = std::to_string(i) + "." + std::to_string(j);
            names.push_back(sub);
            // A sub item without links has no block, so neither a ".c" name nor any link name is
            // expected for it.
            if (blockLinks(i, j) > 0) {
                names.push_back(sub + ".c");
                for (std::int32_t k = 1; k <= blockLinks(i, j); ++k)
                    names.push_back(sub + "." + std::to_string(k));
            }
        }
    }
    return names;
}

std::string leadingComment(const std::string &line)
{
    // The lazy match ends at the first comment close. A line that does not open with a comment
    // gives "(none)", which is in no expected list and so fails the comparison of names.
    std::smatch match;
    if (!std::regex_search(line, match, std::regex("^<!--(.*?)-->")))
        return "(none)";
    return match[1];
}

// Line by comment name, for the layers between the BODY tag and the navigation block.
std::string layerLine(const std::vector<std::string> &lines, const std::string &name)
{
    // The name must be followed directly by the comment's end or by the ACTIVE mark; a bare prefix
    // test would let "3.3" find the line of "3.3.2". A missing layer comes back as readable text
    // that fails the caller's check and names the layer.
    for (const std::string &line : lines)
        if (line.starts_with("<!--" + name + "-->") || line.starts_with("<!--" + name + " ACTIVE-->"))
            return line;
    return "(missing " + name + ")";
}

std::vector<std::string> activeNames(const std::string &body)
{
    std::vector<std::string> names;
    // The name may not contain a closing bracket. Otherwise a match could begin at an inactive
    // layer's comment and run on to a later ACTIVE mark. The expression is a named variable
    // because the iterator keeps a pointer to it.
    const std::regex active("<!--([^>]*?) ACTIVE-->");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), active); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

TEST(Body, PiecesInTreeOrderAndNavigationLast)
{
    TMenuSettings s;
    const std::string body = GenBody(s, MenuContent);
    const std::vector<std::string> lines = splitLines(body);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], bodyTagStart + ">");

    const auto navigation = std::find(lines.begin(), lines.end(), "<!--navigation-->");
    ASSERT_NE(navigation, lines.end()) << body;
    std::vector<std::string> names;
    // Starts after the opening tag and stops at the navigation, so every line between them must be
    // a layer in its expected place.
    for (auto line = lines.begin() + 1; line != navigation; ++line)
        names.push_back(leadingComment(*line));
    EXPECT_EQ(names, expectedLayerNames());

    std::int32_t subItems = 0;
    std::int32_t blocks = 0;
    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i) {
        subItems += subItemCount(i);
        for (std::int32_t j = 1; j <= subItemCount(i); ++j)
            blocks += blockLinks(i, j) > 0 ? 1 : 0;
    }
    // Counts the layers again by the dots in their names: "3" has none, "3.3" has one, "3.3.c" and
    // "3.3.2" have two.
    const auto countNames = [&](auto pick) { return std::count_if(names.begin(), names.end(), pick); };
    EXPECT_EQ(countNames([](const std::string &n) { return n.find('.') == std::string::npos; }),
              MenuContent.MainItemCount());
    EXPECT_EQ(countNames([](const std::string &n) { return std::count(n.begin(), n.end(), '.') == 1; }), subItems);
    EXPECT_EQ(countNames([](const std::string &n) { return n.ends_with(".c"); }), blocks);

    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i) {
        const std::string n = std::to_string(i);
        // The ids carry the tree position: item 3 is "mcont0-3", its third sub item "mcont3-3",
        // and the block under that "mcont3-3-1".
        EXPECT_TRUE(layerLine(lines, n).starts_with("<!--" + n + "--><DIV id=\"mcont0-" + n + "\""));
        for (std::int32_t j = 1; j <= subItemCount(i); ++j) {
            const std::string m = std::to_string(j);
            EXPECT_TRUE(
                layerLine(lines, n + "." + m).starts_with("<!--" + n + "." + m + "--><DIV id=\"mcont" + n + "-" + m + "\""));
            if (blockLinks(i, j) > 0) {
                EXPECT_TRUE(layerLine(lines, n + "." + m + ".c")
                                .starts_with("<!--" + n + "." + m + ".c--><DIV id=\"mcont" + n + "-" + m + "-1\""));
            }
        }
    }

    // Counts the lines from the navigation comment to the end of the body, so adding or removing a
    // navigation line means changing this number.
    EXPECT_EQ(lines.end() - navigation, 64);
    EXPECT_TRUE(body.ends_with("<!--end of navigation-->\n"));
    // The body is left open, in either spelling of the closing tag.
    EXPECT_EQ(body.find("</BODY>"), std::string::npos);
    EXPECT_EQ(body.find("</body>"), std::string::npos);
}

TEST(Body, ItemsUnfoldWhereTheyHaveSomethingToShow)
{
    TMenuSettings s;
    // Once with nothing active and once with item 7, which has no sub items, active: the links
    // must be the same, and only item 7's picture changes.
    for (const std::int32_t activeItem : {0, 7}) {
        SCOPED_TRACE(testing::Message() << "ActiveItem " << activeItem);
        s.ActiveItem = activeItem;
        const std::vector<std::string> lines = splitLines(GenBody(s, MenuContent));
        for (std::int32_t i = 1; i <= 6; ++i) {
            // The test names items by number. It first asserts that 1 to 6 have sub items and 7
            // has none, so a change in the menu's content shows up here and not as a puzzling link
            // failure.
            ASSERT_GT(subItemCount(i), 0);
            const std::string item = layerLine(lines, std::to_string(i));
            EXPECT_NE(item.find("<A href=\"\" onClick=\"toggleitem(" + std::to_string(i) + ");"), std::string::npos)
                << item;
        }
        ASSERT_EQ(subItemCount(7), 0);
        const std::string seven = layerLine(lines, "7");
        EXPECT_NE(seven.find("<A href=\"" + std::string(MenuContent.ItemUrl(7)) + "\" onMouseOver="), std::string::npos)
            << seven;
        EXPECT_EQ(seven.find("onClick"), std::string::npos) << seven;
        EXPECT_NE(seven.find(activeItem == 7 ? "m0-7-op.gif" : "m0-7-cl.gif"), std::string::npos) << seven;

        for (std::int32_t i = 1; i <= 6; ++i)
            for (std::int32_t j = 1; j <= subItemCount(i); ++j) {
                const std::string sub = layerLine(lines, std::to_string(i) + "." + std::to_string(j));
                // A sub item with a block toggles it and passes only its own number, without the
                // main item's; one without a block links straight to its page.
                const std::string link = blockLinks(i, j) > 0
                    ? "<A href=\"\" onClick=\"togglesubitem(" + std::to_string(j) + ");"
                    : "<A href=\"" + std::string(MenuContent.SubItemUrl(i, j)) + "\" onMouseOver=";
                EXPECT_NE(sub.find(link), std::string::npos) << sub;
            }
    }
}

TEST(Body, OpeningTagAndActiveLayersFollowTheActivePath)
{
    TMenuSettings s;
    // An item of 0 switches the path off, whatever follows it. The second number of menuinit is
    // the sub item only where it has a block: 3.3 gives "3,3", while 3.4 gives "3,0" though its
    // layer is still marked. Numbers past the end mark nothing: 3.3 with link 5 marks as far as
    // the block, and item 8 reaches menuinit but marks no layer.
    const struct {
        std::int32_t item, subItem, sub2Item;
        const char *menuinit; // nullptr: no onload call
        std::vector<std::string> active;
    } cases[] = {
        {0, 0, 0, nullptr, {}},
        {3, 3, 0, "3,3", {"3", "3.3", "3.3.c"}},
        {3, 4, 0, "3,0", {"3", "3.4"}},
        {7, 0, 0, "7,0", {"7"}},
        {8, 0, 0, "8,0", {}},
        {8, 3, 2, "8,0", {}},
        {0, 5, 0, nullptr, {}},
        {0, 3, 2, nullptr, {}},
        {3, 3, 2, "3,3", {"3", "3.3", "3.3.c", "3.3.2"}},
        {3, 3, 5, "3,3", {"3", "3.3", "3.3.c"}},
        {3, 0, 2, "3,0", {"3"}},
        {3, 12, 0, "3,0", {"3"}},
        {2, 5, 3, "2,5", {"2", "2.5", "2.5.c", "2.5.3"}},
        {6, 9, 10, "6,9", {"6", "6.9", "6.9.c", "6.9.10"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "active path " << c.item << ", " << c.subItem << ", " << c.sub2Item);
        s.ActiveItem = c.item;
        s.ActiveSubItem = c.subItem;
        s.ActiveSub2Item = c.sub2Item;
        const std::string body = GenBody(s, MenuContent);
        // With no active item the tag closes at once, without an onload call.
        const std::string tag = c.menuinit ? bodyTagStart + " onload=menuinit(" + c.menuinit + ")>" : bodyTagStart + ">";
        EXPECT_EQ(splitLines(body).front(), tag);
        EXPECT_EQ(activeNames(body), c.active);
    }
}

TEST(Body, ActiveLinkIsPlainTextWhateverSub3Active)
{
    TMenuSettings s;
    // The whole line is compared, so an anchor around the title would fail. The two spaces before
    // the class are part of the expected text.
    const std::string expected =
        "<!--3.3.2 ACTIVE--><TR><TD  class=\"sub2\">" + std::string(MenuContent.Sub2ItemTitle(3, 3, 2)) + "</TD></TR>";
    for (const bool sub3Active : {false, true}) {
        SCOPED_TRACE(testing::Message() << "Sub3Active " << sub3Active);
        s.ActiveItem = 3;
        s.ActiveSubItem = 3;
        s.ActiveSub2Item = 2;
        s.Sub3Active = sub3Active;
        EXPECT_EQ(layerLine(splitLines(GenBody(s, MenuContent)), "3.3.2"), expected);
    }
}

} // namespace
} // namespace telvo
