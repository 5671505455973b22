// SPDX-License-Identifier: MIT
#pragma once

#include "render/Render.h"
#include "render/TextEncoding.h"
#include "files/FileOutput.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "site/SitePlan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace telvo {

/// The message that refuses a page of the plan whose name is no safe path.
[[nodiscard]] std::string refusedPageName(const SitePage &page);

/// The files of a site folder in the classic markup (classicSiteTexts), encoded. Throws OutputError for an unsafe
/// page name and EncodingError naming the file. Each page is made as it is written (OutputFile::make), so content
/// must outlive the files; its EncodingError comes then.
[[nodiscard]] std::vector<OutputFile> siteFiles(const SitePlan &plan, const TMenuSettings &settings,
                                                const TMenuContent &content, TextEncoding encoding,
                                                const std::optional<std::string> &pageTemplate = std::nullopt,
                                                bool pagesInPlace = false);

/// The text files of a preview folder, their paths relative to it: index.html, all.css, menu_u.js and all.js. The
/// page is a standards-mode page, or with quirks one without a doctype.
[[nodiscard]] std::vector<OutputFile> previewFiles(const TMenuSettings &settings, const TMenuContent &content,
                                                   TextEncoding encoding, bool quirks);

/// Every picture of the menu's items at its path relative to the folder (a path from the site's root at the top of
/// the folder): drawn from its label in the project's style, a font file relative to the project's font folder,
/// with the navigation block's separator line where the site serves it; or without a style the placeholder with
/// its place. Throws DrawingError naming every label that cannot be drawn.
[[nodiscard]] std::vector<OutputFile> pictureFiles(const RenderInput &input);

/// Every picture of the preview: those of pictureFiles, then placeholders for the navigation block's separator and
/// banners that lie below the page.
[[nodiscard]] std::vector<OutputFile> previewPictureFiles(const RenderInput &input);

/// The pictures of previewPictureFiles for a window, which shows what it can: a label that cannot be drawn has its
/// placeholders, and problem says why, a line a problem. Throws DrawingError where no label can be drawn.
struct PreviewPictures {
    std::vector<OutputFile> files;
    std::optional<std::string> problem;
};
[[nodiscard]] PreviewPictures windowPictureFiles(const RenderInput &input);

} // namespace telvo
