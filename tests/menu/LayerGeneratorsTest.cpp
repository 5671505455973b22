// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "menu/LayerGenerators.h"
#include "model/MenuContent.h"
#include "model/MenuSettings.h"
#include "model/SettingFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace telvo {
namespace {

using test::countOf;
using test::fillIn;
using test::golden;
using test::splitLines;
using Settings = TMenuSettings;

// Checks the menu layers as text: main items, sub items, and the blocks of links below sub items,
// each made from a settings record, a content record and position numbers. Some tests compare a
// whole layer with a stored golden text, others look for single parts or read the layer's top
// through topOf. Later tests tie the other forms to the ones that return a string: the appending
// forms must add the same text, and the short forms must give what the process-wide MenuSettings
// and MenuContent would give. The size bounds are checked against the lengths of generated layers.
std::string topOf(const std::string &layer)
{
    // The match points into layer and holds no text itself, so the number has to be copied out
    // before the function returns, which the conversion to std::string does.
    std::smatch match;
    // The first style that starts with top wins. The optional minus lets negative tops through,
    // and a layer without a match yields a readable text that shows up in the failed comparison.
    if (!std::regex_search(layer, match, std::regex(R"(style="top:(-?\d+)px")")))
        return "(no top)";
    return match[1];
}

TEST(LayerGenerators, MainItemThreeInItsFourStates)
{
    // The two flags are independent, so all four pairs have a golden text of their own.
    const struct {
        bool hasSubItems;
        bool active;
        const char *file;
    } cases[] = {
        {false, false, "genitem_3_plain.txt"},
        {true, false, "genitem_3_toggle.txt"},
        {false, true, "genitem_3_active.txt"},
        {true, true, "genitem_3_toggle_active.txt"},
    };
    // The golden texts hold fixed tops and heights, so they fit the default settings only.
    const TMenuSettings s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(GenItem(s, MenuContent, 3, c.hasSubItems, c.active), golden(c.file));
    }
}

TEST(LayerGenerators, SubItemThreeOneInItsFourStates)
{
    const struct {
        bool hasSub2Block;
        bool active;
        const char *file;
    } cases[] = {
        {false, false, "gensubitem_3_1_plain.txt"},
        {true, false, "gensubitem_3_1_toggle.txt"},
        {false, true, "gensubitem_3_1_active.txt"},
        {true, true, "gensubitem_3_1_toggle_active.txt"},
    };
    // The sub item's top is fixed by the main item pitch alone.
    for (const std::int32_t subItemSpacing : {3, 0, 6}) {
        // Sub item 1 has no sub item above it, so SubItemSpacing is multiplied by zero and the
        // same golden text must fit all three values.
        const TMenuSettings s{.SubItemSpacing = subItemSpacing};
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.file << " with SubItemSpacing " << subItemSpacing);
            // The address is filled in from the content, so the golden text pins the layer around
            // it and not the link target.
            EXPECT_EQ(GenSubItem(s, MenuContent, 3, 1, c.hasSub2Block, c.active),
                      fillIn(golden(c.file), {{"{U}", MenuContent.SubItemUrl(3, 1)}}));
        }
    }
}

