// SPDX-License-Identifier: MIT
#pragma once

#include "html/TextPieces.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace telvo {

/// Size in pixels at which the block shows its separator line's picture.
inline constexpr std::int32_t SeparatorWidth = 80;
inline constexpr std::int32_t SeparatorHeight = 4;

/// The navigation block below the last main item: its separator, search form, quick-jump list and banners.
[[nodiscard]] std::string GenNavigation(const TMenuSettings &settings, const TMenuContent &content);
/// The same appended to out, keeping what out already holds.
void GenNavigation(TextOut &out, const TMenuSettings &settings, const TMenuContent &content);
/// At most the length of GenNavigation's text.
[[nodiscard]] std::size_t navigationTextBound(const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenNavigation();

} // namespace telvo
