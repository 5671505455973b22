// SPDX-License-Identifier: MIT
#include "model/FontNames.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct FontNameCase {
    std::string_view name;
    bool file;
};

// A family is asked of fontconfig by name; a file is opened.
constexpr FontNameCase fontNames[] = {
    {"DejaVu Sans", false},
    {"", false},
    {"Liberation Sans Narrow", false},
    {"Sans.Bold", false},             // a dot alone makes no file
    {"ttf", false},                   // the ending without its dot
    {"Site.ttf.bak", false},          // only the last ending counts
    {"Site.tt", false},
    {"Site.ttf", true},
    {"Site.OTF", true},
    {"Site.ttc", true},
    {"Site.otc", true},               // an OpenType collection, as FreeType opens it
    {"Site.pfb", true},
    {"Site.PFA", true},
    {"Site.woff", true},
    {"шрифт.woff2", true},
    {".ttf", true},
    {"fonts/Site", true},             // a folder makes a path, whatever the ending
    {"/usr/share/fonts/Site", true},
    {"fonts\\Site", true},            // as a path from another system writes it
    {"C:\\Fonts\\Arial", true},
};

TEST(FontNames, AFolderOrAFontFilesEndingNamesAFile)
{
    for (const FontNameCase &c : fontNames)
        EXPECT_EQ(telvo::namesFontFile(c.name), c.file) << c.name;
}

// The rule holds while the program compiles, so that a table of fonts can be checked with it.
static_assert(telvo::namesFontFile("a/b") && !telvo::namesFontFile("DejaVu Sans"));

} // namespace
