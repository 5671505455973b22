// SPDX-License-Identifier: MIT
#include "ScratchFolder.h"
#include "BrokenFont.h"
#include "pictures/LabelDrawing.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace telvo {
namespace {

// Draws labels through drawLabels and checks the pictures, the measured widths and the problems
// that come back. Tests start from the defaults of jobOf and change single fields; inkOf reduces a
// picture to the box and the number of its inked pixels, so sizes and positions can be compared
// with a tolerance. Many expected values are not constants but come from a second source: FreeType
// itself, another size or scale, or the same label drawn from a font named in another way.
const std::string fonts = TELVO_FONTS;
const std::string sans = fonts + "/DejaVuSans.ttf";

// The values are positional: the font with its folder, bold flag and size 10, then a left padding
// of 4, the scale, the labels and the draw flag. Several tests rely on the size of 10 and the
// padding of 4 in their own arithmetic.
DrawingJob jobOf(const std::string &font, std::vector<LabelJob> labels, std::int32_t scale = 1)
{
    return {{font, "", false, 10}, 4, scale, std::move(labels), true};
}

// The columns and rows that hold any ink: left, right (past the last), top, bottom (past the last).
struct Ink {
    std::int32_t left = 0, right = 0, top = 0, bottom = 0;
    // Counts each pixel with any coverage, the faint ones at the edges of letters included.
    int pixels = 0;
};

Ink inkOf(const Coverage &c)
{
    // The box starts inside out, so the first inked pixel sets all four sides: one at x 5, y 3
    // gives left 5, right 6, top 3, bottom 4. A picture without ink keeps the inverted box and a
    // count of 0.
    Ink ink{c.width, 0, c.height, 0, 0};
    for (std::int32_t y = 0; y < c.height; ++y)
        for (std::int32_t x = 0; x < c.width; ++x)
            if (c.alpha[static_cast<std::size_t>(y * c.width + x)] != 0) {
                ink = {std::min(ink.left, x), std::max(ink.right, x + 1), std::min(ink.top, y),
                       std::max(ink.bottom, y + 1), ink.pixels + 1};
            }
    return ink;
}

TEST(LabelDrawing, LabelsOfEveryScriptAreDrawnInsideThePaddingBox)
{
    // The first two labels look alike in Cyrillic and Latin, and the last check compares pictures
    // 0 and 1, so they must stay in front.
    const std::string labels[] = {"Новини", "Hobuhu", "Про компанію", "Ґанок їжака", "Ελληνικά", "Produkty"};
    DrawingJob job = jobOf(sans, {});
    for (const std::string &label : labels)
        job.labels.push_back({label, "main item 1", 90, 14});
    const DrawingResult result = drawLabels(job);
    ASSERT_EQ(result.problems, std::vector<std::string>{});
    // This has to stop the test on failure, since the loop indexes the pictures by label.
    ASSERT_EQ(result.pictures.size(), std::size(labels));
    for (std::size_t n = 0; n < std::size(labels); ++n) {
        const Coverage &c = result.pictures[n];
        EXPECT_EQ(c.width, 90);
        EXPECT_EQ(c.height, 14);
        const Ink ink = inkOf(c);
        EXPECT_GT(ink.pixels, 20) << labels[n];
        EXPECT_GE(ink.left, job.paddingLeft) << labels[n];
        // The needed width already includes the left padding, so it compares directly with a
        // column of the picture. One more column is allowed for a soft edge.
        EXPECT_LE(ink.right, result.neededWidths[n] + 1) << labels[n];
        // Anti-aliased: the edges of the letters hold shades between background and text.
        EXPECT_TRUE(std::ranges::any_of(c.alpha, [](std::uint8_t a) { return a > 0 && a < 255; })) << labels[n];
    }
    // Cyrillic letters are drawn as themselves, not as the Latin ones they resemble.
    EXPECT_NE(result.pictures[0], result.pictures[1]);
}

TEST(LabelDrawing, AutoWidthsAreThePaddingAndTheFontsAdvances)
{
    // Every advance of a monospaced face is the same, read here straight from the font.
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, (fonts + "/DejaVuSansMono.ttf").c_str(), 0, &face), 0);
    // FT_LOAD_NO_SCALE leaves the advance in font units, so it is scaled by hand with the size
    // that jobOf sets. An advance of 1024 in an em of 2048 units would be 1024 * 10 / 2048 = 5
    // pixels.
    FT_Fixed advance = 0; // font units
    ASSERT_EQ(FT_Get_Advance(face, FT_Get_Char_Index(face, 'M'), FT_LOAD_NO_SCALE, &advance), 0);
    const double pixelsPerChar = static_cast<double>(advance) * 10.0 / face->units_per_EM;
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const std::string labels[] = {"M", "Меню", "Контакти", "Про нас і вас"};
    DrawingJob job = jobOf(fonts + "/DejaVuSansMono.ttf", {});
    // Without drawing, the labels are only measured: neededWidths is filled and pictures stays
    // empty. The width of 0 given to each label below asks for an automatic width.
    job.draw = false;
    for (const std::string &label : labels)
        job.labels.push_back({label, "sub item 1.1", 0, 12});
    const DrawingResult result = drawLabels(job);
    ASSERT_EQ(result.problems, std::vector<std::string>{});
    EXPECT_TRUE(result.pictures.empty());
    ASSERT_EQ(result.neededWidths.size(), std::size(labels));
    for (std::size_t n = 0; n < std::size(labels); ++n) {
        // Counts characters by skipping UTF-8 continuation bytes, which have the form 10xxxxxx:
        // "Меню" has 8 bytes but 4 characters.
        std::size_t characters = 0;
        for (const char c : labels[n])
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        const auto expected = static_cast<std::int32_t>(std::ceil(pixelsPerChar * static_cast<double>(characters)));
        // The advances are held in 1/64 pixel, so the sum may round across a whole pixel.
        EXPECT_NEAR(result.neededWidths[n], job.paddingLeft + expected, 1) << labels[n];
    }

    // Drawn at its auto width, a label has the padding on both sides.
    job.draw = true;
    // The needed width holds the left padding only, and the picture adds the same amount on the
    // right: a needed width of 11 gives a picture 15 wide.
    const DrawingResult drawn = drawLabels(job);
    ASSERT_EQ(drawn.problems, std::vector<std::string>{});
    for (std::size_t n = 0; n < std::size(labels); ++n)
        EXPECT_EQ(drawn.pictures[n].width, result.neededWidths[n] + job.paddingLeft) << labels[n];
}

