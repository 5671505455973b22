// SPDX-License-Identifier: MIT
#pragma once

#include "editor/TreeEdits.h"

#include "model/Language.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the sources of the tree's edits share: the texts of new entries and the few helpers more than one of them
// needs.
namespace telvo::editor::detail {

// What a new entry of each level, a new quick-jump option and a new banner are called until the author names
// them, and how a page named after a label ends, in the site's language.
struct NewTexts {
    std::string_view mainItem;
    std::string_view subItem;
    std::string_view link;
    std::string_view quickJumpTitle;
    std::string_view bannerAlt;
    std::string_view pageEnding;
};

inline constexpr NewTexts ukrainianTexts{"Новий розділ", "Новий підрозділ", "Нове посилання", "Нова сторінка", "Партнер",
                                         "_u.html"};
inline constexpr NewTexts englishTexts{"New section", "New subsection", "New link", "New page", "Partner", ".html"};

inline const NewTexts &newTexts(const TMenuContent &content)
{
    return siteLanguage(content) == Language::English ? englishTexts : ukrainianTexts;
}

// The picture width of a new entry with no sibling to take it from.
inline constexpr std::int32_t newWidth = 100;

/// The lines a sub2 link's title takes in its block: one, and one more for each <br>.
std::int32_t linesOf(std::string_view title);

/// The page of a main item or sub item (empty while it has entries under it) or of a link.
std::string *urlOf(TMenuContent &content, const MenuPlace &place);

} // namespace telvo::editor::detail
