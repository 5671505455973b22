// SPDX-License-Identifier: MIT
#include "GifReading.h"
#include "OutputSupport.h"

#include "model/MenuContent.h"

#include <gtest/gtest.h>

namespace {

using telvo::test::join;
using telvo::test::Picture;
using telvo::test::readGif;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// The start of a standards-mode preview page in this charset, up to the HEAD text.
std::string pageStart(const std::string &charset)
{
    // The title stands here in UTF-8, so a page in another charset has to be decoded before it is
    // compared with this text.
    return "<!DOCTYPE html>\n<html lang=\"uk\"><head>\n<meta charset=\"" + charset +
        "\">\n<title>Меню сайту: перегляд</title>\n";
}

// Passed both to preview and to the single commands it is compared with. The item height of 20
// comes back as the height of the pictures.
const std::vector<std::string> previewSettings{
    "--top", "40", "--item-height", "20", "--item-spacing", "0", "--sub-item-spacing", "5", "--items-left", "30"};

TEST(Preview, APageOfHeadAndBodyWithTheFilesItLoads)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "preview";
    // Kept apart from the settings because only the page's BODY text is compared with it; the
    // style sheet and scripts are compared with runs that have no active path.
    const std::vector<std::string> activePath{"--active-item",      "3", "--active-sub-item", "3",
                                              "--active-sub2-item", "2"};
    const auto result = runCli(join(join({"preview", "--out", folder.string()}, previewSettings), activePath));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(telvo::test::entriesOf(folder),
              (std::set<std::string>{"all.css", "all.js", "img", "index.html", "menu_u.js"}));

    const auto withSettings = [](std::vector<std::string> command) {
        return join(std::move(command), previewSettings);
    };
    // The page must equal its parts put together byte for byte, so a change in the frame around
    // HEAD and BODY has to be made here as well.
    EXPECT_EQ(readFile(folder / "index.html"),
              pageStart("utf-8") + runCli({"head"}).out + "</head>\n" +
                  runCli(join(withSettings({"body"}), activePath)).out + "</BODY></html>\n");
    EXPECT_EQ(readFile(folder / "all.css"), runCli(withSettings({"css"})).out);
    EXPECT_EQ(readFile(folder / "all.js"), runCli(withSettings({"compat"})).out);
    // The script file opens nothing itself: the page's onload call does.
    EXPECT_EQ(readFile(folder / "menu_u.js"), runCli(withSettings({"script"})).out);
}

TEST(Preview, EveryMenuPictureIsAGifOfItsLayersSizeInAColourPerState)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "preview";
    ASSERT_EQ(runCli(join({"preview", "--out", folder.string()}, previewSettings)).status, 0);
    const auto pictures = folder / "img" / "menu_u";
    // Three states for 7 + 41 = 48 name stems make 144 files. The loops below would not notice a
    // picture too many; this count does.
    EXPECT_EQ(telvo::test::entriesOf(pictures).size(), 3U * (7 + 41));

    const telvo::TMenuContent &content = telvo::MenuContent;
    const auto check = [&pictures](const std::string &stem, int width) {
        // A set drops repeats, so it reaches three entries only when the corner colours of all
        // three states differ.
        std::set<int> colours;
        for (const std::string state : {"-cl.gif", "-ov.gif", "-op.gif"}) {
            const Picture picture = readGif(readFile(pictures / (stem + state)));
            EXPECT_EQ(picture.width, width) << stem << state;
            EXPECT_EQ(picture.height, 20) << stem << state;
            colours.insert(picture.corner);
        }
        EXPECT_EQ(colours.size(), 3U) << stem << ": the three states look alike";
    };
    for (int i = 1; i <= content.MainItemCount(); ++i) {
        // Main items use the stem m0 and sub-items the number of their item: the second sub-item
        // of item 3 is m3-2, with files such as m3-2-cl.gif.
        check("m0-" + std::to_string(i), content.ItemWidth(i));
        for (int j = 1; j <= content.SubItemCount(i); ++j)
            check("m" + std::to_string(i) + "-" + std::to_string(j), content.SubItemWidth(i, j));
    }
}

TEST(Preview, TheEncodingAppliesToThePageAndItsCharset)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "preview";
    ASSERT_EQ(runCli({"preview", "--out", folder.string(), "--encoding", "windows-1251"}).status, 0);
    const std::string page = readFile(folder / "index.html");
    // These characters are plain ASCII, the same bytes in both encodings, so the start can be
    // checked before decoding.
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"uk\"><head>\n<meta charset=\"windows-1251\">\n"));
    // The page is decoded first and then compared with UTF-8 runs of head and body, so only the
    // declared charset may differ.
    EXPECT_EQ(telvo::test::decodeWindows1251(page),
              pageStart("windows-1251") + runCli({"head"}).out + "</head>\n" +
                  runCli({"body"}).out + "</BODY></html>\n");
}

TEST(Preview, QuirksWritesTheSamePageWithoutTheDoctype)
{
    const ScratchFolder scratch;
    ASSERT_EQ(runCli({"preview", "--out", (scratch / "standards").string()}).status, 0);
    const auto result = runCli({"preview", "--quirks", "--out", (scratch / "quirks").string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string standards = readFile(scratch / "standards" / "index.html");
    // Adding the doctype line back must give the standards page, which shows that nothing else in
    // it depends on the option.
    EXPECT_EQ("<!DOCTYPE html>\n" + readFile(scratch / "quirks" / "index.html"), standards);
    EXPECT_EQ(readFile(scratch / "quirks" / "all.js"), readFile(scratch / "standards" / "all.js"));

    // The option belongs to preview. A site run refuses it as a usage error and leaves no output
    // folder.
    const auto refused = runCli({"site", "--quirks", "--out", (scratch / "site").string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_FALSE(std::filesystem::exists(scratch / "site"));
}

} // namespace