TEST(LabelDrawing, ProblemsNameThePlaceTheCharacterAndTheFont)
{
    // A label's own problem names it among the failed labels; the font's names none, as no label can be drawn.
    struct Case {
        std::string font;
        bool bold;
        LabelJob label;
        // Only the start of the message is compared, so the width a label needs, which follows
        // from the font, is not fixed here.
        std::string problem;
        bool labelsOwn;
    };
    const Case cases[] = {
        {sans, false, {"Меню 中", "main item 2", 80, 12},
         "main item 2 'Меню 中': the character '中' (U+4E2D) is not in the font (" + sans + ")", true},
        {sans, false, {"Довга назва пункту", "sub item 3.4", 40, 12},
         "sub item 3.4 'Довга назва пункту': the label needs a width of ", true},
        {fonts + "/NoSuchFont.ttf", false, {"Меню", "main item 1", 80, 12},
         "font file '" + fonts + "/NoSuchFont.ttf': cannot read the file: No such file or directory", false},
        {"No Such Family Of Fonts", false, {"Меню", "main item 1", 80, 12},
         "font 'No Such Family Of Fonts': no font of this family is installed", false},
        {sans, true, {"Меню", "main item 1", 80, 12}, "font '" + sans + "': bold = true picks the bold face", false},
    };
    for (const Case &c : cases) {
        DrawingJob job = jobOf(c.font, {c.label});
        job.font.bold = c.bold;
        const DrawingResult result = drawLabels(job);
        ASSERT_EQ(result.problems.size(), 1U) << c.problem;
        EXPECT_EQ(result.problems[0].substr(0, c.problem.size()), c.problem) << result.problems[0];
        EXPECT_TRUE(result.pictures.empty());
        EXPECT_EQ(result.failedLabels, c.labelsOwn ? std::vector<std::size_t>{0} : std::vector<std::size_t>{})
            << c.problem;
    }
}

