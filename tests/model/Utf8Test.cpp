// SPDX-License-Identifier: MIT
#include "model/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace telvo;

// Checks the search for the first byte that breaks UTF-8, and the helpers that turn offsets, code
// points and bytes into what messages show. For broken text the expected offset is where the bad
// sequence starts, not the byte that reveals it: "ok\xE2\x82" gives 2.
TEST(Utf8, FirstBadByteOfWellFormedAndBrokenText)
{
    // The last literal is split in two because "\xD0a" would be read as one hex escape that takes
    // in the letter.
    const struct {
        const char *name;
        std::string text;
        std::optional<std::size_t> bad;
    } cases[] = {
        {"empty", "", std::nullopt},
        {"every length", "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80", std::nullopt},
        {"highest code point", "\xF4\x8F\xBF\xBF", std::nullopt},
        {"stray continuation", "ab\x80", 2},
        {"overlong two bytes", "\xC1\xBF", 0},
        {"overlong three bytes", "x\xE0\x80\x80", 1},
        {"surrogate", "\xED\xA0\x80", 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"lead byte F5", "\xF5\x80\x80\x80", 0},
        {"cut short at the end", "ok\xE2\x82", 2},
        {"cut short by ASCII", "\xD0" "a", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstNonUtf8Byte(c.text), c.bad);
    }
    // This is evaluated at compile time, so decodeUtf8 has to stay usable in constant expressions.
    static_assert(decodeUtf8("\xE2\x82\xAC", 0).value == U'€' && decodeUtf8("\xE2\x82\xAC", 0).length == 3);
}

TEST(Utf8, PlacesAndNamesAsMessagesShowThem)
{
    const std::string text = "ab\nЖук\n";
    EXPECT_EQ(positionOf(text, 0), (TextPosition{1, 1}));
    EXPECT_EQ(positionOf(text, 3), (TextPosition{2, 1}));
    EXPECT_EQ(positionOf(text, 7), (TextPosition{2, 3})); // after two letters of two bytes each
    EXPECT_EQ(positionOf(text, text.size()), (TextPosition{3, 1}));
    EXPECT_EQ(codePoints("Жук!"), 4);
    EXPECT_EQ(codePointName(0x07), "U+0007");
    EXPECT_EQ(codePointName(0x9F), "U+009F");
    EXPECT_EQ(codePointName(0x410), "U+0410");
    EXPECT_EQ(codePointName(0x1F600), "U+1F600");
    EXPECT_EQ(byteName(0xCA), "0xCA");
    EXPECT_EQ(byteName(0x05), "0x05");
    // A message is one line whatever the text it quotes holds.
    EXPECT_EQ(oneLineText("Жук\nа\rб\tв\x07\u0085\u2028 «г»"), "Жук\\nа\\rб\\tв\\u0007\\u0085\\u2028 «г»");
}
