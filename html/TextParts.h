// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// The parts a text is written from: texts known when the program is built
// (fixed<"...">), texts and numbers known only when it runs, and parts written
// only when a value is set or a flag is on. A tag builder gives its tag as
// Parts; TextOut writes a whole line of them with one check of the room, and
// two fixed texts that meet are joined when the program is built, so that they
// are copied as one constant.
namespace telvo {

/// Parts of one value, written one after the other: {"mcont", id, "-1"}.
using Pieces = std::initializer_list<std::string_view>;

/// Text of N characters known when the program is built, usable as a template argument.
template <std::size_t N>
struct FixedText {
    constexpr FixedText() = default;
    constexpr FixedText(const char (&text)[N + 1]) // NOLINT(google-explicit-constructor): made from a literal
    {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }

    [[nodiscard]] static constexpr std::size_t size() noexcept { return N; }
    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars, N}; }

    char chars[N + 1]{};
};

template <std::size_t N>
FixedText(const char (&)[N]) -> FixedText<N - 1>;

template <std::size_t N, std::size_t M>
[[nodiscard]] constexpr FixedText<N + M> operator+(const FixedText<N> &first, const FixedText<M> &second)
{
    FixedText<N + M> both;
    for (std::size_t i = 0; i < N; ++i)
        both.chars[i] = first.chars[i];
    for (std::size_t i = 0; i < M; ++i)
        both.chars[N + i] = second.chars[i];
    return both;
}

/// A part whose text is known when the program is built.
template <FixedText Text>
struct Fixed {
    static constexpr auto text = Text;
    [[nodiscard]] constexpr operator std::string_view() const noexcept { return Text.view(); }
};

/// The part of text Text: fixed<"<TR>">.
template <FixedText Text>
inline constexpr Fixed<Text> fixed{};

/// A value left out: an attribute given as noText is not written at all.
using NoText = Fixed<FixedText<0>{}>;
inline constexpr NoText noText{};

/// A number written in decimal straight into the text, a minus sign when negative.
struct Decimal {
    std::int64_t value;
};

/// Parts in order, written as one; nested Parts are written in place.
template <typename... Items>
struct Parts {
    std::tuple<Items...> items;
};

/// Parts written only when value is not empty; value is tested when the text is written.
template <typename Value, typename Written>
struct WhenSet {
    Value value;
    Written written;
};

/// Parts written only when on; on is tested when the text is written.
template <typename Written>
struct When {
    bool on;
    Written written;
};

namespace detail {

template <typename T>
inline constexpr bool isFixed = false;
template <FixedText Text>
inline constexpr bool isFixed<Fixed<Text>> = true;

template <typename T>
inline constexpr bool isParts = false;
template <typename... Items>
inline constexpr bool isParts<Parts<Items...>> = true;

template <typename T>
inline constexpr bool isWhenSet = false;
template <typename Value, typename Written>
inline constexpr bool isWhenSet<WhenSet<Value, Written>> = true;

template <typename T>
inline constexpr bool isWhen = false;
template <typename Written>
inline constexpr bool isWhen<When<Written>> = true;

// What a value given to a builder is written as: texts given as anything a
// string_view is made of are held as string_view (they must outlive the line).
// A part is passed on as it is, uncopied.
template <typename T>
inline constexpr bool isPart = isFixed<T> || isParts<T> || isWhenSet<T> || isWhen<T> || std::is_same_v<T, Decimal> ||
    std::is_same_v<T, char> || std::is_same_v<T, Pieces>;

template <typename T>
[[gnu::always_inline]] constexpr decltype(auto) asPart(const T &value)
{
    if constexpr (isPart<T>)
        return static_cast<const T &>(value);
    else
        return std::string_view(value);
}

template <typename T>
using PartOf = std::remove_cvref_t<decltype(asPart(std::declval<const T &>()))>;

// Whether a part is known to be empty, or known to be set, when the program is built.
template <typename T>
constexpr bool knownEmpty()
{
    if constexpr (isFixed<T>)
        return T::text.size() == 0;
    else if constexpr (isParts<T>)
        return []<typename... Items>(std::type_identity<Parts<Items...>>) {
            return (knownEmpty<Items>() && ...);
        }(std::type_identity<T>{});
    else
        return false;
}

template <typename T>
constexpr bool knownSet()
{
    if constexpr (isFixed<T>)
        return T::text.size() != 0;
    else if constexpr (isParts<T>)
        return []<typename... Items>(std::type_identity<Parts<Items...>>) {
            return (knownSet<Items>() || ...);
        }(std::type_identity<T>{});
    else
        return std::is_same_v<T, Decimal> || std::is_same_v<T, char>;
}

template <typename... Items, std::size_t... Index>
[[gnu::always_inline]] inline bool emptyParts(const Parts<Items...> &parts, std::index_sequence<Index...>);

// Whether a part writes no byte, tested as the program runs.
template <typename T>
[[gnu::always_inline]] inline bool empty(const T &part)
{
    if constexpr (knownEmpty<T>())
        return true;
    else if constexpr (knownSet<T>())
        return false;
    else if constexpr (std::is_same_v<T, std::string_view>)
        return part.empty();
    else if constexpr (std::is_same_v<T, Pieces>) {
        for (std::string_view piece : part)
            if (!piece.empty())
                return false;
        return true;
    } else if constexpr (isParts<T>)
        return emptyParts(part, std::make_index_sequence<std::tuple_size_v<decltype(part.items)>>{});
    else if constexpr (isWhen<T>)
        return !part.on || detail::empty(part.written);
    else
        return detail::empty(part.value);
}

template <typename... Items, std::size_t... Index>
[[gnu::always_inline]] inline bool emptyParts(const Parts<Items...> &parts, std::index_sequence<Index...>)
{
    return (detail::empty(std::get<Index>(parts.items)) && ...);
}

// A line of parts is written leaf by leaf: nested Parts are written in place,
// and each run of fixed texts among the leaves is one text, joined when the
// program is built. The leaves are read where the parts hold them, uncopied.

template <typename T>
struct LeafCount {
    static constexpr std::size_t value = 1;
};
template <typename... Items>
struct LeafCount<Parts<Items...>> {
    static constexpr std::size_t value = (std::size_t{0} + ... + LeafCount<Items>::value);
};

template <std::size_t I, typename... Items, std::size_t... Index>
[[gnu::always_inline]] constexpr const auto &leafOfParts(const Parts<Items...> &parts, std::index_sequence<Index...>);

// Leaf I of the parts.
template <std::size_t I, typename First, typename... Rest>
[[gnu::always_inline]] constexpr const auto &leaf(const First &first, const Rest &...rest)
{
    if constexpr (I >= LeafCount<First>::value)
        return leaf<I - LeafCount<First>::value>(rest...);
    else if constexpr (isParts<First>)
        return leafOfParts<I>(first, std::make_index_sequence<std::tuple_size_v<decltype(first.items)>>{});
    else
        return first;
}

template <std::size_t I, typename... Items, std::size_t... Index>
[[gnu::always_inline]] constexpr const auto &leafOfParts(const Parts<Items...> &parts, std::index_sequence<Index...>)
{
    return leaf<I>(std::get<Index>(parts.items)...);
}

// Leaves [first, last) of a line: one fixed text, or one leaf written as the program runs.
struct Segment {
    std::size_t first = 0;
    std::size_t last = 0;
    bool fixed = false;
};

template <typename T>
constexpr std::string_view fixedTextOf()
{
    if constexpr (isFixed<T>)
        return T::text.view();
    else
        return {};
}

// How a line of the parts Items is written.
template <typename... Items>
struct Line {
    static constexpr std::size_t leaves = (std::size_t{0} + ... + LeafCount<Items>::value);

