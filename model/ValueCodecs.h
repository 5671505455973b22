// SPDX-License-Identifier: MIT
#pragma once

#include "model/ProjectSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// One codec for each kind of value that a project file holds: how the file's value is read into its member, with
// the reader's words when it is refused; how the member is printed back; how a form shows it and takes it from a
// field. The reader, the printer, the editor's form and the checks of single values all go through these, and
// withCodec below is the one place where a key's member chooses its codec: a new kind of value is added here.
// Nothing here needs the TOML parser; the reader hands a codec the value it found as a GivenValue.
namespace telvo::projectfile {

/// The kinds of value, as a form, a manual or a check tells them apart.
enum class ValueKind {
    Integer,       // an integer in a range
    IntegerOrAuto, // an integer in a range, or the word "auto" (held as AutoWidth)
    Text,          // a string, by the rule of its TextKind
    Flag,          // true or false
    Colour,        // "#RRGGBB"
    Markup,        // "classic" or "nav", or not said
    Language,      // "uk" or "en", or not said
    StateColours,  // an inline table of a text and a background colour
    LevelStyle,    // a table of its own, [style.main]: each state's colours
};

/// What a key's value is: its kind and its limits, as a form's field and a manual's line need them.
struct ValueShape {
    ValueKind kind = ValueKind::Text;
    std::int32_t minimum = 0; // an integer's range
    std::int32_t maximum = 0;
    TextKind text = TextKind::PlainText; // a text's rule
};

/// One value as a file gives it: its type and what it holds.
struct GivenValue {
    enum class Type { Integer, String, Boolean, Other };
    Type type = Type::Other;
    std::string_view typeName; // how a message names its type: "an integer", "a table"
    std::int64_t integer = 0;
    std::string_view text;
    bool flag = false;
};

/// A value decoded, or what is wrong with it as a message says it after the key: " is 1001", " is a string".
template <typename Value>
struct Decoded {
    std::optional<Value> value;
    std::string wrong;
};

// The codecs of plain values. Each gives: accepted(shape), what the file may give ("an integer from 1 to 1000");
// decode(given, shape), the member's value or what is wrong; encode(value, fresh), the value as the file writes
// it, or nothing to leave the key out (fresh is what a new record holds); shown(value), the text of a form's
// field; fromField(text, shape), a form's text decoded as the file's value it stands for.

// An integer member that holds NotGiven (a key that a file in the nav markup may leave out) is printed as no key
// and shown as an empty field.

struct IntegerCodec {
    using Value = std::int32_t;
    static constexpr ValueKind kind = ValueKind::Integer;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);
};

struct IntegerOrAutoCodec {
    using Value = std::int32_t;
    static constexpr ValueKind kind = ValueKind::IntegerOrAuto;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);
};

struct TextCodec {
    using Value = std::string;
    static constexpr ValueKind kind = ValueKind::Text;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);
};

struct FlagCodec {
    using Value = bool;
    static constexpr ValueKind kind = ValueKind::Flag;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    /// A flag stands in the file only when it is not the one a new record holds.
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);
};

struct ColourCodec {
    using Value = TColour;
    static constexpr ValueKind kind = ValueKind::Colour;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);
};

struct MarkupCodec {
    using Value = std::optional<Markup>;
    static constexpr ValueKind kind = ValueKind::Markup;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    /// A markup that the file does not say is left out.
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    /// An empty field leaves the markup unsaid.
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);    /// Every text that fromField takes besides the empty one, in the order a choice offers them.
    [[nodiscard]] static std::vector<std::string> choices();
};

struct LanguageCodec {
    using Value = std::optional<Language>;
    static constexpr ValueKind kind = ValueKind::Language;
    [[nodiscard]] static std::string accepted(const ValueShape &shape);
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape);
    /// A language that the file does not say is left out.
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
    [[nodiscard]] static std::string shown(const Value &value);
    /// An empty field leaves the language unsaid.
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape);    /// Every text that fromField takes besides the empty one, in the order a choice offers them.
    [[nodiscard]] static std::vector<std::string> choices();
};

/// A value of Inner's kind that the file may leave unsaid: printed only when said, an empty field unsays it.
template <typename Inner>
struct OptionalCodec {
    using Value = std::optional<typename Inner::Value>;
    static constexpr ValueKind kind = Inner::kind;
    [[nodiscard]] static std::string accepted(const ValueShape &shape) { return Inner::accepted(shape); }
    [[nodiscard]] static Decoded<Value> decode(const GivenValue &given, const ValueShape &shape)
    {
        return wrapped(Inner::decode(given, shape));
    }
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &)
    {
        if (!value)
            return std::nullopt;
        return Inner::encode(*value, *value);
    }
    [[nodiscard]] static std::string shown(const Value &value) { return value ? Inner::shown(*value) : std::string(); }
    [[nodiscard]] static Decoded<Value> fromField(std::string_view text, const ValueShape &shape)
    {
        if (text.empty())
            return {Value(), {}};
        return wrapped(Inner::fromField(text, shape));
    }

