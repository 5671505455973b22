// The sections of the command line: what each prints or writes.
#include "cli/Request.h"
#include "cli/SiteOutput.h"

#include "app/TestReport.h"
#include "model/ProjectFile.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"
#include "site/SitePlan.h"

namespace telvo {
namespace {

FolderPlan sitePlan(const std::string &folder, const TMenuSettings &settings, const TMenuContent &content,
                    TextEncoding encoding)
{
    const SitePlan plan = planSitePages(menuLinks(content));
    FolderPlan written{siteFiles({}, plan, settings, content, encoding), {}};
    for (const RepeatedLink &repeat : plan.repeats) {
        written.notes.push_back("page '" + repeat.name + "' is linked from " + describePlace(repeat.first) +
                                " and again from " + describePlace(repeat.again) + "; its BODY text is the one for " +
                                describePlace(repeat.first));
    }
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder +
                            "': head.html, all.css, menu_u.js and " + std::to_string(plan.pages.size()) +
                            " pages in body/");
    return written;
}

FolderPlan previewPlan(const std::string &folder, const TMenuSettings &settings, const TMenuContent &content,
                       TextEncoding encoding)
{
    FolderPlan written{previewFiles({}, settings, content, encoding), {}};
    written.notes.push_back("wrote " + std::to_string(written.files.size()) + " files to '" + folder + "'; open " +
                            (std::filesystem::path(folder) / "index.html").string() + " in a browser");
    return written;
}

const Section sectionTable[] = {
    {"head", "the lines every page needs in its head element", GenHead, nullptr, false, false},
    {"body", "the page body: BODY tag, every menu layer, the navigation block", GenBody, nullptr, false, false},
    {"script", "the menu script file menu_u.js", GenScript, nullptr, false, false},
    {"css", "the menu style sheet", GenCss, nullptr, false, false},
    {"selftest", "sample output of every tag builder and layer generator", selfTestReport, nullptr, false, false},
    {"compat", "the script for the site's all.js that lets current browsers run the menu", GenCompat, nullptr,
     false, false},
    {"site", "every page at once: head.html, all.css, menu_u.js and body/PAGE for each page of the menu", nullptr,
     sitePlan, true, false},
    {"preview", "a page with placeholder pictures to try the menu in a current browser", nullptr, previewPlan,
     false, false},
    {"project", "the layout and the menu as a commented TOML project file, to edit and give to --project",
     projectText, nullptr, false, true},
};

} // namespace

std::span<const Section> sections()
{
    return sectionTable;
}

} // namespace telvo