    template <std::size_t I>
    using Leaf = std::remove_cvref_t<decltype(leaf<I>(std::declval<const Items &>()...))>;

    // The text of each fixed leaf, empty for the others.
    static constexpr auto texts = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, leaves>{fixedTextOf<Leaf<I>>()...};
    }(std::make_index_sequence<leaves>{});
    static constexpr auto fixedLeaves = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<bool, leaves>{isFixed<Leaf<I>>...};
    }(std::make_index_sequence<leaves>{});

    struct Plan {
        std::array<Segment, leaves> segments{};
        std::size_t count = 0;
        std::size_t fixedSize = 0;
    };
    static constexpr Plan plan = [] {
        Plan made;
        for (std::size_t i = 0; i < leaves; ++i) {
            made.fixedSize += texts[i].size();
            Segment *previous = made.count > 0 ? &made.segments[made.count - 1] : nullptr;
            if (fixedLeaves[i] && previous != nullptr && previous->fixed && previous->last == i)
                previous->last = i + 1; // an empty one too, so that the run goes on past it
            else if (!fixedLeaves[i] || !texts[i].empty())
                made.segments[made.count++] = Segment{i, i + 1, fixedLeaves[i]};
        }
        return made;
    }();

    template <std::size_t S>
    static constexpr std::size_t segmentSize = [] {
        std::size_t size = 0;
        for (std::size_t i = plan.segments[S].first; i < plan.segments[S].last; ++i)
            size += texts[i].size();
        return size;
    }();

    template <std::size_t S>
    static constexpr FixedText<segmentSize<S>> segmentText = [] {
        FixedText<segmentSize<S>> text;
        std::size_t at = 0;
        for (std::size_t i = plan.segments[S].first; i < plan.segments[S].last; ++i)
            for (char c : texts[i])
                text.chars[at++] = c;
        return text;
    }();
};

} // namespace detail

/// The parts in order, each held as it is written: the return of a tag builder.
template <typename... Items>
[[nodiscard, gnu::always_inline]] constexpr auto parts(const Items &...items)
{
    return Parts<detail::PartOf<Items>...>{{detail::asPart(items)...}};
}

/// written when value is not empty, else nothing; decided when the program is built where value's type tells.
template <typename Value, typename... Written>
[[nodiscard, gnu::always_inline]] constexpr auto whenSet(const Value &value, const Written &...written)
{
    using Part = detail::PartOf<Value>;
    if constexpr (detail::knownEmpty<Part>())
        return Parts<>{};
    else if constexpr (detail::knownSet<Part>())
        return parts(written...);
    else
        return WhenSet<Part, decltype(parts(written...))>{detail::asPart(value), parts(written...)};
}

/// written when on, else nothing; on is tested when the text is written, so that one line serves both cases.
template <typename... Written>
[[nodiscard, gnu::always_inline]] constexpr auto when(bool on, const Written &...written)
{
    using Part = decltype(parts(written...));
    if constexpr (detail::knownEmpty<Part>())
        return Parts<>{};
    else
        return When<Part>{on, parts(written...)};
}

/// Whether any of the values is set, as a blank or nothing; decided when the program is built where it can be.
template <typename... Values>
[[nodiscard, gnu::always_inline]] constexpr auto blankIfAnySet(const Values &...values)
{
    if constexpr ((detail::knownEmpty<detail::PartOf<Values>>() && ...))
        return Parts<>{};
    else if constexpr ((detail::knownSet<detail::PartOf<Values>>() || ...))
        return fixed<" ">;
    else
        return std::string_view((!detail::empty(detail::asPart(values)) || ...) ? " " : "");
}

} // namespace telvo
