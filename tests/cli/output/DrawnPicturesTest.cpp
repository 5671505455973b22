// SPDX-License-Identifier: MIT
#include "DecodedGif.h"
#include "OutputSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using telvo::test::putFile;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// The tests that draw labels need DejaVuSans.ttf in this folder of the machine they run on.
const std::string fonts = "/usr/share/fonts/truetype/dejavu";

// A small site in a style of its own: one item as wide as its label, the others at fixed widths.
std::string styledProject(const std::string &font, const std::string &firstLabel = "Новини",
                          const std::string &scale = "1")
{
    // Later tests find "width = 90", "font-size = 10" and "item-height = 14" in this text and
    // replace them, so these spellings must stay as they are. The height 14, the left padding 4
    // and the colours are also repeated as expected values below. The font path goes between the
    // quotes unescaped.
    return "[layout]\nitem-height = 14\n\n[menu]\nimage-path = \"img/menu/\"\n\n"
           "[style]\nfont = \"" + font + "\"\nfont-size = 10\npadding-left = 4\nscale = " + scale + "\n"
           "[style.main]\n"
           "closed = { text = \"#FFFFFF\", background = \"#204080\" }\n"
           "over = { text = \"#000000\", background = \"#FFDD66\" }\n"
           "open = { text = \"#FFFFFF\", background = \"#C04010\" }\n"
           "[style.sub]\n"
           "closed = { text = \"#102030\", background = \"#E0F0FF\" }\n"
           "over = { text = \"#FFFFFF\", background = \"#2E7D32\" }\n"
           "open = { text = \"#FFFFFF\", background = \"#6A1B9A\" }\n\n"
           "[[item]]\nlabel = \"" + firstLabel + "\"\nwidth = \"auto\"\nurl = \"news_u.html\"\n\n"
           "[[item]]\nlabel = \"Послуги\"\nwidth = 90\n\n"
           "[[item.sub-item]]\nlabel = \"Support\"\nwidth = 80\nurl = \"support_u.html\"\n";
}

// Expected background of each menu picture, taken from the colours in styledProject. m0-1 and m0-2
// are the two main items and m2-1 is the sub-item under the second; cl, ov and op stand for the
// closed, over and open states. Three entries in three states give 9 pictures, and the totals
// expected below (10 with the separator line, 16 for a site) rest on that number.
const std::map<std::string, std::string> backgrounds = {
    {"m0-1-cl.gif", "204080"}, {"m0-1-ov.gif", "FFDD66"}, {"m0-1-op.gif", "C04010"}, {"m0-2-cl.gif", "204080"},
    {"m0-2-ov.gif", "FFDD66"}, {"m0-2-op.gif", "C04010"}, {"m2-1-cl.gif", "E0F0FF"}, {"m2-1-ov.gif", "2E7D32"},
    {"m2-1-op.gif", "6A1B9A"},
};

std::string hexOf(const telvo::TColour &c)
{
    // Six hex digits and the terminating null take 7 of the 8 bytes. Upper-case digits match the
    // spelling used in the backgrounds table.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.red, c.green, c.blue);
    return text;
}

// The list that `pictures` prints: file name, width and height.
std::map<std::string, std::pair<int, int>> listed(const std::string &list)
{
    // Keyed by file name without its folder, so two pictures of the same name in different folders
    // would collapse into one entry and lower the size that the caller checks.
    std::map<std::string, std::pair<int, int>> sizes;
    for (const std::string &line : telvo::test::splitLines(list)) {
        std::istringstream fields(line);
        std::string path;
        int width = 0;
        int height = 0;
        // Extraction splits at whitespace, so this works only for paths without spaces, such as
        // those under img/menu/. A line that lacks its numbers leaves 0 for the sizes, which then
        // fail the comparisons.
        fields >> path >> width >> height;
        sizes[fs::path(path).filename().string()] = {width, height};
    }
    return sizes;
}

