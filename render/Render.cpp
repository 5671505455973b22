// SPDX-License-Identifier: MIT
#include "render/Render.h"

#include "pictures/AutoWidths.h"
#include "render/NavSiteOutput.h"
#include "render/SiteOutput.h"
#include "site/NavSite.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

namespace telvo {

// Settles which markup, template and measured menu a run uses, and builds its section texts and
// previews from them. A run's own choice goes before the project's, for the markup as for the
// template. Content is prepared by markupMenu first, since a RenderInput only refers to its
// content, origin and choices, which must outlive it. The previews then branch on markupOf, and
// the window's replaces classic pictures that cannot be drawn where previewOutput throws.
ProjectOrigin originOf(const TProject &project, const std::string &file, std::vector<TargetSource> targets)
{
    return {file, std::move(targets), project.markup, project.fontFolder, project.pageTemplate};
}

Markup markupOf(const RenderInput &input)
{
    // A run that asks for nav gets it even if the project says classic; with neither set, the
    // result is Classic.
    return input.choices.markup.value_or(input.origin.markup.value_or(Markup::Classic));
}

std::optional<std::string> pageTemplateOf(const RenderInput &input)
{
    const RunChoices &choices = input.choices;
    if (choices.templateFile)
        return readTemplate(*choices.templateFile, "--template '" + *choices.templateFile + "'");
    const ProjectOrigin &origin = input.origin;
    if (!origin.pageTemplate)
        return std::nullopt;
    const std::string named = origin.file.value_or("the project") + ": template '" + *origin.pageTemplate + "'";
    // The built-in name is compared before any path is formed, so a project cannot reach a file by
    // exactly that name.
    if (*origin.pageTemplate == BuiltInTemplateName) {
        if (markupOf(input) != Markup::Nav)
            throw UsageError(named + " is a page for the nav markup; accepted with the classic markup: a page of "
                                     "your own, as the project's template or --template PAGE.html");
        return builtInTemplate(input.content, encodingName(choices.encoding));
    }
    std::filesystem::path file(*origin.pageTemplate);
    // With the font folder "menu", "page.html" becomes page.html inside menu. An absolute path, or
    // an empty font folder, leaves the name as it is.
    if (file.is_relative() && !origin.fontFolder.empty())
        file = std::filesystem::path(origin.fontFolder) / file;
    const std::string path = file.string();
    return readTemplate(path, path == *origin.pageTemplate ? named : named + " ('" + path + "')");
}

TMenuContent measuredMenu(TMenuContent content, const std::string &fontFolder)
{
    if (!hasAutoWidths(content))
        return content;
    return withAutoWidths(std::move(content), fontFolder);
}

MarkupMenu markupMenu(TProject project, Markup markup)
{
    if (markup == Markup::Classic) {
        // The gap is looked for before the content is changed or measured. A refusal returns
        // without content, so callers must test which of the two is set.
        if (auto gap = classicGap(project))
            return {std::nullopt, std::move(gap)};
        project.content = classicContent(std::move(project.content));
    }
    return {measuredMenu(std::move(project.content), project.fontFolder), std::nullopt};
}

std::string sectionText(const Section &section, const RenderInput &input)
{
    try {
        // The section must have a text function: a folder section such as "site" holds nullptr
        // here.
        return encodeText(section.text(input), input.choices.encoding);
    } catch (const EncodingError &e) {
        throw EncodingError(std::string(section.name) + " text: " + e.what());
    }
}

FolderPlan sectionFolder(const Section &section, const RenderInput &input, const std::string &folder)
{
    return section.folder(input, folder);
}

std::vector<OutputFile> previewOutput(const RenderInput &input)
{
    const RunChoices &choices = input.choices;
    if (markupOf(input) == Markup::Nav) {
        if (choices.quirks)
            throw UsageError("--quirks is not accepted with --markup nav, whose page is written for standards mode");
        return navPreviewFiles(choices.settings, input.content, choices.encoding);
    }
    std::vector<OutputFile> files = previewFiles(choices.settings, input.content, choices.encoding, choices.quirks);
    std::ranges::move(previewPictureFiles(input), std::back_inserter(files));
    return files;
}

WindowPreview windowPreview(const RenderInput &input)
{
    const RunChoices &choices = input.choices;
    if (markupOf(input) == Markup::Nav) {
        const std::optional<std::string> pageTemplate = pageTemplateOf(input);
        // Without a template this is the demo page, and the page to show keeps its default,
        // index.html.
        if (!pageTemplate)
            return {previewOutput(input), std::nullopt};
        NavTemplatePreview nav = navTemplatePreview(choices.settings, input.content, choices.encoding, *pageTemplate);
        return {std::move(nav.files), std::nullopt, std::move(nav.page)};
    }
    WindowPreview preview{previewFiles(choices.settings, input.content, choices.encoding, choices.quirks),
                          std::nullopt};
    std::vector<OutputFile> pictures;
    try {
        // A label that cannot be drawn (too wide for its width, a missing glyph) shows its places.
        PreviewPictures drawn = windowPictureFiles(input);
        // Problems with single labels arrive as data beside usable pictures; only an exception
        // replaces the whole set below.
        pictures = std::move(drawn.files);
        preview.pictureProblem = std::move(drawn.problem);
    } catch (const std::exception &error) {
        // A font that cannot be used leaves every picture its places.
        preview.pictureProblem = error.what();
        TMenuContent placeholders = input.content;
        // Without a style, previewPictureFiles makes placeholders; with it, the same drawing would
        // be tried again and could throw out of this handler.
        placeholders.style.reset();
        pictures = previewPictureFiles({placeholders, input.origin, choices});
    }
    std::ranges::move(pictures, std::back_inserter(preview.files));
    return preview;
}

} // namespace telvo
