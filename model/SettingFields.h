#pragma once

#include "model/MenuSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace telvo {

/// One numeric setting as the front ends offer it: its key, its field, the values accepted and its start value.
struct SettingField {
    std::string_view key;
    std::int32_t TMenuSettings::*field;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t startValue;
};

/// The thirteen numeric settings in the order of the window's groups.
/// The start values are what the window's fields show when it opens; the
/// "Sub items" spacing field starts at 2, one below the record's default.
inline constexpr std::array<SettingField, 13> settingFields{{
    {"top", &TMenuSettings::MenuTop, 0, 1000, 100},
    {"items-left", &TMenuSettings::ItemsLeft, 1, 1000, 100},
    {"sub-items-left", &TMenuSettings::SubItemsLeft, 1, 1000, 100},
    {"sub2-items-left", &TMenuSettings::Sub2ItemsLeft, 1, 1000, 100},
    {"item-height", &TMenuSettings::ItemHeight, 2, 120, 12},
    {"sub-item-height", &TMenuSettings::SubItemHeight, 2, 120, 12},
    {"active-item", &TMenuSettings::ActiveItem, 0, 8, 0},
    {"active-sub-item", &TMenuSettings::ActiveSubItem, 0, 16, 0},
    {"active-sub2-item", &TMenuSettings::ActiveSub2Item, 0, 16, 0},
    {"item-spacing", &TMenuSettings::ItemSpacing, 0, 6, 3},
    {"sub-item-spacing", &TMenuSettings::SubItemSpacing, 0, 6, 2},
    {"sub2-item-spacing", &TMenuSettings::Sub2ItemSpacing, 0, 6, 4},
    {"end-item-spacing", &TMenuSettings::EndItemSpacing, 0, 50, 20},
}};

/// The field with this key, or nothing.
[[nodiscard]] std::optional<SettingField> findSettingField(std::string_view key);

/// The settings as the window has them right after it opens.
[[nodiscard]] TMenuSettings startSettings();

} // namespace telvo
