// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// The menu's external script file, its variable lines following the settings and content.
[[nodiscard]] std::string GenScript(const TMenuSettings &settings, const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenScript();

} // namespace telvo
