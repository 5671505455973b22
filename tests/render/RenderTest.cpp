// SPDX-License-Identifier: MIT
#include "render/Render.h"

#include "ScratchFolder.h"
#include "model/MenuContent.h"
#include "model/SettingFields.h"
#include "site/NavSite.h"
#include "site/SitePlan.h"
#include "site/PageRegions.h"
#include "sections/PictureList.h"
#include "site/ClassicSite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using telvo::Markup;

// Checks how the choices of a run and of its project combine into the files of a preview: the
// markup, the font folder, the page template, and the placeholders shown where a label cannot be
// drawn. Most previews are checked by handing windowPreview and previewOutput matching content and
// comparing the file lists, paths before bytes. The two part ways when a picture fails:
// previewOutput throws, while windowPreview still returns files and gives the reason in
// pictureProblem. Tests that need labels really drawn or measured name the drawing module in the
// environment before their first call.
std::vector<std::string> pathsOf(const std::vector<telvo::OutputFile> &files)
{
    std::vector<std::string> paths;
    for (const telvo::OutputFile &file : files)
        paths.push_back(file.path.string());
    return paths;
}

TEST(Render, TheRunsMarkupWinsOverTheProjectsAndClassicIsLeft)
{
    struct Case {
        std::optional<Markup> run;
        std::optional<Markup> project;
        Markup written;
    };
    // The run's choice comes first, then the project's, then Classic. The third row matters most:
    // a run that asks for Classic outright overrides a Nav project, so an unset choice must stay
    // distinct from Classic.
    const Case cases[] = {
        {std::nullopt, std::nullopt, Markup::Classic},
        {std::nullopt, Markup::Nav, Markup::Nav},
        {Markup::Classic, Markup::Nav, Markup::Classic},
        {Markup::Nav, std::nullopt, Markup::Nav},
        {Markup::Nav, Markup::Classic, Markup::Nav},
    };
    for (const Case &c : cases) {
        telvo::RunChoices choices;
        choices.markup = c.run;
        telvo::ProjectOrigin origin;
        origin.markup = c.project;
        EXPECT_EQ(telvo::markupOf({telvo::MenuContent, origin, choices}), c.written);
    }
}

TEST(Render, FontsAreNamedFromTheProjectsFontFolder)
{
    // A font folder set in the project is kept although the project file lies elsewhere. Without
    // one the origin's folder stays empty; it is not filled in from the "site" part of the file's
    // path.
    telvo::TProject project;
    project.fontFolder = "/site/menu";
    EXPECT_EQ(telvo::originOf(project, "elsewhere/project.toml", {}).fontFolder, "/site/menu");
    EXPECT_EQ(telvo::originOf({}, "site/project.toml", {}).fontFolder, "");
}

TEST(Render, AWindowsPreviewIsTheFoldersPreview)
{
    const telvo::RunChoices choices;
    const telvo::ProjectOrigin origin;
    const telvo::WindowPreview preview = telvo::windowPreview({telvo::MenuContent, origin, choices});
    EXPECT_FALSE(preview.pictureProblem);
    const std::vector<telvo::OutputFile> folder = telvo::previewOutput({telvo::MenuContent, origin, choices});
    // Asserted before the bytes are compared, so the pairwise comparison below sets each file
    // against its namesake and a difference there means different contents.
    ASSERT_EQ(pathsOf(preview.files), pathsOf(folder));
    EXPECT_TRUE(std::ranges::equal(preview.files, folder, {}, &telvo::OutputFile::bytes, &telvo::OutputFile::bytes));

    telvo::ProjectOrigin nav;
    nav.markup = Markup::Nav;
    EXPECT_EQ(pathsOf(telvo::windowPreview({telvo::MenuContent, nav, choices}).files),
              (std::vector<std::string>{"index.html", "nav.css", "nav.js"}));
}

TEST(Render, AWindowsPreviewShowsPlaceholdersWhereALabelCannotBeDrawn)
{
    telvo::TMenuContent content = telvo::MenuContent;
    telvo::TMenuStyle style;
    // No font can be read from this path, so the labels cannot be drawn, yet the content is
    // otherwise the compiled menu.
    style.font = "/nonexistent/telvo-test-font.ttf";
    content.style = style;
    const telvo::RunChoices choices;
    const telvo::ProjectOrigin origin;
    const telvo::WindowPreview preview = telvo::windowPreview({content, origin, choices});
    ASSERT_TRUE(preview.pictureProblem);
    EXPECT_FALSE(preview.pictureProblem->empty());
    // The same input makes the folder's preview fail as a whole; only the window's preview carries
    // on with placeholders.
    EXPECT_THROW((void)telvo::previewOutput({content, origin, choices}), std::exception);

    // The placeholders of the menu without its style, every file in the same place.
    const std::vector<telvo::OutputFile> placeholders = telvo::previewOutput({telvo::MenuContent, origin, choices});
    EXPECT_EQ(pathsOf(preview.files), pathsOf(placeholders));
}

