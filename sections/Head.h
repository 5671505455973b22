#pragma once

#include <string>

namespace telvo {

/// The lines a page needs in its head element: style sheet, browser check, script includes.
[[nodiscard]] std::string GenHead();

} // namespace telvo
