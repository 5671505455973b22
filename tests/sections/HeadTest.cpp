// SPDX-License-Identifier: MIT
#include "Golden.h"
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/Head.h"

#include <algorithm>

namespace {

using telvo::GenHead;
using telvo::MenuContent;
using telvo::TMenuSettings;

// Checks that GenHead writes one fixed text, compared with a golden file and by size and shape,
// and that changing the settings between two calls leaves it the same.
TEST(HeadTest, IsTheFixedElevenLines)
{
    TMenuSettings s;
    const std::string head = GenHead(s, MenuContent);
    EXPECT_EQ(head, telvo::test::golden("head.txt"));
    EXPECT_EQ(head.size(), 526U);
    EXPECT_EQ(std::ranges::count(head, '\n'), 11);
    EXPECT_EQ(head.find("\n\n"), std::string::npos);
    EXPECT_EQ(head.find("<head"), std::string::npos);
}

TEST(HeadTest, IgnoresEverySetting)
{
    TMenuSettings s;
    const std::string before = GenHead(s, MenuContent);
    // The assignment replaces the whole object, so members not named here go back to their
    // defaults.
    s = {.MenuTop = 0, .ItemsLeft = 1, .ItemHeight = 120, .ActiveItem = 3, .ActiveSubItem = 3,
                    .Sub3Active = true, .EndItemSpacing = 50};
    EXPECT_EQ(GenHead(s, MenuContent), before);
}

} // namespace
