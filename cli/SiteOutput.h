#pragma once

#include "cli/TextEncoding.h"
#include "files/FileOutput.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "site/SitePlan.h"

#include <filesystem>
#include <vector>

namespace telvo {

/// The message that refuses a page of the plan whose name is no safe path.
[[nodiscard]] std::string refusedPageName(const SitePage &page);

/// The files of a site folder, their paths relative to it: head.html, all.css, menu_u.js and body/PAGE for every
/// page of the plan. Throws OutputError for an unsafe page name and EncodingError naming the file.
[[nodiscard]] std::vector<OutputFile> siteFiles(const SitePlan &plan, const TMenuSettings &settings,
                                                const TMenuContent &content, TextEncoding encoding);

/// The files of a preview folder, their paths relative to it: index.html, all.css, menu_u.js, all.js and every
/// menu picture. The page is a standards-mode page, or with quirks one without a doctype.
[[nodiscard]] std::vector<OutputFile> previewFiles(const TMenuSettings &settings, const TMenuContent &content,
                                                   TextEncoding encoding, bool quirks);

} // namespace telvo
