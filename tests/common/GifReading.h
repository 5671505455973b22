// SPDX-License-Identifier: MIT
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace telvo::test {

/// What a test looks at in a GIF picture.
struct Picture {
    int width = 0;
    int height = 0;
    int corner = -1; // RGB of the top right pixel
};

// The bytes being read and how far.
struct Reading {
    const std::string &bytes;
    std::size_t offset = 0;
};

inline int readFrom(GifFileType *gif, GifByteType *into, int wanted)
{
    auto &reading = *static_cast<Reading *>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), reading.bytes.size() - reading.offset);
    std::memcpy(into, reading.bytes.data() + reading.offset, count);
    reading.offset += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

/// The size and the top right colour of a GIF of one image; all zero and -1 when it is not one.
inline Picture readGif(const std::string &bytes)
{
    if (!bytes.starts_with("GIF8"))
        return {};
    Reading reading{bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reading, readFrom, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount != 1)
        return {};
    const SavedImage &image = gif->SavedImages[0];
    const ColorMapObject *map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
    const int width = image.ImageDesc.Width;
    if (map == nullptr || width < 1 || image.ImageDesc.Height < 1)
        return {};
    const int index = image.RasterBits[width - 1];
    if (index >= map->ColorCount)
        return {};
    const GifColorType colour = map->Colors[index];
    return {width, image.ImageDesc.Height, (colour.Red << 16) | (colour.Green << 8) | colour.Blue};
}

} // namespace telvo::test
