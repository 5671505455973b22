// SPDX-License-Identifier: MIT
#include "model/ProjectFile.h"

#include "model/MenuPlace.h"
#include "model/ProjectSchema.h"
#include "model/ValueCodecs.h"

#include <optional>

// Printing a project in the canonical, commented form that reading takes back. What each table holds and what
// its comments say comes from the schema; this file only lays it out.
namespace telvo {

using namespace projectfile;

namespace {

void appendPadded(std::string &out, const std::string &statement, std::string_view comment, std::size_t width)
{
    out += statement;
    if (comment.empty()) {
        out += '\n';
        return;
    }
    out.append(statement.size() < width ? width - statement.size() : 1, ' ');
    out += "# ";
    out += comment;
    out += '\n';
}

/// The comment lines of text, each line of it after "# " (or after indent for the lines that continue it).
void appendComment(std::string &out, std::string_view first, std::string_view text, std::string_view indent)
{
    std::string_view prefix = first;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        out += prefix;
        out += text.substr(begin, end - begin);
        out += '\n';
        prefix = indent;
        begin = end + 1;
    }
}

/// Each key of schema on a comment line of its own; keys that share a comment share the line.
template <typename Record>
void appendKeyLines(std::string &out, const TableSchema<Record> &schema)
{
    constexpr std::size_t keyWidth = 15;
    const auto keys = schema.keys;
    for (std::size_t k = 0; k < keys.size();) {
        std::string names(keys[k].key);
        std::size_t next = k + 1;
        for (; next < keys.size() && keys[next].comment == keys[k].comment; ++next)
            names += ", " + std::string(keys[next].key);
        names.append(names.size() < keyWidth ? keyWidth - names.size() : 1, ' ');
        appendComment(out, "#   " + names, filled(keys[k].comment, keys[k].minimum, keys[k].maximum),
                      "#" + std::string(keyWidth + 3, ' '));
        k = next;
    }
}

/// The list's comment and under it each key of its tables on a line of its own.
template <typename Record>
void appendColumns(std::string &out, const ListSchema &list, const TableSchema<Record> &schema)
{
    out += "# " + filled(list.comment, 0, 0, &list) + "\n";
    appendKeyLines(out, schema);
}

/// opening and one sentence that names each key of schema, wrapped as the file's comments are.
template <typename Record>
void appendSentence(std::string &out, std::string sentence, const TableSchema<Record> &schema)
{
    constexpr std::size_t lineWidth = 78;
    for (std::size_t k = 0; k < schema.keys.size(); ++k) {
        if (k > 0)
            sentence += k + 1 == schema.keys.size() ? " and " : ", ";
        sentence += std::string(schema.keys[k].key) + " (" +
            filled(schema.keys[k].comment, schema.keys[k].minimum, schema.keys[k].maximum) + ")";
    }
    sentence += '.';
    std::string line = "#";
    for (std::size_t begin = 0; begin < sentence.size();) {
        const std::size_t end = std::min(sentence.find(' ', begin), sentence.size());
        const std::string_view word = std::string_view(sentence).substr(begin, end - begin);
        if (line.size() > 1 && line.size() + 1 + word.size() > lineWidth) {
            out += line + '\n';
            line = "#";
        }
        line += ' ';
        line += word;
        begin = end + 1;
    }
    out += line + '\n';
}

/// What the printed file says of a list and its keys, in the list's way.
template <typename Record>
void appendLegend(std::string &out, const ListSchema &list, const TableSchema<Record> &schema)
{
    switch (list.legend) {
    case Legend::Columns:
        appendColumns(out, list, schema);
        break;
    case Legend::Sentence:
        appendSentence(out, filled(list.comment, 0, 0, &list) + ", each with ", schema);
        break;
    }
}

/// The value of a key as the file writes it, by the codec of its kind; nothing for a flag that is the one a new
/// record holds, and for a table under a header of its own.
template <typename Record>
std::optional<std::string> valueText(const Key<Record> &key, const Record &record)
{
    static const Record fresh{};
    return withCodec(key, [&](auto codec, auto member) {
        return decltype(codec)::encode(record.*member, fresh.*member);
    });
}

/// Every key of schema that record gives, as "key = value" lines; a flag stands only when it is not the one
/// that a new record holds. The tables of its own that a key holds follow under their headers, [path.key].
template <typename Record>
void appendKeys(std::string &out, const TableSchema<Record> &schema, const Record &record, bool hasChildren)
{
    for (const Key<Record> &key : schema.keys) {
        if ((key.when == When::WithoutChildren && hasChildren) || (key.when == When::WithChildren && !hasChildren))
            continue;
        // a branch without a page of its own
        if (key.when == When::UnlessChildren && hasChildren) {
            const auto *text = std::get_if<std::string Record::*>(&key.member);
            if (text != nullptr && (record.**text).empty())
                continue;
        }
        if (const auto value = valueText(key, record))
            out += std::string(key.key) + " = " + *value + "\n";
    }
    for (const Key<Record> &key : schema.keys) {
        withCodec(key, [&](auto codec, auto member) {
            using Codec = decltype(codec);
            if constexpr (isTableCodec<Codec>) {
                if (Codec::ownHeader) {
                    out += "\n" + Codec::placeOf(schema.level, key.key) + "\n";
                    appendKeys(out, Codec::schema(), record.*member, false);
                }
            }
        });
    }
}

/// "[[header]] # place", after a blank line.
void appendHeader(std::string &out, const ListSchema &list, const MenuPlace &place)
{
    out += "\n[[" + std::string(list.header) + "]] # " + describePlace(place) + "\n";
}

/// The entries of a list of the navigation block under their comment; nothing for a list without entries,
/// which its table's keys give as KEY = [].
template <typename Entry>
void appendEntries(std::string &out, const ListSchema &list, const TableSchema<Entry> &schema,
                   const std::vector<Entry> &entries)
{
    if (entries.empty())
        return;
    out += '\n';
    appendLegend(out, list, schema);
    for (std::size_t n = 0; n < entries.size(); ++n) {
        if (n > 0)
            out += '\n';
        out += "[[" + std::string(list.header) + "]]\n";
        appendKeys(out, schema, entries[n], false);
    }
}

/// A list of the navigation block without entries, under its comment, as a key of the table: it must stand
/// before the first [[header]] of any list.
template <typename Entry>
void appendEmptyList(std::string &out, const ListSchema &list, const TableSchema<Entry> &schema,
                     const std::vector<Entry> &entries)
{
    if (!entries.empty())
        return;
    out += '\n';
    appendLegend(out, list, schema);
    out += std::string(list.key) + " = []\n";
}

} // namespace

