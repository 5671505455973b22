/*
 * Draws a labelled placeholder picture in memory and returns it as the bytes of a GIF. The state
 * picks a background and a text colour, and gd's small built-in font writes the label. Owning
 * pointers with gd's own release functions free the image and the encoded data on each way out,
 * exceptions included.
 */
#include "cli/Pictures.h"

#include <gd.h>
#include <gdfonts.h>

#include <algorithm>
#include <memory>
#include <new>

namespace telvo {
namespace {

struct Colours {
    int background[3];
    int text[3];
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

struct ImageDeleter {
    void operator()(gdImage *image) const { gdImageDestroy(image); }
};

struct GdDeleter {
    void operator()(void *data) const { gdFree(data); }
};

} // namespace

std::string placeholderGif(std::int32_t width, std::int32_t height, std::string_view label, PictureState state)
{
    const std::unique_ptr<gdImage, ImageDeleter> image(gdImageCreate(std::max(width, 1), std::max(height, 1)));
    if (!image)
        throw std::bad_alloc();
    const Colours colours = coloursOf(state);
    // The first colour allocated in a palette picture is its background.
    gdImageColorAllocate(image.get(), colours.background[0], colours.background[1], colours.background[2]);
    const int ink = gdImageColorAllocate(image.get(), colours.text[0], colours.text[1], colours.text[2]);

    const gdFontPtr font = gdFontGetSmall();
    // gd wants a writable, null-terminated string, and a string_view promises neither, hence the
    // copy.
    std::string text(label);
    // With a font 13 pixels high, a height of 33 gives 10; a height of 10 gives -1, which is
    // raised to 0 below.
    const int top = (height - font->h) / 2;
    gdImageString(image.get(), font, 3, std::max(top, 0), reinterpret_cast<unsigned char *>(text.data()), ink);

    int size = 0;
    const std::unique_ptr<void, GdDeleter> data(gdImageGifPtr(image.get(), &size));
    if (!data)
        throw std::bad_alloc();
    // The length is passed because GIF data can contain zero bytes.
    return std::string(static_cast<const char *>(data.get()), static_cast<std::size_t>(size));
}

} // namespace telvo
