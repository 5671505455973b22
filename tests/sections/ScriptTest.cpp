// SPDX-License-Identifier: MIT
#include "Golden.h"
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/Script.h"

#include <algorithm>
#include <vector>

namespace {

using telvo::GenScript;
using telvo::MenuContent;
using telvo::TMenuSettings;

using telvo::test::splitLines;

// Checks the menu script that GenScript builds from settings and a menu: the whole text against a
// golden file, then its leading variable lines, which carry the heights and the active path into
// the fixed functions after them. Heights are sums: an itemsheight entry is ItemHeight plus
// ItemSpacing, and a subitemsheight entry is one row per sub item plus two more spacings, or 0
// without sub items. Lines are found by their beginning or the text is cut before the first
// function, so a change in the functions shows up in the golden comparison alone.
std::string lineStarting(const std::string &text, const std::string &prefix)
{
    for (const auto &line : splitLines(text))
        if (line.starts_with(prefix))
            return line;
    // A miss returns a text that equals no expected line, so the failed comparison names the
    // prefix that was not found.
    return "(no line starting " + prefix + ")";
}

TEST(ScriptTest, WholeTextAtTheRecordDefaults)
{
    TMenuSettings s;
    const std::string script = GenScript(s, MenuContent);
    EXPECT_EQ(script, telvo::test::golden("script_default.txt"));
    EXPECT_EQ(splitLines(script).size(), 40U);
    EXPECT_TRUE(script.ends_with("function menuinit(n,m){openitem(n);opensubitem(m)}\n"));
}

TEST(ScriptTest, VariableLinesFollowTheSettings)
{
    TMenuSettings s;
    struct Case {
        const char *name;
        telvo::TMenuSettings settings;
        std::vector<std::string> expected;
    };
    // The menu has 4, 7, 11, 8, 2, 9 and 0 sub items. With spacing 2 and the default height 12,
    // four sub items give 4 * (12 + 2) + 2 * 2 = 60; without spacing and with height 10 they give
    // 40. The indexes of sub2itemsheight start at 0, so [1] belongs to main item 2 and has seven
    // entries. The last case names main item 8 in a menu of seven: the active numbers are written
    // without being clamped.
    const Case cases[] = {
        {"sub item spacing 2",
         {.SubItemSpacing = 2},
         {"subitemsheight=new Array(60,102,158,116,32,130,0)", "itemsheight=new Array(15,15,15,15,15,15,15)"}},
        {"no sub item spacing",
         {.SubItemHeight = 10, .SubItemSpacing = 0},
         {"subitemsheight=new Array(40,70,110,80,20,90,0)"}},
        {"no sub2 spacing: rows are the block heights",
         {.Sub2ItemSpacing = 0},
         {"sub2itemsheight[1]=new Array(0,0,0,0,36,0,0)", "sub2itemsheight[2]=new Array(0,0,48,0,24,0,0,24,0,0,0)",
          "sub2itemsheight[3]=new Array(180,60,0,0,0,0,24,0)", "sub2itemsheight[4]=new Array(24,0)",
          "sub2itemsheight[5]=new Array(0,0,0,0,0,0,0,0,120)"}},
        {"tall items without gaps",
         {.ItemHeight = 20, .ItemSpacing = 0},
         {"itemsheight=new Array(20,20,20,20,20,20,20)", "subitemsheight=new Array(66,111,171,126,36,141,0)"}},
        {"active path written as stored",
         {.ActiveItem = 8, .ActiveSubItem = 16, .ActiveSub2Item = 5},
         {"openeditem=8;openedsubitem=16;openedsub2item=5"}},
    };
    for (const Case &c : cases) {
        // The whole record is replaced, so nothing set for one case reaches the next.
        s = c.settings;
        const std::string script = GenScript(s, MenuContent);
        for (const std::string &line : c.expected) {
            // The prefix is the variable's name with the sign that follows it, such as
            // "itemsheight=". As it must match at the start of a line, it cannot pick
            // "subitemsheight=" by mistake. An expected line therefore needs a "=" or ";" in it.
            const std::string head = line.substr(0, line.find_first_of("=;"));
            EXPECT_EQ(lineStarting(script, head + line[head.size()]), line) << c.name;
        }
    }
}

TEST(ScriptTest, TallItemsChangeOnlyTheirLine)
{
    TMenuSettings s;
    const auto before = splitLines(GenScript(s, MenuContent));
    s.ItemHeight = 20;
    s.ItemSpacing = 0;
    const auto after = splitLines(GenScript(s, MenuContent));
    // The loop reads both lists with one index, so their lengths must agree first.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!before[i].starts_with("itemsheight=")) {
            EXPECT_EQ(before[i], after[i]) << "line " << i + 1;
        }
}