// Every front end takes a project's menu for a markup through the one function: a nav-only file gives the classic
// texts its first missing key at its place, or a width measured where a [style] can.
TEST(Render, TheClassicTextsOfANavOnlyProjectAreRefusedOrMeasured)
{
    const std::string tree = "markup = \"nav\"\n"
                             "[[item]]\nlabel = \"Lessons\"\nurl = \"lessons/\"\n"
                             "[[item.sub-item]]\nlabel = \"Piano\"\nurl = \"lessons/piano.html\"\n";
    // Must be set before the classic texts are asked for with a style, since measuring a label
    // needs the drawing module.
    setenv("TELVO_DRAWING_MODULE", TELVO_DRAWING_MODULE_PATH, 1);
    const std::string style = "[style]\nfont = \"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\"\n";
    // The name given here is the one that opens the refusal's text; the compiled menu is passed
    // along as the third argument.
    const auto read = [](const std::string &text) {
        telvo::ProjectReading reading = telvo::readProject(text, "site.toml", telvo::MenuContent);
        EXPECT_TRUE(reading.problems.empty());
        return *reading.project;
    };

    const telvo::MarkupMenu refused = telvo::markupMenu(read(tree), Markup::Classic);
    EXPECT_FALSE(refused.content);
    ASSERT_TRUE(refused.refusal);
    // The compared start is exactly 56 characters long. What follows "accepted: " is left out, so
    // the wording of the accepted values can change without touching this test.
    EXPECT_EQ(refused.refusal->text().substr(0, 56), "site.toml:2:1: main item 1: width is missing; accepted: ");

    const telvo::MarkupMenu measured = telvo::markupMenu(read(tree + style), Markup::Classic);
    EXPECT_FALSE(measured.refusal);
    ASSERT_TRUE(measured.content);
    // Only the sign is checked, as the exact width depends on the font.
    EXPECT_GT(measured.content->items[0].width, 0);
    EXPECT_GT(measured.content->items[0].subItems[0].width, 0);
    EXPECT_EQ(measured.content->items[0].url, ""); // a branch's page is none of the classic texts'

    const telvo::MarkupMenu nav = telvo::markupMenu(read(tree), Markup::Nav);
    EXPECT_FALSE(nav.refusal);
    ASSERT_TRUE(nav.content);
    // For nav markup the same tree passes unchanged: the missing width stays marked as not given,
    // and the branch keeps the page that the classic texts drop.
    EXPECT_EQ(nav.content->items[0].width, telvo::NotGiven);
    EXPECT_EQ(nav.content->items[0].url, "lessons/");
}

// A label that cannot be drawn shows its places in a window's preview, and says why; every other picture is drawn
// as it is when that label can be.
TEST(Render, AWindowsPreviewShowsPlaceholdersOnlyForTheLabelThatCannotBeDrawn)
{
    setenv("TELVO_DRAWING_MODULE", TELVO_DRAWING_MODULE_PATH, 1);
    telvo::TMenuStyle style;
    style.font = TELVO_FONTS "/DejaVuSans.ttf";
    // Every label as wide as it needs, but one the font lacks a character of.
    telvo::TMenuContent content = telvo::MenuContent;
    content.style = style;
    // Fixed widths make the pictures of the sound and the spoilt menu the same size, so a longer
    // label on one item cannot shift the bytes of the others.
    for (telvo::TMainItem &item : content.items) {
        item.width = 200;
        for (telvo::TSubItem &sub : item.subItems)
            sub.width = 200;
    }
    // Copied before the label is spoilt: this is the menu whose pictures can all be drawn, and it
    // differs from content in that one label.
    const telvo::TMenuContent sound = content;
    // Index 1 here is "main item 2" in the message, because the vector counts from 0 and the menu
    // from 1.
    content.items[1].label += " 中";
    const telvo::RunChoices choices;
    const telvo::ProjectOrigin origin;

    const telvo::WindowPreview preview = telvo::windowPreview({content, origin, choices});
    ASSERT_TRUE(preview.pictureProblem);
    EXPECT_EQ(*preview.pictureProblem, "main item 2 'Послуги 中': the character '中' (U+4E2D) is not in the font (" +
                                           style.font + ")");
    // Keyed by path, so files from different previews can be matched whatever their place in the
    // list.
    const auto byPath = [](const std::vector<telvo::OutputFile> &files) {
        std::map<std::string, std::string> bytes;
        for (const telvo::OutputFile &file : files)
            bytes[file.path.generic_string()] = file.bytes;
        return bytes;
    };
    // Without a style the preview holds placeholders, which gives the expected bytes for the label
    // that fails.
    telvo::TMenuContent unstyled = sound;
    unstyled.style.reset();
    const auto placeholders = byPath(telvo::previewOutput({unstyled, origin, choices}));
    const auto drawn = byPath(telvo::previewOutput({sound, origin, choices}));
    std::map<std::string, std::string> ofItem2;
    // Sub item 0 stands for the main item's own picture, so the pictures of the sub items under
    // item 2 are left out and must still be drawn. The assertion below expects three files for
    // that one label.
    for (const telvo::PictureFile &file : telvo::menuPictureFiles(choices.settings, telvo::picturesFromTop(content))) {
        if (file.item == 2 && file.subItem == 0)
            ofItem2[file.path] = placeholders.at(file.path);
    }
    ASSERT_EQ(ofItem2.size(), 3U);
    const auto shown = byPath(preview.files);
    EXPECT_EQ(pathsOf(preview.files), pathsOf(telvo::previewOutput({sound, origin, choices})));
    // A picture must equal its placeholder if it belongs to item 2 and its drawn form otherwise.
    // Files that are not GIFs are skipped here; their paths were compared above.
    for (const auto &[path, bytes] : shown) {
        if (path.ends_with(".gif")) {
            EXPECT_EQ(bytes, ofItem2.contains(path) ? ofItem2.at(path) : drawn.at(path)) << path;
        }
    }
}

