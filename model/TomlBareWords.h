// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The bare words of TOML 1.0 that start with a digit or a sign: numbers,
// dates and times, told apart by their shape alone. The look over a project
// file's text uses them; only the project library includes this header.
namespace telvo {

/// Whether word is a bare value of TOML 1.0 that starts with a digit or a sign: a number, a date or a time.
[[nodiscard]] bool isTomlValue(std::string_view word);

/// Whether word is a date alone (1979-05-27), which a blank and a time may follow.
[[nodiscard]] bool isTomlDate(std::string_view word);

} // namespace telvo
