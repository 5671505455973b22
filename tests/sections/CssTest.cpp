// SPDX-License-Identifier: MIT
#include "Golden.h"
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/Css.h"

#include <algorithm>
#include <sstream>

namespace {

using telvo::GenCss;
using telvo::MenuContent;
using telvo::TMenuSettings;

// Pins the style block GenCss writes for the compiled-in menu: its bytes against golden files, its
// line shape, and which settings reach it. One test moves the three left edges and expects a
// different golden text for each set. Another moves heights, gaps and the active path, and expects
// the text it got before the change.
TEST(CssTest, LeftEdgesFollowTheSettings)
{
    TMenuSettings s;
    struct Case {
        std::int32_t items, subItems, sub2Items;
        const char *golden;
    };
    // Both cases assign all three edges, so nothing carries over in the shared settings.
    for (const Case &c : {Case{100, 100, 100, "css_default.txt"}, Case{5, 250, 1000, "css_5_250_1000.txt"}}) {
        s.ItemsLeft = c.items;
        s.SubItemsLeft = c.subItems;
        s.Sub2ItemsLeft = c.sub2Items;
        EXPECT_EQ(GenCss(s, MenuContent), telvo::test::golden(c.golden)) << c.golden;
    }
}

TEST(CssTest, TwelveLinesWithoutBlanks)
{
    TMenuSettings s;
    const std::string css = GenCss(s, MenuContent);
    EXPECT_EQ(std::ranges::count(css, '\n'), 12);
    EXPECT_TRUE(css.ends_with("}\n"));
    std::istringstream in(css);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "<!--External CSS-->");
    // The opening comment line, which holds a space, is consumed above; the lines after it must
    // hold none.
    while (std::getline(in, line))
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
}

TEST(CssTest, VerticalSettingsAndActivePathChangeNothing)
{
    TMenuSettings s;
    const std::string before = GenCss(s, MenuContent);
    s.MenuTop = 0;
    s.ItemHeight = 120;
    s.SubItemHeight = 2;
    s.ItemSpacing = 6;
    s.SubItemSpacing = 0;
    s.Sub2ItemSpacing = 6;
    s.EndItemSpacing = 50;
    s.ActiveItem = 3;
    s.ActiveSubItem = 3;
    s.ActiveSub2Item = 2;
    s.Sub3Active = true;
    EXPECT_EQ(GenCss(s, MenuContent), before);
}

} // namespace
