// SPDX-License-Identifier: MIT
#include "pictures/PaletteGif.h"

#include "pictures/GifEncoding.h"

#include <array>
#include <cstddef>

namespace telvo {
namespace {

std::uint8_t blendChannel(std::uint8_t background, std::uint8_t text, unsigned share)
{
    return static_cast<std::uint8_t>((background * (255u - share) + text * share + 127u) / 255u);
}

TColour blend(const TStateColours &colours, unsigned share)
{
    return {blendChannel(colours.background.red, colours.text.red, share),
            blendChannel(colours.background.green, colours.text.green, share),
            blendChannel(colours.background.blue, colours.text.blue, share)};
}

// Sixteen shades from the background to the text are as many as an eye tells apart at the edge of a letter, and
// keep the palette, most of a small picture's bytes, at 48 bytes.
constexpr unsigned ShadeSteps = 15;

std::uint8_t shadeOf(std::uint8_t share)
{
    const unsigned step = (share * ShadeSteps + 127u) / 255u;
    return static_cast<std::uint8_t>(step * 255u / ShadeSteps);
}

} // namespace

PalettePicture blendPicture(const Coverage &coverage, const TStateColours &colours)
{
    std::array<bool, 256> used{};
    used[0] = true;
    for (const std::uint8_t share : coverage.alpha)
        used[shadeOf(share)] = true;

    // Shares that blend to the same colour share an entry.
    PalettePicture picture{coverage.width, coverage.height, {}, {}};
    std::array<std::uint8_t, 256> indexOf{};
    for (unsigned share = 0; share < 256; ++share) {
        if (!used[share])
            continue;
        const TColour colour = blend(colours, share);
        if (picture.palette.empty() || !(picture.palette.back() == colour))
            picture.palette.push_back(colour);
        indexOf[share] = static_cast<std::uint8_t>(picture.palette.size() - 1);
    }
    picture.pixels.reserve(coverage.alpha.size());
    for (const std::uint8_t share : coverage.alpha)
        picture.pixels.push_back(indexOf[shadeOf(share)]);
    return picture;
}

std::string encodePaletteGif(const PalettePicture &picture)
{
    int bits = 1;
    while ((1u << bits) < picture.palette.size())
        ++bits;
    std::vector<TColour> colours(std::size_t{1} << bits);
    for (std::size_t n = 0; n < colours.size(); ++n)
        colours[n] = n < picture.palette.size() ? picture.palette[n] : picture.palette.front();
    return encodeGif(picture.width, picture.height, colours, picture.pixels, bits);
}

} // namespace telvo
