// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include "html/TextPieces.h"

#include <string>

namespace telvo {

/// The menu's external style sheet, its left edges following the settings.
[[nodiscard]] std::string GenCss(const TMenuSettings &settings, const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenCss();

/// The sheet's first rule, which places the main items' layers: "DIV.mcont1style{position:absolute;left:100px;}".
[[nodiscard]] std::string mainLayerRule(const TMenuSettings &settings);
/// Appends the same rule.
void appendMainLayerRule(TextOut &out, const TMenuSettings &settings);

} // namespace telvo
