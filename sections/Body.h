// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// The opening BODY tag, every menu layer in tree order and the navigation block.
[[nodiscard]] std::string GenBody(const TMenuSettings &settings, const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenBody();

} // namespace telvo
