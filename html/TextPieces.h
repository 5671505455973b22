// SPDX-License-Identifier: MIT
#pragma once

#include "html/TextParts.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

// Small pieces for writing text into one buffer: a writer that appends to a
// string reserved once, a value made of several parts, and integers as
// decimal text without a heap allocation.
namespace telvo {

namespace detail {

// "00" to "99": two digits of a number written with one move.
inline constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

} // namespace detail

/// Writes value in decimal at at and gives the end: the numbers of a menu are mostly below 1,000, and those are
/// written without a call, the last two digits at once.
[[gnu::always_inline]] inline char *putDecimal(char *at, char *last, std::int32_t value) noexcept
{
    if (value < 0 || value >= 1000)
        return std::to_chars(at, last, value).ptr;
    if (value < 10) {
        *at = static_cast<char>('0' + value);
        return at + 1;
    }
    if (value >= 100) {
        const std::int32_t hundreds = value / 100;
        *at++ = static_cast<char>('0' + hundreds);
        value -= 100 * hundreds;
    }
    std::memcpy(at, &detail::digitPairs[2 * static_cast<std::size_t>(value)], 2);
    return at + 2;
}

/// Appends to the end of a string, keeping what it holds. The string is
/// grown once by the room asked for and cut back to what was written when
/// the writer ends; writing more than the room grows it again, so the room
/// is a hint for speed and never a limit. Leave the string alone while the
/// writer lives: it holds the string's end.
class TextOut {
public:
    TextOut(std::string &out, std::size_t room) : out_(out)
    {
        const std::size_t begin = out_.size();
        out_.resize(begin + room);
        at_ = out_.data() + begin;
        end_ = out_.data() + out_.size();
    }
    TextOut(const TextOut &) = delete;
    TextOut &operator=(const TextOut &) = delete;
    ~TextOut() { out_.resize(size()); }

    /// Appends text.
    [[gnu::always_inline]] TextOut &operator+=(std::string_view text)
    {
        if (static_cast<std::size_t>(end_ - at_) < text.size())
            grow(text.size());
        copy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }

    /// Appends one character.
    [[gnu::always_inline]] TextOut &operator+=(char c)
    {
        if (at_ == end_)
            grow(1);
        *at_++ = c;
        return *this;
    }

    /// Appends every part in order (texts, characters, Pieces, Decimal, fixed texts and the Parts of a tag
    /// builder), with one check of the room for all; fixed texts that meet are copied as one.
    template <typename... Items>
    [[gnu::always_inline]] void append(const Items &...items)
    {
        write<detail::PartOf<Items>...>(detail::asPart(items)...);
    }

    /// Length of the whole string so far, what it held before included.
    [[nodiscard]] std::size_t size() const noexcept { return static_cast<std::size_t>(at_ - out_.data()); }

private:
    template <typename... Items>
    [[gnu::always_inline]] void write(const Items &...items)
    {
        const std::size_t total = lineSize(items...);
        if (static_cast<std::size_t>(end_ - at_) < total)
            grow(total);
        // One cursor in a register for the whole run: the stores through it
        // cannot be taken for a change of the writer itself.
        at_ = putLine(at_, items...);
    }

    // The most bytes a line of parts writes, and the writing of it.
    template <typename... Items>
    [[gnu::always_inline]] static std::size_t lineSize(const Items &...items)
    {
        using Line = detail::Line<Items...>;
        return lineSize<Line>(std::make_index_sequence<Line::plan.count>{}, items...);
    }
    template <typename Line, std::size_t... S, typename... Items>
    [[gnu::always_inline]] static std::size_t lineSize(std::index_sequence<S...>, const Items &...items)
    {
        return Line::plan.fixedSize + (std::size_t{0} + ... + segmentSize<Line, S>(items...));
    }
    template <typename Line, std::size_t S, typename... Items>
    [[gnu::always_inline]] static std::size_t segmentSize(const Items &...items)
    {
        constexpr detail::Segment segment = Line::plan.segments[S];
        if constexpr (segment.fixed)
            return 0; // counted in the plan's fixedSize
        else
            return partSize(detail::leaf<segment.first>(items...));
    }
    template <typename... Items>
    [[gnu::always_inline]] static char *putLine(char *at, const Items &...items)
    {
        using Line = detail::Line<Items...>;
        return putLine<Line>(at, std::make_index_sequence<Line::plan.count>{}, items...);
    }
    template <typename Line, std::size_t... S, typename... Items>
    [[gnu::always_inline]] static char *putLine(char *at, std::index_sequence<S...>, const Items &...items)
    {
        ((at = putSegment<Line, S>(at, items...)), ...);
        return at;
    }
    template <typename Line, std::size_t S, typename... Items>
    [[gnu::always_inline]] static char *putSegment(char *at, const Items &...items)
    {
        constexpr detail::Segment segment = Line::plan.segments[S];
        if constexpr (segment.fixed) {
            std::memcpy(at, Line::template segmentText<S>.chars, Line::template segmentSize<S>);
            return at + Line::template segmentSize<S>;
        } else {
            return put(at, detail::leaf<segment.first>(items...));
        }
    }

