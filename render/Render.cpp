// SPDX-License-Identifier: MIT
#include "render/Render.h"

#include "pictures/AutoWidths.h"
#include "render/NavSiteOutput.h"
#include "render/SiteOutput.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace telvo {

ProjectOrigin originOf(const TProject &project, const std::string &file, std::vector<TargetSource> targets)
{
    return {file, std::move(targets), project.markup, project.fontFolder};
}

Markup markupOf(const RenderInput &input)
{
    return input.choices.markup.value_or(input.origin.markup.value_or(Markup::Classic));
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
        if (auto gap = classicGap(project))
            return {std::nullopt, std::move(gap)};
        project.content = classicContent(std::move(project.content));
    }
    return {measuredMenu(std::move(project.content), project.fontFolder), std::nullopt};
}

std::string sectionText(const Section &section, const RenderInput &input)
{
    try {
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
        if (!choices.templateFile)
            return {previewOutput(input), std::nullopt};
        NavTemplatePreview nav = navTemplatePreview(choices.settings, input.content, choices.encoding,
                                                    readTemplate(*choices.templateFile));
        return {std::move(nav.files), std::nullopt, std::move(nav.page)};
    }
    WindowPreview preview{previewFiles(choices.settings, input.content, choices.encoding, choices.quirks),
                          std::nullopt};
    std::vector<OutputFile> pictures;
    try {
        // A label that cannot be drawn (too wide for its width, a missing glyph) shows its places.
        PreviewPictures drawn = windowPictureFiles(input);
        pictures = std::move(drawn.files);
        preview.pictureProblem = std::move(drawn.problem);
    } catch (const std::exception &error) {
        // A font that cannot be used leaves every picture its places.
        preview.pictureProblem = error.what();
        TMenuContent placeholders = input.content;
        placeholders.style.reset();
        pictures = previewPictureFiles({placeholders, input.origin, choices});
    }
    std::ranges::move(pictures, std::back_inserter(preview.files));
    return preview;
}

} // namespace telvo