// A font file is read by the rules of every file the program reads before the font library sees it: nothing that
// never ends holds the drawing, and each problem names the file.
TEST(LabelDrawing, FontFilesThatAreNoFontsAreRefusedInTime)
{
    const test::ScratchFolder scratch;
    // Nothing ever writes into this FIFO, and an ordinary blocking open for reading would wait for
    // a writer without end. The loop below tries it twice, so the reader's limit of one second is
    // spent twice.
    ASSERT_EQ(::mkfifo((scratch / "fifo.ttf").c_str(), 0600), 0);
    std::filesystem::create_directory(scratch / "folder.ttf");
    test::putFile(scratch / "words.ttf", "These are words, not a font.\n");
    // The first 2000 bytes keep the genuine beginning of a font, so this case cannot be refused by
    // its opening bytes as the file of words can.
    test::putFile(scratch / "cut.ttf", test::readFile(sans).substr(0, 2000));
    test::putFile(scratch / "empty.ttf", "");
    const std::string fifo = (scratch / "fifo.ttf").string();
    const std::string folder = (scratch / "folder.ttf").string();
    const std::string words = (scratch / "words.ttf").string();
    const std::string empty = (scratch / "empty.ttf").string();
    const std::string cut = (scratch / "cut.ttf").string();
    const auto notAFont = [](const std::string &file) {
        return "font file '" + file + "': cannot read it as a font: it is not a font, or not a whole one; accepted: "
               "a TrueType, OpenType, Type 1 or WOFF font file";
    };
    // These messages are compared whole. /dev/zero never reaches an end, so only the size limit
    // can stop the reading.
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "font file '" + fifo + "': cannot read the file: it is a FIFO that nothing wrote into within 1 "
               "second; accepted: a file, or a pipe that a program writes the font into"},
        {"/dev/zero", "font file '/dev/zero': cannot read the file: it is larger than 64 MiB; accepted: a font file "
                      "of at most that size"},
        {folder, "font file '" + folder + "': cannot read the file: it is a folder; accepted: a font file"},
        {words, notAFont(words)},
        {empty, notAFont(empty)},
        {cut, notAFont(cut)},
    };
    for (const auto &[font, problem] : cases) {
        // Measuring needs the font as much as drawing does, so both must refuse it with the same
        // message.
        for (const bool draw : {false, true}) {
            DrawingJob job = jobOf(font, {{"Меню", "main item 1", 80, 12}});
            job.draw = draw;
            const DrawingResult result = drawLabels(job);
            EXPECT_EQ(result.problems, std::vector<std::string>{problem});
            EXPECT_TRUE(result.pictures.empty());
        }
    }
}

