// SPDX-License-Identifier: MIT
#include "model/IntegerText.h"

#include <charconv>

namespace telvo {

ConversionError::ConversionError(std::string_view text)
    : Error("'" + std::string(text) + "' is not a valid integer value"), text_(text)
{
}

std::int32_t toInt32(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    // from_chars accepts a leading '-' but no '+'; a sign on its own, or two, must still fail
    if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && text.front() == '+'))
        throw ConversionError(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size())
        throw ConversionError(text);
    return value;
}

} // namespace telvo
