// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuPlace.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <string>
#include <string_view>

// The edits of the menu tree that the editor offers, as functions of the menu: each keeps the project file's
// rules (the limits of each level, a url exactly without children, a block height exactly with links), so an
// edited menu always saves as a file that reads back.
namespace telvo::editor {

/// What the editor holds of a project: its layout numbers (no active path) and its menu.
struct EditorState {
    TMenuSettings layout;
    TMenuContent content;

    friend bool operator==(const EditorState &, const EditorState &) = default;
};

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

/// The visible text of the entry at the place: a label, or a sub2 link's title.
[[nodiscard]] std::string entryText(const TMenuContent &content, const MenuPlace &place);

/// Gives the entry at the place this label (or title).
void setEntryText(TMenuContent &content, const MenuPlace &place, std::string text);

/// A page name made from a label: its Ukrainian letters spelt in Latin ones, other signs as "_", "_u.html" after,
/// with a number added when the menu links to that page already.
[[nodiscard]] std::string pageNameFor(const TMenuContent &content, std::string_view label);

} // namespace telvo::editor
