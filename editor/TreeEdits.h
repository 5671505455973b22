// SPDX-License-Identifier: MIT
#pragma once

#include "model/Markup.h"
#include "model/MenuPlace.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The edits of the menu tree that the editor offers, as functions of the menu: each keeps the project file's
// rules (the limits of each level, a url exactly without children, a block height exactly with links), so an
// edited menu always saves as a file that reads back.
namespace telvo::editor {

/// What the editor holds of a project: its layout numbers (no active path), its menu and its own choices.
struct EditorState {
    TMenuSettings layout;
    TMenuContent content;
    std::optional<Markup> markup; // the markup of the site's pages; none: the file does not say
    std::optional<std::string> pageTemplate; // the page the site's pages are made from; none: the file does not say

    friend bool operator==(const EditorState &, const EditorState &) = default;
};

/// What File > New starts from: the new English site that `telvo-menu project --new` prints.
[[nodiscard]] EditorState startingState();

/// The edits of the tree.
enum class TreeEdit {
    AddAfter, // a new entry after the place, among its siblings
    AddChild, // a new last child of the place
    Delete,
    MoveUp,
    MoveDown,
};

/// Why an edit cannot be made at the place; Fine when it can.
enum class Refusal {
    Fine,
    NoPlace, // nothing is selected, or the place is not in the menu
    TooManyMainItems,
    TooManySubItems,
    TooManyLinks,
    LinkHasNoChildren,
    LastMainItem,
    FirstAmongSiblings,
    LastAmongSiblings,
    NoMove, // the entry would stay where it is
    IntoItself, // an entry cannot go under itself
    KeepsItsChildren, // an entry with entries under it keeps its level
    TitleIsNoLabel, // a link's title with markup cannot be the label of a picture
};

/// The level of a place: 1 for a main item, 2 for a sub item, 3 for a sub2 link, 0 for none.
[[nodiscard]] int levelOf(const MenuPlace &place);

/// Whether the place names an entry of the menu.
[[nodiscard]] bool holds(const TMenuContent &content, const MenuPlace &place);

/// Why the edit cannot be made at the place, or Refusal::Fine.
[[nodiscard]] Refusal refusalOf(const TMenuContent &content, const MenuPlace &place, TreeEdit edit);

/// Makes the edit at the place, which refusalOf allows, and gives the place to select afterwards. A new entry
/// has a placeholder label and a page named after it; a parent that gets its first child gives up its page (and
/// a sub item makes room for one line of links), a parent that loses its last one gets a page named after it.
MenuPlace applyEdit(TMenuContent &content, const MenuPlace &place, TreeEdit edit);

/// The parent of the place: a sub item's main item, a link's sub item, MenuPlace{} for a main item.
[[nodiscard]] MenuPlace parentOf(const MenuPlace &place);

/// The number of entries under the place (under the top of the menu for MenuPlace{}).
[[nodiscard]] std::int32_t childCount(const TMenuContent &content, const MenuPlace &parent);

/// The place of the row-th entry (from 0) under parent.
[[nodiscard]] MenuPlace childOf(const MenuPlace &parent, std::int32_t row);

/// Why the entry at from cannot be moved under parent (MenuPlace{} for the top of the menu) to stand before its
/// row-th entry as they stand now (row from 0; the number of its entries, or -1, for after the last), or
/// Refusal::Fine. An entry moves to another parent of its level, or, with nothing under it, to another level.
[[nodiscard]] Refusal moveRefusal(const TMenuContent &content, const MenuPlace &from, const MenuPlace &parent,
                                  std::int32_t row);

/// Makes the move that moveRefusal allows, keeping the rules of the parents it leaves and joins, and gives the
/// entry's new place. An entry that changes level keeps its label (or title) and page; a main item or sub item
/// made from a link takes the width of the entry beside it.
MenuPlace moveEntry(TMenuContent &content, const MenuPlace &from, const MenuPlace &parent, std::int32_t row);

/// An entry of any level with what lies under it, as copied out of the menu.
using MenuEntry = std::variant<TMainItem, TSubItem, TSub2Link>;

/// The entry at the place, with what lies under it.
[[nodiscard]] MenuEntry copyEntry(const TMenuContent &content, const MenuPlace &place);

/// Why the copied entry cannot be pasted at the place, or Refusal::Fine: an entry of the level below goes under the
/// place as its last entry; any other goes after it, taking its level when it has nothing under it.
[[nodiscard]] Refusal pasteRefusal(const TMenuContent &content, const MenuPlace &place, const MenuEntry &entry);

/// Pastes the entry as pasteRefusal allows and gives its place. The pages of the copy that the editor made of their
/// labels are named anew, so that the copy links pages of its own.
MenuPlace pasteEntry(TMenuContent &content, const MenuPlace &place, MenuEntry entry);

/// The visible text of the entry at the place: a label, or a sub2 link's title.
[[nodiscard]] std::string entryText(const TMenuContent &content, const MenuPlace &place);

/// Gives the entry at the place this label (or title).
void setEntryText(TMenuContent &content, const MenuPlace &place, std::string text);

/// What reading the file would say of text as the label (a link's title) of the entry at the place, or nothing when
/// it is accepted.
[[nodiscard]] std::optional<std::string> renameProblem(const MenuPlace &place, std::string_view text);

/// Gives the entry at the place the label (or title) that renameProblem accepts; its page follows the new label
/// while it is still one that the editor made of the old label.
void renameEntry(TMenuContent &content, const MenuPlace &place, std::string text);

/// Whether the page name is one that pageNameFor makes of the label, with or without its number.
[[nodiscard]] bool isPageNameOf(std::string_view page, std::string_view label);

/// What the command line says when it builds the site and the page of the entry at the place is linked from another
/// place as well; nothing when no other place links to it.
[[nodiscard]] std::optional<std::string> repeatedPageNote(const EditorState &state, const MenuPlace &place);

/// A page name made from a label: its Ukrainian letters spelt in Latin ones, other signs as "_", "_u.html" after,
/// with a number added when the menu links to that page already.
[[nodiscard]] std::string pageNameFor(const TMenuContent &content, std::string_view label);

/// The two lists of the navigation block.
enum class NavigationList { QuickJumps, Banners };

/// The edits of an entry of a navigation list.
enum class ListEdit {
    Add, // a new entry after the one at the index (first when the list is empty)
    Delete,
    MoveUp,
    MoveDown,
};

/// The number of entries of the list.
[[nodiscard]] std::size_t listSize(const TNavigation &navigation, NavigationList list);

/// Whether the edit can be made at the index of the list: not beyond its most entries, not past either end.
[[nodiscard]] bool listEditAllowed(const TNavigation &navigation, NavigationList list, std::size_t index, ListEdit edit);

/// Makes the edit that listEditAllowed allows and gives the index to select afterwards (the list's size when it is
/// empty). A new quick-jump option offers a page of the menu that the list does not offer yet; a new banner is a
/// placeholder to be filled in.
std::size_t applyListEdit(TMenuContent &content, NavigationList list, std::size_t index, ListEdit edit);

} // namespace telvo::editor
