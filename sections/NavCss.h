// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// The nav markup's style sheet: sizes in rem, the look as custom properties on the menu's root, their defaults
/// from the content's style (or the classic site's look) and from the heights and gaps of the settings.
[[nodiscard]] std::string navStyleSheet(const TMenuSettings &settings, const TMenuContent &content);

/// The ratio of contrast between two colours, from 1 to 21, as accessibility guidelines reckon it.
[[nodiscard]] double contrastRatio(const TColour &a, const TColour &b);

} // namespace telvo
