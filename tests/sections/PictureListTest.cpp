// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/PictureList.h"

#include <gtest/gtest.h>

namespace {

using telvo::test::splitLines;

TEST(Pictures, EveryPictureTheMenuLoadsWithItsSize)
{
    telvo::TMenuSettings settings;
    settings.ItemHeight = 20;
    settings.SubItemHeight = 5;
    const std::string text = telvo::GenPictureList(settings, telvo::MenuContent);
    const std::vector<std::string> lines = splitLines(text);
    std::size_t pictures = 0;
    for (std::int32_t i = 1; i <= telvo::MenuContent.MainItemCount(); ++i)
        pictures += 1 + static_cast<std::size_t>(telvo::MenuContent.SubItemCount(i));
    ASSERT_EQ(lines.size(), 3 * pictures);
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
    EXPECT_EQ(lines[3 * 24], "img/menu_u/m3-11-cl.gif\t95\t20");
    EXPECT_EQ(lines.back(), "img/menu_u/m0-7-ov.gif\t89\t20");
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
    EXPECT_EQ(telvo::GenPictureList(settings, telvo::TMenuContent{}), "");
}

} // namespace