// With a template, a window's nav preview is the selected entry's page as the site folder gets it; an entry without
// a page of its own shows the demo page.
TEST(Render, AWindowsNavPreviewFromATemplateIsTheEntrysPageAsTheSiteWritesIt)
{
    const telvo::test::ScratchFolder scratch;
    const std::string file = (scratch / "template.html").string();
    // The stream is a temporary that closes at the end of this statement, so the template is
    // complete on disk before a preview reads it.
    std::ofstream(file) << "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<title>" << telvo::TitleMarker
                        << "</title>\n" << telvo::HeadMarker << "\n</head>\n<body>\n" << telvo::MenuMarker
                        << "\n<main>Зміст сторінки</main>\n</body>\n</html>\n";
    telvo::RunChoices choices;
    choices.markup = Markup::Nav;
    choices.templateFile = file;
    const telvo::ProjectOrigin origin;

    // The site is made from the start settings, while the preview below marks its entry active.
    // The equal bytes further down show that the site sets the active entry for its page by
    // itself.
    choices.settings = telvo::startSettings();
    const std::filesystem::path folder = scratch / "site";
    const auto site = telvo::sectionFolder(*telvo::findSection("site"), {telvo::MenuContent, origin, choices},
                                           folder.string());
    const auto about = std::ranges::find(site.files, std::filesystem::path("about_u.html"), &telvo::OutputFile::path);
    ASSERT_NE(about, site.files.end());

    choices.settings = telvo::withActivePath(telvo::startSettings(), {1, 1, 0}); // its page is about_u.html
    const telvo::WindowPreview preview = telvo::windowPreview({telvo::MenuContent, origin, choices});
    EXPECT_EQ(preview.page, "about_u.html");
    // The entry's page comes last, which the checks through back() rely on.
    EXPECT_EQ(pathsOf(preview.files), (std::vector<std::string>{"nav.css", "nav.js", "about_u.html"}));
    // The site makes its page as it is written; the preview's is made already, for the window reads it itself.
    ASSERT_TRUE(about->make);
    EXPECT_NE(preview.files.back().bytes.find("<main>Зміст сторінки</main>"), std::string::npos);
    EXPECT_EQ(preview.files.back().bytes, about->make());

    choices.settings = telvo::withActivePath(telvo::startSettings(), {1, 0, 0}); // opens its sub items
    const telvo::WindowPreview demo = telvo::windowPreview({telvo::MenuContent, origin, choices});
    EXPECT_EQ(demo.page, "index.html");
    // The template is taken away before the expected page is made: the demo page must equal that
    // of a run that names none.
    choices.templateFile.reset();
    EXPECT_EQ(demo.files.front().bytes, telvo::previewOutput({telvo::MenuContent, origin, choices}).front().bytes);

    // The project's own template, here the built-in page, when the run names none.
    telvo::ProjectOrigin builtIn;
    // The run's template was reset above, so the project's choice takes effect. The run's markup
    // is still Nav.
    builtIn.pageTemplate = "built-in";
    choices.settings = telvo::withActivePath(telvo::startSettings(), {1, 1, 0});
    const telvo::WindowPreview own = telvo::windowPreview({telvo::MenuContent, builtIn, choices});
    EXPECT_EQ(own.page, "about_u.html");
    ASSERT_FALSE(own.files.empty());
    const telvo::OutputFile &page = own.files.back();
    // A file carries its text either ready in bytes or behind make, and this check takes whichever
    // is there.
    EXPECT_NE((page.make ? page.make() : page.bytes).find("<meta name=\"viewport\""), std::string::npos);
}

} // namespace
