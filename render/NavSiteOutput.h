// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"
#include "render/TextEncoding.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "site/SitePlan.h"

#include <optional>
#include <string>
#include <vector>

namespace telvo {

/// The files of a site folder in the nav markup (navSiteTexts), encoded; throws OutputError for an unsafe page
/// name and EncodingError naming the file. Each page is made as it is written (OutputFile::make), so content
/// must outlive the files; its EncodingError comes then.
[[nodiscard]] std::vector<OutputFile> navSiteFiles(const SitePlan &plan, const TMenuSettings &settings,
                                                   const TMenuContent &content, TextEncoding encoding,
                                                   const std::optional<std::string> &pageTemplate);

/// The files of a preview folder in the nav markup: index.html, nav.css and nav.js.
[[nodiscard]] std::vector<OutputFile> navPreviewFiles(const TMenuSettings &settings, const TMenuContent &content,
                                                      TextEncoding encoding);

/// A preview in the nav markup from a template: the files it is made of, their bytes made, and the page among them
/// to show.
struct NavTemplatePreview {
    std::vector<OutputFile> files;
    std::string page;
};

/// The page of the settings' active path as the site writes it from the template, with nav.css and nav.js where
/// it reaches them; where the active path links no page of the site's own (an entry without a url, a page of
/// another site), the demo page of navPreviewFiles.
[[nodiscard]] NavTemplatePreview navTemplatePreview(const TMenuSettings &settings, const TMenuContent &content,
                                                    TextEncoding encoding, const std::string &pageTemplate);

/// The text of a template file; throws UsageError starting with named (how the run names the file: "--template
/// 'page.html'") when it cannot be read or is no template.
[[nodiscard]] std::string readTemplate(const std::string &file, const std::string &named);

} // namespace telvo
