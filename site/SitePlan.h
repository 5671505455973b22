// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuPlace.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pages of the site as the menu links to them.
namespace telvo {

/// One filled link target of the menu and the place that holds it.
struct MenuLink {
    MenuPlace place;
    std::string target;
};

/// A page the menu links to and the active path its BODY text is generated with.
struct SitePage {
    std::string name;
    MenuPlace activePath;
    std::string file; // where the page lies below the site's folder (pageFile); "" for an unsafe name
};

/// A page linked from a further place besides the one its BODY text was taken from.
struct RepeatedLink {
    std::string name;
    MenuPlace first;
    MenuPlace again;
};

/// The pages of the site, one per page name, and every further place that links to one of them.
struct SitePlan {
    std::vector<SitePage> pages;
    std::vector<RepeatedLink> repeats;
    std::vector<MenuLink> above; // links to pages above the site's folder, which the site does not write
};

/// What a run says of a page linked again: "page 'a_u.html' is linked from main item 1 and again from sub item
/// 2.3; its BODY text is the one for main item 1"; what names the text that the page gets, "BODY text" or "menu".
[[nodiscard]] std::string repeatedLinkNote(const RepeatedLink &repeat, std::string_view what);

/// Every filled link target of the menu, in the order the BODY text writes the layers.
[[nodiscard]] std::vector<MenuLink> menuLinks(const TMenuContent &content);

/// The pages behind these links: script calls, links off the site and links into the page itself are skipped, and
/// links above the site's folder are listed apart;
/// a page takes the first place that links to it, targets naming the same file being one page.
[[nodiscard]] SitePlan planSitePages(const std::vector<MenuLink> &links);

/// Whether a page name is a plain file name: only letters, digits, ".", "_" and "-", and no "." first.
[[nodiscard]] bool isSafePageName(std::string_view name);

/// The file below the site's folder that holds the page a target names, its parts joined by '/': "cakes/" and
/// "/cakes/" give "cakes/index.html", "/a/b.html" gives "a/b.html"; "" when a part is not a safe page name.
[[nodiscard]] std::string pageFile(std::string_view target);

/// How messages name a page: "the page 'cakes/' of sub item 1.1".
[[nodiscard]] std::string describePage(const SitePage &page);

/// The "../" that lead from a page's file back to the site's folder: one per folder the file lies in.
[[nodiscard]] std::string linkBaseOf(std::string_view file);

/// The place of the page of the plan whose folder is the nearest above this file below the site's folder (the
/// page of "concerts/" for "concerts/2027/spring.html"), or none; the site's own folder counts for no file.
[[nodiscard]] std::optional<MenuPlace> nearestFolderPage(const SitePlan &plan, std::string_view file);

/// The settings with the active path of a place; every other setting as given.
[[nodiscard]] TMenuSettings withActivePath(TMenuSettings settings, const MenuPlace &place);

} // namespace telvo
