// SPDX-License-Identifier: MIT
#include "render/TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using telvo::EncodingError;
using telvo::TextEncoding;

// Checks the two output encodings: how a name is looked up, how UTF-8 text turns into bytes, and
// what is reported for text that has no form in the target. An unknown name gives an empty result,
// whereas text that cannot be converted raises EncodingError with the place of the first offender.
TEST(FindEncoding, TheTwoNamesInAnyCase)
{
    const std::pair<std::string, std::optional<TextEncoding>> cases[] = {
        {"utf-8", TextEncoding::Utf8},
        {"UTF-8", TextEncoding::Utf8},
        {"windows-1251", TextEncoding::Windows1251},
        {"Windows-1251", TextEncoding::Windows1251},
        {"koi8-u", std::nullopt},
        {"cp1251x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[name, encoding] : cases)
        EXPECT_EQ(telvo::findEncoding(name), encoding) << name;
    EXPECT_EQ(telvo::encodingNames(), "utf-8, windows-1251");
}

TEST(EncodeText, Windows1251GivesOneByteACharacter)
{
    // ASCII, markup included, passes through unchanged. The euro sign is 0x88 in this code page.
    const std::pair<std::string, std::string> cases[] = {
        {"Пошук по сайту", "\xCF\xEE\xF8\xF3\xEA \xEF\xEE \xF1\xE0\xE9\xF2\xF3"},
        {"ґєії ҐЄІЇ", "\xB4\xBA\xB3\xBF \xA5\xAA\xB2\xAF"},
        {"€ «Склад»", "\x88 \xAB\xD1\xEA\xEB\xE0\xE4\xBB"},
        {"<br>&nbsp;\"x\"\n", "<br>&nbsp;\"x\"\n"},
        {"", ""},
    };
    for (const auto &[utf8, bytes] : cases)
        EXPECT_EQ(telvo::encodeText(utf8, TextEncoding::Windows1251), bytes) << utf8;
}

TEST(EncodeText, Utf8KeepsTheTextAsItIs)
{
    // Neither the Polish letter nor the emoji exists in windows-1251, yet both pass here because
    // nothing is converted.
    for (const std::string text : {"Пошук ł 😀\n", "plain"})
        EXPECT_EQ(telvo::encodeText(text, TextEncoding::Utf8), text);
}

TEST(EncodeText, ACharacterWithoutAFormNamesItselfAndItsPlace)
{
    // Lines and columns count from 1, and columns count characters, not bytes: in the second row
    // five letters and a space put the emoji at column 7, though it begins at byte 12. A stray
    // byte is reported by its value instead.
    const std::pair<std::string, std::string> cases[] = {
        {"ab\ncdłe", "the character 'ł' (U+0142) at line 2, column 3 has no form in windows-1251"},
        {"Пошук 😀", "the character '😀' (U+1F600) at line 1, column 7 has no form in windows-1251"},
        {"ł", "the character 'ł' (U+0142) at line 1, column 1 has no form in windows-1251"},
        {"a\n\nПо\xFFx", "the byte 0xFF at line 3, column 3 is not UTF-8"},
    };
    for (const auto &[text, message] : cases) {
        try {
            (void)telvo::encodeText(text, TextEncoding::Windows1251);
            ADD_FAILURE() << "no error for " << text;
        } catch (const EncodingError &e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

} // namespace