TEST(LabelDrawing, TheFontSizeIsTheSizeOfTheText)
{
    // The boxes of 160 by 40 leave room for the text at size 20, so one set of labels serves all
    // three sizes.
    const std::vector<LabelJob> labels = {{"Новини", "main item 1", 160, 40}, {"Про нас", "main item 2", 160, 40}};
    DrawingJob job = jobOf(sans, labels);
    const DrawingResult ten = drawLabels(job);
    job.font.size = 20;
    const DrawingResult twenty = drawLabels(job);
    job.font.size = 13;
    const DrawingResult thirteen = drawLabels(job);
    ASSERT_EQ(twenty.problems, std::vector<std::string>{});
    ASSERT_EQ(thirteen.problems, std::vector<std::string>{});
    for (std::size_t n = 0; n < labels.size(); ++n) {
        // The advances scale with the size: the text (past the padding) is twice as wide at 20 as at 10.
        const std::int32_t textTen = ten.neededWidths[n] - job.paddingLeft;
        EXPECT_NEAR(twenty.neededWidths[n] - job.paddingLeft, 2 * textTen, 2) << labels[n].label;
        // Multiplying before dividing keeps the integer result close: a text of 45 gives 45 * 13 /
        // 10 = 58. The tolerance takes up the fraction lost here and the rounding of the widths.
        EXPECT_NEAR(thirteen.neededWidths[n] - job.paddingLeft, textTen * 13 / 10, 2) << labels[n].label;
        const Ink a = inkOf(ten.pictures[n]);
        const Ink b = inkOf(twenty.pictures[n]);
        EXPECT_NEAR(b.left, a.left, 2) << labels[n].label; // the padding does not grow, the bearing does
        EXPECT_NEAR(b.right - b.left, 2 * (a.right - a.left), 3) << labels[n].label;
        EXPECT_NEAR(b.bottom - b.top, 2 * (a.bottom - a.top), 3) << labels[n].label;
        // Twice the size in both directions covers about four times the area; asking for more than
        // twice leaves room for thin strokes and soft edges.
        EXPECT_GT(b.pixels, 2 * a.pixels) << labels[n].label;
        // Catches a size that changes the measured widths but not the glyphs that are drawn.
        EXPECT_NE(thirteen.pictures[n], ten.pictures[n]) << labels[n].label;
    }
}

TEST(LabelDrawing, AGlyphThatTheFontFailsToGiveIsAProblemNotAMissingLetter)
{
    const telvo::test::ScratchFolder scratch;
    const std::string broken = fontWithBrokenGlyph(sans, scratch, U'Ж');
    const std::vector<LabelJob> labels = {{"Жук", "sub item 2.1", 80, 14}, {"Кіт", "sub item 2.2", 80, 14}};
    DrawingJob job = jobOf(broken, labels);
    // Measuring comes first because it needs only advances: the broken outline must not show yet,
    // and the widths must equal those of the intact font.
    job.draw = false;
    const DrawingResult measured = drawLabels(job);
    ASSERT_EQ(measured.problems, std::vector<std::string>{});
    EXPECT_EQ(measured.neededWidths, drawLabels(jobOf(sans, labels)).neededWidths);

    for (const std::int32_t scale : {1, 2}) {
        const DrawingResult drawn = drawLabels(jobOf(broken, labels, scale));
        ASSERT_EQ(drawn.problems.size(), 1U) << scale;
        const std::string expected =
            "sub item 2.1 'Жук': the character 'Ж' (U+0416) cannot be drawn in the font (" + broken + "): ";
        EXPECT_EQ(drawn.problems[0].substr(0, expected.size()), expected) << drawn.problems[0];
        EXPECT_GT(drawn.problems[0].size(), expected.size()); // FreeType's reason
        // One failed label holds back all pictures, including that of "Кіт", whose letters are
        // intact.
        EXPECT_TRUE(drawn.pictures.empty());
        EXPECT_EQ(drawn.failedLabels, std::vector<std::size_t>{0});
    }
}

TEST(LabelDrawing, EveryLabelThatCannotBeDrawnIsNamedAtOnce)
{
    // The third label lacks two characters, so there are three problems but only two failed
    // labels: index 2 is listed once. The good label between them shows that checking goes on
    // after a failure and that the indexes refer to the job's own list.
    const DrawingResult result = drawLabels(jobOf(sans, {{"中", "main item 1", 80, 12},
                                                         {"Добре", "main item 2", 80, 12},
                                                         {"ok 日本", "main item 3", 80, 12}}));
    ASSERT_EQ(result.problems.size(), 3U);
    EXPECT_NE(result.problems[0].find("U+4E2D"), std::string::npos);
    EXPECT_NE(result.problems[1].find("U+65E5"), std::string::npos);
    EXPECT_NE(result.problems[2].find("U+672C"), std::string::npos);
    EXPECT_EQ(result.failedLabels, (std::vector<std::size_t>{0, 2}));
}

