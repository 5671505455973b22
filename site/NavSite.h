// SPDX-License-Identifier: MIT
#pragma once

#include "model/FileReading.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "site/PageRegions.h"
#include "site/SitePlan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The nav markup's pages: fragments of every page, or every page whole from a template.
namespace telvo {

/// What a project's template key says for the program's own page in place of a file (builtInTemplate).
inline constexpr std::string_view BuiltInTemplateName = "built-in";

/// The program's own plain page as a template, in the site's language and declaring this charset: the page's title
/// as its title and heading, a short text, and the menu beside it (below it on a narrow screen).
[[nodiscard]] std::string builtInTemplate(const TMenuContent &content, std::string_view charset);

/// How a template is read: a page of at most 64 MiB.
inline constexpr FileKind TemplateFileKind{64 * 1024 * 1024, "a template", "the template"};

/// One text file of a folder, its path relative to the folder.
struct SiteText {
    std::string path;
    std::string text;
    std::string what = {}; // how messages name it: "the page 'cakes/' of sub item 1.1"
};

/// What is wrong with a template, or "" when it is UTF-8 and holds the menu's marker once and the head's at most
/// once.
[[nodiscard]] std::string templateProblem(std::string_view page);

/// The page of a template (templateProblem gives "") with its markers replaced; each replacement's last line
/// break gives way to the marker's own line.
[[nodiscard]] std::string fillTemplate(std::string_view page, std::string_view head, std::string_view menu,
                                       std::string_view title, std::string_view root);

/// A page made from a template (templateProblem gives "") that keeps its regions for the next run: each opening
/// marker stays, the region's text follows it on a line of its own and the closing marker follows the text (where
/// the template holds the closing marker already, its own); title and root markers are replaced outside them.
[[nodiscard]] std::string fillTemplatePage(std::string_view page, std::string_view head, std::string_view menu,
                                           std::string_view title, std::string_view root);

/// What a page's two regions hold.
struct RegionTexts {
    std::string head;
    std::string menu;
};

/// The nav markup's regions of a page at this file below the site's folder, for the settings' active path: the
/// lines that load nav.css and nav.js, and the menu, every file and link reached from the page's folder.
[[nodiscard]] RegionTexts navRegionTexts(const TMenuSettings &settings, const TMenuContent &content,
                                         std::string_view file);

/// Where a page of the nav site lies in its folder and how messages name it, its text left empty: with a template,
/// the page at its own file; without, its fragment at nav/FILE.
[[nodiscard]] SiteText navSitePageFile(const SitePage &page, bool fromTemplate);

/// One page of the nav site: with a template, the whole page at its own file; without, its fragment nav/FILE.
[[nodiscard]] SiteText navSitePage(const SitePage &page, const TMenuSettings &settings, const TMenuContent &content,
                                   const std::optional<std::string> &pageTemplate);

/// The site in the nav markup: nav.css and nav.js, then for every page of the plan either head.html once and the
/// fragment nav/FILE, or with a template the whole page FILE. Every page's links and files are reached from its
/// own folder. A page whose file is "" is left to the caller to refuse.
[[nodiscard]] std::vector<SiteText> navSiteTexts(const SitePlan &plan, const TMenuSettings &settings,
                                                 const TMenuContent &content,
                                                 const std::optional<std::string> &pageTemplate);

/// The nav markup's demo page in the site's language, declaring this charset, for the settings' active path; it loads
/// nav.css and nav.js beside it.
[[nodiscard]] std::string navPreviewPage(const TMenuSettings &settings, const TMenuContent &content,
                                         std::string_view charset);

} // namespace telvo
