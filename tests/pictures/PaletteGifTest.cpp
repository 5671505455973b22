// SPDX-License-Identifier: MIT
#include "DecodedGif.h"
#include "pictures/PaletteGif.h"

#include "model/Error.h"

#include <gtest/gtest.h>

namespace telvo {
namespace {

// Checks the way from glyph coverage to a GIF file: blendPicture turns shares of text colour into
// palette entries and pixel indices, and encodePaletteGif writes them. The results are read back
// through the test decoder, so what counts is the colour a reader sees, not the bytes. This colour
// pair gives the text first and the background second.
const TStateColours blueOnWhite{{0x00, 0x00, 0xFF}, {0xFF, 0xFF, 0xFF}};

TEST(PaletteGif, TheShadesOfTheEdgesAreInThePaletteAndReadBack)
{
    // Shares go in sixteen steps of 17: 128 draws as 136, 64 as 68, 1 as the background.
    struct Case {
        std::uint8_t share;
        TColour colour;
    };
    // With 136 of 255 drawn, red and green fall from 255 to 119, which is 0x77; with 68 they fall
    // to 187, which is 0xBB. Blue is 255 in both colours and stays.
    const Case cases[] = {
        {0, {0xFF, 0xFF, 0xFF}},   {255, {0x00, 0x00, 0xFF}}, {128, {0x77, 0x77, 0xFF}},
        {64, {0xBB, 0xBB, 0xFF}}, {1, {0xFF, 0xFF, 0xFF}},
    };
    Coverage coverage{static_cast<std::int32_t>(std::size(cases)), 2, {}};
    // Two equal rows, stored row by row, so column x of either row belongs to cases[x].
    for (int row = 0; row < 2; ++row)
        for (const Case &c : cases)
            coverage.alpha.push_back(c.share);

    const PalettePicture picture = blendPicture(coverage, blueOnWhite);
    // Five shares make four entries, because 0 and 1 both come out as the background.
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
    // The single entry is written as a table of two, the smallest colour table a GIF can have.
    EXPECT_EQ(gif.paletteSize, 2);
    for (std::int32_t x = 0; x < 3; ++x)
        EXPECT_EQ(gif.at(x, 0), grey.background);
}

// A GIF records each side in 16 bits: a wider picture is refused rather than written as another, narrower one.
TEST(PaletteGif, ASideTheFileCannotRecordIsRefused)
{
    for (const auto &[width, height] : {std::pair{65536, 1}, std::pair{1, 65536}, std::pair{70000, 2}}) {
        PalettePicture picture;
        picture.width = width;
        picture.height = height;
        picture.palette = {blueOnWhite.background, blueOnWhite.text};
        // The pixels fill the stated size, so the side is the only thing left to refuse.
        picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        try {
            (void)encodePaletteGif(picture);
            ADD_FAILURE() << width << " x " << height << " was written";
        } catch (const Error &e) {
            EXPECT_EQ(std::string(e.what()), "cannot write a GIF picture of " + std::to_string(width) + " x " +
                                                 std::to_string(height) +
                                                 " pixels; accepted: at most 65535 pixels each way");
        }
    }
    // 65535 is the largest 16-bit number. The pixels carry index 1, the text colour, and reading
    // the last column shows that the row was written to its end.
    PalettePicture widest{65535, 1, {blueOnWhite.background, blueOnWhite.text}, std::vector<std::uint8_t>(65535, 1)};
    const test::DecodedGif gif = test::decodeGif(encodePaletteGif(widest));
    EXPECT_EQ(gif.width, 65535);
    EXPECT_EQ(gif.at(65534, 0), blueOnWhite.text);
}

} // namespace
} // namespace telvo
