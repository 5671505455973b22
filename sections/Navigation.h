#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// The fixed search, quick-jump and banner block below the last main item.
[[nodiscard]] std::string GenNavigation(const TMenuSettings &settings, const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenNavigation();

} // namespace telvo
