// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// How a site's menu looks: the font of its labels and the colours of each
// state. The classic menu draws its pictures with it; the nav markup's style
// sheet takes it as custom properties.
namespace telvo {

/// One colour, 8 bits a channel.
struct TColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const TColour &, const TColour &) = default;
};

/// The text and background colour of one state of an item.
struct TStateColours {
    TColour text;
    TColour background;

    friend bool operator==(const TStateColours &, const TStateColours &) = default;
};

/// The colours of one level of items: closed, pointer over, and open or active.
struct TLevelStyle {
    TStateColours closed{{0xFF, 0xFF, 0xFF}, {0x33, 0x66, 0x99}};
    TStateColours over{{0x33, 0x33, 0x33}, {0xFF, 0xE0, 0x66}};
    TStateColours open{{0xFF, 0xFF, 0xFF}, {0xFF, 0x99, 0x33}};

    friend bool operator==(const TLevelStyle &, const TLevelStyle &) = default;
};

/// The look of a menu; the defaults are the colours of the preview's placeholder pictures.
struct TMenuStyle {
    std::string font = "DejaVu Sans"; // a fontconfig family name, or a font file relative to the project file
    std::int32_t fontSize = 10; // pixels
    bool bold = false;
    std::int32_t paddingLeft = 3; // pixels before the label
    std::int32_t scale = 1; // pixels drawn per page pixel
    TLevelStyle main;
    TLevelStyle sub;
    TColour separator{0x33, 0x66, 0x99}; // the line above the navigation block

    friend bool operator==(const TMenuStyle &, const TMenuStyle &) = default;
};

} // namespace telvo
