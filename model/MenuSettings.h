// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace telvo {

/// The layout numbers and the active path of the page being built, in pixels and 1-based positions.
struct TMenuSettings {
    std::int32_t MenuTop = 100;
    std::int32_t ItemsLeft = 100;
    std::int32_t SubItemsLeft = 100;
    std::int32_t Sub2ItemsLeft = 100;
    std::int32_t ItemHeight = 12;
    std::int32_t SubItemHeight = 12;
    std::int32_t ActiveItem = 0;
    std::int32_t ActiveSubItem = 0;
    std::int32_t ActiveSub2Item = 0;
    bool Sub3Active = false;
    std::int32_t ItemSpacing = 3;
    std::int32_t SubItemSpacing = 3;
    std::int32_t Sub2ItemSpacing = 4;
    std::int32_t EndItemSpacing = 20;

    friend bool operator==(const TMenuSettings &, const TMenuSettings &) = default;
};

/// The one settings record of the process: the front ends write it, the generators read it.
extern TMenuSettings MenuSettings;

} // namespace telvo
