/*
 * Converts the program's UTF-8 text to the encoding asked for and finds encodings by name. One
 * table ties each encoding to its public name and to the name iconv knows, and the other functions
 * look things up there. When iconv stops, the byte offset it reached is turned into a message with
 * the line, the column and the offending byte or character. Failures are thrown as EncodingError.
 */
#include "cli/TextEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace telvo {
namespace {

struct EncodingInfo {
    TextEncoding encoding;
    std::string_view name;
    // Kept apart from name, which is what the user types and reads in messages.
    const char *iconvName;
};

constexpr EncodingInfo encodings[] = {
    {TextEncoding::Utf8, "utf-8", "UTF-8"},
    {TextEncoding::Windows1251, "windows-1251", "WINDOWS-1251"},
};

const EncodingInfo &infoOf(TextEncoding encoding)
{
    // The result is dereferenced without a test for the end, so every value of TextEncoding needs
    // a row in the table.
    return *std::ranges::find(encodings, encoding, &EncodingInfo::encoding);
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds only A to Z and so does not depend on the locale. Lengths must match too: "UTF-8"
    // finds utf-8, but "utf8" does not.
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Length of the UTF-8 sequence that starts at text[at], or 0 when it is not a well-formed one.
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80U ? 1
        : lead >= 0xF0U && lead < 0xF5U     ? 4
        : lead >= 0xE0U                     ? 3
        : lead >= 0xC2U                     ? 2
                                            : 0;
    // A sequence cut off by the end of the text counts as malformed; this test also keeps the loop
    // below inside the text.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuationByte(text[at + i]))
            return 0;
    }
    return length;
}

std::uint32_t codePoint(std::string_view sequence)
{
    if (sequence.size() == 1)
        return static_cast<unsigned char>(sequence[0]);
    const unsigned leadBits = 6U - static_cast<unsigned>(sequence.size());
    std::uint32_t value = static_cast<unsigned char>(sequence[0]) & ((1U << leadBits) - 1U);
    for (std::size_t i = 1; i < sequence.size(); ++i)
        value = (value << 6U) | (static_cast<unsigned char>(sequence[i]) & 0x3FU);
    return value;
}

std::string placeOf(std::string_view text, std::size_t at)
{
    const std::string_view before = text.substr(0, at);
    const std::size_t lastBreak = before.rfind('\n');
    const std::string_view lineStart = lastBreak == std::string_view::npos ? before : before.substr(lastBreak + 1);
    const auto line = 1 + std::ranges::count(before, '\n');
    const auto column = 1 + std::ranges::count_if(lineStart, [](char c) { return !isContinuationByte(c); });
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

[[noreturn]] void failAt(std::string_view text, std::size_t at, TextEncoding encoding)
{
    // Tells the two causes apart: bytes that form no sequence are a fault of the text, a sequence
    // that reads well is a character the target lacks. The offset must lie inside the text.
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
        char byte[8];
        // Going through unsigned char first keeps a negative char from being widened to eight hex
        // digits.
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[at])));
        throw EncodingError("the byte " + std::string(byte) + " at " + placeOf(text, at) + " is not UTF-8");
    }
    const std::string_view sequence = text.substr(at, length);
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(codePoint(sequence)));
    throw EncodingError("the character '" + std::string(sequence) + "' (" + number + ") at " + placeOf(text, at) +
                        " has no form in " + std::string(infoOf(encoding).name));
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

std::string encodeText(std::string_view utf8, TextEncoding encoding)
{
    // UTF-8 is returned byte for byte, without opening a converter.
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);

    iconv_t converter = iconv_open(infoOf(encoding).iconvName, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw EncodingError(std::string("cannot convert to ") + std::string(infoOf(encoding).name) + ": " +
                            std::strerror(errno));

    // A single-byte code page never needs more bytes than the UTF-8 text has.
    std::string result(utf8.size(), '\0');
    // iconv wants a pointer to writable input. The copy also gives the base from which the offset
    // of a failure is measured, and that offset holds for utf8 as the bytes are the same.
    std::string input(utf8);
    char *in = input.data();
    std::size_t inLeft = input.size();
    char *out = result.data();
    std::size_t outLeft = result.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    // Saved at once, because iconv_close may change errno.
    const int error = errno;
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1)) {
        // EILSEQ marks a sequence that cannot be converted and EINVAL one that is incomplete at
        // the end. In both cases iconv leaves the input pointer at its start, so the difference is
        // the offset to report.
        if (error == EILSEQ || error == EINVAL)
            failAt(utf8, static_cast<std::size_t>(in - input.data()), encoding);
        throw EncodingError(std::string("cannot convert to ") + std::string(infoOf(encoding).name) + ": " +
                            std::strerror(error));
    }
    // Cuts off the unused end: "жx" takes 3 bytes in UTF-8 and 2 in windows-1251, so 1 is left
    // over.
    result.resize(result.size() - outLeft);
    return result;
}

} // namespace telvo
