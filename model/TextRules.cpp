// SPDX-License-Identifier: MIT
#include "model/TextRules.h"

#include "model/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace telvo::projectfile {
namespace {

/// The blanks that a text may not begin or end with: the space, and the other blanks of Unicode that are not
/// control characters.
constexpr bool isBlank(char32_t c)
{
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
        c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The character that ends text, which is UTF-8 and not empty.
Utf8Char lastCharacter(std::string_view text)
{
    std::size_t at = text.size() - 1;
    while (at > 0 && isUtf8Continuation(text[at]))
        --at;
    return decodeUtf8(text, at);
}

std::string blankFault(std::string_view where, char32_t c)
{
    if (c == ' ')
        return std::string(where) + " with a blank";
    return std::string(where) + " with the blank " + codePointName(c);
}

/// The scheme that target starts with ("javascript" of "javascript:go()"), or nothing for a relative target.
std::optional<std::string> schemeOf(std::string_view target)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (target.empty() || !isLetter(target.front()))
        return std::nullopt;
    for (std::size_t at = 1; at < target.size(); ++at) {
        const char c = target[at];
        if (c == ':') {
            std::string scheme(target.substr(0, at));
            for (char &letter : scheme)
                letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
            return scheme;
        }
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return std::nullopt;
}

/// Whether script is a call of a function by its name alone, without arguments ("openpricelist()"): the one
/// kind of script a link may run, as the compiled-in site's links do.
bool isFunctionCall(std::string_view script)
{
    const auto isStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!script.ends_with("()") || script.size() < 3 || !isStart(script.front()))
        return false;
    const std::string_view name = script.substr(0, script.size() - 2);
    return std::ranges::all_of(name, [&isStart](char c) { return isStart(c) || (c >= '0' && c <= '9'); });
}

/// What breaks the markup rule of a title: anything but <br> and character references.
std::optional<std::string> markupFault(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '<') {
            const std::size_t end = text.find('>', at);
            const std::string_view tag = text.substr(at, end == std::string_view::npos ? 24 : end + 1 - at);
            std::string lower(tag);
            for (char &letter : lower)
                letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
            if (lower == "<br>" || lower == "<br/>" || lower == "<br />") {
                at += tag.size() - 1;
                continue;
            }
            return "holds the markup " + std::string(tag.substr(0, 40)) + (tag.size() > 40 ? "..." : "");
        }
        if (c == '>')
            return std::string("holds > outside <br>");
        if (c == '&') {
            // &name; &#digits; &#xhex;
            std::size_t end = at + 1;
            const auto isAlnum = [](char d) {
                return (d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z') || (d >= '0' && d <= '9');
            };
            const auto isHex = [](char d) {
                return (d >= 'a' && d <= 'f') || (d >= 'A' && d <= 'F') || (d >= '0' && d <= '9');
            };
            if (end < text.size() && text[end] == '#') {
                ++end;
                const bool hex = end < text.size() && (text[end] == 'x' || text[end] == 'X');
                if (hex)
                    ++end;
                const std::size_t digits = end;
                while (end < text.size() && (hex ? isHex(text[end]) : (text[end] >= '0' && text[end] <= '9')))
                    ++end;
                if (end == digits)
                    end = std::string_view::npos;
            } else {
                const std::size_t letters = end;
                while (end < text.size() && isAlnum(text[end]))
                    ++end;
                if (end == letters)
                    end = std::string_view::npos;
            }
            if (end == std::string_view::npos || end >= text.size() || text[end] != ';')
                return std::string("holds an & that starts no character reference (write it as &amp;)");
            at = end;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view acceptedText(TextKind kind)
{
    switch (kind) {
    case TextKind::Target:
        return "a page name, a relative path, an http:, https:, mailto: or tel: address or a call javascript:NAME(), "
               "not empty, without \", <, >, control characters or blanks at either end";
    case TextKind::Folder:
        return "a folder prefix below the page such as \"img/menu_u/\", or from the site's root such as "
               "\"/img/menu_u/\" (or empty): not starting with //, without . or .. parts, :, %, ?, #, \\, \", <, >, "
               "control characters or blanks at either end";
    case TextKind::PlainText:
    case TextKind::FontName:
        return "plain text, not empty, without <, >, &, \" or control characters (write quotes as « »)";
    case TextKind::Label:
        return "text, not empty, without control characters";
    case TextKind::Title:
        return "text, not empty, without control characters, whose only markup is <br> and character references "
               "such as &nbsp;";
    }
    return {};
}

std::optional<std::string> textFault(std::string_view text, TextKind kind)
{
    if (text.empty())
        return kind == TextKind::Folder ? std::nullopt : std::optional<std::string>("is empty");
    // The parser has taken only UTF-8; a byte that starts no character is stepped over all the same.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = decodeUtf8(text, at);
        at += std::max<std::size_t>(c.length, 1);
        if (c.length > 0 && (c.value < 0x20 || (c.value >= 0x7f && c.value <= 0x9f)))
            return "holds the control character " + codePointName(c.value);
        // Embeddings, overrides and isolates show the text around them in another order than it is written.
        if (c.length > 0 && ((c.value >= 0x202A && c.value <= 0x202E) || (c.value >= 0x2066 && c.value <= 0x2069)))
            return "holds the bidirectional control character " + codePointName(c.value) +
                   ", which shows the text after it in another order than it is written (none of U+202A to U+202E "
                   "and U+2066 to U+2069 is accepted)";
    }
    std::string_view forbidden;
    switch (kind) {
    case TextKind::Target:
        forbidden = "\"<>";
        break;
    case TextKind::Folder:
        forbidden = "\"<>";
        break;
    case TextKind::PlainText:
    case TextKind::FontName:
        forbidden = "<>&\"";
        break;
    case TextKind::Label:
    case TextKind::Title:
        break;
    }
    const std::size_t bad = text.find_first_of(forbidden);
    if (bad != std::string_view::npos)
        return std::string("holds ") + text[bad];
    if (kind == TextKind::Target || kind == TextKind::Folder) {
        const Utf8Char first = decodeUtf8(text, 0);
        if (first.length > 0 && isBlank(first.value))
            return blankFault("begins", first.value);
        const Utf8Char last = lastCharacter(text);
        if (last.length > 0 && isBlank(last.value))
            return blankFault("ends", last.value);
    }
    if (kind == TextKind::Title)
        return markupFault(text);
    if (kind == TextKind::Target) {
        // A target opens a page or an address; it never runs a script of its own or reaches into another scheme.
        if (const auto scheme = schemeOf(text)) {
            constexpr std::string_view allowed[] = {"http", "https", "mailto", "tel"};
            if (*scheme == "javascript") {
                if (!isFunctionCall(text.substr(scheme->size() + 1)))
                    return std::string("is a javascript: address that is more than a call of a page's function "
                                       "without arguments");
            } else if (std::ranges::find(allowed, *scheme) == std::end(allowed)) {
                return "is a " + *scheme + ": address";
            }
        }
    }
    // The site and the preview write the pictures below their folder at this prefix (one from the site's root
    // below the folder itself), and the page asks for them at the same prefix, so it must stay a plain folder: no
    // host, no scheme, no escapes that a browser would undo, no query.
    if (kind == TextKind::Folder) {
        if (text.starts_with("//"))
            return std::string("starts with //");
        const std::size_t special = text.find_first_of("\\:%?#");
        if (special != std::string_view::npos)
            return std::string("holds ") + text[special];
        for (std::size_t begin = 0; begin < text.size();) {
            const std::size_t end = std::min(text.find('/', begin), text.size());
            const std::string_view part = text.substr(begin, end - begin);
            if (part == "." || part == "..")
                return "holds the part " + std::string(part);
            begin = end + 1;
        }
    }
    return std::nullopt;
}

} // namespace telvo::projectfile
