// SPDX-License-Identifier: MIT
// The sections: what each gives or writes.
#include "render/Sections.h"

#include "render/NavSiteOutput.h"
#include "render/InPlace.h"
#include "render/Render.h"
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
#include "site/ClassicSite.h"
#include "site/NavSite.h"
#include "site/SitePlan.h"

#include <algorithm>
#include <iterator>
#include <memory>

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

// A count with its noun: "1 page", "7 pages".
std::string counted(std::size_t count, std::string_view one, std::string_view more)
{
    // Only a count of exactly 1 takes the singular, so 0 gives "0 pages".
    return std::to_string(count) + " " + std::string(count == 1 ? one : more);
}

// Splits the menu's pages into those the folder already holds, refreshed in place, and those still
// missing, made new, then adds pictures and the notes. Nothing is written here: the refreshed
// pages make their bytes when they are written, through a function that refers to input.content,
// so the content must outlive the returned plan.
FolderPlan sitePlan(const RenderInput &input, const std::string &folder)
{
    const TMenuContent &content = input.content;
    const RunChoices &choices = input.choices;
    const SitePlan plan = planSitePages(menuLinks(content));
    // A refused name from a project file starts with its place there, as the file's own problems do.
    for (const SitePage &page : plan.pages) {
        // An empty file name marks a page whose name was refused. This has to be settled before
        // pagesInPlace, where joining the folder with an empty name would give the folder itself
        // instead of a page.
        if (!page.file.empty())
            continue;
        const std::vector<TargetSource> &targets = input.origin.targets;
        // A link target is matched to its page by its place in the menu, so the message can point
        // at the line and column where the project file gives it, as in "menu.toml:12:5: ...".
        const auto source = std::ranges::find(targets, page.activePath, &TargetSource::place);
        // Without a project file, or without a recorded source for this place, there is no
        // position to name and the refusal stands alone.
        if (source == targets.end() || !input.origin.file)
            throw OutputError(refusedPageName(page));
        throw OutputError(*input.origin.file + ":" + std::to_string(source->line) + ":" +
                          std::to_string(source->column) + ": " + refusedPageName(page));
    }
    const bool nav = markupOf(input) == Markup::Nav;
    // Resolved before the folder is looked at, so a template that cannot be used ends the run with
    // a UsageError before any page is read.
    const std::optional<std::string> pageTemplate = pageTemplateOf(input);
    // The pages the folder holds already keep everything of their own but the menu's regions.
    // Pages are refreshed as they are written, after this returns: the menus seen from their folders go with them.
    const auto menus = std::make_shared<FolderMenus>(content);
    // Each refreshed page keeps its own copy of this function. The copies share one FolderMenus
    // through the shared pointer, which lives as long as the last of them, while content is held
    // by reference only.
    const PageRegionTexts regions = [&content, nav, menus](const TMenuSettings &here, std::string_view file) {
        return nav ? navRegionTexts(here, content, file) : classicRegionTexts(here, *menus, file);
    };
    // Throws OutputError when a page has misplaced markers or a page of the menu lacks its region,
    // so such a run ends before any output file is put together.
    PagesInPlace inPlace = pagesInPlace(folder, plan, choices.settings, regions, choices.encoding);
    // Only the missing pages go to the generators. With 7 pages planned and 3 of them in the
    // folder, 4 are made here and the 3 are added below from inPlace.files. The classic generator
    // is also told whether there are refreshed pages.
    FolderPlan written{nav ? navSiteFiles(inPlace.missing, choices.settings, content, choices.encoding, pageTemplate)
                           : siteFiles(inPlace.missing, choices.settings, content, choices.encoding, pageTemplate,
                                       !inPlace.files.empty()),
                       {}};
    // New pages are whole pages only when a template makes them; without one they are fragments
    // and stay out of the list that the report counts. Refreshed pages are whole either way.
    if (pageTemplate) {
        for (const SitePage &page : inPlace.missing.pages)
            written.pages.push_back(page.file);
    }
    for (OutputFile &page : inPlace.files) {
        // The path has to be copied before the next line moves the page away.
        written.pages.push_back(page.path);
        written.files.push_back(std::move(page));
    }
    // The nav markup draws no pictures.
    std::size_t pictures = 0;
    // Without a style the count stays 0, and the summary below then leaves pictures out
    // altogether.
    if (content.style && !nav) {
        std::vector<OutputFile> drawn = pictureFiles(input);
        pictures = drawn.size();
        std::ranges::move(drawn, std::back_inserter(written.files));
    }
    const std::string text = nav ? "menu" : "BODY text";
    // A link that leads above the folder does not stop the run; it only earns a note.
    for (const MenuLink &link : plan.above) {
        written.notes.push_back("the link '" + link.target + "' of " + describePlace(link.place) +
                                " leads above the site's folder; no page is written for it");
    }
    for (const RepeatedLink &repeat : plan.repeats)
        written.notes.push_back(repeatedLinkNote(repeat, text));
    // Counts the new pages only; the refreshed ones get their own words at the end of the summary.
    const std::size_t pages = inPlace.missing.pages.size();
    // A slash in the name means the page lies in a subfolder: "news/index.html" counts,
    // "index.html" does not.
    const auto inFolders = std::ranges::count_if(inPlace.missing.pages, [](const SitePage &page) {
        return page.file.find('/') != std::string::npos;
    });
    // The menu's own pictures, and the separator line drawn with them where the site serves it.
    const std::size_t menuPictures = std::min(pictures, menuPictureFiles(choices.settings, content).size());
    // Starts with a comma because it is put straight after "compat.js". With 13 files drawn and 12
    // of them the menu's, it reads ", 12 pictures in" the image path, followed by the separator
    // line's name.
    const std::string drawn =
        pictures == 0 ? std::string()
                      : ", " + counted(menuPictures, "picture", "pictures") + " in " + content.ImagePath +
                            (pictures > menuPictures ? ", the separator line " + content.navigation.separator
                                                     : std::string());
    // Every page of the menu in place already: no page is left to paste a fragment into.
    const bool fragments = !inPlace.missing.pages.empty() || inPlace.files.empty();
    // Has to come before the closing note, which counts written.files.
    if (!pageTemplate && !fragments)
        std::erase_if(written.files, [](const OutputFile &file) { return file.path == "head.html"; });
    // Chosen by markup first, then by template, then by whether fragments are written. Classic
    // markup with no template, no pictures and 7 new pages, 2 of them in folders, gives
    // "head.html, all.css, menu_u.js, compat.js and 7 pages in body/, with 2 heads in head/ for
    // the pages in folders". The built-in page is named only when the run gives no template file
    // of its own, since that one goes first.
    std::string what =
        !nav ? (pageTemplate ? "all.css, menu_u.js, compat.js" + drawn + " and " + counted(pages, "page", "pages") +
                                   " from the template"
                 : !fragments ? "all.css, menu_u.js, compat.js" + drawn
                              : "head.html, all.css, menu_u.js, compat.js" + drawn + " and " +
                                    counted(pages, "page", "pages") + " in body/" +
                                   (inFolders != 0 ? ", with " + std::to_string(inFolders) +
                                                         (inFolders == 1 ? " head" : " heads") +
                                                         " in head/ for the pages in folders"
                                                   : std::string()))
        : pageTemplate ? "nav.css, nav.js and " + counted(pages, "page", "pages") +
                             (!choices.templateFile && input.origin.pageTemplate == BuiltInTemplateName
                                  ? " from the built-in page"
                                  : " from the template")
        : fragments    ? "nav.css, nav.js, head.html and " + counted(pages, "menu", "menus") + " in nav/"
                       : "nav.css, nav.js";
    // A template without the head marker is still accepted, but it gives no place to put the style
    // sheet and script links, so the note says what its head must load itself.
    if (pageTemplate && pageTemplate->find(HeadMarker) == std::string::npos) {
        written.notes.push_back("the template holds no " + std::string(HeadMarker) + ": " +
                                (nav ? "link nav.css from its head" : "load all.css, menu_u.js and compat.js from its head"));
    }
    if (!inPlace.files.empty()) {
        what += " and " + counted(inPlace.files.size(), "page", "pages") +
                " of the folder, their menus refreshed in place";
    }
    // Comes last so that the total covers new pages, refreshed pages and pictures alike. It speaks
    // of the files as written because notes are told once they are in place.
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder + "': " + what);
    return written;
}

