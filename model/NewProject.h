// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace telvo {

/// The project file a new site starts from: a short, commented English menu of two levels in the nav markup,
/// with folder addresses and a [style] in a font that every Debian system has. `telvo-menu project --new` prints
/// it; it reads back as a project without problems.
[[nodiscard]] std::string_view newProjectText();

} // namespace telvo
