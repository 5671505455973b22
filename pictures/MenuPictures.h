// SPDX-License-Identifier: MIT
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

/// Every picture the BODY text and the script load, drawn from the labels in this style; a relative font file lies
/// in fontFolder. Throws DrawingError naming each label that cannot be drawn.
[[nodiscard]] std::vector<DrawnPicture> drawMenuPictures(const TMenuSettings &settings, const TMenuContent &content,
                                                         const TMenuStyle &style, const std::string &fontFolder);

/// What drawMenuPicturesWherePossible drew.
struct MenuDrawing {
    std::vector<DrawnPicture> pictures; // one a file of menuPictureFiles, in its order; no bytes where not drawn
    std::string problems; // why each label left out cannot be drawn, a line each; "" when none is
};

/// The pictures drawMenuPictures draws, but a label that cannot be drawn (a character the font lacks or fails to
/// give, a label wider than its width) leaves only its own pictures undrawn, for the caller to fill. Throws
/// DrawingError where no label can be drawn: a font that cannot be used, the drawing module missing.
[[nodiscard]] MenuDrawing drawMenuPicturesWherePossible(const TMenuSettings &settings, const TMenuContent &content,
                                                        const TMenuStyle &style, const std::string &fontFolder);

/// The navigation block's separator line, a GIF of one colour, the style's separator, at the size the BODY text
/// gives it.
[[nodiscard]] std::string drawSeparator(const TMenuStyle &style);

} // namespace telvo
