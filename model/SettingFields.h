// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace telvo {

/// One numeric setting as the front ends offer it: its key, its field, the values accepted, its start value and
/// the line that tells what it sets.
struct SettingField {
    std::string_view key;
    std::int32_t TMenuSettings::*field;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t startValue;
    std::string_view help;
};

/// The thirteen numeric settings in the order of the window's groups.
/// The start values are what the window's fields show when it opens; the
/// "Sub items" spacing field starts at 2, one below the record's default.
inline constexpr std::array<SettingField, 13> settingFields{{
    {"top", &TMenuSettings::MenuTop, 0, 1000, 100, "top of the first main item"},
    {"items-left", &TMenuSettings::ItemsLeft, 1, 1000, 100, "left edge of the main items and the navigation block"},
    {"sub-items-left", &TMenuSettings::SubItemsLeft, 1, 1000, 100, "left edge of the sub items"},
    {"sub2-items-left", &TMenuSettings::Sub2ItemsLeft, 1, 1000, 100, "left edge of the sub2 blocks"},
    {"item-height", &TMenuSettings::ItemHeight, 2, 120, 12, "height of a main item"},
    {"sub-item-height", &TMenuSettings::SubItemHeight, 2, 120, 12, "height of a sub item"},
    {"active-item", &TMenuSettings::ActiveItem, 0, 8, 0, "main item of the page, 0 for none"},
    {"active-sub-item", &TMenuSettings::ActiveSubItem, 0, 16, 0, "sub item of the page, 0 for none"},
    {"active-sub2-item", &TMenuSettings::ActiveSub2Item, 0, 16, 0, "sub2 link of the page, 0 for none"},
    {"item-spacing", &TMenuSettings::ItemSpacing, 0, 6, 3, "gap below each main item"},
    {"sub-item-spacing", &TMenuSettings::SubItemSpacing, 0, 6, 2, "gap below each sub item"},
    {"sub2-item-spacing", &TMenuSettings::Sub2ItemSpacing, 0, 6, 4, "extra height of an open sub2 block"},
    {"end-item-spacing", &TMenuSettings::EndItemSpacing, 0, 50, 20,
     "gap between the last main item and the navigation block"},
}};

/// Whether the field is part of the active path, which belongs to each page rather than to the layout.
[[nodiscard]] constexpr bool isActivePathField(const SettingField &f)
{
    return f.field == &TMenuSettings::ActiveItem || f.field == &TMenuSettings::ActiveSubItem ||
        f.field == &TMenuSettings::ActiveSub2Item;
}

/// The field with this key, or nothing.
[[nodiscard]] std::optional<SettingField> findSettingField(std::string_view key);

/// Which settings a source gives, one mark for each of settingFields, in its order.
using SettingsGiven = std::bitset<settingFields.size()>;

/// The place of this field in settingFields, found by the member it fills.
[[nodiscard]] constexpr std::size_t settingIndex(const SettingField &f)
{
    std::size_t n = 0;
    while (n < settingFields.size() && settingFields[n].field != f.field)
        ++n;
    return n;
}

/// base with each field that given marks taken from over.
[[nodiscard]] TMenuSettings mergeSettings(TMenuSettings base, const TMenuSettings &over, const SettingsGiven &given);

/// The settings as the window has them right after it opens.
[[nodiscard]] TMenuSettings startSettings();

} // namespace telvo
