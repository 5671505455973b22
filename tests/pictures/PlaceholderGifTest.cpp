// SPDX-License-Identifier: MIT
// The placeholder pictures, made directly.
#include "GifReading.h"

#include "pictures/PlaceholderGif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

using telvo::test::Picture;
using telvo::test::readGif;

// The label is drawn in a fixed 8 x 8 font and cut at the picture's edges, however small the picture.
TEST(PlaceholderGif, APictureTooSmallForItsLabelKeepsItsSize)
{
    struct Case {
        std::int32_t width;
        std::int32_t height;
        const char *label;
    };
    for (const Case c : {Case{1, 1, "3-11"}, Case{10, 3, "3-11"}, Case{36, 7, "3-11"}, Case{20, 120, "6-9"},
                         Case{0, 0, "1"}, Case{40, 12, "\xD0\x9F\xD1\x80\x7F"}}) {
        const Picture picture = readGif(telvo::placeholderGif(c.width, c.height, c.label, telvo::PictureState::Open));
        EXPECT_EQ(picture.width, std::max(c.width, 1)) << c.width << "x" << c.height;
        EXPECT_EQ(picture.height, std::max(c.height, 1)) << c.width << "x" << c.height;
        EXPECT_TRUE(picture.corner == 0xFF9933 || picture.corner == 0xFFFFFF) << c.width << "x" << c.height;
    }
}

} // namespace
