// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// The nav markup's script, which the menu never needs to work: Escape closes the innermost open branch around the
/// focus and puts the focus back on that branch's control.
[[nodiscard]] std::string navScript(const TMenuSettings &settings, const TMenuContent &content);

} // namespace telvo
