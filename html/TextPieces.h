#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Small pieces for writing text into one buffer: a value made of several
// parts, and integers as decimal text without a heap allocation.
namespace telvo {

/// Parts of one value, written one after the other: {"mcont", id, "-1"}.
using Pieces = std::initializer_list<std::string_view>;

/// Appends value in decimal, a minus sign when negative.
inline void appendNumber(std::string &out, std::int64_t value)
{
    std::array<char, 20> digits{}; // the longest is "-9223372036854775808"
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

/// Appends every part in order.
inline void appendPieces(std::string &out, Pieces parts)
{
    for (std::string_view part : parts)
        out += part;
}

/// Total length of the parts.
[[nodiscard]] inline std::size_t piecesSize(Pieces parts)
{
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    return size;
}

/// The decimal text of an integer, held in place, to be used as a part of a value.
class DecimalText {
public:
    explicit DecimalText(std::int64_t value) noexcept
        : size_(static_cast<std::size_t>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr - digits_.data()))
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
