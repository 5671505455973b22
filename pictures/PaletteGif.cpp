#include "pictures/PaletteGif.h"

#include <gif_lib.h>

#include <array>
#include <memory>
#include <new>
#include <stdexcept>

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

[[noreturn]] void fail(int error)
{
    if (error == E_GIF_ERR_NOT_ENOUGH_MEM)
        throw std::bad_alloc();
    const char *reason = GifErrorString(error);
    throw std::runtime_error(std::string("could not encode a GIF picture: ") + (reason ? reason : "unknown error"));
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
    std::vector<GifColorType> colours(std::size_t{1} << bits);
    for (std::size_t n = 0; n < colours.size(); ++n) {
        const TColour &c = n < picture.palette.size() ? picture.palette[n] : picture.palette.front();
        colours[n] = {c.red, c.green, c.blue};
    }
    const std::unique_ptr<ColorMapObject, MapDeleter> map(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
    if (!map)
        throw std::bad_alloc();

    std::string bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, appendTo, &error));
    if (!gif)
        fail(error);
    if (EGifPutScreenDesc(gif.get(), picture.width, picture.height, bits, 0, map.get()) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr) != GIF_OK)
        fail(gif->Error);
    // giflib takes the rows as writable, but only reads them.
    auto *pixels = const_cast<GifPixelType *>(picture.pixels.data());
    for (std::int32_t y = 0; y < picture.height; ++y)
        if (EGifPutLine(gif.get(), pixels + static_cast<std::ptrdiff_t>(y) * picture.width, picture.width) != GIF_OK)
            fail(gif->Error);
    // Closing writes the trailer and frees the handle, whatever it returns.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        fail(error);
    return bytes;
}

} // namespace telvo
