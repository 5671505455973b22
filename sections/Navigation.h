#pragma once

#include <string>

namespace telvo {

/// The fixed search, quick-jump and banner block below the last main item.
[[nodiscard]] std::string GenNavigation();

} // namespace telvo