    // The most bytes a part writes.
    [[gnu::always_inline]] static std::size_t partSize(std::string_view text) { return text.size(); }
    [[gnu::always_inline]] static std::size_t partSize(char) { return 1; }
    [[gnu::always_inline]] static std::size_t partSize(Decimal) { return 20; } // "-9223372036854775808"
    [[gnu::always_inline]] static std::size_t partSize(Pieces parts)
    {
        std::size_t size = 0;
        for (std::string_view part : parts)
            size += part.size();
        return size;
    }
    template <typename... Items>
    [[gnu::always_inline]] static std::size_t partSize(const Parts<Items...> &parts)
    {
        return partsSize(parts, std::index_sequence_for<Items...>{});
    }
    template <typename... Items, std::size_t... Index>
    [[gnu::always_inline]] static std::size_t partsSize(const Parts<Items...> &parts, std::index_sequence<Index...>)
    {
        return lineSize(std::get<Index>(parts.items)...);
    }
    template <typename Value, typename Written>
    [[gnu::always_inline]] static std::size_t partSize(const WhenSet<Value, Written> &part)
    {
        return partSize(part.written);
    }
    template <typename Written>
    [[gnu::always_inline]] static std::size_t partSize(const When<Written> &part)
    {
        return partSize(part.written);
    }

    [[gnu::always_inline]] static char *put(char *at, std::string_view text)
    {
        copy(at, text.data(), text.size());
        return at + text.size();
    }
    [[gnu::always_inline]] static char *put(char *at, char c)
    {
        *at = c;
        return at + 1;
    }
    [[gnu::always_inline]] static char *put(char *at, Decimal number)
    {
        if (number.value >= 0 && number.value < 1000)
            return putDecimal(at, at + 20, static_cast<std::int32_t>(number.value));
        return std::to_chars(at, at + 20, number.value).ptr;
    }
    [[gnu::always_inline]] static char *put(char *at, Pieces parts)
    {
        for (std::string_view part : parts)
            at = put(at, part);
        return at;
    }
    template <typename... Items>
    [[gnu::always_inline]] static char *put(char *at, const Parts<Items...> &parts)
    {
        return putParts(at, parts, std::index_sequence_for<Items...>{});
    }
    template <typename... Items, std::size_t... Index>
    [[gnu::always_inline]] static char *putParts(char *at, const Parts<Items...> &parts, std::index_sequence<Index...>)
    {
        return putLine(at, std::get<Index>(parts.items)...);
    }
    template <typename Value, typename Written>
    [[gnu::always_inline]] static char *put(char *at, const WhenSet<Value, Written> &part)
    {
        return detail::empty(part.value) ? at : put(at, part.written);
    }
    template <typename Written>
    [[gnu::always_inline]] static char *put(char *at, const When<Written> &part)
    {
        return part.on ? put(at, part.written) : at;
    }

    // Most parts are a few bytes long, and most labels and link targets a few
    // dozen: two fixed-size moves that may overlap cost less than a call of
    // memcpy for each.
    [[gnu::always_inline]] static void copy(char *to, const char *from, std::size_t n)
    {
        if (n >= 8) {
            if (n > 16) {
                if (n > 32) {
                    copyLong(to, from, n);
                    return;
                }
                std::memcpy(to, from, 16);
                std::memcpy(to + n - 16, from + n - 16, 16);
                return;
            }
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }

    // A text longer than 32 bytes, out of line: where a part is a short array, the compiler would see a copy longer
    // than the array on this path, which no call takes.
    [[gnu::noinline]] static void copyLong(char *to, const char *from, std::size_t n) { std::memcpy(to, from, n); }

    [[gnu::noinline, gnu::cold]] void grow(std::size_t more)
    {
        const std::size_t written = size();
        out_.resize(written + more + out_.size());
        at_ = out_.data() + written;
        end_ = out_.data() + out_.size();
    }

    std::string &out_;
    char *at_ = nullptr;
    char *end_ = nullptr;
};

/// A new string that write fills through a TextOut given room for the bytes expected.
template <typename Write>
[[nodiscard]] std::string writtenText(std::size_t room, Write write)
{
    std::string text;
    {
        TextOut out(text, room);
        write(out);
    }
    return text;
}

/// Appends value in decimal, a minus sign when negative.
[[gnu::always_inline]] inline void appendNumber(TextOut &out, std::int64_t value)
{
    std::array<char, 20> digits{}; // the longest is "-9223372036854775808"
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out += std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
}

/// Appends every part in order.
[[gnu::always_inline]] inline void appendPieces(TextOut &out, Pieces parts)
{
    out.append(parts);
}

/// Whether every part is empty.
[[nodiscard]] inline bool piecesEmpty(Pieces parts)
{
    for (std::string_view part : parts)
        if (!part.empty())
            return false;
    return true;
}

/// The decimal text of an integer, held in place, to be used as a part of a value.
class DecimalText {
public:
    explicit DecimalText(std::int64_t value) noexcept
        : size_(static_cast<std::size_t>(
              (value >= 0 && value < 1000
                   ? putDecimal(digits_.data(), digits_.data() + digits_.size(), static_cast<std::int32_t>(value))
                   : std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr) -
              digits_.data()))
    {
    }
    // Most numbers are 32-bit, and their conversion is the quicker one.
    explicit DecimalText(std::int32_t value) noexcept
        : size_(static_cast<std::size_t>(putDecimal(digits_.data(), digits_.data() + digits_.size(), value) -
                                         digits_.data()))
    {
    }

    /// The digits; valid while this object lives.
    [[nodiscard]] std::string_view view() const noexcept { return {digits_.data(), size_}; }
    /// The digits as a part of a value.
    operator std::string_view() const noexcept { return view(); }

private:
    std::array<char, 20> digits_{};
    std::size_t size_;
};

} // namespace telvo
