#pragma once

#include <string>

namespace telvo {

/// The Test command's report: sample output of every tag builder and layer generator, each under its label line.
[[nodiscard]] std::string selfTestReport();

} // namespace telvo
