// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <string>
#include <string_view>

// The nav markup: the same menu tree and active path as the classic texts, as
// one semantic fragment (a nav landmark of nested lists, text links and native
// disclosure elements) that works without script.
namespace telvo {

/// The style sheet's file name beside the site's root pages.
inline constexpr std::string_view NavStyleSheetFile = "nav.css";
/// The script's file name beside the site's root pages.
inline constexpr std::string_view NavScriptFile = "nav.js";
/// The accessible name of the menu's landmark where the project gives none, in the site's language.
[[nodiscard]] constexpr std::string_view navLandmarkName(Language language)
{
    return language == Language::English ? "Site menu" : "Меню сайту";
}

/// The words of the control behind which the menu folds on a narrow screen, in the site's language.
[[nodiscard]] constexpr std::string_view navFoldControlName(Language language)
{
    return language == Language::English ? "Menu" : "Меню";
}

/// The menu for the page at the settings' active path: the current page's link
/// has aria-current="page" and every branch above it is open. The whole list
/// folds behind one control, which the style sheet shows only on a narrow screen.
[[nodiscard]] std::string navMarkup(const TMenuSettings &settings, const TMenuContent &content);

/// The same, appended to out; linkBase ("../" per folder of the page, or "")
/// goes before every link target that is relative to the site's root.
void appendNavMarkup(std::string &out, const TMenuSettings &settings, const TMenuContent &content,
                     std::string_view linkBase);

/// The text of the entry at a place of the tree as its link or control shows it, escaped for HTML: a label, or a
/// sub2 title with its line breaks as spaces; "" outside the tree. It holds no quote, backslash, backtick or dollar
/// sign (each is a character reference), so it is safe in element text, in an attribute of either quoting and in a
/// string of a script.
[[nodiscard]] std::string navEntryText(const TMenuContent &content, std::int32_t item, std::int32_t subItem,
                                       std::int32_t sub2Item);

/// The lines a page's head needs for the nav markup, the files' paths starting with linkBase.
[[nodiscard]] std::string navHeadLines(std::string_view linkBase);

} // namespace telvo