// The variable lines of the script: everything before the fixed functions.
std::string variableLines(const std::string &script)
{
    // Without that function in the script, find gives npos and the whole text comes back, so the
    // comparison fails with the full script shown.
    return script.substr(0, script.find("function hideitem"));
}

// A level that holds one entry is an array of that one value: "new Array(4)"
// would be an empty array of length 4.
TEST(ScriptTest, OneEntryAtALevelIsAnArrayOfThatValue)
{
    using telvo::TMainItem;
    using telvo::TMenuContent;
    using telvo::TSubItem;
    // The fourth value is the height of the link block. In the script it grows by 4 at the default
    // spacing, 24 to 28 and 12 to 16, while a sub item without links stays at 0.
    const TSubItem withTwoLinks{0, "", "Lessons", 24, {{"a.html", "A", false}, {"b.html", "B", false}}};
    const TSubItem withOneLink{0, "", "Lessons", 12, {{"a.html", "A", false}}};
    const TSubItem page{0, "page.html", "Page", 0, {}};
    struct Case {
        const char *name;
        std::vector<TMainItem> items;
        const char *expected;
    };
    // Three sub items at the defaults give 3 * (12 + 3) + 2 * 3 = 51, one gives 21. A main item
    // without sub items still gets its sub2itemsheight row, an empty "new Array()", so the row
    // index keeps matching the main item.
    const Case cases[] = {
        {"one main item with three sub items",
         {{0, "", "Main", {page, withTwoLinks, page}}},
         "mainitems=1\n"
         "imgpath=\"img/\"\n"
         "itemsheight=[15]\n"
         "subitems=[3]\n"
         "subitemsheight=[51]\n"
         "sub2itemsheight=new Array(mainitems)\n"
         "sub2itemsheight[0]=new Array(0,28,0)\n"
         "openeditem=0;openedsubitem=0;openedsub2item=0\n"},
        {"one sub item holding links, above a main item of its own page",
         {{0, "", "Main", {withTwoLinks}}, {0, "contact.html", "Contact", {}}},
         "mainitems=2\n"
         "imgpath=\"img/\"\n"
         "itemsheight=new Array(15,15)\n"
         "subitems=new Array(1,0)\n"
         "subitemsheight=new Array(21,0)\n"
         "sub2itemsheight=new Array(mainitems)\n"
         "sub2itemsheight[0]=[28]\n"
         "sub2itemsheight[1]=new Array()\n"
         "openeditem=0;openedsubitem=0;openedsub2item=0\n"},
        {"one sub2 link in the only sub item of the only main item",
         {{0, "", "Main", {withOneLink}}},
         "mainitems=1\n"
         "imgpath=\"img/\"\n"
         "itemsheight=[15]\n"
         "subitems=[1]\n"
         "subitemsheight=[21]\n"
         "sub2itemsheight=new Array(mainitems)\n"
         "sub2itemsheight[0]=[16]\n"
         "openeditem=0;openedsubitem=0;openedsub2item=0\n"},
        {"one main item without sub items",
         {{0, "index.html", "Home", {}}},
         "mainitems=1\n"
         "imgpath=\"img/\"\n"
         "itemsheight=[15]\n"
         "subitems=[0]\n"
         "subitemsheight=[0]\n"
         "sub2itemsheight=new Array(mainitems)\n"
         "sub2itemsheight[0]=new Array()\n"
         "openeditem=0;openedsubitem=0;openedsub2item=0\n"},
    };
    for (const Case &c : cases) {
        TMenuContent content;
        content.ImagePath = "img/";
        content.items = c.items;
        EXPECT_EQ(variableLines(GenScript(TMenuSettings{}, content)), c.expected) << c.name;
    }
}

TEST(ScriptTest, SettingsItDoesNotReadChangeNothing)
{
    TMenuSettings s;
    const std::string before = GenScript(s, MenuContent);
    // These place the menu or space its end, while the script's heights come from the item heights
    // and gaps. The changes add up, and one comparison at the end covers them together.
    s.Sub3Active = true;
    s.MenuTop = 0;
    s.ItemsLeft = 1;
    s.SubItemsLeft = 1000;
    s.Sub2ItemsLeft = 7;
    s.EndItemSpacing = 50;
    EXPECT_EQ(GenScript(s, MenuContent), before);
}

} // namespace