TEST(LabelDrawing, AFamilyIsFoundThroughFontconfig)
{
    DrawingJob job = jobOf("DejaVu Sans", {{"Новини", "main item 1", 80, 12}});
    const DrawingResult byFamily = drawLabels(job);
    ASSERT_EQ(byFamily.problems, std::vector<std::string>{});
    // rfind from position 0 can match only at the very start, so this tests for a prefix. What
    // follows the bracket is left open.
    EXPECT_EQ(byFamily.fontDescription.rfind("DejaVu Sans (", 0), 0U) << byFamily.fontDescription;
    // Equal pictures require that the family fontconfig finds is the same face as the file in the
    // fonts folder; another installed release of it could draw differently.
    EXPECT_EQ(byFamily.pictures, drawLabels(jobOf(sans, job.labels)).pictures);

    // For a family, the flag selects another face, here compared with the separate bold file; for
    // a font given as a file it is a problem.
    job.font.bold = true;
    const DrawingResult bold = drawLabels(job);
    ASSERT_EQ(bold.problems, std::vector<std::string>{});
    EXPECT_EQ(bold.pictures, drawLabels(jobOf(fonts + "/DejaVuSans-Bold.ttf", job.labels)).pictures);
    EXPECT_NE(bold.pictures, byFamily.pictures);
}

TEST(LabelDrawing, ARelativeFontFileLiesInTheGivenFolder)
{
    DrawingJob job = jobOf("DejaVuSans.ttf", {{"Новини", "main item 1", 80, 12}});
    job.font.folder = fonts;
    const DrawingResult result = drawLabels(job);
    ASSERT_EQ(result.problems, std::vector<std::string>{});
    EXPECT_EQ(result.pictures, drawLabels(jobOf(sans, job.labels)).pictures);
}

TEST(LabelDrawing, RepeatsAreIdentical)
{
    // One label has an automatic width and one a fixed width, so both ways of sizing a picture are
    // repeated.
    const DrawingJob job = jobOf(sans, {{"Новини компанії", "main item 1", 0, 12}, {"Kontakt", "sub item 1.1", 70, 16}});
    const DrawingResult first = drawLabels(job);
    ASSERT_EQ(first.problems, std::vector<std::string>{});
    // The repeats run in one process, so anything an earlier call left behind and a later one
    // picked up would show as a difference.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(drawLabels(job).pictures, first.pictures);
}

TEST(LabelDrawing, ScaleTwoDrawsTwiceThePixelsOfTheSameText)
{
    const std::vector<LabelJob> labels = {{"Новини", "main item 1", 0, 12}, {"Про нас", "main item 2", 70, 16}};
    const DrawingResult single = drawLabels(jobOf(sans, labels));
    const DrawingResult twice = drawLabels(jobOf(sans, labels, 2));
    ASSERT_EQ(twice.problems, std::vector<std::string>{});
    EXPECT_EQ(twice.neededWidths, single.neededWidths); // page pixels
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const Coverage &one = single.pictures[n];
        const Coverage &two = twice.pictures[n];
        // The size is exact, with no tolerance: the page size is settled first and then
        // multiplied, so a width of 70 becomes 140.
        EXPECT_EQ(two.width, 2 * one.width);
        EXPECT_EQ(two.height, 2 * one.height);
        const Ink a = inkOf(one);
        const Ink b = inkOf(two);
        // The 4 is the left padding from jobOf, doubled like everything else, and has to change
        // along with it.
        EXPECT_GE(b.left, 2 * 4);
        // Ink is compared with a tolerance because the glyphs are drawn afresh at the larger size,
        // not enlarged from the small picture.
        EXPECT_NEAR(b.left, 2 * a.left, 2);
        EXPECT_NEAR(b.right, 2 * a.right, 2);
        // Hinting puts the rows of each size on its own pixel grid.
        EXPECT_NEAR(b.top, 2 * a.top, 3);
        EXPECT_NEAR(b.bottom, 2 * a.bottom, 3);
        EXPECT_GT(b.pixels, 2 * a.pixels);
    }
}

} // namespace
} // namespace telvo
