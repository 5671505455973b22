#pragma once

#include "cli/FileOutput.h"
#include "cli/TextEncoding.h"
#include "sections/SitePages.h"

#include <filesystem>
#include <vector>

namespace telvo {

/// The files of a site folder: head.html, all.css, menu_u.js and body/PAGE for every page of the plan.
/// Reads the current settings; throws OutputError for an unsafe page name and EncodingError naming the file.
[[nodiscard]] std::vector<OutputFile> siteFiles(const std::filesystem::path &folder, const SitePlan &plan,
                                                TextEncoding encoding);

/// The files of a preview folder: index.html, all.css, menu_u.js, all.js and every menu picture.
[[nodiscard]] std::vector<OutputFile> previewFiles(const std::filesystem::path &folder, TextEncoding encoding,
                                                 bool quirks = false);

/// The folders the files go to, each once, in the order of the files.
[[nodiscard]] std::vector<std::filesystem::path> foldersOf(const std::vector<OutputFile> &files);

} // namespace telvo
