// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuStyle.h"

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace telvo::test {

/// A GIF picture read back with giflib: its size, its palette's size and the colour of every pixel.
struct DecodedGif {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t paletteSize = 0;
    std::vector<TColour> pixels; // row after row

    [[nodiscard]] TColour at(std::int32_t x, std::int32_t y) const
    {
        // With a width of 58, the pixel at (0, 1) is number 58. An index past the last pixel
        // throws; x has to stay below width, as the rows follow each other without a gap.
        return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    }
};

/// The first image of these GIF bytes; throws when giflib cannot read them.
inline DecodedGif decodeGif(std::string_view bytes)
{
    // giflib hands this back through UserData on each read, so it is declared before the handle
    // and outlives it.
    struct Source {
        std::string_view bytes;
        std::size_t at = 0;
    } source{bytes};
    const auto read = [](GifFileType *gif, GifByteType *into, int count) {
        auto *from = static_cast<Source *>(gif->UserData);
        // Near the end fewer bytes are left than asked for; the smaller count is copied and
        // returned, which tells giflib that the data has ended.
        const std::size_t n = std::min(static_cast<std::size_t>(count), from->bytes.size() - from->at);
        std::memcpy(into, from->bytes.data() + from->at, n);
        from->at += n;
        return static_cast<int>(n);
    };
    int error = 0;
    const auto close = [](GifFileType *gif) { DGifCloseFile(gif, nullptr); };
    // Closes the handle on the throwing paths too.
    const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&source, read, &error), close);
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1)
        throw std::runtime_error("giflib cannot read the picture");
    const SavedImage &image = gif->SavedImages[0];
    // An image's own palette takes precedence over the one shared by the whole picture.
    const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (map == nullptr)
        throw std::runtime_error("the picture has no palette");
    DecodedGif decoded{gif->SWidth, gif->SHeight, map->ColorCount, {}};
    // The loop below counts pixels by the size of the picture but reads the image's raster, so the
    // two must cover the same area.
    if (image.ImageDesc.Left != 0 || image.ImageDesc.Top != 0 || image.ImageDesc.Width != gif->SWidth ||
        image.ImageDesc.Height != gif->SHeight)
        throw std::runtime_error("the image does not fill the picture");
    for (std::int32_t n = 0; n < gif->SWidth * gif->SHeight; ++n) {
        const GifColorType &c = map->Colors[image.RasterBits[n]];
        decoded.pixels.push_back({c.Red, c.Green, c.Blue});
    }
    return decoded;
}

} // namespace telvo::test
