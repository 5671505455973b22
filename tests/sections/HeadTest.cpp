#include "Golden.h"
#include "TestSupport.h"

#include "sections/Head.h"

#include <algorithm>

namespace {

using telvo::GenHead;
using telvo::MenuSettings;

using HeadTest = telvo::test::SettingsTest;

TEST_F(HeadTest, IsTheFixedElevenLines)
{
    const std::string head = GenHead();
    EXPECT_EQ(head, telvo::test::golden("head.txt"));
    EXPECT_EQ(head.size(), 526U);
    EXPECT_EQ(std::ranges::count(head, '\n'), 11);
    EXPECT_EQ(head.find("\n\n"), std::string::npos);
    EXPECT_EQ(head.find("<head"), std::string::npos);
}

TEST_F(HeadTest, IgnoresEverySetting)
{
    const std::string before = GenHead();
    MenuSettings = {.MenuTop = 0, .ItemsLeft = 1, .ItemHeight = 120, .ActiveItem = 3, .ActiveSubItem = 3,
                    .Sub3Active = true, .EndItemSpacing = 50};
    EXPECT_EQ(GenHead(), before);
}

} // namespace
