// SPDX-License-Identifier: MIT
#pragma once

#include "ScratchFolder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

// A copy of DejaVu Sans whose outline of one character is broken: its glyph claims 65535 points that the file
// does not hold. The character map and the advances stay sound, so the label is shaped and measured as before.
inline std::string fontWithBrokenGlyph(const std::string &sans, const telvo::test::ScratchFolder &scratch,
                                       char32_t character)
{
    std::ifstream in(sans, std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto byte = [&font](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(font[at]));
    };
    const auto u16 = [&byte](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    const auto u32 = [&u16](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    const auto table = [&](const char *tag) -> std::size_t {
        for (std::uint32_t t = 0; t < u16(4); ++t) {
            const std::size_t entry = 12 + 16 * std::size_t{t};
            if (font.compare(entry, 4, tag) == 0)
                return u32(entry + 8);
        }
        ADD_FAILURE() << "no table " << tag;
        return 0;
    };
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, sans.c_str(), 0, &face), 0);
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    const bool longOffsets = u16(table("head") + 50) == 1;
    const std::size_t offset = longOffsets ? u32(table("loca") + 4 * std::size_t{glyph})
                                           : 2 * std::size_t{u16(table("loca") + 2 * std::size_t{glyph})};
    const std::size_t at = table("glyf") + offset;
    // One contour that ends at point 65534, and no instructions.
    const char broken[] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, '\xFF', '\xFE', 0, 0};
    std::memcpy(&font[at], broken, sizeof broken);
    const std::string path = (scratch / "Broken.ttf").string();
    std::ofstream(path, std::ios::binary) << font;
    return path;
}
