// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstddef>
#include <string>

namespace telvo {

/// The Test command's report: sample output of every tag builder and layer generator, each under its label line.
[[nodiscard]] std::string selfTestReport(const TMenuSettings &settings, const TMenuContent &content);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string selfTestReport();
/// At least the length of selfTestReport of content, whatever the settings, so that it is written into one
/// allocation.
[[nodiscard]] std::size_t selfTestReportTextBound(const TMenuContent &content);

} // namespace telvo
