// SPDX-License-Identifier: MIT
#pragma once

#include "model/Markup.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <optional>
#include <string>

namespace telvo {

/// The project file of this layout and markup whose menu follows the pages below folder (scannedMenu), with base's
/// navigation, pictures' folder and style; the pages it has no room for are named in a comment at its end.
/// Throws UsageError when folder is no folder that can be read.
[[nodiscard]] std::string scannedProjectText(const std::string &folder, const TMenuSettings &layout,
                                             const TMenuContent &base, std::optional<Markup> markup);

/// What a scan starts from without a project file: the compiled-in menu's pictures' folder and a navigation block
/// with no links to pages the site may not have; its markup is ScanMarkup.
[[nodiscard]] TMenuContent scanBase(const TMenuContent &compiledIn);
/// The markup of a menu scanned without a project file: the nav markup, which needs no pictures.
inline constexpr Markup ScanMarkup = Markup::Nav;

} // namespace telvo
