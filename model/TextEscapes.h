// SPDX-License-Identifier: MIT
#pragma once

#include "model/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

// How a site's own text is written where the pages put it: in a double-quoted
// attribute of the classic markup, as text and attributes of the nav markup,
// inside a script string. Each form has one home here, and each scans its text
// once, byte by byte through a table of the bytes it replaces, appending the
// runs between them whole. They append to any writer that takes
// `out += std::string_view`: a std::string, or a TextOut.
namespace telvo {

/// The bytes one form replaces, each with its replacement; every other byte stands as it is.
class EscapeTable {
public:
    constexpr EscapeTable(std::initializer_list<std::pair<char, std::string_view>> replacements)
    {
        std::uint8_t code = 0;
        for (const auto &[byte, replacement] : replacements) {
            replacements_[++code] = replacement;
            codes_[static_cast<unsigned char>(byte)] = code;
        }
    }

    /// 0 for a byte that stands as it is, else the number of its replacement.
    [[nodiscard]] constexpr std::uint8_t code(char c) const { return codes_[static_cast<unsigned char>(c)]; }
    /// The replacement numbered code.
    [[nodiscard]] constexpr std::string_view replacement(std::uint8_t code) const { return replacements_[code]; }

    /// Where the first byte of text that this form replaces stands, or text.size().
    [[nodiscard]] constexpr std::size_t firstReplaced(std::string_view text) const
    {
        for (std::size_t at = 0; at < text.size(); ++at)
            if (code(text[at]) != 0)
                return at;
        return text.size();
    }

    /// Appends text with every byte of this form replaced.
    template <typename Out>
    constexpr void append(Out &out, std::string_view text) const
    {
        std::size_t run = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const std::uint8_t found = code(text[at]);
            if (found == 0)
                continue;
            out += text.substr(run, at - run);
            out += replacement(found);
            run = at + 1;
        }
        out += text.substr(run);
    }

private:
    std::array<std::uint8_t, 256> codes_{};
    std::array<std::string_view, 8> replacements_{};
};

/// A value in a double-quoted attribute of the classic markup: &, " and ' as character references.
inline constexpr EscapeTable attributeEscapes{{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&#39;"}};

/// Plain text (a label, a link target) as element text or in a double-quoted attribute of the nav markup.
inline constexpr EscapeTable markupEscapes{{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}};

/// Text a page's template takes, already written for element text: the bytes that would end an attribute of either
/// quoting or a script string of any quote, or start a ${...} in one, as character references.
inline constexpr EscapeTable templateTextEscapes{
    {'"', "&quot;"}, {'\'', "&#39;"}, {'\\', "&#92;"}, {'`', "&#96;"}, {'$', "&#36;"}};

/// Text inside a single-quoted script string that stands in an attribute: a quote or a backslash of the text
/// would end the string or escape what follows.
inline constexpr EscapeTable quotedScriptEscapes{{'\'', "\\'"}, {'\\', "\\\\"}};

namespace detail {

// The bytes a script string cannot hold as they are: its quote, the backslash, control characters and every
// byte outside ASCII, so that the script reads the same in whatever code page the page declares.
constexpr std::array<bool, 256> scriptStringBytes = [] {
    std::array<bool, 256> bytes{};
    for (std::size_t b = 0; b < bytes.size(); ++b)
        bytes[b] = b < 0x20 || b >= 0x7F || b == '"' || b == '\\';
    return bytes;
}();

template <typename Out>
constexpr void appendUnicodeEscape(Out &out, std::uint32_t unit)
{
    constexpr std::string_view hex = "0123456789abcdef";
    const char escape[] = {'\\', 'u', hex[(unit >> 12) & 15U], hex[(unit >> 8) & 15U], hex[(unit >> 4) & 15U],
                           hex[unit & 15U]};
    out += std::string_view(escape, sizeof escape);
}

} // namespace detail

/// A double-quoted script string literal of a UTF-8 text, in ASCII alone: a quote and a backslash escaped, every
/// other character outside printable ASCII as \uXXXX (two for one beyond the first plane). A byte that starts no
/// well-formed character stands for the character of its own value.
template <typename Out>
constexpr void appendScriptString(Out &out, std::string_view text)
{
    out += std::string_view("\"");
    std::size_t run = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!detail::scriptStringBytes[byte]) {
            ++at;
            continue;
        }
        out += text.substr(run, at - run);
        char32_t c = byte;
        if (byte == '"' || byte == '\\') {
            const char escape[] = {'\\', static_cast<char>(byte)};
            out += std::string_view(escape, sizeof escape);
            ++at;
        } else {
            const Utf8Char decoded = decodeUtf8(text, at);
            if (decoded.length == 0) {
                ++at;
            } else {
                c = decoded.value;
                at += decoded.length;
            }
            if (c < 0x10000) {
                detail::appendUnicodeEscape(out, static_cast<std::uint32_t>(c));
            } else {
                const std::uint32_t rest = static_cast<std::uint32_t>(c) - 0x10000U;
                detail::appendUnicodeEscape(out, 0xD800U + (rest >> 10));
                detail::appendUnicodeEscape(out, 0xDC00U + (rest & 0x3FFU));
            }
        }
        run = at;
    }
    out += text.substr(run);
    out += std::string_view("\"");
}

