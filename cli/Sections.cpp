// The sections of the command line: what each prints or writes.
#include "cli/Request.h"
#include "cli/SiteOutput.h"

#include "model/ProjectFile.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/PictureList.h"
#include "sections/Script.h"
#include "sections/TestReport.h"
#include "site/SitePlan.h"

#include <algorithm>
#include <iterator>

namespace telvo {
namespace {

// Reads the folder's name only for the notes, as the files are planned with paths relative to it.
// The folder must be set, because it is dereferenced unchecked; checkTogether sees to that for a
// section that has no text.
FolderPlan sitePlan(const Request &request, const TMenuContent &content)
{
    const std::string &folder = *request.folder;
    const SitePlan plan = planSitePages(menuLinks(content));
    FolderPlan written{siteFiles(plan, request.settings, content, request.encoding), {}};
    std::size_t pictures = 0;
    // Without a style no picture is planned, the count stays 0 and the closing note leaves
    // pictures out.
    if (content.style) {
        std::vector<OutputFile> drawn = pictureFiles(request, content);
        // Counted here because the list is gone once this block ends, while the closing note still
        // needs the number.
        pictures = drawn.size();
        std::ranges::move(drawn, std::back_inserter(written.files));
    }
    // A page linked from several places is still written once, and its first place in the menu
    // decides the text. Each repetition gets its own note, so a page linked three times can be
    // traced to all its links.
    for (const RepeatedLink &repeat : plan.repeats) {
        written.notes.push_back("page '" + repeat.name + "' is linked from " + describePlace(repeat.first) +
                                " and again from " + describePlace(repeat.again) + "; its BODY text is the one for " +
                                describePlace(repeat.first));
    }
    // Must follow the adding of the pictures, as the total is the size of the whole list.
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder +
                            "': head.html, all.css, menu_u.js, compat.js" +
                            (pictures != 0 ? ", " + std::to_string(pictures) + " pictures in " + content.ImagePath
                                           : std::string()) +
                            " and " + std::to_string(plan.pages.size()) + " pages in body/");
    return written;
}

// Every picture of the menu drawn from its label, in the project's style or the placeholders' colours.
FolderPlan picturesPlan(const Request &request, const TMenuContent &content)
{
    const std::string &folder = *request.folder;
    // The list is filled first and counted afterwards in the note. The same call serves both
    // cases; only the note depends on whether the content has a style.
    FolderPlan written{pictureFiles(request, content), {}};
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " pictures to '" + folder + "'" +
                            (content.style ? std::string()
                                           : ": placeholders with their places; a project's [style] draws the labels"));
    return written;
}

// Joins two lists, the page with its style sheet and scripts and then the pictures, before the
// total is taken. Like the other plans it needs the folder to be set, here to name the page to
// open: for "out" that is out/index.html on systems that separate with a slash.
FolderPlan previewPlan(const Request &request, const TMenuContent &content)
{
    const std::string &folder = *request.folder;
    FolderPlan written{previewFiles(request.settings, content, request.encoding, request.quirks), {}};
    std::ranges::move(previewPictureFiles(request, content), std::back_inserter(written.files));
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder + "'; open " +
                            (std::filesystem::path(folder) / "index.html").string() + " in a browser");
    return written;
}

// A member left out of an entry keeps its default. checkTogether reads that: a folder plan without
// a text makes --out DIR required, as for site and preview, while pictures has both and chooses by
// whether the folder is given.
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
    {.name = "site",
     .help = "every page at once: head.html, all.css, menu_u.js, compat.js and body/PAGE for each page of the "
             "menu; with a project's [style] also every picture",
     .folder = sitePlan,
     .refusesActivePath = true},
    {.name = "preview",
     .help = "a page to try the menu in a current browser, with placeholder pictures or those of the "
             "project's [style]",
     .folder = previewPlan,
     .takesQuirks = true},
    {.name = "project",
     .help = "the layout and the menu as a commented TOML project file, to edit and give to --project",
     .text = projectText,
     .layoutOnly = true},
};

} // namespace

std::span<const Section> sections()
{
    // The span takes its length from the array, so a new entry needs no count elsewhere. The table
    // lives as long as the program, which is why a Request can hold a plain pointer to a section.
    return sectionTable;
}

} // namespace telvo
