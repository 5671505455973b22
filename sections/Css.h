#pragma once

#include <string>

namespace telvo {

/// The menu's external style sheet, its left edges following the settings.
[[nodiscard]] std::string GenCss();

} // namespace telvo
