// SPDX-License-Identifier: MIT
#include "render/NavSiteOutput.h"

#include "model/FileReading.h"
#include "render/Render.h"
#include "render/SiteOutput.h"
#include "sections/Nav.h"
#include "sections/NavCss.h"
#include "sections/NavJs.h"
#include "site/NavSite.h"

#include <algorithm>

#include <memory>

namespace telvo {
namespace {

// Turns the nav markup's texts into encoded output files for a site folder, a preview folder and a
// preview from a template, and reads such a template from disk. Texts pass through this function,
// which puts the file's path in front of an encoding error. A site's shared files are encoded at
// once, while its pages carry a make function that builds them later from the caller's content.
// The template preview takes the same way as the site, with a plan of one page.
OutputFile encoded(SiteText text, TextEncoding encoding)
{
    std::string bytes;
    try {
        // Only the text is moved from here; the path stays whole, so the handler below can still
        // name the file.
        bytes = encodeText(std::move(text.text), encoding);
    } catch (const EncodingError &e) {
        throw EncodingError(text.path + ": " + e.what());
    }
    return {std::move(text.path), std::move(bytes), std::move(text.what)};
}

} // namespace

std::vector<OutputFile> navSiteFiles(const SitePlan &plan, const TMenuSettings &settings, const TMenuContent &content,
                                     TextEncoding encoding, const std::optional<std::string> &pageTemplate)
{
    // Names are checked before the first file is made, so a refused page leaves no partial list
    // behind.
    for (const SitePage &page : plan.pages) {
        if (page.file.empty())
            throw OutputError(refusedPageName(page));
    }
    std::vector<OutputFile> files;
    for (SiteText &text : navSiteTexts({}, settings, content, pageTemplate))
        files.push_back(encoded(std::move(text), encoding));
    // Each page is made as it is written, so that the folder's pages are never all held at once; the caller
    // keeps the content until then.
    const auto shared = std::make_shared<const std::optional<std::string>>(pageTemplate);
    for (const SitePage &page : plan.pages) {
        SiteText place = navSitePageFile(page, pageTemplate.has_value());
        OutputFile &file = files.emplace_back();
        file.path = std::move(place.path);
        file.what = std::move(place.what);
        // The page and the settings are copied because the plan may be gone when make runs:
        // sitePlan passes a local one. The template is one shared copy for all pages, and content
        // alone stays a reference.
        file.make = [page, settings, &content, shared, encoding] {
            return encoded(navSitePage(page, settings, content, *shared), encoding).bytes;
        };
    }
    return files;
}

std::vector<OutputFile> navPreviewFiles(const TMenuSettings &settings, const TMenuContent &content,
                                        TextEncoding encoding)
{
    std::vector<OutputFile> files;
    files.push_back(encoded({"index.html", navPreviewPage(settings, content, encodingName(encoding))}, encoding));
    files.push_back(encoded({std::string(NavStyleSheetFile), navStyleSheet(settings, content)}, encoding));
    files.push_back(encoded({std::string(NavScriptFile), navScript(settings, content)}, encoding));
    return files;
}

NavTemplatePreview navTemplatePreview(const TMenuSettings &settings, const TMenuContent &content,
                                      TextEncoding encoding, const std::string &pageTemplate)
{
    const MenuPlace active{settings.ActiveItem, settings.ActiveSubItem, settings.ActiveSub2Item};
    const SitePlan site = planSitePages(menuLinks(content));
    const auto page = std::ranges::find(site.pages, active, &SitePage::activePath);
    // An empty file marks a refused name, on which navSiteFiles would throw; the demo page is
    // shown instead.
    if (page == site.pages.end() || page->file.empty())
        return {navPreviewFiles(settings, content, encoding), "index.html"};
    // A plan of one page keeps a refused name elsewhere in the menu from failing this preview.
    SitePlan alone;
    alone.pages.push_back(*page);
    // The window reads the bytes itself, after the menu it was given may have changed.
    return {withBytesMade(navSiteFiles(alone, settings, content, encoding, pageTemplate)), page->file};
}

std::string readTemplate(const std::string &file, const std::string &named)
{
    FileReading reading = readWholeFile(file, TemplateFileKind);
    if (!reading.text)
        throw UsageError(named + ": " + reading.problem);
    if (const std::string problem = templateProblem(*reading.text); !problem.empty())
        throw UsageError(named + ": " + problem);
    // The explicit move is needed because the text is part of a local object, which return would
    // otherwise copy.
    return std::move(*reading.text);
}

} // namespace telvo
