#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>

namespace telvo {

/// A script for the site's all.js that lets a current browser run the menu script unchanged.
[[nodiscard]] std::string GenCompat(const TMenuSettings &settings, const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenCompat();

} // namespace telvo
