// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The few things every layer needs to know about UTF-8 text: where a
// character starts and ends, where an offset stands as line and column, and
// how messages write a code point or a byte. constexpr, so that the compiled-in
// tables can be checked with them while they compile.
namespace telvo {

/// One character of UTF-8 text: its code point and how many bytes it takes; length 0 where no well-formed
/// character starts.
struct Utf8Char {
    char32_t value = 0;
    std::size_t length = 0;
};

/// Whether byte continues a character rather than starting one.
[[nodiscard]] constexpr bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// The character that starts at text[at]; a well-formed one is the shortest form of a code point up to U+10FFFF
/// outside the surrogates, as the Unicode standard defines UTF-8.
[[nodiscard]] constexpr Utf8Char decodeUtf8(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80U)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        value = lead & 0x1FU;
        lowest = 0x80;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        value = lead & 0x0FU;
        lowest = 0x800;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        value = lead & 0x07U;
        lowest = 0x10000;
    }
    if (length == 0 || at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isUtf8Continuation(text[at + i]))
            return {};
        value = (value << 6U) | (byte(at + i) & 0x3FU);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length};
}

/// The offset of the first byte of text that does not belong to a well-formed character, or nothing.
[[nodiscard]] constexpr std::optional<std::size_t> firstNonUtf8Byte(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decodeUtf8(text, at).length;
        if (length == 0)
            return at;
        at += length;
    }
    return std::nullopt;
}

/// Number of characters of UTF-8 text.
[[nodiscard]] constexpr std::int32_t codePoints(std::string_view text)
{
    std::int32_t count = 0;
    for (const char c : text) {
        if (!isUtf8Continuation(c))
            ++count;
    }
    return count;
}

/// A place in a text, counted from 1: its line, and its column in characters.
struct TextPosition {
    std::uint32_t line = 1;
    std::uint32_t column = 1;

    friend bool operator==(const TextPosition &, const TextPosition &) = default;
};

/// Where offset stands in text, which is UTF-8 before it.
[[nodiscard]] constexpr TextPosition positionOf(std::string_view text, std::size_t offset)
{
    TextPosition at;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else if (!isUtf8Continuation(text[i])) {
            ++at.column;
        }
    }
    return at;
}

/// How messages write a code point: "U+0007", "U+0410", "U+1F600".
[[nodiscard]] inline std::string codePointName(char32_t value)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string digits;
    for (auto rest = static_cast<std::uint32_t>(value); rest != 0 || digits.size() < 4; rest >>= 4U)
        digits.insert(digits.begin(), hex[rest & 15U]);
    return "U+" + digits;
}

/// text as one line of a message: each control character, and the line and paragraph separators, written as
/// TOML escapes it ("\\n", "\\r", "\\t", "\\u0007", "\\u2028"); text is UTF-8.
[[nodiscard]] inline std::string oneLineText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decodeUtf8(text, at);
        const std::size_t length = c.length > 0 ? c.length : 1;
        const char32_t value = c.value;
        if (c.length == 0 || !(value < 0x20 || (value >= 0x7f && value <= 0x9f) || value == 0x2028 ||
                               value == 0x2029)) {
            out.append(text.substr(at, length));
        } else if (value == '\n') {
            out += "\\n";
        } else if (value == '\r') {
            out += "\\r";
        } else if (value == '\t') {
            out += "\\t";
        } else {
            std::string name = codePointName(value);
            name.replace(0, 2, "\\u");
            out += name;
        }
        at += length;
    }
    return out;
}

/// How messages write a byte: "0xCA".
[[nodiscard]] inline std::string byteName(unsigned char byte)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    return std::string("0x") + hex[byte >> 4U] + hex[byte & 15U];
}

} // namespace telvo