private:
    static Decoded<Value> wrapped(Decoded<typename Inner::Value> decoded)
    {
        if (!decoded.value)
            return {std::nullopt, std::move(decoded.wrong)};
        return {Value(std::move(*decoded.value)), {}};
    }
};

// The codecs of tables that a key holds. Each gives: schema(), the keys of the table; placeOf(place, key), how
// messages and the printed file name the table under key of the table at place; accepted(innerPlace), what the
// file may give; ownHeader, whether the printed file writes the table under a header of its own rather than as
// the key's inline value; encode(value), the inline value, or nothing under ownHeader.

struct StateColoursCodec {
    using Value = TStateColours;
    static constexpr ValueKind kind = ValueKind::StateColours;
    static constexpr bool ownHeader = false;
    [[nodiscard]] static const TableSchema<TStateColours> &schema() { return stateColoursTable; }
    [[nodiscard]] static std::string placeOf(std::string_view place, std::string_view key);
    [[nodiscard]] static std::string accepted(std::string_view innerPlace);
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
};

struct LevelStyleCodec {
    using Value = TLevelStyle;
    static constexpr ValueKind kind = ValueKind::LevelStyle;
    static constexpr bool ownHeader = true;
    [[nodiscard]] static const TableSchema<TLevelStyle> &schema() { return levelStyleTable; }
    /// A table below [style] is named by its header: [style.main].
    [[nodiscard]] static std::string placeOf(std::string_view place, std::string_view key);
    [[nodiscard]] static std::string accepted(std::string_view innerPlace);
    [[nodiscard]] static std::optional<std::string> encode(const Value &value, const Value &fresh);
};

/// Whether a codec is one of a table that a key holds.
template <typename Codec>
inline constexpr bool isTableCodec = requires { Codec::schema(); };

/// The codec of each member type; an integer's key chooses between IntegerCodec and IntegerOrAutoCodec.
template <typename Value>
struct CodecOf;
template <>
struct CodecOf<std::string> {
    using type = TextCodec;
};
template <>
struct CodecOf<bool> {
    using type = FlagCodec;
};
template <>
struct CodecOf<TColour> {
    using type = ColourCodec;
};
template <>
struct CodecOf<std::optional<Markup>> {
    using type = MarkupCodec;
};
template <>
struct CodecOf<std::optional<Language>> {
    using type = LanguageCodec;
};
template <>
struct CodecOf<std::optional<std::string>> {
    using type = OptionalCodec<TextCodec>;
};
template <>
struct CodecOf<std::optional<std::int32_t>> {
    using type = OptionalCodec<IntegerCodec>;
};
template <>
struct CodecOf<TStateColours> {
    using type = StateColoursCodec;
};
template <>
struct CodecOf<TLevelStyle> {
    using type = LevelStyleCodec;
};

/// Calls use(codec, member) with the codec of the key's value and the member of Record that it fills, and gives
/// what use gives. The one walk over the schema's member variant.
template <typename Record, typename Use>
decltype(auto) withCodec(const Key<Record> &key, Use &&use)
{
    return std::visit(
        [&key, &use](auto member) -> decltype(auto) {
            using Value = std::remove_cvref_t<decltype(std::declval<Record &>().*member)>;
            if constexpr (std::is_same_v<Value, std::int32_t>) {
                if (key.orAuto)
                    return use(IntegerOrAutoCodec{}, member);
                return use(IntegerCodec{}, member);
            } else {
                return use(typename CodecOf<Value>::type{}, member);
            }
        },
        key.member);
}

/// The kind and limits of a key's value.
template <typename Record>
[[nodiscard]] ValueShape shapeOf(const Key<Record> &key)
{
    const ValueKind kind = withCodec(key, [](auto codec, auto) { return decltype(codec)::kind; });
    return {kind, key.minimum, key.maximum, key.text};
}

/// A problem of the value under key at place, on one line: "main item 3: width is 0; accepted: an integer from 1
/// to 1000", wrong being " is 0".
[[nodiscard]] std::string problemText(std::string_view place, std::string_view key, std::string_view wrong,
                                      std::string_view accepted);

/// What reading a file says of a form's text as the value of kind Codec under key at place, or nothing when it is
/// accepted; then into, when given, holds the value.
template <typename Codec>
[[nodiscard]] std::optional<std::string> fieldProblem(std::string_view place, std::string_view key,
                                                      const ValueShape &shape, std::string_view text,
                                                      typename Codec::Value *into = nullptr)
{
    Decoded<typename Codec::Value> decoded = Codec::fromField(text, shape);
    if (!decoded.value)
        return problemText(place, key, decoded.wrong, Codec::accepted(shape));
    if (into != nullptr)
        *into = std::move(*decoded.value);
    return std::nullopt;
}

} // namespace telvo::projectfile
