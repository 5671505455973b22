// SPDX-License-Identifier: MIT
#include "model/SettingFields.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The table settingFields ties each layout key to a member of TMenuSettings, its range and its
// start value. These tests check the start settings, the lookup by key and the merge that is
// steered by marks.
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
    // The lookup is exact: a capital letter or a blank at the end is enough to miss.
    for (const std::string_view key : {"", "Top", "bottom", "top "}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(telvo::findSettingField(key).has_value());
    }
}

TEST(SettingFields, MergeTakesExactlyTheMarkedFields)
{
    telvo::TMenuSettings over;
    // All fields of over get their maximum, so a field that is merged without a mark shows up
    // wherever its maximum differs from its start value.
    for (const telvo::SettingField &f : telvo::settingFields)
        over.*f.field = f.maximum;
    for (std::size_t n = 0; n < telvo::settingFields.size(); ++n) {
        const telvo::SettingField &marked = telvo::settingFields[n];
        SCOPED_TRACE(marked.key);
        // The index is the place in the table and also the bit in SettingsGiven, so both must
        // follow the same order.
        EXPECT_EQ(telvo::settingIndex(marked), n);
        telvo::SettingsGiven given;
        given.set(n);
        const telvo::TMenuSettings merged = telvo::mergeSettings(telvo::startSettings(), over, given);
        // Both references point into settingFields, so equal addresses mean the same field: that
        // one has its maximum, the others their start value.
        for (const telvo::SettingField &f : telvo::settingFields)
            EXPECT_EQ(merged.*f.field, &f == &marked ? f.maximum : f.startValue) << f.key;
    }
    EXPECT_EQ(telvo::mergeSettings(telvo::startSettings(), over, {}), telvo::startSettings());
}

} // namespace
