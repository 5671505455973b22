#include "model/ProjectReader.h"

#include "model/ProjectValues.h"
#include "model/Utf8.h"

#include <algorithm>
#include <cstdio>

namespace telvo::projectfile {

std::string_view acceptedText(TextKind kind)
{
    switch (kind) {
    case TextKind::Target:
        return "a page name or address, not empty, without \", <, >, control characters or blanks at either end";
    case TextKind::Folder:
        return "a folder prefix beside the page such as \"img/menu_u/\" (or empty): not starting with /, without . "
               "or .. parts, \\, \", <, >, control characters or blanks at either end";
    case TextKind::PlainText:
        return "plain text, not empty, without <, >, &, \" or control characters (write quotes as « »)";
    case TextKind::Title:
        return "text, not empty, HTML markup such as <br> and &nbsp; allowed, without control characters";
    }
    return {};
}

namespace {

/// What breaks the rule of kind in text, or nothing.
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
    }
    std::string_view forbidden;
    switch (kind) {
    case TextKind::Target:
    case TextKind::Folder:
        forbidden = "\"<>";
        break;
    case TextKind::PlainText:
        forbidden = "<>&\"";
        break;
    case TextKind::Title:
        break;
    }
    const std::size_t bad = text.find_first_of(forbidden);
    if (bad != std::string_view::npos)
        return std::string("holds ") + text[bad];
    if (kind == TextKind::Target || kind == TextKind::Folder) {
        if (text.front() == ' ')
            return "begins with a blank";
        if (text.back() == ' ')
            return "ends with a blank";
    }
    // The preview writes the pictures below its folder at this prefix, so it must stay inside it.
    if (kind == TextKind::Folder) {
        if (text.front() == '/')
            return std::string("starts with /");
        if (text.find('\\') != std::string_view::npos)
            return std::string("holds \\");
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

/// The integer under key, checked against its range; nothing when it is absent or bad.
std::optional<std::int32_t> readInteger(Reader &reader, const toml::table &table, std::string_view key,
                                        std::int32_t minimum, std::int32_t maximum, std::string_view place,
                                        bool required)
{
    const std::string start = std::string(place) + ": " + std::string(key);
    const std::string accepted = "; accepted: " + integerRange(minimum, maximum);
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, start + " is missing" + accepted);
        return std::nullopt;
    }
    const auto *integer = node->as_integer();
    if (integer == nullptr) {
        reader.add(*node, start + " is " + std::string(typeName(node->type())) + accepted);
        return std::nullopt;
    }
    const std::int64_t value = integer->get();
    if (value < minimum || value > maximum) {
        reader.add(*node, start + " is " + std::to_string(value) + accepted);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

/// The text under key, checked against the rule of kind; nothing when it is absent or bad.
std::optional<std::string> readText(Reader &reader, const toml::table &table, std::string_view key, TextKind kind,
                                    std::string_view place, bool required)
{
    const std::string start = std::string(place) + ": " + std::string(key);
    const std::string accepted = "; accepted: " + std::string(acceptedText(kind));
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, start + " is missing" + accepted);
        return std::nullopt;
    }
    const auto *text = node->as_string();
    if (text == nullptr) {
        reader.add(*node, start + " is " + std::string(typeName(node->type())) + accepted);
        return std::nullopt;
    }
    if (const auto fault = textFault(text->get(), kind)) {
        reader.add(*node, start + " " + *fault + accepted);
        return std::nullopt;
    }
    return text->get();
}

std::optional<TColour> readColour(Reader &reader, const toml::table &table, std::string_view key,
                                  std::string_view place, bool required)
{
    const std::string start = std::string(place) + ": " + std::string(key);
    const std::string accepted = "; accepted: a colour written #RRGGBB, six hexadecimal digits such as \"#336699\"";
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, start + " is missing" + accepted);
        return std::nullopt;
    }
    const auto *text = node->as_string();
    if (text == nullptr) {
        reader.add(*node, start + " is " + std::string(typeName(node->type())) + accepted);
        return std::nullopt;
    }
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
    const std::string start = std::string(place) + ": " + std::string(key);
    const std::string accepted = "; accepted: " + integerRange(minimum, maximum) + ", or \"auto\"";
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, start + " is missing" + accepted);
        return std::nullopt;
    }
    if (const auto *text = node->as_string()) {
        if (text->get() == "auto")
            return AutoWidth;
        reader.add(*node, start + " is \"" + text->get() + "\"" + accepted);
        return std::nullopt;
    }
    const auto *integer = node->as_integer();
    if (integer == nullptr) {
        reader.add(*node, start + " is " + std::string(typeName(node->type())) + accepted);
        return std::nullopt;
    }
    const std::int64_t value = integer->get();
    if (value < minimum || value > maximum) {
        reader.add(*node, start + " is " + std::to_string(value) + accepted);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

/// The boolean under key; nothing when it is absent or bad.
std::optional<bool> readBoolean(Reader &reader, const toml::table &table, std::string_view key, std::string_view place)
{
    const toml::node *node = table.get(key);
    if (node == nullptr)
        return std::nullopt;
    if (const auto *flag = node->as_boolean())
        return flag->get();
    reader.add(*node, std::string(place) + ": " + std::string(key) + " is " + std::string(typeName(node->type())) +
                          "; accepted: true or false");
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
