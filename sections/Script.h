#pragma once

#include <string>

namespace telvo {

/// The menu's external script file, its variable lines following the settings and content.
[[nodiscard]] std::string GenScript();

} // namespace telvo
