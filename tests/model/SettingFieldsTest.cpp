#include "model/SettingFields.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(SettingFields, StartSettingsAreTheDefaultsWithSubItemSpacingTwo)
{
    telvo::TMenuSettings expected;
    expected.SubItemSpacing = 2;
    EXPECT_EQ(telvo::startSettings(), expected);
}

TEST(SettingFields, TopAcceptsZeroToThousand)
{
    const auto top = telvo::findSettingField("top");
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->field, &telvo::TMenuSettings::MenuTop);
    EXPECT_EQ(top->minimum, 0);
    EXPECT_EQ(top->maximum, 1000);
}

TEST(SettingFields, UnknownKeysFindNothing)
{
    for (const std::string_view key : {"", "Top", "bottom", "top "}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(telvo::findSettingField(key).has_value());
    }
}

} // namespace
