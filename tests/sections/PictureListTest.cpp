// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/PictureList.h"

#include <gtest/gtest.h>

namespace {

using telvo::test::splitLines;

// Checks the generated picture list line by line, each line being path, tab, width, tab, height.
// The tests pass settings and menu as plain values, first with the program's own menu and then
// with small menus built on the spot. A picture's width comes from its menu entry and its height
// from ItemHeight, while the separator line keeps its 80 by 4 whatever the settings.
TEST(Pictures, EveryPictureTheMenuLoadsWithItsSize)
{
    telvo::TMenuSettings settings;
    settings.ItemHeight = 20;
    // Differs from ItemHeight on purpose: a list that took sub item heights from here would show 5
    // where 20 is expected.
    settings.SubItemHeight = 5;
    const std::string text = telvo::GenPictureList(settings, telvo::MenuContent);
    const std::vector<std::string> lines = splitLines(text);
    std::size_t pictures = 0;
    for (std::int32_t i = 1; i <= telvo::MenuContent.MainItemCount(); ++i)
        pictures += 1 + static_cast<std::size_t>(telvo::MenuContent.SubItemCount(i));
    // Three lines per picture (cl, op, ov) plus one for the separator. ASSERT stops the test here
    // because the lines below are read by fixed index.
    ASSERT_EQ(lines.size(), 3 * pictures + 1);
    EXPECT_TRUE(text.ends_with("\n"));
    // main item 1, then its first sub item; sub items are as high as the main items
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), (std::vector<std::string>{
                                                                             "img/menu_u/m0-1-cl.gif\t58\t20",
                                                                             "img/menu_u/m0-1-op.gif\t58\t20",
                                                                             "img/menu_u/m0-1-ov.gif\t58\t20",
                                                                             "img/menu_u/m1-1-cl.gif\t40\t20",
                                                                             "img/menu_u/m1-1-op.gif\t40\t20",
                                                                             "img/menu_u/m1-1-ov.gif\t40\t20",
                                                                         }));
    // Pictures follow menu order: main item 1 with its 4 sub items, main item 2 with its 7, then
    // main item 3 take indexes 0 to 13. Index 24 is therefore sub item 11 of main item 3, and
    // three lines per picture put its first line at 72.
    EXPECT_EQ(lines[3 * 24], "img/menu_u/m3-11-cl.gif\t95\t20");
    EXPECT_EQ(lines[lines.size() - 2], "img/menu_u/m0-7-ov.gif\t89\t20");
    // The separator line above the navigation block, as the BODY text sizes it.
    EXPECT_EQ(lines.back(), "img/menu_line_u.gif\t80\t4");
}

TEST(Pictures, FromAnyMenuValue)
{
    telvo::TMenuSettings settings;
    settings.ItemHeight = 2;
    telvo::TMenuContent content;
    content.ImagePath = "pics/";
    content.items = {{10, "", "", {{5, "", "", 0, {}}}}, {11, "page.html", "", {}}};
    EXPECT_EQ(telvo::GenPictureList(settings, content), "pics/m0-1-cl.gif\t10\t2\n"
                                                        "pics/m0-1-op.gif\t10\t2\n"
                                                        "pics/m0-1-ov.gif\t10\t2\n"
                                                        "pics/m1-1-cl.gif\t5\t2\n"
                                                        "pics/m1-1-op.gif\t5\t2\n"
                                                        "pics/m1-1-ov.gif\t5\t2\n"
                                                        "pics/m0-2-cl.gif\t11\t2\n"
                                                        "pics/m0-2-op.gif\t11\t2\n"
                                                        "pics/m0-2-ov.gif\t11\t2\n");
    // No items and no separator give an empty text, not a lone line break.
    EXPECT_EQ(telvo::GenPictureList(settings, telvo::TMenuContent{}), "");
}

TEST(Pictures, TheSeparatorWhereTheSiteServesIt)
{
    telvo::TMenuContent content;
    content.ImagePath = "/img/menu/";
    content.items = {{10, "page.html", "", {}}};
    // A path below the site top is listed as written, with or without its leading slash. A
    // separator with a host, a step up by "../" or a query is left out.
    const struct {
        const char *separator;
        const char *listed; // "" when the list leaves it out
    } cases[] = {
        {"img/line.gif", "img/line.gif\t80\t4\n"},
        {"/img/line.gif", "/img/line.gif\t80\t4\n"},
        {"https://cdn.example.com/line.gif", ""},
        {"//cdn.example.com/line.gif", ""},
        {"../img/line.gif", ""},
        {"img/line.gif?v=2", ""},
    };
    for (const auto &c : cases) {
        content.navigation.separator = c.separator;
        // The item pictures come first in each case, at the default ItemHeight of 12, so a
        // separator left out leaves exactly these three lines.
        EXPECT_EQ(telvo::GenPictureList(telvo::TMenuSettings{}, content),
                  std::string("/img/menu/m0-1-cl.gif\t10\t12\n/img/menu/m0-1-op.gif\t10\t12\n"
                              "/img/menu/m0-1-ov.gif\t10\t12\n") + c.listed)
            << c.separator;
    }
}

} // namespace
