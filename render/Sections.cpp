// SPDX-License-Identifier: MIT
// The sections of the command line: what each prints or writes.
#include "render/NavSiteOutput.h"
#include "cli/Request.h"
#include "render/SiteOutput.h"

#include "model/ProjectFile.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Nav.h"
#include "sections/NavCss.h"
#include "sections/NavJs.h"
#include "sections/PictureList.h"
#include "sections/Script.h"
#include "sections/TestReport.h"
#include "site/NavSite.h"
#include "site/SitePlan.h"

#include <algorithm>
#include <iterator>

namespace telvo {
namespace {

// What the layout numbers mean to the nav markup, which stands in the page's flow.
constexpr std::string_view navLayoutNote =
    "The nav markup stands in the page's flow, where the page puts it: --top, --items-left,\n"
    "--sub-items-left and --sub2-items-left, which place the classic layers, do not apply.\n"
    "--item-height and --sub-item-height give the least height of a row (never below 24 pixels),\n"
    "--item-spacing, --sub-item-spacing and --sub2-item-spacing the gaps below rows and blocks and\n"
    "--end-item-spacing the gap below the menu, each in rem (16 pixels to the rem) so that text zoom\n"
    "scales them; the active path marks the page's link and opens its branches.\n";

FolderPlan sitePlan(const Request &request, const TMenuContent &content)
{
    const std::string &folder = *request.folder;
    const SitePlan plan = planSitePages(menuLinks(content));
    // A refused name from a project file starts with its place there, as the file's own problems do.
    for (const SitePage &page : plan.pages) {
        if (!page.file.empty())
            continue;
        const auto source = std::ranges::find(request.targetSources, page.activePath, &TargetSource::place);
        if (source == request.targetSources.end())
            throw OutputError(refusedPageName(page));
        throw OutputError(*request.projectFile + ":" + std::to_string(source->line) + ":" +
                          std::to_string(source->column) + ": " + refusedPageName(page));
    }
    const bool nav = request.markup == Markup::Nav;
    if (request.templateFile && !nav)
        throw UsageError("--template goes with --markup nav: the classic BODY text opens the page's body itself");
    std::optional<std::string> pageTemplate;
    if (request.templateFile)
        pageTemplate = readTemplate(*request.templateFile);
    FolderPlan written{nav ? navSiteFiles(plan, request.settings, content, request.encoding, pageTemplate)
                           : siteFiles(plan, request.settings, content, request.encoding),
                       {}};
    // The nav markup draws no pictures.
    std::size_t pictures = 0;
    if (content.style && !nav) {
        std::vector<OutputFile> drawn = pictureFiles(request, content);
        pictures = drawn.size();
        std::ranges::move(drawn, std::back_inserter(written.files));
    }
    const std::string text = nav ? "menu" : "BODY text";
    for (const RepeatedLink &repeat : plan.repeats)
        written.notes.push_back(repeatedLinkNote(repeat, text));
    const std::string pages = std::to_string(plan.pages.size());
    const std::string what =
        !nav ? "head.html, all.css, menu_u.js, compat.js" +
                   (pictures != 0 ? ", " + std::to_string(pictures) + " pictures in " + content.ImagePath : std::string()) +
                   " and " + pages + " pages in body/"
        : pageTemplate ? "nav.css, nav.js and " + pages + " pages from the template"
                       : "nav.css, nav.js, head.html and " + pages + " menus in nav/";
    if (pageTemplate && pageTemplate->find(HeadMarker) == std::string::npos)
        written.notes.push_back("the template holds no " + std::string(HeadMarker) + ": link nav.css from its head");
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder + "': " + what);
    return written;
}

// Every picture of the menu drawn from its label, in the project's style or the placeholders' colours.
FolderPlan picturesPlan(const Request &request, const TMenuContent &content)
{
    const std::string &folder = *request.folder;
    FolderPlan written{pictureFiles(request, content), {}};
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " pictures to '" + folder + "'" +
                            (content.style ? std::string()
                                           : ": placeholders with their places; a project's [style] draws the labels"));
    return written;
}

FolderPlan previewPlan(const Request &request, const TMenuContent &content)
{
    const std::string &folder = *request.folder;
    if (request.quirks && request.markup == Markup::Nav)
        throw UsageError("--quirks is not accepted with --markup nav, whose page is written for standards mode");
    FolderPlan written{request.markup == Markup::Nav
                           ? navPreviewFiles(request.settings, content, request.encoding)
                           : previewFiles(request.settings, content, request.encoding, request.quirks),
                       {}};
    if (request.markup != Markup::Nav)
        std::ranges::move(previewPictureFiles(request, content), std::back_inserter(written.files));
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder + "'; open " +
                            (std::filesystem::path(folder) / "index.html").string() + " in a browser");
    return written;
}

const Section sectionTable[] = {
    {.name = "head", .help = "the lines every page needs in its head element", .text = GenHead},
    {.name = "body", .help = "the page body: BODY tag, every menu layer, the navigation block", .text = GenBody},
    {.name = "script", .help = "the menu script file menu_u.js", .text = GenScript},
    {.name = "css", .help = "the menu style sheet", .text = GenCss},
    {.name = "selftest", .help = "sample output of every tag builder and layer generator", .text = selfTestReport},
    {.name = "compat",
     .help = "the script for the site's all.js that lets current browsers run the menu",
     .text = GenCompat},
    {.name = "pictures",
     .help = "the picture files the menu loads, one a line: path, width and height, tab-separated; "
             "with --out DIR the pictures themselves, drawn from the labels in a project's [style]",
     .text = GenPictureList,
     .folder = picturesPlan},
    {.name = "nav",
     .help = "the menu in the nav markup: one HTML fragment for the page at the active path",
     .text = navMarkup,
     .note = navLayoutNote,
     .navMarkup = true},
    {.name = "nav-css",
     .help = "the nav markup's style sheet, nav.css",
     .text = navStyleSheet,
     .note = navLayoutNote,
     .navMarkup = true},
    {.name = "nav-js",
     .help = "the nav markup's script nav.js, never needed for the menu to work: Escape closes a branch",
     .text = navScript,
     .navMarkup = true},
    {.name = "site",
     .help = "every page at once: head.html, all.css, menu_u.js, compat.js and body/PAGE for each page of the "
             "menu; with a project's [style] also every picture",
     .folder = sitePlan,
     .refusesActivePath = true,
     .takesMarkup = true},
    {.name = "preview",
     .help = "a page to try the menu in a current browser, with placeholder pictures or those of the "
             "project's [style]",
     .folder = previewPlan,
     .takesQuirks = true,
     .takesMarkup = true},
    {.name = "project",
     .help = "the layout and the menu as a commented TOML project file, to edit and give to --project",
     .text = projectText,
     .layoutOnly = true},
};

} // namespace

std::span<const Section> sections()
{
    return sectionTable;
}

} // namespace telvo