namespace detail {

constexpr bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Length of the character reference at the start of text ("&amp;", "&#39;", "&#x2014;"), 0 when there is none.
constexpr std::size_t referenceLength(std::string_view text)
{
    std::size_t at = 1;
    const bool numeric = text.size() > 1 && text[1] == '#';
    if (numeric)
        at = text.size() > 2 && (text[2] == 'x' || text[2] == 'X') ? 3 : 2;
    const std::size_t first = at;
    while (at < text.size() && isAsciiLetterOrDigit(text[at]) && at - first < 32)
        ++at;
    return at > first && at < text.size() && text[at] == ';' ? at + 1 : 0;
}

constexpr bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t at = 0; at < prefix.size(); ++at) {
        const char c = text[at];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[at])
            return false;
    }
    return true;
}

// Length of a line break tag at the start of text ("<br>", "<BR/>", "<br />"), 0 when there is none.
constexpr std::size_t lineBreakLength(std::string_view text)
{
    for (const std::string_view tag : {std::string_view("<br>"), std::string_view("<br/>"), std::string_view("<br />")}) {
        if (startsWithNoCase(text, tag))
            return tag.size();
    }
    return 0;
}

// The bytes of a title that are more than themselves: white space, and the starts of markup and references.
constexpr std::array<bool, 256> titleMarkupBytes = [] {
    std::array<bool, 256> bytes{};
    for (const char c : std::string_view(" \t\n\r<>&"))
        bytes[static_cast<unsigned char>(c)] = true;
    return bytes;
}();

constexpr bool isTitleMarkup(char c)
{
    return titleMarkupBytes[static_cast<unsigned char>(c)];
}

} // namespace detail

/// A sub2 title as text of the nav markup: its line breaks and non-breaking spaces, which place the classic
/// block's lines, become single spaces (none at either end), its character references stay, and any other markup
/// is shown as text. Runs of plain words between single spaces are appended whole.
template <typename Out>
constexpr void appendNavTitle(Out &out, std::string_view title)
{
    bool wrote = false; // something stands before what comes next
    bool space = false; // a space is due before the next thing written
    std::size_t run = 0; // where the bytes begin that stand as they are and are not appended yet
    std::size_t at = 0;
    const auto put = [&](std::string_view piece) {
        if (space && wrote)
            out += std::string_view(" ");
        out += piece;
        wrote = true;
        space = false;
    };
    while (at < title.size()) {
        const char c = title[at];
        if (!detail::isTitleMarkup(c)) {
            if (run == at) {
                // A run starts: the space due goes before it.
                if (space && wrote)
                    out += std::string_view(" ");
                wrote = true;
                space = false;
            }
            ++at;
            continue;
        }
        // One space between two words stands as it is, inside the run.
        if (c == ' ' && run < at && at + 1 < title.size() && !detail::isTitleMarkup(title[at + 1])) {
            ++at;
            continue;
        }
        out += title.substr(run, at - run);
        const std::string_view rest = title.substr(at);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = true;
            ++at;
        } else if (const std::size_t tag = c == '<' ? detail::lineBreakLength(rest) : 0) {
            space = true;
            at += tag;
        } else if (c == '&' && detail::startsWithNoCase(rest, "&nbsp;")) {
            space = true;
            at += 6;
        } else if (const std::size_t reference = c == '&' ? detail::referenceLength(rest) : 0) {
            put(rest.substr(0, reference));
            at += reference;
        } else {
            put(c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;");
            ++at;
        }
        run = at;
    }
    out += title.substr(run);
}

} // namespace telvo
