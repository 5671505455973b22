// SPDX-License-Identifier: MIT
#include "render/TextEncoding.h"

#include "model/Utf8.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace telvo {
namespace {

// Finds encodings by name and converts text between UTF-8 and a chosen code page. One table ties
// each encoding to its public name and its iconv name, and the lookups and conversions read it.
// UTF-8 text passes through without iconv; another encoding opens a converter, runs the whole text
// through it in one call and closes it before looking at the result. Encoding reports a failure by
// exception, with the place of the offending character, while decoding gives back no value.
struct EncodingInfo {
    TextEncoding encoding;
    std::string_view name;
    const char *iconvName;
};

// Every TextEncoding needs a row here, because infoOf dereferences its search result without
// comparing it with the end. A row other than UTF-8 must be a single-byte code page, as both
// conversions size their buffers by that. Row order is the order encodingNames lists.
constexpr EncodingInfo encodings[] = {
    {TextEncoding::Utf8, "utf-8", "UTF-8"},
    {TextEncoding::Windows1251, "windows-1251", "WINDOWS-1251"},
};

const EncodingInfo &infoOf(TextEncoding encoding)
{
    return *std::ranges::find(encodings, encoding, &EncodingInfo::encoding);
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // Folds only A to Z, whatever the locale, so "UTF-8" matches "utf-8".
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string placeOf(std::string_view text, std::size_t at)
{
    const TextPosition place = positionOf(text, at);
    return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
}

[[noreturn]] void failAt(std::string_view text, std::size_t at, TextEncoding encoding)
{
    // A length of zero means no character could be decoded here, so the message names the single
    // byte instead of a code point.
    const Utf8Char c = decodeUtf8(text, at);
    if (c.length == 0) {
        throw EncodingError("the byte " + byteName(static_cast<unsigned char>(text[at])) + " at " + placeOf(text, at) +
                            " is not UTF-8");
    }
    throw EncodingError("the character '" + std::string(text.substr(at, c.length)) + "' (" + codePointName(c.value) +
                        ") at " + placeOf(text, at) + " has no form in " + std::string(infoOf(encoding).name));
}

} // namespace

std::optional<TextEncoding> findEncoding(std::string_view name)
{
    const auto *found =
        std::ranges::find_if(encodings, [name](const EncodingInfo &e) { return sameIgnoringCase(e.name, name); });
    if (found == std::end(encodings))
        return std::nullopt;
    return found->encoding;
}

std::string encodingNames()
{
    std::string names;
    for (const EncodingInfo &e : encodings)
        names += (names.empty() ? "" : ", ") + std::string(e.name);
    return names;
}

std::string_view encodingName(TextEncoding encoding)
{
    return infoOf(encoding).name;
}

std::string encodeText(std::string &&utf8, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::move(utf8);
    return encodeText(std::string_view(utf8), encoding);
}

std::string encodeText(std::string_view utf8, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);

    iconv_t converter = iconv_open(infoOf(encoding).iconvName, "UTF-8");
    // iconv_open signals failure with the value -1, not with null.
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw EncodingError(std::string("cannot convert to ") + std::string(infoOf(encoding).name) + ": " +
                            std::strerror(errno));

    // A single-byte code page never needs more bytes than the UTF-8 text has.
    std::string result(utf8.size(), '\0');
    // iconv wants a pointer to non-const input, hence the copy; failed offsets are counted from
    // its start.
    std::string input(utf8);
    char *in = input.data();
    std::size_t inLeft = input.size();
    char *out = result.data();
    std::size_t outLeft = result.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    // Saved before iconv_close, which may change errno.
    const int error = errno;
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1)) {
        // On both errors iconv leaves in at the start of the sequence it could not convert, so the
        // distance from the start is its offset in utf8.
        if (error == EILSEQ || error == EINVAL)
            failAt(utf8, static_cast<std::size_t>(in - input.data()), encoding);
        throw EncodingError(std::string("cannot convert to ") + std::string(infoOf(encoding).name) + ": " +
                            std::strerror(error));
    }
    // Two Cyrillic letters are four bytes of UTF-8: two are written, outLeft is 2, and the result
    // shrinks to two.
    result.resize(result.size() - outLeft);
    return result;
}

std::optional<std::string> decodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(bytes);
    iconv_t converter = iconv_open("UTF-8", infoOf(encoding).iconvName);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // A character of a single-byte code page takes at most three bytes of UTF-8.
    std::string result(bytes.size() * 3, '\0');
    std::string input(bytes);
    char *in = input.data();
    std::size_t inLeft = input.size();
    char *out = result.data();
    std::size_t outLeft = result.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // One failure discards the whole text, including what was already converted.
    if (done == static_cast<std::size_t>(-1))
        return std::nullopt;
    // For the single byte "A" the buffer holds three, outLeft ends at 2 and one byte remains.
    result.resize(result.size() - outLeft);
    return result;
}

} // namespace telvo
