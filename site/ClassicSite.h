// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTexts.h"
#include "model/MenuTree.h"
#include "site/NavSite.h"
#include "site/SitePlan.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The classic markup's pages: the texts of every page, in folders too, or every page whole from a template.
namespace telvo {

/// The menu as a page in a folder sees it: every path from the page's folder (the links, the pictures' folder,
/// the navigation block's pictures and addresses) with linkBase ("../" per folder) before it; paths from the site's
/// root, addresses and links into the page itself as they stand.
[[nodiscard]] TMenuContent contentFromFolder(const TMenuContent &content, std::string_view linkBase);

/// The menu as the pages of each folder depth see it (contentFromFolder), made at its first use with its texts'
/// forms, and checked once: a site of many pages in folders neither copies the menu for each page nor compares
/// its texts again for each. Keeps a reference to the menu, which must outlive it.
class FolderMenus {
public:
    explicit FolderMenus(const TMenuContent &content) : content_(content) {}
    FolderMenus(const FolderMenus &) = delete;
    FolderMenus &operator=(const FolderMenus &) = delete;

    /// The menu itself, as a page at the top sees it.
    [[nodiscard]] const TMenuContent &top() const noexcept { return content_; }
    /// The menu as a page below linkBase ("../" per folder) sees it; the menu itself for "".
    [[nodiscard]] const TMenuContent &seenFrom(std::string_view linkBase);

private:
    const TMenuContent &content_;
    std::map<std::string, CheckedMenu, std::less<>> rebased_;
};

/// The menu with every picture's path from the site's root made a path from the top folder, for a page there
/// that is opened from anywhere, as the preview is: "/img/menu/" becomes "img/menu/".
[[nodiscard]] TMenuContent picturesFromTop(const TMenuContent &content);

/// The lines a classic page in a folder takes in its head: the HEAD text with its files reached through linkBase,
/// the menu script's picture folder as this page reaches it (where it is a path from the page's folder), then
/// compat.js.
[[nodiscard]] std::string classicHeadLines(const TMenuSettings &settings, const TMenuContent &content,
                                           std::string_view linkBase);

/// Where the files of one page of the classic site lie in its folder and how messages name them, as classicSiteTexts
/// gives them, their texts left empty: body/FILE, and head/FILE beside it for a page in a folder; with a template
/// the page FILE alone.
[[nodiscard]] std::vector<SiteText> classicPageFiles(const SitePage &page, bool fromTemplate);

/// The text of the nth file of classicPageFiles for this page, of the menus' menu.
[[nodiscard]] std::string classicPageText(const SitePage &page, std::size_t n, const TMenuSettings &settings,
                                          FolderMenus &menus, const std::optional<std::string> &pageTemplate);

/// The classic markup's regions of a page at this file below the site's folder, for the settings' active path:
/// the head's lines (the item compat.js opens, then classicHeadLines) and the menu's layers without a BODY tag,
/// every file and link reached from the page's folder.
[[nodiscard]] RegionTexts classicRegionTexts(const TMenuSettings &settings, FolderMenus &menus,
                                             std::string_view file);

/// The site in the classic markup: head.html, all.css, menu_u.js and compat.js, then for every page of the plan
/// either the BODY text body/FILE (with head/FILE beside it for a page in a folder), or with a template the whole
/// page FILE, whose body tag is the template's own and whose menu compat.js opens. Every page's files and links
/// are reached from its own folder. A page whose file is "" is left to the caller to refuse. With a template, or
/// with pagesInPlace (pages of the folder that keep their own body tag), compat.js opens the menu of such pages.
[[nodiscard]] std::vector<SiteText> classicSiteTexts(const SitePlan &plan, const TMenuSettings &settings,
                                                     const TMenuContent &content,
                                                     const std::optional<std::string> &pageTemplate,
                                                     bool pagesInPlace = false);

} // namespace telvo
