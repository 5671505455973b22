// SPDX-License-Identifier: MIT
#include "DecodedGif.h"
#include "pictures/PaletteGif.h"

#include <gtest/gtest.h>

namespace telvo {
namespace {

const TStateColours blueOnWhite{{0x00, 0x00, 0xFF}, {0xFF, 0xFF, 0xFF}};

TEST(PaletteGif, TheShadesOfTheEdgesAreInThePaletteAndReadBack)
{
    // Shares go in sixteen steps of 17: 128 draws as 136, 64 as 68, 1 as the background.
    struct Case {
        std::uint8_t share;
        TColour colour;
    };
    const Case cases[] = {
        {0, {0xFF, 0xFF, 0xFF}},   {255, {0x00, 0x00, 0xFF}}, {128, {0x77, 0x77, 0xFF}},
        {64, {0xBB, 0xBB, 0xFF}}, {1, {0xFF, 0xFF, 0xFF}},
    };
    Coverage coverage{static_cast<std::int32_t>(std::size(cases)), 2, {}};
    for (int row = 0; row < 2; ++row)
        for (const Case &c : cases)
            coverage.alpha.push_back(c.share);

    const PalettePicture picture = blendPicture(coverage, blueOnWhite);
    EXPECT_EQ(picture.palette.size(), 4U);
    EXPECT_EQ(picture.palette.front(), blueOnWhite.background);
    const test::DecodedGif gif = test::decodeGif(encodePaletteGif(picture));
    ASSERT_EQ(gif.width, coverage.width);
    ASSERT_EQ(gif.height, 2);
    EXPECT_EQ(gif.paletteSize, 4);
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::int32_t x = 0; x < gif.width; ++x)
            EXPECT_EQ(gif.at(x, y), cases[x].colour) << "share " << int{cases[x].share};
}

TEST(PaletteGif, SharesThatBlendAlikeShareOneEntry)
{
    const TStateColours grey{{0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}};
    const Coverage coverage{3, 1, {0, 100, 255}};
    const PalettePicture picture = blendPicture(coverage, grey);
    EXPECT_EQ(picture.palette.size(), 1U);
    const test::DecodedGif gif = test::decodeGif(encodePaletteGif(picture));
    EXPECT_EQ(gif.paletteSize, 2);
    for (std::int32_t x = 0; x < 3; ++x)
        EXPECT_EQ(gif.at(x, 0), grey.background);
}

} // namespace
} // namespace telvo
