// SPDX-License-Identifier: MIT
#pragma once

#include "menu/MenuGeometry.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace telvo {

/// One picture file that the menu loads, its path relative to the page and its size in pixels.
struct PictureFile {
    std::string path;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t item = 0;    // the main item it belongs to
    std::int32_t subItem = 0; // its sub item, 0 for the main item's own picture
    PictureState state = PictureState::Closed;

    friend bool operator==(const PictureFile &, const PictureFile &) = default;
};

/// Every picture the BODY text and the script load: for each main item and each sub item in tree order its normal,
/// open and pointer-over file, all as high as the main items.
[[nodiscard]] std::vector<PictureFile> menuPictureFiles(const TMenuSettings &settings, const TMenuContent &content);

/// The same list as text, one file a line: path, width and height separated by tabs; then the navigation block's
/// separator line, where the site serves it (a path of plain names from the page's folder or from the site's root).
[[nodiscard]] std::string GenPictureList(const TMenuSettings &settings, const TMenuContent &content);

} // namespace telvo
