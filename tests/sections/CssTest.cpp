#include "Golden.h"
#include "TestSupport.h"

#include "sections/Css.h"

#include <algorithm>
#include <sstream>

namespace {

using telvo::GenCss;
using telvo::MenuSettings;

using CssTest = telvo::test::SettingsTest;

TEST_F(CssTest, LeftEdgesFollowTheSettings)
{
    struct Case {
        std::int32_t items, subItems, sub2Items;
        const char *golden;
    };
    for (const Case &c : {Case{100, 100, 100, "css_default.txt"}, Case{5, 250, 1000, "css_5_250_1000.txt"}}) {
        MenuSettings.ItemsLeft = c.items;
        MenuSettings.SubItemsLeft = c.subItems;
        MenuSettings.Sub2ItemsLeft = c.sub2Items;
        EXPECT_EQ(GenCss(), telvo::test::golden(c.golden)) << c.golden;
    }
}

TEST_F(CssTest, TwelveLinesWithoutBlanks)
{
    const std::string css = GenCss();
    EXPECT_EQ(std::ranges::count(css, '\n'), 12);
    EXPECT_TRUE(css.ends_with("}\n"));
    std::istringstream in(css);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "<!--External CSS-->");
    while (std::getline(in, line))
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
}

TEST_F(CssTest, VerticalSettingsAndActivePathChangeNothing)
{
    const std::string before = GenCss();
    MenuSettings.MenuTop = 0;
    MenuSettings.ItemHeight = 120;
    MenuSettings.SubItemHeight = 2;
    MenuSettings.ItemSpacing = 6;
    MenuSettings.SubItemSpacing = 0;
    MenuSettings.Sub2ItemSpacing = 6;
    MenuSettings.EndItemSpacing = 50;
    MenuSettings.ActiveItem = 3;
    MenuSettings.ActiveSubItem = 3;
    MenuSettings.ActiveSub2Item = 2;
    MenuSettings.Sub3Active = true;
    EXPECT_EQ(GenCss(), before);
}

} // namespace
