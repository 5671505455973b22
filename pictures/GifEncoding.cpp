// SPDX-License-Identifier: MIT
#include "pictures/GifEncoding.h"

#include "model/Error.h"

#include <gif_lib.h>

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace telvo {
namespace {

// Turns palette indices into the bytes of a GIF with one image, built in memory through giflib.
// encodeGif checks the sizes, copies the palette into a colour map and writes the rows, while
// appendTo collects giflib's output in a string. A giflib error code ends in fail, which throws
// bad_alloc for lack of memory and Error otherwise.
[[noreturn]] void fail(int error)
{
    if (error == E_GIF_ERR_NOT_ENOUGH_MEM)
        throw std::bad_alloc();
    const char *reason = GifErrorString(error);
    throw Error(std::string("could not encode a GIF picture: ") + (reason ? reason : "unknown error"));
}

// UserData is the string given to EGifOpen. Returning the full count tells giflib that the write
// succeeded.
int appendTo(GifFileType *gif, const GifByteType *bytes, int count)
{
    static_cast<std::string *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes),
                                                        static_cast<std::size_t>(count));
    return count;
}

struct MapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// Frees the handle when an exception leaves encodeGif early; the result of closing no longer
// matters then.
struct GifCloser {
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};

} // namespace

std::string encodeGif(std::int32_t width, std::int32_t height, std::span<const TColour> palette,
                      std::span<const std::uint8_t> pixels, int colourResolution)
{
    // The screen and the image record each side in 16 bits; a larger side would wrap into another picture.
    if (width < 0 || height < 0 || width > MaxGifSide || height > MaxGifSide) {
        throw Error("cannot write a GIF picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels; accepted: at most " + std::to_string(MaxGifSide) + " pixels each way");
    }
    // The sides are known not to be negative here, and the product needs the wider type: 65535 x
    // 65535 is 4294836225, past 32 signed bits.
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw Error("cannot write a GIF picture of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels from " + std::to_string(pixels.size()) + " pixels");
    std::vector<GifColorType> colours;
    colours.reserve(palette.size());
    for (const TColour &c : palette)
        colours.push_back({c.red, c.green, c.blue});
    const std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
    if (!map)
        throw std::bad_alloc();

    // Declared before gif so that it outlives the handle, as closing during unwinding can still
    // append to it.
    std::string bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendTo, &error));
    if (!gif)
        fail(error);
    // The image has no colour map of its own and so uses the screen's; background index is 0.
    if (EGifPutScreenDesc(gif.get(), width, height, colourResolution, 0, map.get()) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK)
        fail(gif->Error);
    // giflib takes the rows as writable, but only reads them.
    auto *rows = const_cast<GifPixelType *>(pixels.data());
    // The offset is computed in ptrdiff_t: row 40000 at width 60000 starts at 2400000000, too
    // large for int32_t.
    for (std::int32_t y = 0; y < height; ++y)
        if (EGifPutLine(gif.get(), rows + static_cast<std::ptrdiff_t>(y) * width, width) != GIF_OK)
            fail(gif->Error);
    // Closing writes the trailer and frees the handle, whatever it returns.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        fail(error);
    return bytes;
}

} // namespace telvo
