// SPDX-License-Identifier: MIT
#pragma once

#include "menu/MenuGeometry.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The preview page that shows the menu with placeholder pictures.
namespace telvo {

/// The title of the preview pages in the site's language.
[[nodiscard]] std::string_view previewTitle(Language language);

/// A whole HTML page in the site's language declaring this charset, with the HEAD and the BODY text of these
/// settings; a standards-mode page, or with quirks a page without a doctype.
[[nodiscard]] std::string previewPage(const TMenuSettings &settings, const TMenuContent &content,
                                      std::string_view charset, bool quirks = false);

/// One picture that the BODY text or the script asks for: path relative to the page, size, label and state.
struct PreviewPicture {
    std::string path;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string label;
    PictureState state = PictureState::Closed;
};

/// Every picture of every main item and sub item in its three states, at the size of these settings, then the
/// navigation block's separator and banners that lie below the page's folder, once each.
[[nodiscard]] std::vector<PreviewPicture> previewPictures(const TMenuSettings &settings, const TMenuContent &content);

} // namespace telvo
