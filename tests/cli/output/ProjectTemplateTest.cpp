// SPDX-License-Identifier: MIT
// The project's own template: the built-in page, a page named from the project's folder, and --template over both.
#include "OutputSupport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using telvo::test::putFile;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// Writes small project files, runs the site command on them and reads the pages that come out. The
// tests follow the choice of page from the template key, through a file found from the project's
// folder, to --template, which wins over both. Refusals are checked by status, message and the
// absence of the output folder. The menu below gives three pages, and its ampersand and its
// address ending in a slash are there for the checks on escaping and file names.
const std::string tree = "[[item]]\nlabel = \"Home\"\nurl = \"index.html\"\n"
                         "[[item]]\nlabel = \"Lessons & courses\"\nurl = \"lessons/\"\n"
                         "[[item.sub-item]]\nlabel = \"Piano\"\nurl = \"lessons/piano.html\"\n";

std::string navProject(const std::string &pageTemplate, const std::string &language = "en")
{
    // In TOML a key belongs to the last table header above it, so markup and template must come
    // before [menu], and the items follow as tables of their own.
    return "markup = \"nav\"\ntemplate = \"" + pageTemplate + "\"\n[menu]\nlanguage = \"" + language + "\"\n" + tree;
}

TEST(ProjectTemplate, TheBuiltInPageGivesEveryPageWholeInTheSitesLanguage)
{
    const ScratchFolder scratch;
    putFile(scratch / "site.toml", navProject("built-in"));
    const std::string out = (scratch / "out").string();
    const auto run = runCli({"site", "--project", (scratch / "site.toml").string(), "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    // Two items and one sub-item give three pages; with nav.css and nav.js that makes the five
    // files of the message.
    EXPECT_EQ(run.err, "telvo-menu: wrote 5 files to '" + out +
                           "': nav.css, nav.js and 3 pages from the built-in page\n"
                           "telvo-menu: 0 pages changed, 3 pages made, 0 pages left as they were\n");
    const std::string piano = readFile(scratch / "out" / "lessons" / "piano.html");
    EXPECT_TRUE(piano.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")) << piano;
    EXPECT_NE(piano.find("<title>Piano</title>"), std::string::npos) << piano;
    // The page lies one folder deep, in lessons, so its link to the style sheet has to climb one
    // level.
    EXPECT_NE(piano.find("<link rel=\"stylesheet\" href=\"../nav.css\">"), std::string::npos) << piano;
    EXPECT_NE(piano.find("<h1>Piano</h1>"), std::string::npos) << piano;
    EXPECT_NE(piano.find("aria-current=\"page\">Piano</a>"), std::string::npos) << piano;
    // The address lessons/ ends in a slash, so its page is index.html in that folder. The
    // ampersand of the label arrives escaped in the heading.
    EXPECT_NE(readFile(scratch / "out" / "lessons" / "index.html").find("<h1>Lessons &amp; courses</h1>"),
              std::string::npos);

    // In Ukrainian, and declaring the code page the pages are written in.
    putFile(scratch / "uk.toml", navProject("built-in", "uk"));
    const auto uk = runCli({"site", "--project", (scratch / "uk.toml").string(), "--encoding", "windows-1251",
                            "--out", (scratch / "uk").string()});
    ASSERT_EQ(uk.status, 0) << uk.err;
    EXPECT_TRUE(readFile(scratch / "uk" / "index.html")
                    .starts_with("<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<meta charset=\"windows-1251\">\n"));
}

TEST(ProjectTemplate, APageOfTheProjectsOwnIsNamedFromItsFolderAndTheLineWins)
{
    const ScratchFolder scratch;
    fs::create_directories(scratch / "project");
    putFile(scratch / "project" / "site.toml", navProject("page.html"));
    // Holds both markers, so the run has a place for the title and one for the menu.
    putFile(scratch / "project" / "page.html", "<html><title><!-- telvo-menu-title --></title><!-- telvo-menu --></html>\n");
    putFile(scratch / "other.html", "<html><p>other</p><!-- telvo-menu --></html>\n");
    const std::string project = (scratch / "project" / "site.toml").string();

    const auto own = runCli({"site", "--project", project, "--out", (scratch / "own").string()});
    ASSERT_EQ(own.status, 0) << own.err;
    // page.html was found beside site.toml, although only the project file's path was given. The
    // title marker gives way to the label Home, while the menu marker stays in the page.
    EXPECT_TRUE(readFile(scratch / "own" / "index.html").starts_with("<html><title>Home</title><!-- telvo-menu -->\n"));

    // The project still names page.html; the template given on the command line must be the one
    // used.
    const auto line = runCli({"site", "--project", project, "--template", (scratch / "other.html").string(), "--out",
                              (scratch / "line").string()});
    ASSERT_EQ(line.status, 0) << line.err;
    EXPECT_TRUE(readFile(scratch / "line" / "index.html").starts_with("<html><p>other</p>"));
}

TEST(ProjectTemplate, ATemplateThatCannotBeUsedIsRefusedNamingTheKey)
{
    const ScratchFolder scratch;
    // No missing.html is written, so reading the template fails.
    putFile(scratch / "missing.toml", navProject("missing.html"));
    // Widths, so that the classic texts could be written.
    putFile(scratch / "built-in.toml", "template = \"built-in\"\n[[item]]\nlabel = \"Home\"\nwidth = 60\n"
                                       "url = \"index.html\"\n");
    const std::string missing = (scratch / "missing.toml").string();
    const std::string builtIn = (scratch / "built-in.toml").string();
    const struct {
        // The output folder must come last in each list: the loop takes it from there to check
        // that it was not made.
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"site", "--project", missing, "--out", (scratch / "a").string()},
         "telvo-menu: " + missing + ": template 'missing.html' ('" + (scratch / "missing.html").string() +
             "'): cannot read the file: No such file or directory\n"},
        {{"site", "--project", builtIn, "--out", (scratch / "b").string()},
         "telvo-menu: " + builtIn + ": template 'built-in' is a page for the nav markup; accepted with the classic "
                                    "markup: a page of your own, as the project's template or --template PAGE.html\n"},
    };
    for (const auto &c : cases) {
        const auto run = runCli(c.args);
        // An unusable template counts as a usage error, with status 2, whether the file is missing
        // or the page does not suit the markup.
        EXPECT_EQ(run.status, 2) << c.args[1];
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(fs::exists(c.args.back()));
    }
}

} // namespace
