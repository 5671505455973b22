// SPDX-License-Identifier: MIT
#include "pictures/PlaceholderGif.h"

#include "pictures/GifEncoding.h"

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace telvo {
namespace {

struct Colours {
    TColour background;
    TColour text;
};

// Normal, pointer over and open must tell apart at a glance.
Colours coloursOf(PictureState state)
{
    switch (state) {
    case PictureState::Over:
        return {{0xFF, 0xE0, 0x66}, {0x33, 0x33, 0x33}};
    case PictureState::Open:
        return {{0xFF, 0x99, 0x33}, {0xFF, 0xFF, 0xFF}};
    case PictureState::Closed:
        break;
    }
    return {{0x33, 0x66, 0x99}, {0xFF, 0xFF, 0xFF}};
}

constexpr GifPixelType backgroundIndex = 0;
constexpr GifPixelType inkIndex = 1;
constexpr int labelLeft = 3;

// One palette index per pixel, row after row.
struct Raster {
    int width;
    int height;
    std::vector<GifPixelType> pixels;
};

// The library's 8 x 8 font writes past its picture's edges, so the label is drawn
// on a strip of its own exact size and copied over as far as the picture reaches.
// The font knows ASCII only; anything else shows as a blank.
void drawLabel(Raster &raster, std::string_view label)
{
    std::string text(label);
    std::ranges::replace_if(text, [](char c) { return c < ' ' || c > '~'; }, ' ');
    if (text.empty())
        return;
    const int stripWidth = static_cast<int>(text.size()) * GIF_FONT_WIDTH;
    std::vector<GifPixelType> stripPixels(static_cast<std::size_t>(stripWidth) * GIF_FONT_HEIGHT, backgroundIndex);
    SavedImage strip{};
    strip.ImageDesc.Width = stripWidth;
    strip.ImageDesc.Height = GIF_FONT_HEIGHT;
    strip.RasterBits = stripPixels.data();
    GifDrawText8x8(&strip, 0, 0, text.c_str(), inkIndex);

    const int top = (raster.height - GIF_FONT_HEIGHT) / 2;
    for (int y = std::max(0, -top); y < GIF_FONT_HEIGHT && top + y < raster.height; ++y)
        for (int x = 0; x < stripWidth && labelLeft + x < raster.width; ++x)
            if (stripPixels[static_cast<std::size_t>(y * stripWidth + x)] == inkIndex)
                raster.pixels[static_cast<std::size_t>((top + y) * raster.width + labelLeft + x)] = inkIndex;
}

} // namespace

std::string placeholderGif(std::int32_t width, std::int32_t height, std::string_view label, PictureState state)
{
    Raster raster{std::max(width, 1), std::max(height, 1), {}};
    raster.pixels.assign(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height),
                         backgroundIndex);
    drawLabel(raster, label);
    const Colours colours = coloursOf(state);
    const TColour palette[] = {colours.background, colours.text};
    // The placeholders' screen descriptor has always said 8 bits of colour resolution; the bytes stay as they were.
    return encodeGif(raster.width, raster.height, palette, raster.pixels, 8);
}

} // namespace telvo
