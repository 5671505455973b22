// SPDX-License-Identifier: MIT
#include "BrokenFont.h"
#include "DecodedGif.h"
#include "pictures/DrawingLoader.h"
#include "pictures/LabelDrawing.h"
#include "pictures/AutoWidths.h"
#include "pictures/MenuPictures.h"
#include "sections/PictureList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace telvo {
namespace {

// A small site: one main item with two sub items, one without.
TMenuContent smallSite()
{
    TMenuContent content;
    content.ImagePath = "img/menu_u/";
    content.items = {{80, "", "Послуги", {{70, "a_u.html", "Навчання", 0, {}}, {90, "b_u.html", "Консультації", 0, {}}}},
                     {60, "about_u.html", "Про нас", {}}};
    return content;
}

class MenuPictures : public ::testing::Test {
protected:
    void SetUp() override { setenv("TELVO_DRAWING_MODULE", TELVO_DRAWING_MODULE_PATH, 1); }
};

TEST_F(MenuPictures, EveryPictureHasItsSizeAndTheBackgroundOfItsState)
{
    TMenuStyle style;
    style.font = std::string(TELVO_FONTS) + "/DejaVuSans.ttf";
    style.sub.over.background = {0x10, 0x20, 0x30};
    const TMenuSettings settings{.ItemHeight = 14};
    const TMenuContent content = smallSite();
    const std::vector<PictureFile> files = menuPictureFiles(settings, content);
    const std::vector<DrawnPicture> drawn = drawMenuPictures(settings, content, style, "");
    ASSERT_EQ(drawn.size(), files.size());
    ASSERT_EQ(drawn.size(), 12U);
    for (std::size_t n = 0; n < files.size(); ++n) {
        const PictureFile &file = files[n];
        EXPECT_EQ(drawn[n].path, file.path);
        const test::DecodedGif gif = test::decodeGif(drawn[n].bytes);
        EXPECT_EQ(gif.width, file.width) << file.path;
        EXPECT_EQ(gif.height, 14) << file.path;
        const TLevelStyle &level = file.subItem == 0 ? style.main : style.sub;
        const TStateColours &colours = file.state == PictureState::Over   ? level.over
                                       : file.state == PictureState::Open ? level.open
                                                                          : level.closed;
        // The padding and the right edge show the background; the text's colour is there, with its blends.
        for (std::int32_t y = 0; y < gif.height; ++y) {
            for (std::int32_t x = 0; x < style.paddingLeft; ++x)
                EXPECT_EQ(gif.at(x, y), colours.background) << file.path << " at " << x << "," << y;
            EXPECT_EQ(gif.at(gif.width - 1, y), colours.background) << file.path;
        }
        EXPECT_NE(std::ranges::find(gif.pixels, colours.text), gif.pixels.end()) << file.path;
        EXPECT_GT(gif.paletteSize, 2) << file.path;
    }
    // The states differ only in colour.
    EXPECT_NE(drawn[0].bytes, drawn[1].bytes);
    EXPECT_EQ(drawMenuPictures(settings, content, style, "").front().bytes, drawn.front().bytes);
}

TEST_F(MenuPictures, ALabelThatCannotBeDrawnNamesItsPlace)
{
    TMenuContent content = smallSite();
    content.items[0].subItems[1].label = "Консультації ☃ 中";
    TMenuStyle style;
    style.font = std::string(TELVO_FONTS) + "/DejaVuSans.ttf";
    try {
        (void)drawMenuPictures({}, content, style, "");
        FAIL() << "drew a character the font lacks";
    } catch (const DrawingError &e) {
        EXPECT_EQ(std::string(e.what()), "sub item 1.2 'Консультації ☃ 中': the character '中' (U+4E2D) is not in "
                                         "the font (" + style.font + ")");
    }
}

// Where some labels cannot be drawn, every other picture is drawn as it would be without them: a label the font
// lacks a character of, one too wide for its width, and one whose glyph the font fails to give, which shows only
// once the others' shapes let the drawing go on. A font that cannot be used draws nothing.
TEST_F(MenuPictures, OnlyTheLabelsThatCannotBeDrawnAreLeftUndrawn)
{
    const telvo::test::ScratchFolder scratch;
    TMenuStyle style;
    style.font = fontWithBrokenGlyph(std::string(TELVO_FONTS) + "/DejaVuSans.ttf", scratch, U'Ж');
    const TMenuSettings settings{.ItemHeight = 14};
    TMenuContent content = smallSite();
    content.items[0].label = "Жук";
    content.items[0].subItems[1].label = "Консультації 中";
    content.items[1].width = 12;
    const std::vector<PictureFile> files = menuPictureFiles(settings, content);

    const MenuDrawing drawn = drawMenuPicturesWherePossible(settings, content, style, "");
    ASSERT_EQ(drawn.pictures.size(), files.size());
    // The one label left: sub item 1.1, as drawn alone.
    TMenuContent alone = content;
    alone.items[0].label = "Кіт";
    alone.items[0].subItems[1].label = "Консультації";
    alone.items[1].width = 60;
    const std::vector<DrawnPicture> sound = drawMenuPictures(settings, alone, style, "");
    for (std::size_t n = 0; n < files.size(); ++n) {
        const bool left = files[n].item == 1 && files[n].subItem == 1;
        EXPECT_EQ(drawn.pictures[n].path, files[n].path);
        EXPECT_EQ(drawn.pictures[n].bytes, left ? sound[n].bytes : std::string()) << files[n].path;
    }
    for (const std::string problem : {"main item 1 'Жук': the character 'Ж' (U+0416) cannot be drawn",
                                      "sub item 1.2 'Консультації 中': the character '中' (U+4E2D) is not in the font",
                                      "main item 2 'Про нас': the label needs a width of "})
        EXPECT_NE(drawn.problems.find(problem), std::string::npos) << drawn.problems;

    style.font = "/nonexistent/telvo-test-font.ttf";
    EXPECT_THROW((void)drawMenuPicturesWherePossible(settings, content, style, ""), DrawingError);
}

TEST_F(MenuPictures, AutoWidthsAreTheLabelsWithThePaddingOnBothSides)
{
    TMenuContent content = smallSite();
    content.style = TMenuStyle{};
    content.style->font = "DejaVuSans.ttf";
    content.items[0].width = AutoWidth;
    content.items[0].subItems[1].width = AutoWidth;
    const TMenuContent measured = withAutoWidths(content, TELVO_FONTS);
    EXPECT_FALSE(hasAutoWidths(measured));
    EXPECT_TRUE(hasAutoWidths(content));

    const DrawingResult labels = drawLabels({{std::string(TELVO_FONTS) + "/DejaVuSans.ttf", "", false, 10},
                                             content.style->paddingLeft, 1, {{"Послуги", "", 0, 1}, {"Консультації", "", 0, 1}}, false});
    ASSERT_EQ(labels.neededWidths.size(), 2U);
    EXPECT_EQ(measured.items[0].width, labels.neededWidths[0] + content.style->paddingLeft);
    EXPECT_EQ(measured.items[0].subItems[1].width, labels.neededWidths[1] + content.style->paddingLeft);
    // Fixed widths stay as given.
    EXPECT_EQ(measured.items[0].subItems[0].width, 70);
    EXPECT_EQ(measured.items[1].width, 60);
}

TEST(MenuPicturesModule, AMissingModuleIsNamedWithTheWayToMendIt)
{
    // Runs before the module is loaded by another test only when the suites run one a process, as ctest does.
    setenv("TELVO_DRAWING_MODULE", "/nonexistent/telvo-drawing.so", 1);
    try {
        (void)drawMenuPictures({}, smallSite(), {}, "");
        GTEST_SKIP() << "the module was loaded by an earlier test of this process";
    } catch (const DrawingError &e) {
        EXPECT_NE(std::string(e.what()).find("cannot load the drawing module telvo-drawing.so"), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace telvo
