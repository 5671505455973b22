// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <string>
#include <string_view>

namespace telvo {

/// The lines a page needs in its head element: style sheet, browser check, script includes.
[[nodiscard]] std::string GenHead(const TMenuSettings &settings, const TMenuContent &content);
/// The same lines for a page in a folder: fileBase ("../" per folder of the page) before each file's name.
[[nodiscard]] std::string GenHead(const TMenuSettings &settings, const TMenuContent &content,
                                  std::string_view fileBase);
/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenHead();

} // namespace telvo
