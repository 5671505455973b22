// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// The project file of this layout whose menu follows the pages below folder (scannedMenu), with base's
/// navigation, pictures' folder, style and markup; the pages it has no room for are named in a comment at its end.
/// Throws UsageError when folder is no folder that can be read.
[[nodiscard]] std::string scannedProjectText(const std::string &folder, const TMenuSettings &layout,
                                             const TMenuContent &base);

/// What a scan starts from without a project file: the compiled-in menu's pictures' folder, the nav markup, and
/// a navigation block with no links to pages the site may not have.
[[nodiscard]] TMenuContent scanBase(const TMenuContent &compiledIn);

} // namespace telvo
