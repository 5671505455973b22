// SPDX-License-Identifier: MIT
// libFuzzer target of the pages made from a template: the input is a template, then a NUL byte and a project file
// (without one, the whole input is the template and a small project with hostile labels fills it). Whatever the
// texts, a template that is accepted makes every page whole: UTF-8, its regions found again as the next run finds
// them, and no title or root text that adds markup or a quote to the bytes the template gives outside its regions.
#include "model/MenuContent.h"
#include "model/ProjectFile.h"
#include "model/Utf8.h"
#include "site/NavSite.h"
#include "site/PageRegions.h"
#include "site/SitePlan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace telvo;

namespace {

// Labels that would leave an attribute or a script string if they went through as they are.
constexpr std::string_view defaultProject = R"(markup = "nav"

[[item]]
label = "Ціни \"зі знижкою\" <b>"
url = "index.html"

[[item]]
label = "Кава & чай"

[[item.sub-item]]
label = "Чай 'з м'ятою' ${x} `y` \\"
url = "chai/"

[[item.sub-item]]
label = "</script><!-- telvo-menu -->"
url = "chai/zelenyi.html"
)";

[[noreturn]] void broken(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "template pages broke their promise: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// The bytes of a page that lie outside its regions, the markers of the regions left out too.
std::string outsideRegions(std::string_view page, const PageRegions &found)
{
    std::string outside;
    std::size_t at = 0;
    for (const PageRegion &region : found.regions) {
        outside += page.substr(at, region.begin - at);
        at = region.end;
    }
    outside += page.substr(at);
    return outside;
}

std::size_t occurrences(std::string_view text, std::string_view what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\0');
    const std::string pageTemplate(input.substr(0, split));
    const std::string_view projectSource = split == std::string_view::npos ? defaultProject : input.substr(split + 1);

    const std::string problem = templateProblem(pageTemplate);
    if (!problem.empty()) {
        if (problem.find_first_of("\n\r") != std::string::npos)
            broken("a template's problem is one line", problem);
        return 0;
    }
    const ProjectReading reading = readProject(projectSource, "fuzz.toml", MenuContent);
    if (!reading.project)
        return 0;
    const TMenuContent &content = reading.project->content;
    const TMenuSettings settings = applyLayout(startSettings(), *reading.project);
    const SitePlan plan = planSitePages(menuLinks(content));

    const PageRegions inTemplate = findRegions(pageTemplate, RegionMarkers::OpeningMayStandAlone);
    const std::string templateOutside = outsideRegions(pageTemplate, inTemplate);
    // Each title and root marker outside the regions gives its '<' and '>' up to text that has none.
    const std::size_t replaced = occurrences(templateOutside, TitleMarker) + occurrences(templateOutside, RootMarker);
    for (const SiteText &page : navSiteTexts(plan, settings, content, pageTemplate)) {
        if (page.path.empty() || page.path.ends_with(".css") || page.path.ends_with(".js"))
            continue;
        const std::string detail = page.path + ":\n" + page.text;
        if (firstNonUtf8Byte(page.text))
            broken("every page is UTF-8", detail);
        const PageRegions found = findRegions(page.text);
        if (found.problem)
            broken("the next run finds the page's regions", found.problem->what + "\n" + detail);
        if (found.find(RegionKind::Menu) == nullptr)
            broken("every page holds the menu's region", detail);
        const std::string outside = outsideRegions(page.text, found);
        for (const char c : std::string_view("\"'<>`")) {
            const std::size_t expected =
                static_cast<std::size_t>(std::ranges::count(templateOutside, c)) - (c == '<' || c == '>' ? replaced : 0);
            if (static_cast<std::size_t>(std::ranges::count(outside, c)) != expected)
                broken("a title or root adds no markup and no quote outside the regions",
                       std::string("the character ") + c + "\n" + detail);
        }
    }
    return 0;
}
