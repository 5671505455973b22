#pragma once

#include <string>

namespace telvo {

/// The opening BODY tag, every menu layer in tree order and the navigation block.
[[nodiscard]] std::string GenBody();

} // namespace telvo
