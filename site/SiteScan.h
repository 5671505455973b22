// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"

#include <string>
#include <string_view>
#include <vector>

// A menu made from the pages a site already has: its folders and their index pages become the entries.
namespace telvo {

/// One page found below the site's folder.
struct ScannedPage {
    std::string file;    // its path below the folder, parts joined by '/': "concerts/index.html"
    std::string heading; // the words of its <h1>, else of its <title>, as UTF-8 markup text; "" for neither
};

/// The menu of a site's pages, and the pages it had no room for.
struct ScannedMenu {
    TMenuContent content;
    std::vector<std::string> leftOut; // each page's file, and why it has no entry
};

/// The words of a page's first <h1>, else of its <title>, outside comments and scripts: tags left out, blanks
/// joined, character references as written; "" when it has neither.
[[nodiscard]] std::string pageHeading(std::string_view page);

/// The charset a page declares in its <meta> ("windows-1251", lower case), or "" when it declares none.
[[nodiscard]] std::string declaredCharset(std::string_view page);

/// The menu of these pages: the folder's own pages and folders are the main items, a folder's pages and folders
/// its sub items, and one folder further down its sub2 links. A folder holding its index.html alone is a link to
/// the folder ("concerts/"); one holding more opens its entries, its index first. Entries go in the order of
/// their file names, the site's own index.html first, up to the menu's limits; every page beyond them, and below
/// the third level, is left out and named. Labels and titles are the pages' headings, else their file names.
/// Navigation, pictures' folder and markup come from base.
[[nodiscard]] ScannedMenu scannedMenu(std::vector<ScannedPage> pages, const TMenuContent &base);

} // namespace telvo
