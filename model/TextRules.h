// SPDX-License-Identifier: MIT
#pragma once

#include "model/ProjectSchema.h"

#include <optional>
#include <string>
#include <string_view>

// The rules that a project file's texts keep, one for each kind of text: a
// link target, the pictures' folder, plain text and a title. The project
// library and the forms that check one value at a time include this header.
namespace telvo::projectfile {

/// What the rule of kind accepts, in the words of a problem's "accepted: ...".
[[nodiscard]] std::string_view acceptedText(TextKind kind);

/// What breaks the rule of kind in text ("holds <", "is empty"), or nothing.
[[nodiscard]] std::optional<std::string> textFault(std::string_view text, TextKind kind);

} // namespace telvo::projectfile