std::string projectText(const TMenuSettings &layout, const TMenuContent &content, std::optional<Markup> markup,
                        const std::optional<std::string> &pageTemplate)
{
    std::string out;
    out.reserve(16384);
    out += fileComment();
    // The file's own keys stand before its first table, each explained when it is given; a file that gives none
    // prints none.
    if (markup || pageTemplate) {
        TProject own;
        own.markup = markup;
        own.pageTemplate = pageTemplate;
        out += '\n';
        for (const Key<TProject> &key : documentTable.keys) {
            if (valueText(key, own))
                out += "# " + std::string(key.key) + ": " + std::string(key.comment) + "\n";
        }
        appendKeys(out, documentTable, own, false);
    }
    out += "\n" + std::string(layoutComment()) + "[" + std::string(layoutKey()) + "]\n";
    for (const SettingField &field : settingFields) {
        if (isActivePathField(field))
            continue;
        const std::string statement = std::string(field.key) + " = " + std::to_string(layout.*field.field);
        const std::string comment = std::to_string(field.minimum) + " to " + std::to_string(field.maximum) + ": " +
            std::string(field.help);
        appendPadded(out, statement, comment, 26);
    }

    out += "\n" + std::string(menuTable.comment) + "[" + std::string(menuTable.key) + "]\n";
    appendKeys(out, menuTable.table, content, false);
    out += '\n';
    appendLegend(out, mainItemList, mainItemTable);
    appendLegend(out, subItemList, subItemTable);
    appendLegend(out, linkList, linkTable);
    out += treeNote();
    for (std::size_t i = 0; i < content.items.size(); ++i) {
        const TMainItem &item = content.items[i];
        const auto mainAt = static_cast<std::int32_t>(i + 1);
        appendHeader(out, mainItemList, {mainAt, 0, 0});
        appendKeys(out, mainItemTable, item, !item.subItems.empty());
        for (std::size_t j = 0; j < item.subItems.size(); ++j) {
            const TSubItem &sub = item.subItems[j];
            const auto subAt = static_cast<std::int32_t>(j + 1);
            appendHeader(out, subItemList, {mainAt, subAt, 0});
            appendKeys(out, subItemTable, sub, !sub.links.empty());
            for (std::size_t k = 0; k < sub.links.size(); ++k) {
                appendHeader(out, linkList, {mainAt, subAt, static_cast<std::int32_t>(k + 1)});
                appendKeys(out, linkTable, sub.links[k], false);
            }
        }
    }

    const TNavigation &navigation = content.navigation;
    out += '\n';
    appendSentence(out, std::string(navigationTable.comment), navigationTable.table);
    out += "[" + std::string(navigationTable.key) + "]\n";
    appendKeys(out, navigationTable.table, navigation, false);
    appendEmptyList(out, quickJumpList, quickJumpTable, navigation.quickJumps);
    appendEmptyList(out, bannerList, bannerTable, navigation.banners);
    appendEntries(out, quickJumpList, quickJumpTable, navigation.quickJumps);
    appendEntries(out, bannerList, bannerTable, navigation.banners);

    if (content.style) {
        out += "\n" + std::string(styleTable.comment);
        appendKeyLines(out, styleTable.table);
        out += "[" + std::string(styleTable.key) + "]\n";
        appendKeys(out, styleTable.table, *content.style, false);
    }
    return out;
}

} // namespace telvo
