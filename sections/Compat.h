#pragma once

#include <string>

namespace telvo {

/// A script for the site's all.js that lets a current browser run the menu script unchanged.
[[nodiscard]] std::string GenCompat();

} // namespace telvo
