// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"
#include "model/FileReading.h"
#include "model/MenuSettings.h"
#include "render/TextEncoding.h"
#include "site/NavSite.h"
#include "site/SitePlan.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The pages of a site folder that hold the menu's regions, refreshed where they stand.
namespace telvo {

/// The regions of a page at this file below the site's folder, for these settings (with the page's active path).
using PageRegionTexts = std::function<RegionTexts(const TMenuSettings &settings, std::string_view file)>;

/// What a run finds of the site's pages in its folder, and the pages it refreshes there.
struct PagesInPlace {
    SitePlan missing;              // the plan's pages that the folder does not hold yet, in the plan's order
    // Every page of the folder that holds the regions, refreshed as it is written (OutputFile::make): read again
    // then, and refused if it no longer holds them. The region texts must outlive the files.
    std::vector<OutputFile> files;
};

/// How a page of the site is read: as a template, at most 64 MiB.
inline constexpr FileKind PageFileKind{64 * 1024 * 1024, "a page", "the page"};

/// The bytes of a page of the site, read whole; throws OutputError naming the file when it cannot be read.
[[nodiscard]] std::string readPage(const std::filesystem::path &file);

/// The pages of the plan that the folder holds, each with its regions refreshed for its own place, and every
/// other .html page below the folder that holds the regions, refreshed for the place of its nearest folder page
/// (nearestFolderPage; the place lies below it, --sub3) or for none. Region texts are written in the encoding.
/// Throws OutputError naming, with their lines and columns, every marker that is out of place, and every page of
/// the plan that the folder holds without the menu's region; a page's EncodingError, naming it, comes as it is
/// written.
[[nodiscard]] PagesInPlace pagesInPlace(const std::filesystem::path &folder, const SitePlan &plan,
                                        const TMenuSettings &settings, const PageRegionTexts &regions,
                                        TextEncoding encoding);

} // namespace telvo
