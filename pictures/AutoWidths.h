// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"

#include <string>

// The widths of the items whose project file says width = "auto", measured through the drawing module.
namespace telvo {

/// Whether an item or a sub item of the menu takes its width from its label.
[[nodiscard]] bool hasAutoWidths(const TMenuContent &content);

/// The menu with every AutoWidth replaced by the width of its label drawn in the menu's style (the placeholders'
/// look without one); a relative font file lies in fontFolder. Throws DrawingError naming each label that cannot be
/// drawn.
[[nodiscard]] TMenuContent withAutoWidths(TMenuContent content, const std::string &fontFolder);

} // namespace telvo
