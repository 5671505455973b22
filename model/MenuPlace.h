// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A place in the menu tree and how every message names it.
namespace telvo {

/// A place in the menu tree, 1-based: main item, sub item and sub2 link, 0 where a level is not used.
struct MenuPlace {
    std::int32_t item = 0;
    std::int32_t subItem = 0;
    std::int32_t sub2Item = 0;

    friend bool operator==(const MenuPlace &, const MenuPlace &) = default;
};

/// The names of the tree's levels, from the main items down.
inline constexpr std::array<std::string_view, 3> placeLevels{"main item", "sub item", "sub2 link"};

/// How messages name a place: "main item 7", "sub item 3.4" or "sub2 link 3.3.2".
[[nodiscard]] std::string describePlace(const MenuPlace &place);

} // namespace telvo
