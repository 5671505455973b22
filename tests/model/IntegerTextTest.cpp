// SPDX-License-Identifier: MIT
#include "model/IntegerText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// Checks that toInt32 turns a whole text into a signed 32-bit number or throws a ConversionError
// that carries the refused text.
TEST(IntegerText, AcceptsSignedDecimalIntegersOf32Bits)
{
    // The lowest value is written as a subtraction because 2147483648 alone does not fit 32 bits,
    // and the minus applies only afterwards.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto &[text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(telvo::toInt32(text), value);
    }
}

TEST(IntegerText, RejectsAnyOtherText)
{
    const std::string_view cases[] = {
        "", " 1", "1 ", "1a", "abc", "2147483648", "-2147483649", "+", "-", "+-1", "-+1", "++1", "--1", "0x10", "1.0",
    };
    for (const std::string_view text : cases) {
        SCOPED_TRACE(text);
        try {
            (void)telvo::toInt32(text);
            ADD_FAILURE() << "accepted";
        } catch (const telvo::ConversionError &error) {
            EXPECT_EQ(error.text(), text);
        }
    }
}

} // namespace
