// SPDX-License-Identifier: MIT
#pragma once

#include "model/Markup.h"
#include "model/MenuTree.h"
#include "model/SettingFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a project file may hold, written down once: every table, every key,
// the member it fills, what it accepts, when it is required and how the
// printed file explains it. The reader, the printer and the checks of the
// project library are loops over these tables.
namespace telvo {
struct TProject;
}

namespace telvo::projectfile {

/// The kinds of text a project holds, each with its own rule.
enum class TextKind {
    Target, // a page name or address
    Folder, // the pictures' folder prefix, which may be empty
    PlainText, // shown as written, in element text and in attribute values alike
    FontName, // a font family or a font file: plain text, which a form offers from the system's fonts
    Label, // words shown as text: any character but the control characters, escaped where HTML holds them
    Title, // may hold markup
};

/// When a key must be given.
enum class When {
    Optional, // may be left out: the record keeps what it held
    Always, // must be given
    WithoutChildren, // exactly when its table has no child tables (the page of an item that opens nothing)
    UnlessChildren, // must be given when its table has no child tables, may be given when it has some
    WithChildren, // exactly when its table has child tables
};

/// The member of Record that a key fills; the member's type is the kind of value the key takes: an integer, a
/// text, a flag, a colour "#RRGGBB", an inline table of a text and a background colour, or a table of its own
/// (a state's colours for each state of a level).
template <typename Record>
using Member = std::variant<std::int32_t Record::*, std::string Record::*, bool Record::*, TColour Record::*,
                            TStateColours Record::*, TLevelStyle Record::*, std::optional<Markup> Record::*,
                            std::optional<Language> Record::*, std::optional<std::string> Record::*,
                            std::optional<std::int32_t> Record::*>;

/// One key of a table.
template <typename Record>
struct Key {
    std::string_view key;
    Member<Record> member;
    std::int32_t minimum = 0; // an integer's accepted range
    std::int32_t maximum = 0;
    TextKind text = TextKind::PlainText; // a text's rule
    bool orAuto = false; // an integer that may be the word "auto" instead, held as AutoWidth
    bool classicOnly = false; // only the classic texts need it: a file in the nav markup may leave it out (NotGiven)
    When when = When::Always;
    // What the printed file says of it; "{range}" stands for the range, "{line-height}" for Sub2LineHeight, and
    // a line break continues the comment on the next line.
    std::string_view comment;
};

/// How the printed file explains the keys of a list's tables.
enum class Legend {
    Columns, // each key on a comment line of its own, under the list's comment
    Sentence, // the keys named in the list's comment, "each with KEY (COMMENT), ... and KEY (COMMENT)."
};

/// A list of tables under one key, written [[header]].
struct ListSchema {
    std::string_view key; // "sub-item"
    std::string_view header; // "item.sub-item"
    std::string_view what; // how problems name the whole list: "sub items"
    std::size_t minimum = 0;
    std::size_t maximum = 0;
    bool required = false; // the file must give the list; otherwise a list left out keeps what the record holds
    Legend legend = Legend::Columns;
    // What the printed file says of the list; "{count}" stands for how many tables it takes, "{header}" for its
    // header.
    std::string_view comment;
};

/// The tables of one kind: the level of the tree or the entry of a list that each of them is.
template <typename Record>
struct TableSchema {
    std::string_view level; // how problems name one table: "main item" (followed by its place), "[menu]"
    std::string_view noun; // how a rule's message calls it: "the item opens its sub items"
    std::span<const Key<Record>> keys;
    const ListSchema *children = nullptr; // the list under each table, whose presence rules When
};

/// A table of the file that stands once, such as [menu]; its own keys fill Record.
template <typename Record>
struct NamedTable {
    std::string_view key; // "menu", written [menu]
    std::string_view comment; // what the printed file says above its header
    TableSchema<Record> table;
    std::span<const ListSchema *const> lists = {}; // the lists under it, [[key.LIST]]
};

// The file, from the top.

/// The document's own keys, in the order that messages list them.
[[nodiscard]] std::span<const std::string_view> documentKeys();
/// The opening comment of the printed file.
[[nodiscard]] std::string_view fileComment();

/// The keys that stand at the top of the file, before its tables: the project's own choices (its markup and the
/// page its site's pages are made from). They fill the members of their names in any record that holds those
/// choices: the read project (TProject) and the editor's state alike, so each key is spelled once.
template <typename Record>
inline constexpr std::array<Key<Record>, 2> documentOwnKeys{{
    {.key = "markup", .member = &Record::markup, .when = When::Optional,
     .comment = "\"classic\" or \"nav\": the markup site and preview write; --markup overrides it"},
    {.key = "template", .member = &Record::pageTemplate, .text = TextKind::PlainText, .when = When::Optional,
     .comment = "\"built-in\" or a page relative to this file: site makes every page from it; --template "
                "overrides it"},
}};
template <typename Record>
inline constexpr TableSchema<Record> documentTableOf{"the file", "file", documentOwnKeys<Record>};
/// The keys at the top of the file as the reader and the printer fill them, into the read project.
extern const TableSchema<TProject> documentTable;

/// [layout]: its keys are the settings outside the active path, in the order of settingFields.
[[nodiscard]] std::string_view layoutKey();
/// What the printed file says above [layout].
[[nodiscard]] std::string_view layoutComment();
/// The layout's keys: every setting field outside the active path, in order.
[[nodiscard]] std::vector<std::string_view> layoutKeys();
/// Whether [layout] refuses key with the advice to give it on the command line: the active path's keys.
[[nodiscard]] bool isPageKey(std::string_view key);

/// [menu]: the pictures' folder.
extern const NamedTable<TMenuContent> menuTable;

/// [[item]], [[item.sub-item]] and [[item.sub-item.link]]: the tree's three levels.
extern const ListSchema mainItemList;
extern const TableSchema<TMainItem> mainItemTable;
extern const ListSchema subItemList;
extern const TableSchema<TSubItem> subItemTable;
extern const ListSchema linkList;
extern const TableSchema<TSub2Link> linkTable;
/// What the printed file says below the tree's legend.
[[nodiscard]] std::string_view treeNote();

/// [navigation] and its lists.
extern const NamedTable<TNavigation> navigationTable;
extern const ListSchema quickJumpList;
extern const TableSchema<TQuickJump> quickJumpTable;
extern const ListSchema bannerList;
extern const TableSchema<TBanner> bannerTable;

/// [style], [style.main] and [style.sub]: how the pictures are drawn from the labels.
extern const NamedTable<TMenuStyle> styleTable;
/// The states of one level's colours, each an inline table of stateColoursTable.
extern const TableSchema<TLevelStyle> levelStyleTable;
/// The text and the background colour of one state.
extern const TableSchema<TStateColours> stateColoursTable;

/// Every key of a table of this kind, its lists' keys last, in the order messages list them.
template <typename Record>
[[nodiscard]] std::vector<std::string_view> keysOf(const TableSchema<Record> &table,
                                                   std::span<const ListSchema *const> lists = {})
{
    std::vector<std::string_view> keys;
    for (const Key<Record> &key : table.keys)
        keys.push_back(key.key);
    if (table.children != nullptr)
        keys.push_back(table.children->key);
    for (const ListSchema *list : lists)
        keys.push_back(list->key);
    return keys;
}

/// How many tables a list takes, as the printed file says it: "1 to 8", "0 to 16", "exactly 10".
[[nodiscard]] std::string countText(const ListSchema &list);
/// The same as the limit a message gives: "1 to 8", "at most 16", "exactly 10".
[[nodiscard]] std::string limitText(const ListSchema &list);
/// text with each "{range}", "{line-height}", "{count}" and "{header}" filled in for this key or list.
[[nodiscard]] std::string filled(std::string_view text, std::int32_t minimum, std::int32_t maximum,
                                 const ListSchema *list = nullptr);

} // namespace telvo::projectfile
