// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuPlace.h"
#include "model/ValueCodecs.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// What the form calls the project's keys and places, in words rather than in the file's syntax, in the user's
// language: "Main items, closed" for [style.main] closed, "Height of the open links" for block-height.
namespace telvo::editor {

/// A key's caption and help on the form.
struct KeyWords {
    QString caption;
    QString help;
};

/// The words of key in the table whose level is table ("main item", "[menu]", "state"), or none for a key the
/// form has no words for.
[[nodiscard]] std::optional<KeyWords> keyWords(std::string_view table, std::string_view key);

/// A place of the form's fields in words: "Main item 3", "Banner 2", "Main items, closed", "Layout".
[[nodiscard]] QString placeWords(std::string_view place);
/// An entry of the tree in words: "Main item 3", "Sub item 1.2", "Link 1.2.3".
[[nodiscard]] QString placeWords(const MenuPlace &place);

/// The words of a value that a drop-down of this kind offers; the empty value is the one left unsaid.
[[nodiscard]] QString choiceWords(projectfile::ValueKind kind, const std::string &value);

} // namespace telvo::editor