// Every picture of the menu drawn from its label, in the project's style or the placeholders' colours.
FolderPlan picturesPlan(const RenderInput &input, const std::string &folder)
{
    FolderPlan written{pictureFiles(input), {}};
    written.notes.push_back("wrote " + counted(written.files.size(), "picture", "pictures") + " to '" + folder + "'" +
                            (input.content.style ? std::string()
                                           : ": placeholders with their places; a project's [style] draws the labels"));
    return written;
}

// Any refusal, such as quirks with the nav markup, comes out of previewOutput as an exception, so
// no note is made for it. The path to open is joined as a filesystem path: the folder "out" gives
// "out/index.html" on Linux.
FolderPlan previewPlan(const RenderInput &input, const std::string &folder)
{
    FolderPlan written{previewOutput(input), {}};
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder + "'; open " +
                            (std::filesystem::path(folder) / "index.html").string() + " in a browser");
    return written;
}

// A text made from the layout and the menu alone, as most sections are.
template <std::string (*Text)(const TMenuSettings &, const TMenuContent &)>
std::string fromMenu(const RenderInput &input)
{
    // Text is a template argument, so every instance is a plain function whose address fits
    // Section::text. The run's encoding is not applied here.
    return Text(input.choices.settings, input.content);
}

// The project file of the run's layout and menu, with the project's own markup and template.
std::string printedProject(const RenderInput &input)
{
    // Takes markup and template from the project's origin, not from the run's choices, so a markup
    // or template given for one run does not end up in the printed project.
    return projectText(input.choices.settings, input.content, input.origin.markup, input.origin.pageTemplate);
}

