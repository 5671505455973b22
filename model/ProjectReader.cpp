// SPDX-License-Identifier: MIT
#include "model/ProjectReader.h"

#include "model/TextRules.h"

#include <algorithm>
#include <cstdio>

namespace telvo::projectfile {
namespace {

std::string_view typeName(toml::node_type type)
{
    switch (type) {
    case toml::node_type::none:
        return "nothing";
    case toml::node_type::table:
        return "a table";
    case toml::node_type::array:
        return "an array";
    case toml::node_type::string:
        return "a string";
    case toml::node_type::integer:
        return "an integer";
    case toml::node_type::floating_point:
        return "a floating-point number";
    case toml::node_type::boolean:
        return "a boolean";
    case toml::node_type::date:
        return "a date";
    case toml::node_type::time:
        return "a time";
    case toml::node_type::date_time:
        return "a date and time";
    }
    return "a value";
}

std::string joined(std::span<const std::string_view> words)
{
    std::string out;
    for (const std::string_view word : words) {
        if (!out.empty())
            out += ", ";
        out += word;
    }
    return out;
}

std::string integerRange(std::int64_t minimum, std::int64_t maximum)
{
    return "an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

// How a key's problems begin: "main item 1: width", then what is wrong and what is accepted.
std::string keyStart(std::string_view place, std::string_view key)
{
    return std::string(place) + ": " + std::string(key);
}

/// The value under key; a required key that is absent is a problem.
const toml::node *valueOf(Reader &reader, const toml::table &table, std::string_view key, const std::string &start,
                          const std::string &accepted, bool required)
{
    const toml::node *node = table.get(key);
    if (node == nullptr && required)
        reader.add(table, start + " is missing" + accepted);
    return node;
}

/// Reports that node holds a value of another type than the key takes.
void wrongType(Reader &reader, const toml::node &node, const std::string &start, const std::string &accepted)
{
    reader.add(node, start + " is " + std::string(typeName(node.type())) + accepted);
}

/// The integer that node holds, checked against its range; nothing when it holds none or one outside the range.
std::optional<std::int32_t> integerIn(Reader &reader, const toml::node &node, std::int32_t minimum,
                                      std::int32_t maximum, const std::string &start, const std::string &accepted)
{
    const auto *integer = node.as_integer();
    if (integer == nullptr) {
        wrongType(reader, node, start, accepted);
        return std::nullopt;
    }
    const std::int64_t value = integer->get();
    if (value < minimum || value > maximum) {
        reader.add(node, start + " is " + std::to_string(value) + accepted);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

void checkKeys(Reader &reader, const toml::table &table, std::span<const std::string_view> allowed,
               std::string_view place, bool layout)
{
    for (const auto &[key, value] : table) {
        const std::string_view name = key.str();
        if (std::ranges::find(allowed, name) != allowed.end())
            continue;
        std::string message = std::string(place) + ": unknown key '" + std::string(name) + "'; ";
        if (layout && isPageKey(name))
            message += "the active path belongs to each page: give it on the command line (--" + std::string(name) +
                ")";
        else
            message += "the keys here are " + joined(allowed);
        reader.add(key.source().begin, std::move(message));
    }
}

/// The string under key, or nothing when it is absent (a problem when required) or not a string (a problem).
const toml::value<std::string> *stringOf(Reader &reader, const toml::table &table, std::string_view key,
                                         const std::string &start, const std::string &accepted, bool required)
{
    const toml::node *node = valueOf(reader, table, key, start, accepted, required);
    if (node == nullptr)
        return nullptr;
    const auto *text = node->as_string();
    if (text == nullptr)
        wrongType(reader, *node, start, accepted);
    return text;
}

/// The integer under key, checked against its range; nothing when it is absent or bad.
std::optional<std::int32_t> readInteger(Reader &reader, const toml::table &table, std::string_view key,
                                        std::int32_t minimum, std::int32_t maximum, std::string_view place,
                                        bool required)
{
    const std::string start = keyStart(place, key);
    const std::string accepted = "; accepted: " + integerRange(minimum, maximum);
    const toml::node *node = valueOf(reader, table, key, start, accepted, required);
    if (node == nullptr)
        return std::nullopt;
    return integerIn(reader, *node, minimum, maximum, start, accepted);
}

/// The text under key, checked against the rule of kind; nothing when it is absent or bad.
std::optional<std::string> readText(Reader &reader, const toml::table &table, std::string_view key, TextKind kind,
                                    std::string_view place, bool required)
{
    const std::string start = keyStart(place, key);
    const std::string accepted = "; accepted: " + std::string(acceptedText(kind));
    const toml::value<std::string> *text = stringOf(reader, table, key, start, accepted, required);
    if (text == nullptr)
        return std::nullopt;
    const toml::node *node = text;
    if (const auto fault = textFault(text->get(), kind)) {
        reader.add(*node, start + " " + *fault + accepted);
        return std::nullopt;
    }
    return text->get();
}

std::optional<Markup> readMarkup(Reader &reader, const toml::table &table, std::string_view key,
                                 std::string_view place)
{
    const std::string start = keyStart(place, key);
    const std::string accepted = "; accepted: \"classic\" or \"nav\"";
    const toml::value<std::string> *text = stringOf(reader, table, key, start, accepted, false);
    if (text == nullptr)
        return std::nullopt;
    const toml::node *node = text;
    if (const auto markup = findMarkup(text->get()))
        return markup;
    reader.add(*node, start + " is '" + text->get() + "'" + accepted);
    return std::nullopt;
}

std::optional<Language> readLanguage(Reader &reader, const toml::table &table, std::string_view key,
                                     std::string_view place)
{
    const std::string start = keyStart(place, key);
    const std::string accepted = "; accepted: \"uk\" (Ukrainian) or \"en\" (English)";
    const toml::value<std::string> *text = stringOf(reader, table, key, start, accepted, false);
    if (text == nullptr)
        return std::nullopt;
    const toml::node *node = text;
    if (const auto language = findLanguage(text->get()))
        return language;
    reader.add(*node, start + " is '" + text->get() + "'" + accepted);
    return std::nullopt;
}

std::optional<TColour> readColour(Reader &reader, const toml::table &table, std::string_view key,
                                  std::string_view place, bool required)
{
    const std::string start = keyStart(place, key);
    const std::string accepted = "; accepted: a colour written #RRGGBB, six hexadecimal digits such as \"#336699\"";
    const toml::value<std::string> *text = stringOf(reader, table, key, start, accepted, required);
    if (text == nullptr)
        return std::nullopt;
    const toml::node *node = text;
    const std::string_view value = text->get();
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    const bool sound = value.size() == 7 && value[0] == '#' &&
        std::all_of(value.begin() + 1, value.end(), [&digit](char c) { return digit(c) >= 0; });
    if (!sound) {
        reader.add(*node, start + " is \"" + std::string(value) + "\"" + accepted);
        return std::nullopt;
    }
    const auto channel = [&](std::size_t at) { return static_cast<std::uint8_t>(digit(value[at]) * 16 + digit(value[at + 1])); };
    return TColour{channel(1), channel(3), channel(5)};
}

std::optional<std::int32_t> readIntegerOrAuto(Reader &reader, const toml::table &table, std::string_view key,
                                              std::int32_t minimum, std::int32_t maximum, std::string_view place,
                                              bool required)
{
    const std::string start = keyStart(place, key);
    const std::string accepted = "; accepted: " + integerRange(minimum, maximum) + ", or \"auto\"";
    const toml::node *node = valueOf(reader, table, key, start, accepted, required);
    if (node == nullptr)
        return std::nullopt;
    if (const auto *text = node->as_string()) {
        if (text->get() == "auto")
            return AutoWidth;
        reader.add(*node, start + " is \"" + text->get() + "\"" + accepted);
        return std::nullopt;
    }
    return integerIn(reader, *node, minimum, maximum, start, accepted);
}

/// The boolean under key; nothing when it is absent or bad.
std::optional<bool> readBoolean(Reader &reader, const toml::table &table, std::string_view key, std::string_view place)
{
    const toml::node *node = table.get(key);
    if (node == nullptr)
        return std::nullopt;
    if (const auto *flag = node->as_boolean())
        return flag->get();
    wrongType(reader, *node, keyStart(place, key), "; accepted: true or false");
    return std::nullopt;
}

/// The table under key, or nothing when it is absent or not a table.
const toml::table *readTable(Reader &reader, const toml::table &parent, std::string_view key)
{
    const toml::node *node = parent.get(key);
    if (node == nullptr)
        return nullptr;
    if (const auto *table = node->as_table())
        return table;
    reader.add(*node, "[" + std::string(key) + "] is " + std::string(typeName(node->type())) +
                          "; accepted: a table, written [" + std::string(key) + "]");
    return nullptr;
}

/// The tables listed under key (written [[header]]), at most maximum of them. An entry that is not a table, and
/// the first entry past maximum, is a problem; limit words what is accepted ("at most 16").
std::vector<const toml::table *> readTables(Reader &reader, const toml::table &parent, std::string_view key,
                                            std::string_view header, std::size_t maximum, std::string_view what,
                                            std::string_view limit)
{
    std::vector<const toml::table *> tables;
    const toml::node *node = parent.get(key);
    if (node == nullptr)
        return tables;
    const auto *array = node->as_array();
    if (array == nullptr) {
        reader.add(*node, std::string(key) + " is " + std::string(typeName(node->type())) + "; accepted: " +
                              std::string(what) + " written as [[" + std::string(header) + "]] tables");
        return tables;
    }
    for (std::size_t n = 0; n < array->size(); ++n) {
        const toml::node &entry = *array->get(n);
        if (n == maximum) {
            reader.add(entry, std::string(what) + ": this is number " + std::to_string(n + 1) + " of " +
                                  std::to_string(array->size()) + "; accepted: " + std::string(limit));
            break;
        }
        if (const auto *table = entry.as_table())
            tables.push_back(table);
        else
            reader.add(entry, std::string(what) + ": an entry is " + std::string(typeName(entry.type())) +
                                  "; accepted: tables written [[" + std::string(header) + "]]");
    }
    return tables;
}

} // namespace telvo::projectfile
