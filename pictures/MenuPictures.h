#pragma once

#include "model/MenuSettings.h"
#include "model/MenuStyle.h"
#include "model/MenuTree.h"

#include <string>
#include <vector>

// Every picture of the classic menu drawn from its label in a style.
namespace telvo {

/// One drawn picture: its path relative to the page and its GIF bytes.
struct DrawnPicture {
    std::string path;
    std::string bytes;
};

/// Whether an item or a sub item of the menu takes its width from its label.
[[nodiscard]] bool hasAutoWidths(const TMenuContent &content);

/// The menu with every AutoWidth replaced by the width of its label drawn in the menu's style (the placeholders'
/// look without one); a relative font file lies in fontFolder. Throws DrawingError naming each label that cannot be
/// drawn.
[[nodiscard]] TMenuContent withAutoWidths(TMenuContent content, const std::string &fontFolder);

/// Every picture the BODY text and the script load, drawn from the labels in this style; a relative font file lies
/// in fontFolder. Throws DrawingError naming each label that cannot be drawn.
[[nodiscard]] std::vector<DrawnPicture> drawMenuPictures(const TMenuSettings &settings, const TMenuContent &content,
                                                         const TMenuStyle &style, const std::string &fontFolder);

} // namespace telvo