TEST(LayerGenerators, Sub2BlockOfSubItemTwoFive)
{
    // A sub2 number counts only in an active block: with blockActive false, 2 and 0 share one
    // golden text.
    const struct {
        std::int32_t activeSub2;
        bool blockActive;
        bool sub3Active;
        const char *file;
    } cases[] = {
        {2, true, false, "gensub2item_2_5_active_2.txt"},
        // No link of the compiled menu is marked, so the flag changes nothing.
        {2, true, true, "gensub2item_2_5_active_2.txt"},
        {2, false, false, "gensub2item_2_5_inactive.txt"},
        {0, false, false, "gensub2item_2_5_inactive.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " sub2 " << c.activeSub2 << " Sub3Active " << c.sub3Active);
        const TMenuSettings s{.Sub3Active = c.sub3Active};
        // Block (2, 5) has three links, and each brings its own address and title from the
        // content.
        const std::string expected = fillIn(golden(c.file), {
                                                                    {"{U1}", MenuContent.Sub2ItemUrl(2, 5, 1)},
                                                                    {"{U2}", MenuContent.Sub2ItemUrl(2, 5, 2)},
                                                                    {"{U3}", MenuContent.Sub2ItemUrl(2, 5, 3)},
                                                                    {"{T1}", MenuContent.Sub2ItemTitle(2, 5, 1)},
                                                                    {"{T2}", MenuContent.Sub2ItemTitle(2, 5, 2)},
                                                                    {"{T3}", MenuContent.Sub2ItemTitle(2, 5, 3)},
                                                                });
        EXPECT_EQ(GenSub2Item(s, MenuContent, 2, 5, c.activeSub2, c.blockActive), expected);
    }
}

TEST(LayerGenerators, AmpersandsAndQuotesOfTheContentStayInsideTheirAttributes)
{
    TMenuContent content;
    content.ImagePath = "img/R&D/";
    // The addresses carry an ampersand and both kinds of quote, and one already holds a character
    // reference, so that escaping and leaving alone can be told apart.
    content.items = {{40, "find_u.php?q=1&lang=uk", "Пошук", {}},
                     {50,
                      "",
                      "Послуги",
                      {{30, "a_u.php?x=\"1\"&y='2'", "А", 0, {}},
                       {30, "", "Б", 12, {{"b_u.php?p=1&amp;q=2", "Угода &laquo;SLA&raquo;", false}}}}}};
    const Settings s = startSettings();
    const std::string item = GenItem(s, content, 1, false, false);
    // The closing quote and the blank behind it are part of the search, so the attribute must end
    // exactly where the escaped address does.
    EXPECT_NE(item.find("<A href=\"find_u.php?q=1&amp;lang=uk\" "), std::string::npos) << item;
    // The image path is escaped too, not just the link address.
    EXPECT_NE(item.find("<IMG src=\"img/R&amp;D/m0-1-cl.gif\" "), std::string::npos) << item;
    const std::string sub = GenSubItem(s, content, 2, 1, false, false);
    // Double quotes become &quot; and single ones &#39;, so neither can end the attribute early.
    EXPECT_NE(sub.find("<A href=\"a_u.php?x=&quot;1&quot;&amp;y=&#39;2&#39;\" "), std::string::npos) << sub;
    // The title is element text: its character references stay as written.
    const std::string block = GenSub2Item(s, content, 2, 2, 0, false);
    // Every ampersand in an address is escaped, even one that already begins a reference: &amp;
    // turns into &amp;amp;. Content should therefore hold addresses in their plain form. The title
    // in the same link keeps &laquo; unchanged.
    EXPECT_NE(block.find("<A href=\"b_u.php?p=1&amp;amp;q=2\" class=\"sub2link\">Угода &laquo;SLA&raquo;</A>"),
              std::string::npos)
        << block;
}

TEST(LayerGenerators, LayersArePlacedBySettingsAtTheCall)
{
    // Fields not named in a row keep their defaults. The tops show these to be a MenuTop of 100
    // and a pitch of 15 for main and sub items alike.
    const struct {
        const char *what;
        TMenuSettings settings;
        std::function<std::string(const Settings &)> layer;
        const char *top;
    } cases[] = {
        {"main item 1 at MenuTop 0", {.MenuTop = 0},
         [](const Settings &s) { return GenItem(s, MenuContent, 1, true, false); }, "0"},
        {"main item 4, no item spacing", {.ItemHeight = 20, .ItemSpacing = 0},
         [](const Settings &s) { return GenItem(s, MenuContent, 4, true, true); }, "160"},
        {"main item 7", {}, [](const Settings &s) { return GenItem(s, MenuContent, 7, false, false); }, "190"},
        {"main item 7, largest pitch", {.MenuTop = 1000, .ItemHeight = 120, .ItemSpacing = 6},
         [](const Settings &s) { return GenItem(s, MenuContent, 7, false, false); }, "1756"},
        {"sub item (2, 5)", {}, [](const Settings &s) { return GenSubItem(s, MenuContent, 2, 5, true, false); },
         "190"},
        {"sub item (2, 5), sub item spacing 2", {.SubItemSpacing = 2},
         [](const Settings &s) { return GenSubItem(s, MenuContent, 2, 5, true, true); }, "186"},
        {"sub item (3, 2), sub item height 20", {.SubItemHeight = 20},
         [](const Settings &s) { return GenSubItem(s, MenuContent, 3, 2, false, false); }, "168"},
        {"block (2, 5)", {}, [](const Settings &s) { return GenSub2Item(s, MenuContent, 2, 5, 0, false); }, "205"},
        {"block (4, 1)", {}, [](const Settings &s) { return GenSub2Item(s, MenuContent, 4, 1, 0, true); }, "175"},
        {"block (6, 9), sub item spacing 0", {.SubItemSpacing = 0},
         [](const Settings &s) { return GenSub2Item(s, MenuContent, 6, 9, 0, false); }, "298"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A sub item's top is the menu top, one main pitch for each main item up to and including
        // its own, and one sub pitch for each sub item above it. For (2, 5) with spacing 2 that is
        // 100 + 2 * 15 + 4 * 14 = 186. A block goes one sub pitch further: (6, 9) with spacing 0
        // gives 100 + 6 * 15 + 9 * 12 = 298.
        EXPECT_EQ(topOf(c.layer(c.settings)), c.top);
    }
}

TEST(LayerGenerators, FirstSubItemStandsWhereTheNextMainItemIs)
{
    // Main and sub pitches are set far apart in the last two rows, so a top computed with the
    // wrong one would not match by chance.
    const TMenuSettings cases[] = {
        {},
        {.MenuTop = 0, .ItemHeight = 2, .SubItemHeight = 120, .ItemSpacing = 0, .SubItemSpacing = 6},
        {.MenuTop = 1000, .ItemHeight = 120, .SubItemHeight = 2, .ItemSpacing = 6, .SubItemSpacing = 0},
    };
    for (const TMenuSettings &s : cases) {
        // The loop ends at 6 because the comparison asks for main item n + 1, which then reaches
        // 7.
        for (std::int32_t n = 1; n <= 6; ++n) {
            SCOPED_TRACE(testing::Message() << "MenuTop " << s.MenuTop << ", main item " << n);
            // With the third row and n = 1, both tops are 1000 + 126 = 1126. The sub pitch does
            // not enter, as nothing stands above the first sub item.
            EXPECT_EQ(topOf(GenSubItem(s, MenuContent, n, 1, false, false)),
                      topOf(GenItem(s, MenuContent, n + 1, false, false)));
        }
    }
}

TEST(LayerGenerators, SubItemImagesTakeTheMainItemHeight)
{
    // The two heights differ in each row; with equal ones the search below could not tell which
    // setting was used.
    const TMenuSettings cases[] = {
        {.ItemHeight = 12, .SubItemHeight = 20},
        {.ItemHeight = 40, .SubItemHeight = 2},
    };
    for (const TMenuSettings &s : cases) {
        // The quotes around the number keep a height of 2 from being found inside one of 20.
        const std::string height = "height=\"" + std::to_string(s.ItemHeight) + "\"";
        const std::string subHeight = "height=\"" + std::to_string(s.SubItemHeight) + "\"";
        for (const bool hasSub2Block : {false, true})
            for (const bool active : {false, true}) {
                SCOPED_TRACE(testing::Message() << "ItemHeight " << s.ItemHeight << ", flags " << hasSub2Block
                                                << active);
                const std::string layer = GenSubItem(s, MenuContent, 3, 1, hasSub2Block, active);
                EXPECT_NE(layer.find(height), std::string::npos) << layer;
                // The sub item height may not turn up as a height anywhere in the layer; it only
                // moves the sub items further down.
                EXPECT_EQ(layer.find(subHeight), std::string::npos) << layer;
            }
    }
}

TEST(LayerGenerators, ActiveSubItemWithoutBlockIsNoLink)
{
    const TMenuSettings s;
    const struct {
        std::int32_t n;
        std::int32_t m;
    } cases[] = {{1, 1}, {3, 4}, {4, 8}, {6, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "sub item (" << c.n << ", " << c.m << ")");
        // These are the flags for a sub item that is active and has no block: there is nothing to
        // toggle and no other page to go to.
        const std::string layer = GenSubItem(s, MenuContent, c.n, c.m, false, true);
        const std::string position = std::to_string(c.n) + "-" + std::to_string(c.m);
        // Searching backwards from position 0 can only match at 0, so this pins the start of the
        // layer, from the comment up to the top.
        EXPECT_EQ(layer.rfind("<!--" + std::to_string(c.n) + "." + std::to_string(c.m) + " ACTIVE--><DIV id=\"mcont"
                                  + position + "\" class=\"mcont2style\" style=\"top:",
                              0),
                  0U)
            << layer;
        // The picture follows the opening of the layer directly, with no link between, and is the
        // open one although there is no block.
        EXPECT_NE(layer.find("px\"><IMG src=\"img/menu_u/m" + position + "-op.gif\""), std::string::npos) << layer;
        // The layer also ends right behind the picture, so no stray end tag of a link is left.
        EXPECT_TRUE(layer.ends_with("\" border=\"0\"></DIV>\n")) << layer;
        // Neither the link nor its scripts may appear in any form.
        for (const char *absent : {"<A", "href", "onClick", "onMouseOver", "onMouseOut", "mouseoveritem"})
            EXPECT_EQ(layer.find(absent), std::string::npos) << absent << " in " << layer;
    }
}

TEST(LayerGenerators, Sub2RowInEachState)
{
    const TMenuSettings s;
    // The texts are turned into std::string so that the expected rows below can be joined with
    // plus.
    const auto url = [](std::int32_t i, std::int32_t j, std::int32_t k) {
        return std::string(MenuContent.Sub2ItemUrl(i, j, k));
    };
    const auto title = [](std::int32_t i, std::int32_t j, std::int32_t k) {
        return std::string(MenuContent.Sub2ItemTitle(i, j, k));
    };
    // An active row is normally bare text of class sub2. Only when it is marked as well does it
    // stay a link, then with class sub2linkact. The two blanks before class in the bare form come
    // from the cell builder: one follows the tag name, one precedes the extra text.
    const struct {
        std::int32_t i, j, k;
        bool marked;
        bool active;
        std::string expected;
    } cases[] = {
        {4, 1, 3, false, false,
         "<!--4.1.3--><TR><TD><A href=\"" + url(4, 1, 3) + "\" class=\"sub2link\">" + title(4, 1, 3) + "</A></TD></TR>"},
        // Being marked matters only for the active row.
        {4, 1, 3, true, false,
         "<!--4.1.3--><TR><TD><A href=\"" + url(4, 1, 3) + "\" class=\"sub2link\">" + title(4, 1, 3) + "</A></TD></TR>"},
        {4, 1, 7, false, true, "<!--4.1.7 ACTIVE--><TR><TD  class=\"sub2\">" + title(4, 1, 7) + "</TD></TR>"},
        {4, 1, 7, true, true,
         "<!--4.1.7 ACTIVE--><TR><TD><A href=\"" + url(4, 1, 7) + "\" class=\"sub2linkact\">" + title(4, 1, 7)
             + "</A></TD></TR>"},
        {6, 9, 5, false, false,
         "<!--6.9.5--><TR><TD><A href=\"" + url(6, 9, 5) + "\" class=\"sub2link\">" + title(6, 9, 5) + "</A></TD></TR>"},
        // One past the end of the block: an empty target is still written.
        {6, 9, 11, false, false, "<!--6.9.11--><TR><TD><A href=\"\" class=\"sub2link\"></A></TD></TR>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "." << c.j << "." << c.k << " marked " << c.marked << " active "
                                        << c.active);
        EXPECT_EQ(GenSub2SubItem(s, MenuContent, c.i, c.j, c.k, c.marked, c.active), c.expected);
    }
}

TEST(LayerGenerators, Sub2BlockHoldsOneLinePerLink)
{
    const TMenuSettings s;
    const struct {
        std::int32_t i, j;
        const char *top;
    } cases[] = {{4, 1, "175"}, {6, 9, "325"}, {2, 5, "205"}, {5, 1, "190"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "block (" << c.i << ", " << c.j << ")");
        const std::int32_t links = MenuContent.Sub2ItemCount(c.i, c.j);
        // A block without links would let the row loop below pass without checking anything, so
        // the test stops here instead.
        ASSERT_GT(links, 0);
        const std::string name = std::to_string(c.i) + "." + std::to_string(c.j);
        const std::string block = GenSub2Item(s, MenuContent, c.i, c.j, 0, false);
        const std::vector<std::string> lines = splitLines(block);
        // The head takes one line and each link another. This has to be an ASSERT, because the
        // lines are indexed below and a short block would be read past its end.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(links) + 1) << block;
        EXPECT_EQ(lines[0], "<!--" + name + ".c--><DIV id=\"mcont" + std::to_string(c.i) + "-" + std::to_string(c.j)
                                + "-1\" class=\"mcont3style\" style=\"top:" + c.top
                                + "px\"><TABLE  cellpadding=\"0\" cellspacing=\"0\">");
        for (std::int32_t k = 1; k <= links; ++k)
            EXPECT_TRUE(lines[static_cast<std::size_t>(k)].starts_with("<!--" + name + "." + std::to_string(k)
                                                                        + "--><TR><TD><A href=\""))
                << lines[static_cast<std::size_t>(k)];
        // The closing tags share the line of the last row, and the line break comes after them.
        EXPECT_TRUE(block.ends_with("</A></TD></TR></TABLE></DIV>\n")) << block;
        const std::string rows = GenSub2SubItems(s, MenuContent, c.i, c.j, 0, false);
        EXPECT_EQ(splitLines(rows).size(), static_cast<std::size_t>(links));
        // The rows have breaks between them but none at the end; a final one would push the
        // closing tags of the block onto a line of their own.
        EXPECT_FALSE(rows.ends_with("\n")) << rows;
    }
}

TEST(LayerGenerators, SubItemWithoutLinksGivesAnEmptyTable)
{
    const TMenuSettings s;
    const struct {
        // The sub2 numbers name links that do not exist here, and the result must not change
        // because of them.
        std::int32_t i, j, activeSub2;
        bool blockActive;
        std::string expected;
    } cases[] = {
        {3, 1, 1, false,
         "<!--3.1.c--><DIV id=\"mcont3-1-1\" class=\"mcont3style\" style=\"top:160px\"><TABLE  cellpadding=\"0\" "
         "cellspacing=\"0\">\n</TABLE></DIV>\n"},
        {6, 5, 3, true,
         "<!--6.5.c ACTIVE--><DIV id=\"mcont6-5-1\" class=\"mcont3style\" style=\"top:265px\"><TABLE  "
         "cellpadding=\"0\" cellspacing=\"0\">\n</TABLE></DIV>\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "block (" << c.i << ", " << c.j << ")");
        // Without links the rows are an empty string, not a single line break.
        EXPECT_EQ(GenSub2SubItems(s, MenuContent, c.i, c.j, c.activeSub2, c.blockActive), "");
        // The break after the head is written even without rows, so the closing tags start a new
        // line. The active flag still marks the block's comment.
        EXPECT_EQ(GenSub2Item(s, MenuContent, c.i, c.j, c.activeSub2, c.blockActive), c.expected);
    }
}

TEST(LayerGenerators, OnlyTheNamedRowOfTheActiveBlockIsActive)
{
    const TMenuSettings s;
    // Numbers that name no link, such as 0, -1 or one past the last, leave every row ordinary and
    // are no error.
    const struct {
        std::int32_t i, j, activeSub2;
        bool blockActive;
        const char *activeRow; // nullptr: every row ordinary
    } cases[] = {
        {2, 5, 2, true, "<!--2.5.2 ACTIVE-->"},
        {4, 1, 12, true, "<!--4.1.12 ACTIVE-->"},
        {2, 5, 0, true, nullptr},
        {2, 5, 4, true, nullptr},
        {4, 1, 13, true, nullptr},
        {2, 5, -1, true, nullptr},
        {2, 5, 2, false, nullptr},
        {4, 1, 1, false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "block (" << c.i << ", " << c.j << "), sub2 " << c.activeSub2
                                        << ", block active " << c.blockActive);
        const std::string block = GenSub2Item(s, MenuContent, c.i, c.j, c.activeSub2, c.blockActive);
        const std::string name = std::to_string(c.i) + "." + std::to_string(c.j);
        EXPECT_TRUE(block.starts_with("<!--" + name + (c.blockActive ? ".c ACTIVE-->" : ".c-->"))) << block;
        // The head of an active block carries one mark and the active row another. Row 2 in active
        // block (2, 5) gives two, row 0 gives one, and an inactive block gives none.
        const std::size_t activeComments = (c.blockActive ? 1U : 0U) + (c.activeRow ? 1U : 0U);
        EXPECT_EQ(countOf(block, " ACTIVE-->"), activeComments) << block;
        // The closing quote in the search keeps the ordinary class sub2link from being counted.
        EXPECT_EQ(countOf(block, "class=\"sub2\""), c.activeRow ? 1U : 0U) << block;
        if (c.activeRow) {
            // The line break in front shows that the active row begins a line of its own, as the
            // ordinary rows do.
            EXPECT_NE(block.find(std::string("\n") + c.activeRow + "<TR><TD  class=\"sub2\">"), std::string::npos)
                << block;
        }
    }
}

// The appending forms write after what the buffer holds and leave it as it was.
TEST(LayerGenerators, AppendingFormsKeepWhatTheBufferHolds)
{
    const TMenuSettings s;
    const std::string held = "<BODY>\n";
    const struct {
        const char *name;
        // The lambdas capture s by reference, so they can only be run while this test's settings
        // exist.
        std::function<void(TextOut &)> write;
        std::string expected;
    } cases[] = {
        {"item", [&](TextOut &o) { GenItem(o, s, MenuContent, 3, true, false); },
         held + GenItem(s, MenuContent, 3, true, false)},
        {"sub item after item",
         [&](TextOut &o) {
             // Nothing is written between two calls on the same writer, so the result is just both
             // layers joined.
             GenItem(o, s, MenuContent, 2, true, true);
             GenSubItem(o, s, MenuContent, 2, 5, true, true);
         },
         held + GenItem(s, MenuContent, 2, true, true) + GenSubItem(s, MenuContent, 2, 5, true, true)},
        {"row and rows", [&](TextOut &o) {
             GenSub2SubItem(o, s, MenuContent, 4, 1, 3, true, true);
             GenSub2SubItems(o, s, MenuContent, 6, 9, 2, true);
         },
         held + GenSub2SubItem(s, MenuContent, 4, 1, 3, true, true) + GenSub2SubItems(s, MenuContent, 6, 9, 2, true)},
        {"block", [&](TextOut &o) { GenSub2Item(o, s, MenuContent, 2, 5, 2, true); },
         held + GenSub2Item(s, MenuContent, 2, 5, 2, true)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = held;
        {
            // With no room reserved, the writer must make its own space while keeping the text in
            // front. Its block ends before the string is compared.
            TextOut out(text, 0);
            c.write(out);
        }
        EXPECT_EQ(text, c.expected);
    }
}

// Sub item 0 is named in the comment and the scripts by its own numbers, its layer and picture like main item n.
TEST(LayerGenerators, SubItemZeroKeepsItsNumbersApart)
{
    const TMenuSettings s;
    // The sub item number 0 selects the main item's naming, where the id is 0 followed by the item
    // number. Layer, picture file and image name for (3, 0) thus use 0-3.
    const std::string layer = GenSubItem(s, MenuContent, 3, 0, true, false);
    EXPECT_TRUE(layer.starts_with("<!--3.0--><DIV id=\"mcont0-3\" class=\"mcont2style\"")) << layer;
    // The toggle script gets the sub item number alone, here 0, and the mouse scripts get item and
    // sub item in that order. Using the id's order there would swap the two numbers.
    EXPECT_NE(layer.find("onClick=\"togglesubitem(0);"), std::string::npos) << layer;
    EXPECT_NE(layer.find("onMouseOver=\"mouseoveritem(3,0)\" onMouseOut=\"mouseoutitem(3,0)\""), std::string::npos)
        << layer;
    EXPECT_NE(layer.find("m0-3-cl.gif\""), std::string::npos) << layer;
    EXPECT_NE(layer.find("name=\"menuimg0-3\""), std::string::npos) << layer;
}

// The room reserved for a layer holds it even with every number at its longest.
TEST(LayerGenerators, TextBoundsHoldAtTheLongestNumbers)
{
    Settings s;
    // The lowest 32-bit value takes eleven characters, a minus and ten digits, which no other
    // value exceeds.
    s.MenuTop = std::numeric_limits<std::int32_t>::min();
    s.ItemHeight = std::numeric_limits<std::int32_t>::min();
    s.SubItemHeight = std::numeric_limits<std::int32_t>::min();
    s.ItemSpacing = std::numeric_limits<std::int32_t>::min();
    s.SubItemSpacing = std::numeric_limits<std::int32_t>::min();
    // A copy is changed, so the shared MenuContent stays as the other tests expect it.
    TMenuContent content = MenuContent;
    // The lists count from 0, so this is sub item (2, 5), the one measured below.
    content.items[1].subItems[4].width = std::numeric_limits<std::int32_t>::min();
    // Far enough outside the tree for long numbers, near enough that the tops stay in 64 bits.
    const std::int32_t far = -999999;
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // A bound may be larger than the text but never smaller, hence less or equal. It takes
        // only content and position, so it has to hold for whatever the settings and flags are.
        EXPECT_LE(GenItem(s, content, 2, true, flag).size(), itemTextBound(content, 2));
        EXPECT_LE(GenSubItem(s, content, 2, 5, true, flag).size(), subItemTextBound(content, 2, 5));
        EXPECT_LE(GenSub2SubItem(s, content, 2, 5, 1, flag, true).size(), sub2SubItemTextBound(content, 2, 5, 1));
        EXPECT_LE(GenSub2Item(s, content, 2, 5, 1, flag).size(), sub2ItemTextBound(content, 2, 5));
        // Positions outside the tree give empty texts from the content but long numbers.
        EXPECT_LE(GenSubItem(s, content, far, far, true, flag).size(), subItemTextBound(content, far, far));
        EXPECT_LE(GenSub2Item(s, content, far, far, 1, flag).size(), sub2ItemTextBound(content, far, far));
    }
    // Adds up the lengths of all layers of the content in their active form. Sub items without
    // links add no block, so the total bound is not asked to cover their empty tables.
    std::size_t all = 0;
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        all += GenItem(s, content, i, true, true).size();
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
            all += GenSubItem(s, content, i, j, true, true).size()
                + (content.Sub2ItemCount(i, j) > 0 ? GenSub2Item(s, content, i, j, 1, true).size() : 0);
    }
    EXPECT_LE(all, allLayersTextBound(content));
}

// The system's names pass the process-wide records: with MenuSettings set to other values than the defaults, each
// gives the text of those values.
TEST(LayerGenerators, TheSystemsNamesReadTheProcessWideRecords)
{
    // Each row pairs the short call with the same call given its settings and content. Both are
    // stored as functions, so they run only once MenuSettings has been changed.
    struct Case {
        const char *name;
        std::function<std::string()> wrapper;
        std::function<std::string(const TMenuSettings &)> valueForm;
        bool followsSettings; // a sub2 link and its block's links read none of them
    };
    const Case cases[] = {
        {"GenItem", [] { return GenItem(3, true, true); },
         [](const TMenuSettings &s) { return GenItem(s, MenuContent, 3, true, true); }, true},
        {"GenSubItem", [] { return GenSubItem(2, 5, true, false); },
         [](const TMenuSettings &s) { return GenSubItem(s, MenuContent, 2, 5, true, false); }, true},
        {"GenSub2SubItem", [] { return GenSub2SubItem(4, 1, 3, true, true); },
         [](const TMenuSettings &s) { return GenSub2SubItem(s, MenuContent, 4, 1, 3, true, true); }, false},
        {"GenSub2SubItems", [] { return GenSub2SubItems(6, 9, 2, true); },
         [](const TMenuSettings &s) { return GenSub2SubItems(s, MenuContent, 6, 9, 2, true); }, false},
        {"GenSub2Item", [] { return GenSub2Item(4, 1, 12, true); },
         [](const TMenuSettings &s) { return GenSub2Item(s, MenuContent, 4, 1, 12, true); }, true},
    };
    const TMenuSettings defaults;
    const TMenuSettings other = test::unlikeTheDefaults();
    // If the process-wide settings were already changed at this point, the comparisons below would
    // mean little, so the test stops.
    ASSERT_EQ(MenuSettings, defaults);
    {
        // The other settings are in force only while this object lives, so the loop has to stay
        // inside its block.
        const test::ProcessSettings set(other);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.wrapper(), c.valueForm(other));
            // For layers that use settings, the two texts must differ; otherwise the comparison
            // above would also pass for a short form that ignored MenuSettings. For links they
            // must be equal.
            EXPECT_EQ(c.valueForm(other) != c.valueForm(defaults), c.followsSettings);
        }
    }
    // Checked after the block, this shows that the old settings are back for the tests that run
    // next.
    EXPECT_EQ(MenuSettings, defaults);
}

} // namespace
} // namespace telvo
