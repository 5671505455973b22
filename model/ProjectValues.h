// SPDX-License-Identifier: MIT
#pragma once

#include "model/ProjectSchema.h"
#include "model/TextRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One value of a project file checked on its own, by the codec of its kind (model/ValueCodecs.h) that the reader
// uses too, for a form that edits the project one key at a time.
namespace telvo::projectfile {

/// What reading a file says of this text as the integer under key at place ("main item 3: width is 0; accepted:
/// an integer from 1 to 1000"), or nothing when it is accepted. A text that is not a decimal integer is
/// judged as the string it would be in the file.
[[nodiscard]] std::optional<std::string> integerProblem(std::string_view place, std::string_view key,
                                                        std::string_view text, std::int32_t minimum,
                                                        std::int32_t maximum, bool orAuto = false);

/// What reading a file says of this text as the colour under key at place ("#RRGGBB"), or nothing when it is
/// accepted; then colour gets it.
[[nodiscard]] std::optional<std::string> colourProblem(std::string_view place, std::string_view key,
                                                       std::string_view text, TColour *colour = nullptr);

/// What reading a file says of this text of kind under key at place, or nothing when it is accepted.
[[nodiscard]] std::optional<std::string> textProblem(std::string_view place, std::string_view key, TextKind kind,
                                                     std::string_view text);

/// What reading a file says of this text as the markup under key at place ("classic" or "nav"), or nothing when
/// it is accepted; an empty text leaves the markup unsaid and is accepted.
[[nodiscard]] std::optional<std::string> markupProblem(std::string_view place, std::string_view key,
                                                       std::string_view text);

/// What reading a file says of this text as the language under key at place ("uk" or "en"), or nothing when it is
/// accepted.
[[nodiscard]] std::optional<std::string> languageProblem(std::string_view place, std::string_view key,
                                                         std::string_view text);

} // namespace telvo::projectfile
