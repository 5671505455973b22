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

std::string lineStarting(const std::string &text, const std::string &prefix)
{
    for (const auto &line : splitLines(text))
        if (line.starts_with(prefix))
            return line;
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
        s = c.settings;
        const std::string script = GenScript(s, MenuContent);
        for (const std::string &line : c.expected) {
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
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!before[i].starts_with("itemsheight=")) {
            EXPECT_EQ(before[i], after[i]) << "line " << i + 1;
        }
}

TEST(ScriptTest, SettingsItDoesNotReadChangeNothing)
{
    TMenuSettings s;
    const std::string before = GenScript(s, MenuContent);
    s.Sub3Active = true;
    s.MenuTop = 0;
    s.ItemsLeft = 1;
    s.SubItemsLeft = 1000;
    s.Sub2ItemsLeft = 7;
    s.EndItemSpacing = 50;
    EXPECT_EQ(GenScript(s, MenuContent), before);
}

} // namespace