// A row names only what differs from Section's defaults, and its designators must keep the order
// in which Section declares its members. A row may carry both a text and a folder function, as
// "pictures" does: the list as text, the drawn files for a folder.
const Section sectionTable[] = {
    {.name = "head", .help = "the lines every page needs in its head element", .text = fromMenu<GenHead>},
    {.name = "body",
     .help = "the page body: BODY tag, every menu layer, the navigation block",
     .text = fromMenu<GenBody>},
    {.name = "script", .help = "the menu script file menu_u.js", .text = fromMenu<GenScript>},
    {.name = "css", .help = "the menu style sheet", .text = fromMenu<GenCss>},
    {.name = "selftest",
     .help = "sample output of every tag builder and layer generator",
     .text = fromMenu<selfTestReport>},
    {.name = "compat",
     .help = "the script for the site's all.js that lets current browsers run the menu",
     .text = fromMenu<GenCompat>},
    {.name = "pictures",
     .help = "the picture files the menu loads, one a line: path, width and height, tab-separated; "
             "with --out DIR the pictures themselves, drawn from the labels in a project's [style]",
     .text = fromMenu<GenPictureList>,
     .folder = picturesPlan},
    {.name = "nav",
     .help = "the menu in the nav markup: one HTML fragment for the page at the active path",
     .text = fromMenu<navMarkup>,
     .note = navLayoutNote,
     .navMarkup = true},
    {.name = "nav-css",
     .help = "the nav markup's style sheet, nav.css",
     .text = fromMenu<navStyleSheet>,
     .note = navLayoutNote,
     .navMarkup = true},
    {.name = "nav-js",
     .help = "the nav markup's script nav.js, never needed for the menu to work: Escape closes a branch",
     .text = fromMenu<navScript>,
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
     .text = printedProject,
     .layoutOnly = true},
};

} // namespace

// The span views a table with static storage, so it and pointers into it stay valid while the
// program runs.
std::span<const Section> sections()
{
    return sectionTable;
}

// The name must match exactly, case included. The result points into the table itself, not at a
// copy, and callers must be ready for nullptr on an unknown name.
const Section *findSection(std::string_view name)
{
    const std::span<const Section> all = sections();
    const auto found = std::ranges::find(all, name, &Section::name);
    return found == all.end() ? nullptr : &*found;
}

} // namespace telvo
