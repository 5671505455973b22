#include "pictures/PlaceholderGif.h"

#include "model/Error.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace telvo {
namespace {

struct Colours {
    GifColorType background;
    GifColorType text;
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

[[noreturn]] void fail(int error)
{
    if (error == E_GIF_ERR_NOT_ENOUGH_MEM)
        throw std::bad_alloc();
    const char *reason = GifErrorString(error);
    throw Error(std::string("could not encode a GIF picture: ") + (reason ? reason : "unknown error"));
}

int appendTo(GifFileType *gif, const GifByteType *bytes, int count)
{
    static_cast<std::string *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes),
                                                        static_cast<std::size_t>(count));
    return count;
}

struct MapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

struct GifCloser {
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};

std::string encode(Raster &raster, const Colours &colours)
{
    GifColorType palette[2] = {colours.background, colours.text};
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(2, palette));
    if (!map)
        throw std::bad_alloc();

    std::string bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendTo, &error));
    if (!gif)
        fail(error);
    if (EGifPutScreenDesc(gif.get(), raster.width, raster.height, 8, backgroundIndex, map.get()) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, raster.width, raster.height, false, nullptr) != GIF_OK)
        fail(gif->Error);
    for (int y = 0; y < raster.height; ++y)
        if (EGifPutLine(gif.get(), raster.pixels.data() + static_cast<std::ptrdiff_t>(y) * raster.width,
                        raster.width) != GIF_OK)
            fail(gif->Error);
    // Closing writes the trailer and frees the handle, whatever it returns.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        fail(error);
    return bytes;
}

} // namespace

std::string placeholderGif(std::int32_t width, std::int32_t height, std::string_view label, PictureState state)
{
    Raster raster{std::max(width, 1), std::max(height, 1), {}};
    raster.pixels.assign(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height),
                         backgroundIndex);
    drawLabel(raster, label);
    return encode(raster, coloursOf(state));
}

} // namespace telvo
