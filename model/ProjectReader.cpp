// SPDX-License-Identifier: MIT
#include "model/ProjectReader.h"

#include <algorithm>
#include <cstdio>

namespace telvo::projectfile {
namespace {

// Looks up keys, tables and lists of tables in a parsed TOML tree and hands what does not fit to
// the caller's Reader as a problem, so reading goes on after a mistake. checkKeys judges names
// alone, readTable and readTables fetch the tables below a parent, and givenOf turns one node into
// the GivenValue that readValue passes to a codec. An absent key and a node of the wrong kind come
// back alike, as null or an empty list; the recorded problem tells them apart. The table pointers
// lead into the parsed document, which must outlive them.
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

} // namespace

GivenValue givenOf(const toml::node &node)
{
    GivenValue given;
    // Set before the branches because a float, a date, an array or a table matches none of them
    // and leaves given.type at its default; this name then says what the file held.
    given.typeName = typeName(node.type());
    if (const auto *integer = node.as_integer()) {
        given.type = GivenValue::Type::Integer;
        given.integer = integer->get();
    } else if (const auto *text = node.as_string()) {
        given.type = GivenValue::Type::String;
        given.text = text->get();
    } else if (const auto *flag = node.as_boolean()) {
        given.type = GivenValue::Type::Boolean;
        given.flag = flag->get();
    }
    return given;
}

void checkKeys(Reader &reader, const toml::table &table, std::span<const std::string_view> allowed,
               std::string_view place, bool layout)
{
    // A toml++ table iterates in key order, not file order, so problems may arrive out of order;
    // Reader::problems sorts them.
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

/// The table under key, or nothing when it is absent or not a table.
const toml::table *readTable(Reader &reader, const toml::table &parent, std::string_view key)
{
    const toml::node *node = parent.get(key);
    if (node == nullptr)
        return nullptr;
    if (const auto *table = node->as_table())
        return table;
    // For menu = 3 this reads "[menu] is an integer; accepted: a table, written [menu]".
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
    // Writing [item] for [[item]] yields a table, not an array, and is refused here as a whole. An
    // empty array such as banner = [] passes and gives an empty list without a problem.
    if (array == nullptr) {
        reader.add(*node, std::string(key) + " is " + std::string(typeName(node->type())) + "; accepted: " +
                              std::string(what) + " written as [[" + std::string(header) + "]] tables");
        return tables;
    }
    for (std::size_t n = 0; n < array->size(); ++n) {
        const toml::node &entry = *array->get(n);
        // n also counts entries that are not tables. With a maximum of 16 and 20 entries, the
        // entry at n = 16 is reported as "number 17 of 20" and the loop ends, so the excess costs
        // one problem instead of four.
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
