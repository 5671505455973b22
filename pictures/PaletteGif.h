// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuStyle.h"
#include "pictures/LabelDrawing.h"

#include <cstdint>
#include <string>
#include <vector>

// Drawn labels as GIF pictures: the text's coverage blended onto a state's background through a palette that
// holds every shade the edges of the letters need.
namespace telvo {

/// A picture of palette indices, row after row; index 0 is the background.
struct PalettePicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<TColour> palette;
    std::vector<std::uint8_t> pixels;
};

/// The coverage in these colours, in sixteen steps from background to text: one palette entry per shade that the
/// picture uses, the background first, then the blends from the lightest to the fullest ink.
[[nodiscard]] PalettePicture blendPicture(const Coverage &coverage, const TStateColours &colours);

/// The picture as GIF bytes, its palette padded to a power of two with the background colour.
[[nodiscard]] std::string encodePaletteGif(const PalettePicture &picture);

} // namespace telvo
