// SPDX-License-Identifier: MIT
#include "model/ValueCodecs.h"

#include "model/IntegerText.h"
#include "model/TextRules.h"
#include "model/Utf8.h"

#include <toml++/toml.h>

#include <algorithm>
#include <sstream>

namespace telvo::projectfile {
namespace {

// The words start with a blank because problemText sets them directly after the key: key "width"
// and a typeName of "a string" read "width is a string".
std::string wrongType(const GivenValue &given)
{
    return " is " + std::string(given.typeName);
}

// Both limits belong to the range, just as integerIn tests them, so the words and the check have
// to change together.
std::string integerRange(const ValueShape &shape)
{
    return "an integer from " + std::to_string(shape.minimum) + " to " + std::to_string(shape.maximum);
}

// Shared by both integer codecs. The type is tested first, since given.integer means something
// only for an integer; the two refusals differ in that a wrong type is named while a number out of
// range is quoted.
Decoded<std::int32_t> integerIn(const GivenValue &given, const ValueShape &shape)
{
    if (given.type != GivenValue::Type::Integer)
        return {std::nullopt, wrongType(given)};
    // The comparison runs on the file's 64-bit number, before it is narrowed. With a range of 1 to
    // 1000, 4294967297 is refused here; narrowed first, it would become 1 and pass.
    if (given.integer < shape.minimum || given.integer > shape.maximum)
        return {std::nullopt, " is " + std::to_string(given.integer)};
    return {static_cast<std::int32_t>(given.integer), {}};
}

// The result holds only a view of text, so the characters must outlive it. The callers here decode
// it within the same expression, and TextCodec::decode copies what it keeps.
GivenValue givenString(std::string_view text)
{
    return {GivenValue::Type::String, "a string", 0, text, false};
}

// A form's text as the integer it spells, or as the string it would be in the file.
GivenValue givenIntegerText(std::string_view text)
{
    try {
        return {GivenValue::Type::Integer, "an integer", toInt32(text), {}, false};
    } catch (const ConversionError &) {
        // Text that toInt32 rejects is not an error yet: handed on as a string, it lets decode
        // choose the words. For "wide", IntegerCodec says " is a string" and IntegerOrAutoCodec
        // says " is \"wide\"".
        return givenString(text);
    }
}

std::string tomlString(std::string_view text)
{
    // A literal string spares the reader the escapes of the quotes that titles hold.
    toml::format_flags flags = toml::format_flags::allow_unicode_strings;
    // Literal strings are allowed only when there is a double quote to spare: say "hi" can be
    // printed as 'say "hi"', while a plain title keeps its ordinary double quotes.
    if (text.find('"') != std::string_view::npos)
        flags = flags | toml::format_flags::allow_literal_strings;
    std::ostringstream out;
    // The formatter does the quoting and escaping, so text goes in raw; escaping it beforehand
    // would escape it twice.
    out << toml::toml_formatter{toml::value<std::string>(std::string(text)), flags};
    return std::move(out).str();
}

// The value of one hexadecimal digit in either case, or -1 for any other character: 'b' gives 1 +
// 10 = 11. ColourCodec::decode relies on the -1 to refuse a text before it computes with the
// digits.
int hexDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

} // namespace

std::string problemText(std::string_view place, std::string_view key, std::string_view wrong,
                        std::string_view accepted)
{
    // The parts are joined first and escaped together, because wrong may quote text from the file:
    // a refused string with a line break inside would otherwise split the message over two lines.
    // All four parts must be UTF-8.
    return oneLineText(std::string(place) + ": " + std::string(key) + std::string(wrong) + "; accepted: " +
                       std::string(accepted));
}

// An integer in a range.

std::string IntegerCodec::accepted(const ValueShape &shape)
{
    return integerRange(shape);
}

Decoded<std::int32_t> IntegerCodec::decode(const GivenValue &given, const ValueShape &shape)
{
    return integerIn(given, shape);
}

std::optional<std::string> IntegerCodec::encode(const Value &value, const Value &)
{
    // NotGiven is a marker inside the integer type itself, so it has to be caught before the
    // number is printed, or the marker would land in the file as a value.
    if (value == NotGiven)
        return std::nullopt;
    return std::to_string(value);
}

std::string IntegerCodec::shown(const Value &value)
{
    return value == NotGiven ? std::string() : std::to_string(value);
}

Decoded<std::int32_t> IntegerCodec::fromField(std::string_view text, const ValueShape &shape)
{
    // A form's text takes the same path as a file's value, so the range and the wording of a
    // refusal are the same for both.
    return decode(givenIntegerText(text), shape);
}

// A width: an integer in a range, or "auto".

std::string IntegerOrAutoCodec::accepted(const ValueShape &shape)
{
    return integerRange(shape) + ", or \"auto\"";
}

Decoded<std::int32_t> IntegerOrAutoCodec::decode(const GivenValue &given, const ValueShape &shape)
{
    // Strings are settled completely here, so that a wrong word is quoted back; integerIn would
    // only say that it is a string. Other types go on to integerIn, which takes integers and names
    // the rest.
    if (given.type == GivenValue::Type::String) {
        if (given.text == "auto")
            return {AutoWidth, {}};
        return {std::nullopt, " is \"" + std::string(given.text) + "\""};
    }
    return integerIn(given, shape);
}

std::optional<std::string> IntegerOrAutoCodec::encode(const Value &value, const Value &)
{
    // Both markers share the integer type with real widths, so each is sorted out before
    // to_string. AutoWidth becomes the quoted word, as a TOML string needs; shown gives the same
    // word without quotes.
    if (value == AutoWidth)
        return "\"auto\"";
    if (value == NotGiven)
        return std::nullopt;
    return std::to_string(value);
}

std::string IntegerOrAutoCodec::shown(const Value &value)
{
    if (value == NotGiven)
        return {};
    return value == AutoWidth ? std::string("auto") : std::to_string(value);
}

Decoded<std::int32_t> IntegerOrAutoCodec::fromField(std::string_view text, const ValueShape &shape)
{
    // "auto" is made a string at once, without trying it as a number. Any other word still reaches
    // the string branch of decode, through the fallback in givenIntegerText.
    return decode(text == "auto" ? givenString(text) : givenIntegerText(text), shape);
}

// A text by the rule of its kind.

std::string TextCodec::accepted(const ValueShape &shape)
{
    return std::string(acceptedText(shape.text));
}

Decoded<std::string> TextCodec::decode(const GivenValue &given, const ValueShape &shape)
{
    if (given.type != GivenValue::Type::String)
        return {std::nullopt, wrongType(given)};
    // textFault returns the complaint without the blank that separates it from the key, so it is
    // added here.
    if (const auto fault = textFault(given.text, shape.text))
        return {std::nullopt, " " + *fault};
    return {std::string(given.text), {}};
}

std::optional<std::string> TextCodec::encode(const Value &value, const Value &)
{
    // The new record's value is not consulted: a text is written even when it equals the default
    // or is empty.
    return tomlString(value);
}

std::string TextCodec::shown(const Value &value)
{
    return value;
}

Decoded<std::string> TextCodec::fromField(std::string_view text, const ValueShape &shape)
{
    return decode(givenString(text), shape);
}

// A flag.

std::string FlagCodec::accepted(const ValueShape &)
{
    return "true or false";
}

Decoded<bool> FlagCodec::decode(const GivenValue &given, const ValueShape &)
{
    if (given.type != GivenValue::Type::Boolean)
        return {std::nullopt, wrongType(given)};
    return {given.flag, {}};
}

std::optional<std::string> FlagCodec::encode(const Value &value, const Value &fresh)
{
    // With a fresh value of false, true is written and false leaves the key out; with a fresh
    // value of true it is the other way round. A reader must therefore start from the same fresh
    // record to get the flag back.
    if (value == fresh)
        return std::nullopt;
    return value ? "true" : "false";
}

std::string FlagCodec::shown(const Value &value)
{
    return value ? "true" : "false";
}

Decoded<bool> FlagCodec::fromField(std::string_view text, const ValueShape &shape)
{
    // Exactly "true" sets the flag and any other text clears it, so a form's text is never refused
    // here.
    return decode({GivenValue::Type::Boolean, "a boolean", 0, {}, text == "true"}, shape);
}

// A colour, "#RRGGBB".

std::string ColourCodec::accepted(const ValueShape &)
{
    return "a colour written #RRGGBB, six hexadecimal digits such as \"#336699\"";
}

Decoded<TColour> ColourCodec::decode(const GivenValue &given, const ValueShape &)
{
    if (given.type != GivenValue::Type::String)
        return {std::nullopt, wrongType(given)};
    const std::string_view value = given.text;
    // The length is tested first, which keeps value[0] from being read in an empty string. Once
    // this holds, positions 1 to 6 exist and are hexadecimal digits, as channel below needs.
    const bool sound = value.size() == 7 && value[0] == '#' &&
        std::all_of(value.begin() + 1, value.end(), [](char c) { return hexDigit(c) >= 0; });
    if (!sound)
        return {std::nullopt, " is \"" + std::string(value) + "\""};
    // Two digits make one byte, at most 15 * 16 + 15 = 255. "#336699" gives 3 * 16 + 3 = 51, 6 *
    // 16 + 6 = 102 and 9 * 16 + 9 = 153.
    const auto channel = [value](std::size_t at) {
        return static_cast<std::uint8_t>(hexDigit(value[at]) * 16 + hexDigit(value[at + 1]));
    };
    return {TColour{channel(1), channel(3), channel(5)}, {}};
}

std::optional<std::string> ColourCodec::encode(const Value &value, const Value &)
{
    // Plain quotes are enough, as shown yields nothing but # and hexadecimal digits. Those are
    // upper case, so a file's "#ffcc00" is printed back as "#FFCC00".
    return "\"" + shown(value) + "\"";
}

std::string ColourCodec::shown(const Value &value)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text = "#";
    for (const std::uint8_t channel : {value.red, value.green, value.blue}) {
        // The high four bits come first, then the low four: 51 is 0x33 and gives "33". Using two
        // digits for each channel keeps the length at the seven characters that decode asks for.
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

Decoded<TColour> ColourCodec::fromField(std::string_view text, const ValueShape &shape)
{
    return decode(givenString(text), shape);
}

// The markup of the pages.

std::string MarkupCodec::accepted(const ValueShape &)
{
    return "\"classic\" or \"nav\"";
}

Decoded<std::optional<Markup>> MarkupCodec::decode(const GivenValue &given, const ValueShape &)
{
    if (given.type != GivenValue::Type::String)
        return {std::nullopt, wrongType(given)};
    // Value(...) wraps the markup because two optionals are nested here: the outer one, in
    // Decoded, tells accepted from refused, and the inner one tells said from unsaid.
    if (const auto markup = findMarkup(given.text))
        return {Value(*markup), {}};
    return {std::nullopt, " is '" + std::string(given.text) + "'"};
}

std::optional<std::string> MarkupCodec::encode(const Value &value, const Value &)
{
    if (!value)
        return std::nullopt;
    return tomlString(markupName(*value));
}

std::string MarkupCodec::shown(const Value &value)
{
    return value ? std::string(markupName(*value)) : std::string();
}

Decoded<std::optional<Markup>> MarkupCodec::fromField(std::string_view text, const ValueShape &shape)
{
    // Left empty, the file does not say, and the pages get the classic texts.
    if (text.empty())
        return {Value(), {}};
    return decode(givenString(text), shape);
}

std::vector<std::string> MarkupCodec::choices()
{
    // The names come from markupName, as in shown, so a choice can be matched against the text of
    // the current value.
    std::vector<std::string> names;
    for (const Markup markup : allMarkups)
        names.emplace_back(markupName(markup));
    return names;
}

// The language of the site.

std::string LanguageCodec::accepted(const ValueShape &)
{
    return "\"uk\" (Ukrainian) or \"en\" (English)";
}

Decoded<std::optional<Language>> LanguageCodec::decode(const GivenValue &given, const ValueShape &)
{
    if (given.type != GivenValue::Type::String)
        return {std::nullopt, wrongType(given)};
    if (const auto language = findLanguage(given.text))
        return {Value(*language), {}};
    return {std::nullopt, " is '" + std::string(given.text) + "'"};
}

std::optional<std::string> LanguageCodec::encode(const Value &value, const Value &)
{
    if (!value)
        return std::nullopt;
    return tomlString(languageCode(*value));
}

std::string LanguageCodec::shown(const Value &value)
{
    return value ? std::string(languageCode(*value)) : std::string();
}

Decoded<std::optional<Language>> LanguageCodec::fromField(std::string_view text, const ValueShape &shape)
{
    // An empty Value is an accepted result, not a refusal: Decoded's own optional is filled and
    // holds an unsaid language. Without this test the empty text would go to findLanguage like any
    // code.
    if (text.empty())
        return {Value(), {}};
    return decode(givenString(text), shape);
}

std::vector<std::string> LanguageCodec::choices()
{
    std::vector<std::string> codes;
    for (const Language language : allLanguages)
        codes.emplace_back(languageCode(language));
    return codes;
}

// A state's colours, an inline table.

std::string StateColoursCodec::placeOf(std::string_view place, std::string_view key)
{
    // The table has no header of its own, so it is named by the place of the table around it and
    // its key: "[style.main]" and "text" would give "[style.main] text".
    return std::string(place) + " " + std::string(key);
}

std::string StateColoursCodec::accepted(std::string_view)
{
    return "an inline table such as { text = \"#FFFFFF\", background = \"#336699\" }";
}

std::optional<std::string> StateColoursCodec::encode(const Value &value, const Value &fresh)
{
    std::string text = "{ ";
    // The keys are written in schema order, each by the codec of its own member, so a key added to
    // the schema is printed without a change here.
    for (const Key<TStateColours> &inner : schema().keys) {
        const std::optional<std::string> written = withCodec(inner, [&](auto codec, auto member) {
            return decltype(codec)::encode(value.*member, fresh.*member);
        });
        // The opening "{ " is two characters long, so a longer text means that a key is already
        // there and a comma is due.
        text += (text.size() > 2 ? ", " : "") + std::string(inner.key) + " = " + written.value_or("");
    }
    return text + " }";
}

// A level's colours, a table of its own.

std::string LevelStyleCodec::placeOf(std::string_view place, std::string_view key)
{
    // The outer brackets are cut off and set again around the longer name: "[style]" has 7
    // characters, the 5 from index 1 are "style", and with key "main" the result is
    // "[style.main]". place must therefore come in brackets.
    return "[" + std::string(place.substr(1, place.size() - 2)) + "." + std::string(key) + "]";
}

std::string LevelStyleCodec::accepted(std::string_view innerPlace)
{
    return "a table, written " + std::string(innerPlace);
}

std::optional<std::string> LevelStyleCodec::encode(const Value &, const Value &)
{
    // Goes with ownHeader being true: there is no inline value to print, as the colours stand
    // under the table's own header.
    return std::nullopt;
}

} // namespace telvo::projectfile