// With no --project the program uses its compiled-in site, which has no style to draw labels from.
// The preview run serves as the reference for both the set of names and the bytes of each file.
TEST(DrawnPictures, WithoutAStyleThePicturesAreThePreviewsPlaceholders)
{
    const ScratchFolder scratch;
    const auto pictures = runCli({"pictures", "--out", (scratch / "pictures").string()});
    ASSERT_EQ(pictures.status, 0) << pictures.err;
    EXPECT_EQ(pictures.err, "telvo-menu: wrote 144 pictures to '" + (scratch / "pictures").string() +
                                "': placeholders with their places; a project's [style] draws the labels\n");
    ASSERT_EQ(runCli({"preview", "--out", (scratch / "preview").string()}).status, 0);
    const fs::path folder = "img/menu_u";
    // Comparing the names first matters: the loop below walks only the pictures folder, so a file
    // found only in the preview would otherwise go unnoticed.
    EXPECT_EQ(telvo::test::entriesOf(scratch / "pictures" / folder), telvo::test::entriesOf(scratch / "preview" / folder));
    for (const auto &entry : fs::directory_iterator(scratch / "pictures" / folder))
        EXPECT_EQ(readFile(entry.path()), readFile(scratch / "preview" / folder / entry.path().filename()));
}

// Runs `pictures` twice for each scale, first without --out to get the list of sizes, then with it
// to write the files, and checks the decoded files against the list.
TEST(DrawnPictures, WithAStyleEveryPictureIsDrawnAtItsSizeOnItsBackground)
{
    const ScratchFolder scratch;
    // The font file lies beside the project and is named relative to it.
    fs::create_directory(scratch / "fonts");
    // The copy gets a name of its own beside the project, so the relative path in the project can
    // only lead to this file.
    fs::copy_file(fonts + "/DejaVuSans.ttf", scratch / "fonts" / "Site.ttf");
    const fs::path project = scratch / "site.toml";
    putFile(project, styledProject("fonts/Site.ttf"));

    for (const std::string scale : {"1", "2"}) {
        putFile(project, styledProject("fonts/Site.ttf", "Новини", scale));
        // Without --out the command prints the list on standard output. Its sizes are those of the
        // page layout, before the scale is applied.
        const auto list = runCli({"pictures", "--project", project.string()});
        ASSERT_EQ(list.status, 0) << list.err;
        const auto sizes = listed(list.out);
        // The menu's pictures, then the navigation block's separator line.
        ASSERT_EQ(sizes.size(), backgrounds.size() + 1);
        EXPECT_EQ(sizes.at("menu_line_u.gif"), std::make_pair(80, 4));
        // Only a lower bound is given, because the exact width depends on the font's measurements;
        // the two fixed widths need no such care.
        EXPECT_GT(sizes.at("m0-1-cl.gif").first, 30) << "the auto width of main item 1";

        const fs::path out = scratch / ("out-" + scale);
        const auto run = runCli({"pictures", "--project", project.string(), "--out", out.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "telvo-menu: wrote 10 pictures to '" + out.string() + "'\n");
        // The separator line in the style's colour, at the size the BODY text gives it, whatever the scale.
        const auto line = telvo::test::decodeGif(readFile(out / "img" / "menu_line_u.gif"));
        ASSERT_EQ(std::make_pair(line.width, line.height), std::make_pair(80, 4));
        for (std::int32_t y = 0; y < line.height; ++y)
            for (std::int32_t x = 0; x < line.width; ++x)
                ASSERT_EQ(hexOf(line.at(x, y)), "336699") << x << "," << y;
        // Menu pictures grow with the scale while the listed sizes do not: an item height of 14
        // gives files 14 pixels high at scale 1 and 28 at scale 2.
        const int times = std::stoi(scale);
        for (const auto &[name, background] : backgrounds) {
            const auto gif = telvo::test::decodeGif(readFile(out / "img" / "menu" / name));
            EXPECT_EQ(gif.width, sizes.at(name).first * times) << name;
            EXPECT_EQ(gif.height, 14 * times) << name;
            // These columns must be free of label ink over the full height: the left edge, the
            // last column of the left padding and the right edge. With a padding of 4 the middle
            // one is column 3 at scale 1 and column 7 at scale 2, so a padding left unscaled would
            // let the label reach into it.
            for (std::int32_t y = 0; y < gif.height; ++y)
                for (const std::int32_t x : {0, 4 * times - 1, gif.width - 1})
                    ASSERT_EQ(hexOf(gif.at(x, y)), background) << name << " at " << x << "," << y;
        }
        // Another run gives the same bytes.
        const fs::path again = scratch / ("again-" + scale);
        // Written to a second folder, so the comparison is between two full runs and not between a
        // file and itself.
        ASSERT_EQ(runCli({"pictures", "--project", project.string(), "--out", again.string()}).status, 0);
        for (const auto &[name, background] : backgrounds)
            EXPECT_EQ(readFile(again / "img" / "menu" / name), readFile(out / "img" / "menu" / name)) << name;
    }
}

// Takes the output of `pictures` as the reference and expects `site` and `preview` to write the
// same bytes for the same project.
TEST(DrawnPictures, SiteAndPreviewWriteTheSamePicturesAndTheTextsTheirWidths)
{
    const ScratchFolder scratch;
    const fs::path project = scratch / "site.toml";
    putFile(project, styledProject(fonts + "/DejaVuSans.ttf"));
    ASSERT_EQ(runCli({"pictures", "--project", project.string(), "--out", (scratch / "pictures").string()}).status, 0);
    const auto site = runCli({"site", "--project", project.string(), "--out", (scratch / "site").string()});
    ASSERT_EQ(site.status, 0) << site.err;
    // The 16 files are 4 texts, 9 menu pictures, 1 separator line and 2 pages. The message is
    // searched for and not compared whole, so other text may stand around it.
    EXPECT_NE(site.err.find("wrote 16 files to '" + (scratch / "site").string() +
                            "': head.html, all.css, menu_u.js, compat.js, 9 pictures in img/menu/, the separator line "
                            "img/menu_line_u.gif and 2 pages in body/"),
              std::string::npos)
        << site.err;
    ASSERT_EQ(runCli({"preview", "--project", project.string(), "--out", (scratch / "preview").string()}).status, 0);
    for (const auto &[name, background] : backgrounds) {
        const std::string drawn = readFile(scratch / "pictures" / "img" / "menu" / name);
        EXPECT_EQ(readFile(scratch / "site" / "img" / "menu" / name), drawn) << name;
        EXPECT_EQ(readFile(scratch / "preview" / "img" / "menu" / name), drawn) << name;
    }
    // The menu's pictures and the separator line, drawn alike by all three; the banners are the site's own, and
    // the preview's placeholders.
    EXPECT_EQ(telvo::test::entriesOf(scratch / "pictures"), std::set<std::string>{"img"});
    // Exact sets are compared here, so a banner or any other extra file written by `pictures`
    // would fail the test.
    EXPECT_EQ(telvo::test::entriesOf(scratch / "pictures" / "img"), (std::set<std::string>{"menu", "menu_line_u.gif"}));
    const std::string line = readFile(scratch / "pictures" / "img" / "menu_line_u.gif");
    EXPECT_EQ(readFile(scratch / "site" / "img" / "menu_line_u.gif"), line);
    EXPECT_EQ(readFile(scratch / "preview" / "img" / "menu_line_u.gif"), line);

    // The BODY text gives main item 1's picture the width its label needs.
    const int width = listed(runCli({"pictures", "--project", project.string()}).out).at("m0-1-cl.gif").first;
    // The page is named after the url of main item 1, and that item's picture appears on it in the
    // open state. The width comes from the closed picture in the list, so this also holds the
    // states of one item to the same width.
    const std::string body = readFile(scratch / "site" / "body" / "news_u.html");
    EXPECT_NE(body.find("m0-1-op.gif\" height=\"14\" width=\"" + std::to_string(width) + "\""), std::string::npos)
        << body.substr(0, 600);
}

// A refused run must end with status 1, print nothing on standard output and create no output
// folder, so that no partial result is left.
TEST(DrawnPictures, ALabelThatCannotBeDrawnStopsTheRunWithItsPlace)
{
    const ScratchFolder scratch;
    const fs::path project = scratch / "site.toml";
    const std::string font = fonts + "/DejaVuSans.ttf";
    struct Case {
        std::string label;
        std::vector<std::string> args;
        std::string message;
    };
    // The successful case has to stay last: it creates the folder "out", which the refused cases
    // before it expect to be absent. An empty message marks success. The `body` case writes no
    // picture but is refused too, since an automatic width has to be measured from the label.
    const Case cases[] = {
        {"Новини 中", {"pictures", "--out", (scratch / "out").string()},
         "telvo-menu: " + project.string() + ": main item 1 'Новини 中': the character '中' (U+4E2D) is not in the font (" + font + ")\n"},
        {"Новини 中", {"body"},
         "telvo-menu: " + project.string() + ": main item 1 'Новини 中': the character '中' (U+4E2D) is not in the font (" + font + ")\n"},
        {"Новини", {"site", "--out", (scratch / "out").string()}, ""},
    };
    for (const Case &c : cases) {
        putFile(project, styledProject(font, c.label));
        std::vector<std::string> args = c.args;
        // The project is added after the command and its own options, so the first argument
        // remains the command name that the failure messages print.
        args.insert(args.end(), {"--project", project.string()});
        const auto run = runCli(args);
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.args[0];
        EXPECT_EQ(run.err, c.message) << c.args[0];
        EXPECT_EQ(run.out, "") << c.args[0];
        EXPECT_FALSE(fs::exists(scratch / "out")) << c.args[0];
    }

    // A fixed width too narrow for its label names the width it needs.
    std::string narrow = styledProject(font);
    // The 10 is the length of "width = 90", which only main item 2 has. The new width of 20 is too
    // small for its label.
    narrow.replace(narrow.find("width = 90"), 10, "width = 20");
    putFile(project, narrow);
    const auto run = runCli({"site", "--project", project.string(), "--out", (scratch / "narrow").string()});
    EXPECT_EQ(run.status, 1);
    // A search with rfind from position 0 can match only at the start, so this is a test for a
    // prefix. The needed width depends on the font, so the text before and after it is checked and
    // the number itself is not.
    EXPECT_EQ(run.err.rfind("telvo-menu: " + project.string() + ": main item 2 'Послуги': the label needs a width of ", 0), 0U) << run.err;
    EXPECT_NE(run.err.find("; the width is 20\n"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(scratch / "narrow"));
}

// A font that is a FIFO nothing writes into, or a device that never ends, stops every run that measures or draws
// labels within a few seconds, with the file's name.
// A width measured from its label keeps the limit of a fixed one, and no picture wider than a GIF can record is
// written.
TEST(DrawnPictures, AnAutoWidthPastTheLimitIsRefusedAtItsPlace)
{
    const ScratchFolder scratch;
    const fs::path project = scratch / "site.toml";
    // Eighty wide letters at font size 200 go far past the limit of 1000. The counts 14 and 16
    // below are the lengths of the replaced texts "font-size = 10" and "item-height = 14".
    std::string wide = styledProject(fonts + "/DejaVuSans.ttf", std::string(80, 'W'), "4");
    wide.replace(wide.find("font-size = 10"), 14, "font-size = 200");
    wide.replace(wide.find("item-height = 14"), 16, "item-height = 120");
    putFile(project, wide);
    // The limit applies to the measured width itself, so `body`, which writes only text, must
    // refuse the project just as the two commands that write pictures do.
    for (const std::vector<std::string> &args : {std::vector<std::string>{"pictures", "--out", (scratch / "out").string()},
                                                 {"site", "--out", (scratch / "out").string()}, {"body"}}) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--project", project.string()});
        const auto run = runCli(all);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_EQ(run.err.rfind("telvo-menu: " + project.string() + ": main item 1 '" + std::string(80, 'W') + "': width = \"auto\" needs a width "
                                "of ", 0), 0U) << run.err;
        // The measured width in front of this text varies with the font; the limit and the advice
        // after it are fixed.
        EXPECT_NE(run.err.find("; accepted: at most 1000, as for a fixed width: a shorter label or a smaller "
                               "font-size\n"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(scratch / "out"));
    }
}

TEST(DrawnPictures, AFontFileThatNeverEndsStopsTheRunInTime)
{
    const ScratchFolder scratch;
    const fs::path project = scratch / "site.toml";
    // Nothing opens this FIFO for writing, so a plain blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo((scratch / "fifo.ttf").c_str(), 0600), 0);
    // The two files fail in different ways: the FIFO gives no data at all and is stopped by the
    // time limit, while /dev/zero gives data without end and is stopped by the size limit. The
    // FIFO is named relative to the project, yet the message must give its full path.
    const std::pair<std::string, std::string> endless[] = {
        {"fifo.ttf", "telvo-menu: " + project.string() + ": font file '" + (scratch / "fifo.ttf").string() +
                         "': cannot read the file: it is a FIFO that nothing wrote into within 1 second; accepted: a "
                         "file, or a pipe that a program writes the font into\n"},
        {"/dev/zero", "telvo-menu: " + project.string() + ": font file '/dev/zero': cannot read the file: it is larger than 64 MiB; accepted: "
                      "a font file of at most that size\n"},
    };
    // The commands that print text are included because they need the font as well, to measure the
    // automatic width.
    const std::vector<std::string> runs[] = {
        {"nav-css"}, {"body"}, {"pictures", "--out", (scratch / "out").string()},
        {"site", "--out", (scratch / "out").string()}, {"preview", "--out", (scratch / "out").string()},
    };
    for (const auto &[font, message] : endless) {
        putFile(project, styledProject(font));
        // Each argument list is copied, so the project option added below does not pile up in the
        // shared list when the second font is tried.
        for (std::vector<std::string> args : runs) {
            SCOPED_TRACE(font + " " + args[0]);
            args.insert(args.end(), {"--project", project.string()});
            telvo::test::CliProcess process(args);
            // The run is started as a process and given 20 seconds, well above the 1 second the
            // FIFO message speaks of, which leaves room for a slow machine but still bounds the
            // wait.
            const auto run = telvo::test::finishWithin(process, std::chrono::seconds(20));
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, message);
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(fs::exists(scratch / "out"));
        }
    }
}

TEST(DrawnPictures, AMissingDrawingModuleIsNamedAndTheTextSectionsNeedIt)
{
    const ScratchFolder scratch;
    const fs::path project = scratch / "site.toml";
    putFile(project, styledProject(fonts + "/DejaVuSans.ttf"));
    // The variable is set over the test's own environment for the started program only, so the
    // other runs in this process keep their usual module.
    const telvo::test::RunOptions elsewhere{.environment = {"TELVO_DRAWING_MODULE=/nonexistent/telvo-drawing.so"}};
    const auto run = runCli({"pictures", "--project", project.string(), "--out", (scratch / "out").string()},
                            elsewhere);
    EXPECT_EQ(run.status, 1);
    // Only the start is compared, because the text inside the parentheses gives the reason for the
    // failed load and can differ between systems.
    EXPECT_EQ(run.err.rfind("telvo-menu: cannot load the drawing module telvo-drawing.so (", 0), 0U) << run.err;
    EXPECT_FALSE(fs::exists(scratch / "out"));
    // The compiled-in site's texts never open it.
    const auto body = runCli({"body"}, elsewhere);
    // The same unusable module path is in force here, so status 0 shows that this run got by
    // without the module.
    EXPECT_EQ(body.status, 0) << body.err;
}

} // namespace
