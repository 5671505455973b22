// SPDX-License-Identifier: MIT
#pragma once

#include "model/Error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace telvo {

/// A text that is not a 32-bit signed decimal integer.
class ConversionError : public Error {
public:
    explicit ConversionError(std::string_view text);
    /// The text that failed to convert.
    [[nodiscard]] const std::string &text() const noexcept { return text_; }

private:
    std::string text_;
};

/// The value of a 32-bit signed decimal integer text ("-12", "+7", "0042"); throws ConversionError otherwise.
/// No blanks, no other bases, nothing after the digits.
[[nodiscard]] std::int32_t toInt32(std::string_view text);

} // namespace telvo
