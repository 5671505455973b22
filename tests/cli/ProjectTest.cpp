// SPDX-License-Identifier: MIT
// The command line with a project file: printing one, reading one back, refusing a bad one.
#include "output/OutputSupport.h"
#include "TestSupport.h"

#include "cli/Cli.h"
#include "model/SettingFields.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;
using telvo::test::putFile;
using telvo::test::readFile;
using telvo::test::ScratchFolder;

// The command line run in process.
telvo::test::CliResult run(const std::vector<std::string> &args)
{
    // Separate streams let the tests check that a refusal leaves the output empty and that a
    // success leaves no message.
    std::ostringstream out;
    std::ostringstream err;
    const int status = telvo::run(args, out, err);
    return {status, out.str(), err.str()};
}

// Joins argument lists. The left one is taken by value, so the caller's list stays as it was. A
// bare braced list cannot stand beside +, which is why the calls below spell out
// std::vector<std::string> on the left.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These sections each print one text to the output, so that text can be compared with and without
// a project file.
const std::vector<std::string> textSections = {"head", "body", "script", "css", "selftest", "compat"};

// Every layout option at one bound of its field.
std::vector<std::string> layoutAt(std::int32_t telvo::SettingField::*bound)
{
    // `bound` points to a member, so the same loop gives the minimum or the maximum of each field.
    // An option is the field's key with -- before it, followed by the number as its own argument.
    std::vector<std::string> args;
    for (const auto &field : telvo::settingFields) {
        // The active path is left out because `project` refuses it, and these arguments are given
        // to `project` first.
        if (!field.key.starts_with("active-"))
            args.insert(args.end(), {"--" + std::string(field.key), std::to_string(field.*bound)});
    }
    return args;
}

// The compiled-in project as `project` prints it.
std::string printedProject()
{
    // An ASSERT macro can only stand in a function returning void, so a failure is noted here and
    // the caller goes on with whatever was printed.
    const auto printed = run({"project"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    return printed.out;
}

// The text with its one occurrence of from replaced by to.
std::string replacedOnce(std::string text, const std::string &from, const std::string &to)
{
    // Demanding exactly one occurrence keeps an edit from landing in the wrong place when the
    // printed project changes. If nothing is found, at + 1 wraps to 0 and the second search runs
    // over the whole text, again finding nothing, so only the first check fails.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    // Replacing at npos would throw std::out_of_range and hide the message of the check above.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(Project, APrintedProjectGivesEveryTextAsWithoutIt)
{
    // Each case takes its layout by two routes, through the file and on the line, and both must
    // give the same text. The path 6, 9, 10 in the third case goes with the compiled-in menu,
    // whose sixth main item has nine sub items.
    const struct {
        const char *name;
        std::vector<std::string> layout; // given to `project`, and again to the section without the file
        std::vector<std::string> page;   // the active path, given to the section either way
    } cases[] = {
        {"start values", {}, {}},
        {"smallest", layoutAt(&telvo::SettingField::minimum), {}},
        {"largest, the last link of the menu active", layoutAt(&telvo::SettingField::maximum),
         {"--active-item", "6", "--active-sub-item", "9", "--active-sub2-item", "10", "--sub3"}},
        {"an active path", {"--top", "40", "--items-left", "20", "--sub2-item-spacing", "0"},
         {"--active-item", "3", "--active-sub-item", "3", "--active-sub2-item", "2"}},
        {"an active path below a sub2 link", {}, {"--active-item", "4", "--active-sub-item", "1", "--sub3"}},
    };
    const ScratchFolder scratch;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto printed = run(std::vector<std::string>{"project"} + c.layout);
        ASSERT_EQ(printed.status, 0) << printed.err;
        // Each case writes over the same file, so it must be written before the sections of that
        // case are run.
        const fs::path file = scratch / "site.toml";
        putFile(file, printed.out);
        for (const std::string &section : textSections) {
            // The layout is given here on the line, and in the next run only through the file. The
            // page's active path is given to both, as a project file does not hold it.
            const auto without = run(std::vector<std::string>{section} + c.layout + c.page);
            const auto with = run(std::vector<std::string>{section, "--project", file.string()} + c.page);
            // Without a good reference text the comparison below would mean nothing, so this one
            // stops the test while the others let it go on.
            ASSERT_EQ(without.status, 0) << section << without.err;
            EXPECT_EQ(with.status, 0) << section << with.err;
            // A file that `project` printed itself must be read without a single remark.
            EXPECT_EQ(with.err, "") << section;
            EXPECT_EQ(with.out, without.out) << section;
        }
        // Read back and printed again, the file is the same to the byte.
        const auto again = run({"project", "--project", file.string()});
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.out, printed.out);
    }
}

TEST(Project, ProjectPrintsTheCompiledInSiteWithItsLabels)
{
    // Most searches below begin with a newline, so that they match at the start of a line and not
    // inside a comment or a value.
    const std::string text = printedProject();
    EXPECT_TRUE(text.starts_with("# Telvo menu project: ")) << text.substr(0, 80);
    EXPECT_NE(text.find("\n[layout]\ntop = 100 "), std::string::npos);
    // The labels are compared as UTF-8 bytes, as they stand in the file. A main item with sub
    // items has its label and width here, while items 2.2 and 7 lead to a page and have a url as
    // well.
    EXPECT_NE(text.find("\n[[item]] # main item 1\nlabel = \"Компанія\"\nwidth = 58\n"), std::string::npos);
    EXPECT_NE(text.find("\n[[item.sub-item]] # sub item 2.2\nlabel = \"Аудит\"\nwidth = 73\nurl = \"audit_u.html\"\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n[[item]] # main item 7\nlabel = \"Карта сайту\"\nwidth = 89\nurl = \"sitemap_u.html\"\n"),
              std::string::npos);
    // A project may hold up to eight main items, but the compiled-in menu has seven.
    EXPECT_EQ(text.find("[[item]] # main item 8"), std::string::npos);
    // The active path belongs to each page, and the compiled-in site marks no sub2 link.
    EXPECT_EQ(text.find("active-item ="), std::string::npos);
    EXPECT_EQ(text.find("sub3 ="), std::string::npos);
}

TEST(Project, OptionsOnTheLineOverrideOnlyTheKeysTheyGive)
{
    const ScratchFolder scratch;
    const fs::path file = scratch / "site.toml";
    // The file sets two numbers; the others are silent and take the start values.
    const std::string printed = printedProject();
    // Joins three pieces: everything before the printed [layout], a layout of two keys, and the
    // rest from the menu tree on. Both headings have to stay in the printed text as they are;
    // without the second one, substr would throw.
    std::string text = printed.substr(0, printed.find("\n[layout]\n")) + "\n[layout]\ntop = 120\nitems-left = 20\n" +
        printed.substr(printed.find("\n# The menu tree."));
    putFile(file, text);

    // Each pair holds a line with the file and the line without it that must give the same text.
    // In the second, 40 on the line beats the file's 20 while the file's top of 120 stays. The
    // third has options on both sides of --project, so their order must not matter. In the fourth,
    // 100 must beat the file's 20 and give the text of a line that does not name items-left at
    // all.
    const std::pair<std::vector<std::string>, std::vector<std::string>> same[] = {
        {{"css", "--project", file.string()}, {"css", "--top", "120", "--items-left", "20"}},
        {{"css", "--project", file.string(), "--items-left", "40"}, {"css", "--top", "120", "--items-left", "40"}},
        {{"body", "--sub-items-left", "7", "--project", file.string(), "--active-item", "2"},
         {"body", "--top", "120", "--items-left", "20", "--sub-items-left", "7", "--active-item", "2"}},
        {{"compat", "--project", file.string(), "--items-left", "100"}, {"compat", "--top", "120"}},
        {{"project", "--project", file.string(), "--top", "5"}, {"project", "--top", "5", "--items-left", "20"}},
    };
    for (const auto &[withFile, asMeant] : same) {
        const auto got = run(withFile);
        EXPECT_EQ(got.status, 0) << got.err;
        EXPECT_EQ(got.out, run(asMeant).out) << withFile.front() << " " << withFile.back();
    }
    // A layout saved through -o replaces the file it was read from.
    const auto saved = run({"project", "--project", file.string(), "--item-spacing", "6", "-o", file.string()});
    // The command reads and writes the same file, so the check that follows is about what is left
    // on disk: 120 and 20 from the file, 6 from the line.
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(readFile(file), run({"project", "--top", "120", "--items-left", "20", "--item-spacing", "6"}).out);
}

// The compiled-in project with a sub item added under main item 2, as the README shows it, and a page renamed.
std::string editedProject()
{
    // The raw string begins with a newline, which gives the blank line before the new table. It
    // holds no item number: the place where it is inserted decides that.
    const std::string added = R"(
[[item.sub-item]]
label = "Семінари"
width = 70
block-height = 36          # 12 pixels per line: two titles, one <br>

[[item.sub-item.link]]
title = "Курси<br>для адміністраторів"
url = "courses_u.html"

[[item.sub-item.link]]
title = "Розклад"
url = "schedule_u.html"
)";
    std::string text = printedProject();
    // In TOML an [[item.sub-item]] table belongs to the last [[item]] before it. Put just before
    // main item 3, the new one becomes the last sub item of main item 2, which is number 2.8.
    text = replacedOnce(text, "\n[[item]] # main item 3\n", added + "\n[[item]] # main item 3\n");
    return replacedOnce(text, "url = \"audit_u.html\"", "url = \"audit_review_u.html\"");
}

TEST(Project, AnEditedTreeReachesBodyScriptAndStyleSheet)
{
    // The tree has two changes, a renamed url in 2.2 and the new item 2.8, and each output is
    // checked for what it should show of them.
    const ScratchFolder scratch;
    const fs::path file = scratch / "site.toml";
    putFile(file, editedProject());

    const auto body = run({"body", "--project", file.string()});
    ASSERT_EQ(body.status, 0) << body.err;
    // The rows are 14 pixels apart: item 2.2 stands at 144, and 2.8, six rows further down, at 144
    // + 6 * 14 = 228. Item 2.8 has links of its own, so its A has an empty href and opens the
    // block, while 2.2 leads straight to its page.
    for (const std::string piece : {
             "<!--2.2--><DIV id=\"mcont2-2\" class=\"mcont2style\" style=\"top:144px\"><A href=\"audit_review_u.html\" "
             "onMouseOver=\"mouseoveritem(2,2)\" onMouseOut=\"mouseoutitem(2,2)\">",
             "\n<!--2.8--><DIV id=\"mcont2-8\" class=\"mcont2style\" style=\"top:228px\"><A href=\"\" "
             "onClick=\"togglesubitem(8);if(bw.ie5||bw.ie4)this.blur();return false\" "
             "onMouseOver=\"mouseoveritem(2,8)\" onMouseOut=\"mouseoutitem(2,8)\"><IMG src=\"img/menu_u/m2-8-cl.gif\" "
             "height=\"12\" width=\"70\" name=\"menuimg2-8\" border=\"0\"></A></DIV>\n",
             "\n<!--2.8.1--><TR><TD><A href=\"courses_u.html\" class=\"sub2link\">Курси<br>для адміністраторів</A>"
             "</TD></TR>\n<!--2.8.2--><TR><TD><A href=\"schedule_u.html\" class=\"sub2link\">Розклад</A></TD></TR>"
             "</TABLE></DIV>\n",
         })
        EXPECT_NE(body.out.find(piece), std::string::npos) << piece;
    // The rename must replace the old address, not add a second one beside it.
    EXPECT_EQ(body.out.find("audit_u.html"), std::string::npos);
    // With the new sub item active, its block stands open and its first link is the page's own.
    const auto active = run({"body", "--project", file.string(), "--active-item", "2", "--active-sub-item", "8",
                             "--active-sub2-item", "1"});
    EXPECT_NE(active.out.find("onload=menuinit(2,8)>"), std::string::npos);
    // The active link is printed as plain text without an A, since it would lead to the page it
    // stands on. The <br> of the title goes through as markup.
    EXPECT_NE(active.out.find("\n<!--2.8.1 ACTIVE--><TR><TD  class=\"sub2\">Курси<br>для адміністраторів</TD></TR>\n"),
              std::string::npos);

    // The script counts eight sub items under main item 2, one row of 14 pixels more, and the new block's 36 + 4.
    const auto script = run({"script", "--project", file.string()});
    ASSERT_EQ(script.status, 0) << script.err;
    // An entry of subitemsheight is 14 for each sub item plus 4, or 0 without any: 8 * 14 + 4 =
    // 116 and 11 * 14 + 4 = 158. The arrays count from 0, so main item 2 is sub2itemsheight[1].
    // Its eighth entry is the new item's, and the 40 in the fifth was not added by the edit.
    for (const std::string line : {"\nsubitems=new Array(4,8,11,8,2,9,0)\n",
                                   "\nsubitemsheight=new Array(60,116,158,116,32,130,0)\n",
                                   "\nsub2itemsheight[1]=new Array(0,0,0,0,40,0,0,40)\n"})
        EXPECT_NE(script.out.find(line), std::string::npos) << line;

    // The style sheet holds the layout only, and the tree leaves it as it was.
    const auto css = run({"css", "--project", file.string()});
    EXPECT_EQ(css.status, 0) << css.err;
    // The file's layout still has the start values, so the style sheet must equal the one printed
    // without a project.
    EXPECT_EQ(css.out, run({"css"}).out);
}

TEST(Project, AnActivePathOutsideTheMenuIsRefusedWithItsSize)
{
    const ScratchFolder scratch;
    const fs::path file = scratch / "site.toml";
    // A small menu with one place of each kind: item 1 is a plain link, 2.1 a sub item with a
    // page, and 2.2 a sub item with a single link. The limits in the messages below, 2, 0, 2 and
    // 1, come from these counts.
    putFile(file, "[[item]]\nlabel = \"Головна\"\nwidth = 50\nurl = \"index_u.html\"\n"
                  "[[item]]\nlabel = \"Послуги\"\nwidth = 60\n"
                  "[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 40\nurl = \"audit_u.html\"\n"
                  "[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 40\nblock-height = 12\n"
                  "[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\n");
    const std::string name = file.string();
    // The path is checked from the top down and the first wrong step is the only one named: with 8
    // and 16, just the main item is reported. A sub item without a main item, or a sub2 link
    // without a sub item, is an error of its own. A limit of none reads "accepted: 0" rather than
    // a range, and a count of one takes the singular.
    const struct {
        std::vector<std::string> path;
        std::string message; // empty: the path names a place
    } cases[] = {
        {{"--active-item", "3"}, "--active-item 3 names no main item: the menu of " + name +
                                     " has 2 main items; accepted: 0 to 2"},
        {{"--active-item", "8", "--active-sub-item", "16"}, "--active-item 8 names no main item: the menu of " + name +
                                                                " has 2 main items; accepted: 0 to 2"},
        {{"--active-sub-item", "9"},
         "--active-sub-item 9 names a sub item of no main item; accepted: --active-sub-item with --active-item"},
        {{"--active-item", "1", "--active-sub-item", "1"},
         "--active-sub-item 1 names no sub item: main item 1 of " + name + " has 0 sub items; accepted: 0"},
        {{"--active-item", "2", "--active-sub-item", "3"},
         "--active-sub-item 3 names no sub item: main item 2 of " + name + " has 2 sub items; accepted: 0 to 2"},
        {{"--active-item", "2", "--active-sub2-item", "1"},
         "--active-sub2-item 1 names a sub2 link of no sub item; accepted: --active-sub2-item with --active-sub-item"},
        {{"--active-item", "2", "--active-sub-item", "2", "--active-sub2-item", "2"},
         "--active-sub2-item 2 names no sub2 link: sub item 2.2 of " + name + " has 1 sub2 link; accepted: 0 to 1"},
        {{"--active-item", "2", "--active-sub-item", "2", "--active-sub2-item", "1"}, ""},
        {{"--active-item", "1"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = run(std::vector<std::string>{"body", "--project", name} + c.path);
        // These paths name a place in the small menu, and the second shows that a path may stop at
        // the main item.
        if (c.message.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        // Status 2 is the refusal, and nothing may have been printed before it, as a half-written
        // page could be taken for a whole one.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "telvo-menu: " + c.message + "\n");
    }
    // Without a project, the compiled-in site takes the path as it always has.
    EXPECT_EQ(run({"body", "--active-item", "8"}).status, 0);
}

TEST(Project, SiteAndPreviewFollowTheFile)
{
    const ScratchFolder scratch;
    const fs::path file = scratch / "site.toml";
    putFile(file, editedProject());

    // The site without a project serves as the reference: its set of pages, with the edits applied
    // by hand, must be the set of pages written from the file.
    const auto plain = run({"site", "--out", (scratch / "plain").string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const auto site = run({"site", "--project", file.string(), "--out", (scratch / "site").string()});
    ASSERT_EQ(site.status, 0) << site.err;
    std::set<std::string> expected = telvo::test::entriesOf(scratch / "plain" / "body");
    // erase returns the number of names removed, so this also proves that the page was there under
    // its old name.
    ASSERT_EQ(expected.erase("audit_u.html"), 1U);
    // One page was renamed and the two links of item 2.8 are new, so the set grows by two.
    expected.insert({"audit_review_u.html", "courses_u.html", "schedule_u.html"});
    EXPECT_EQ(telvo::test::entriesOf(scratch / "site" / "body"), expected);
    // The message counts all the files written: one for each page in body, and four more outside
    // it.
    EXPECT_NE(site.err.find("wrote " + std::to_string(expected.size() + 4) + " files to '"), std::string::npos)
        << site.err;
    // schedule_u.html is the second link of item 2.8, so the page must be what `body` prints for
    // the path 2, 8, 2. That ties the site to the single sections, as the script does below.
    EXPECT_EQ(readFile(scratch / "site" / "body" / "schedule_u.html"),
              run({"body", "--project", file.string(), "--active-item", "2", "--active-sub-item", "8",
                   "--active-sub2-item", "2"})
                  .out);
    EXPECT_EQ(readFile(scratch / "site" / "menu_u.js"), run({"script", "--project", file.string()}).out);

    // The preview draws the new sub item's pictures at the width that the file gives it.
    const auto preview = run({"preview", "--project", file.string(), "--out", (scratch / "preview").string()});
    ASSERT_EQ(preview.status, 0) << preview.err;
    // Each of the three names ends in a different state, and all three pictures must have the same
    // size.
    for (const std::string state : {"cl", "ov", "op"}) {
        const std::string gif = readFile(scratch / "preview" / "img" / "menu_u" / ("m2-8-" + state + ".gif"));
        // The size is read from bytes 6 to 9, so the file must have at least ten bytes before they
        // are looked at.
        ASSERT_GE(gif.size(), 10U) << state;
        EXPECT_TRUE(gif.starts_with("GIF8")) << state;
        // A GIF holds its width in bytes 6 and 7, low byte first, and its height in 8 and 9 the
        // same way. The casts matter because a plain char may be signed, and a byte above 127
        // would turn negative. The shift binds before the |, so bytes 70 and 0 give 70 | 0 << 8 =
        // 70. The height of 12 is one line of text.
        EXPECT_EQ(static_cast<unsigned char>(gif[6]) | static_cast<unsigned char>(gif[7]) << 8, 70) << state;
        EXPECT_EQ(static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8, 12) << state;
    }
    EXPECT_EQ(readFile(scratch / "preview" / "index.html").find("audit_u.html"), std::string::npos);
}

TEST(Project, ABadFileIsRefusedWholeWithEveryProblemAndNothingWritten)
{
    const ScratchFolder scratch;
    const std::string start = "[[item]]\nlabel = \"Головна\"\nwidth = 40\nurl = \"index_u.html\"\n";
    // A message gives the file, line and column, both counted from 1. A wrong value is marked
    // where the value begins, an unknown key where the key does. Broken syntax gives one message,
    // as there is nothing further to check, while wrong values are all listed together in the
    // order of the file. In the case that is not UTF-8, the offset is 18 because the first line
    // takes 9 bytes and the text up to the opening quote another 9.
    const struct {
        const char *name;
        std::string text;
        std::vector<std::string> lines; // FILE stands for the file's name
    } cases[] = {
        {"syntax", "[layout]\ntop = = 5\n" + start,
         {"FILE:2:7: Error while parsing value: could not determine value type; accepted: TOML 1.0 syntax"}},
        {"a key twice", start + "width = 41\n",
         {"FILE:5:9: Error while parsing key-value pair: cannot redefine existing integer 'width'; accepted: TOML 1.0 "
          "syntax"}},
        {"every problem at once, in file order",
         "[layout]\ntop = 1001\nitem-height = \"12\"\nactive-item = 2\nitems-lef = 5\n" + start +
             "sub-item = 3\n\n[menu]\nimage-path = \" img/\"\n",
         {"FILE:2:7: [layout]: top is 1001; accepted: an integer from 0 to 1000",
          "FILE:3:15: [layout]: item-height is a string; accepted: an integer from 2 to 120",
          "FILE:4:1: [layout]: unknown key 'active-item'; the active path belongs to each page: give it on the "
          "command line (--active-item)",
          "FILE:5:1: [layout]: unknown key 'items-lef'; the keys here are top, items-left, sub-items-left, "
          "sub2-items-left, item-height, sub-item-height, item-spacing, sub-item-spacing, sub2-item-spacing, "
          "end-item-spacing",
          "FILE:10:12: sub-item is an integer; accepted: sub items of main item 1 written as [[item.sub-item]] tables",
          "FILE:13:14: [menu]: image-path begins with a blank; accepted: a folder prefix below the page such as "
          "\"img/menu_u/\", or from the site's root such as \"/img/menu_u/\" (or empty): not starting with //, without . "
          "or .. parts, :, %, ?, #, \\, \", <, >, control characters or blanks at either end"}},
        {"missing values", "[[item]]\nlabel = \"Головна\"\n",
         {"FILE:1:1: main item 1: width is missing; accepted: an integer from 1 to 1000, or \"auto\"",
          "FILE:1:1: main item 1: url is missing; accepted: a url for a main item without sub items, or "
          "[[item.sub-item]] tables under it"}},
        {"no main item", "[layout]\ntop = 5\n",
         {"FILE:1:1: main items: there are none; accepted: 1 to 8 [[item]] tables"}},
        {"too many main items", start + start + start + start + start + start + start + start + start,
         {"FILE:33:1: main items: this is number 9 of 9; accepted: 1 to 8"}},
        {"not UTF-8", "[[item]]\nlabel = \"\xca\xee\"\n",
         {"FILE:2:10: the byte 0xCA at offset 18 (counted from 0) is not UTF-8; accepted: UTF-8 text"}},
        {"a label with a control character", "[[item]]\nlabel = \"Го\\u0007ловна\"\nwidth = 40\nurl = \"index_u.html\"\n",
         {"FILE:2:9: main item 1: label holds the control character U+0007; accepted: text, not empty, without "
          "control characters"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = scratch / "bad.toml";
        putFile(file, c.text);
        // The file's path is known only at run time, so it is filled in here. Each problem takes
        // one line of its own.
        std::string expected;
        for (const std::string &line : c.lines)
            expected += telvo::test::fillIn(line, {{"FILE", file.string()}}) + "\n";

        // An older output stands ready, so that a refused run which had already opened or emptied
        // it would be noticed.
        const fs::path target = scratch / "menu.css";
        putFile(target, "the old text\n");
        const fs::path folder = scratch / "new-site";
        // The sections that print, the one that writes over a file and the two that fill a folder
        // must refuse the file in the same words, wherever --project stands on the line.
        const std::vector<std::string> runs[] = {
            {"body", "--project", file.string()},
            {"css", "--project", file.string(), "-o", target.string()},
            {"site", "--project", file.string(), "--out", folder.string()},
            {"preview", "--out", folder.string(), "--project", file.string()},
            {"project", "--project", file.string()},
        };
        for (const auto &args : runs) {
            const auto result = run(args);
            EXPECT_EQ(result.status, 2) << args.front();
            EXPECT_EQ(result.out, "") << args.front();
            EXPECT_EQ(result.err, expected) << args.front();
        }
        EXPECT_EQ(readFile(target), "the old text\n");
        // Even the folder must not have been made, not only its pages.
        EXPECT_FALSE(fs::exists(folder));
        // The full list of names also catches a temporary file left behind under some other name.
        EXPECT_EQ(telvo::test::entriesOf(scratch.path()), (std::set<std::string>{"bad.toml", "menu.css"}));
    }
}

TEST(Project, AFileThatCannotBeReadIsOneLine)
{
    const ScratchFolder scratch;
    const fs::path missing = scratch / "missing.toml";
    // A folder can carry the name of a project file, and it needs a reason of its own rather than
    // the system's.
    fs::create_directory(scratch / "folder.toml");
    const std::pair<fs::path, std::string> cases[] = {
        {missing, "cannot read the file: No such file or directory"},
        {scratch / "folder.toml", "cannot read the file: it is a folder; accepted: a project file"},
    };
    for (const auto &[file, why] : cases) {
        const auto result = run({"site", "--project", file.string(), "--out", (scratch / "out").string()});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The message begins with the file, not with "telvo-menu: ", as the trouble lies in the
        // file and not in what was typed.
        EXPECT_EQ(result.err, file.string() + ": " + why + "\n");
        EXPECT_FALSE(fs::exists(scratch / "out"));
    }
}

TEST(Project, TheLineRefusesWhatAProjectCannotHold)
{
    // Most of these are refused for the option alone, with the reason that fits `project`. In the
    // value with a line break, the message shows the break as \n, so that it stays on one line
    // itself.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"project", "--active-item", "2"},
         "--active-item is not accepted by 'project': the active path belongs to each page and stays out of a "
         "project file"},
        {{"project", "--sub3"},
         "--sub3 is not accepted by 'project': the active path belongs to each page and stays out of a project file"},
        {{"project", "--encoding", "utf-8"}, "--encoding is not accepted by 'project': a project file is always UTF-8"},
        {{"project", "--out", "x"},
         "--out is not accepted by 'project', which writes one text; give -o FILE to write it to a file"},
        {{"body", "--project", ""}, "--project: '' is not accepted; expected a file name on one line"},
        {{"body", "--project", "a\nb"}, "--project: 'a\\nb' is not accepted; expected a file name on one line"},
        {{"body", "--project"}, "--project needs a value; expected a file name on one line"},
        {{"body", "--project", "a", "--project", "b"}, "--project is given twice; give each option once"},
    };
    for (const auto &[args, message] : cases) {
        const auto result = run(args);
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_EQ(result.out, "");
        // What is wrong on the line itself is reported under the program's name, unlike a problem
        // in the file.
        EXPECT_EQ(result.err, "telvo-menu: " + message + "\n");
    }
}

TEST(Project, HelpTellsOfTheProject)
{
    // The newline and two blanks before each name tie the match to the start of a help entry, so a
    // mention inside another text does not count.
    const auto help = run({"--help"});
    EXPECT_NE(help.out.find("\n  project     the layout and the menu as a commented TOML project file"),
              std::string::npos);
    EXPECT_NE(help.out.find("\n  --project FILE            read the layout and the menu from the project file FILE"),
              std::string::npos);
    const auto section = run({"project", "--help"});
    EXPECT_TRUE(section.out.starts_with("Usage: telvo-menu project [OPTIONS]\n")) << section.out;
    // The options that `project` refuses must not be offered in its help. The blank after "--out"
    // matters: without it, the search would also match --output.
    for (const std::string hidden : {"--active-item", "--sub3", "--encoding", "--out "})
        EXPECT_EQ(section.out.find("\n  " + hidden), std::string::npos) << hidden;
    EXPECT_NE(section.out.find("\n  --top N "), std::string::npos);
}

} // namespace

// What `project --new` prints is taken through its whole life: read back, turned into a menu and a
// site, and written to a file. The helpers of the unnamed namespace above can still be used here,
// as their names stay visible to the end of the file.
TEST(Project, ANewSitesProjectIsEnglishReadsBackCleanAndWritesItsSite)
{
    const auto printed = run({"project", "--new"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    // no Cyrillic letter anywhere: U+0400 to U+04FF are the bytes D0 to D3 first in UTF-8
    EXPECT_EQ(printed.out.find_first_of("\xD0\xD1\xD2\xD3"), std::string::npos);
    EXPECT_NE(printed.out.find("markup = \"nav\"\n"), std::string::npos);
    EXPECT_NE(printed.out.find("language = \"en\"\n"), std::string::npos);
    EXPECT_NE(printed.out.find("font = \"DejaVu Sans\"\n"), std::string::npos);
    EXPECT_NE(printed.out.find("template = \"built-in\"\n"), std::string::npos);

    const ScratchFolder scratch;
    const auto file = scratch.path() / "site.toml";
    putFile(file, printed.out);
    const auto again = run({"project", "--project", file.string()});
    EXPECT_EQ(again.status, 0) << again.err;
    // Status 0 alone would let a remark pass; the new project must be read without any.
    EXPECT_EQ(again.err, "");
    const auto nav = run({"nav", "--project", file.string(), "--active-item", "2", "--active-sub-item", "3"});
    ASSERT_EQ(nav.status, 0) << nav.err;
    EXPECT_NE(nav.out.find("<nav class=\"telvo-nav\" aria-label=\"Site menu\">\n"), std::string::npos) << nav.out;
    // The path 2, 3 marks the third entry under the second main item as the current page. Its
    // label holds an ampersand, which has to be written as &amp; in HTML.
    EXPECT_NE(nav.out.find("<a href=\"services/support/\" aria-current=\"page\">Support &amp; care</a>"),
              std::string::npos)
        << nav.out;
    const auto site = run({"site", "--project", file.string(), "--out", (scratch.path() / "out").string()});
    ASSERT_EQ(site.status, 0) << site.err;
    // every page whole, from the built-in page
    for (const char *page : {"index.html", "services/index.html", "services/design/index.html",
                             "about/contact/index.html"})
        EXPECT_TRUE(readFile(scratch.path() / "out" / page).starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n")) << page;
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "out" / "nav"));

    const auto written = run({"project", "--new", "-o", (scratch.path() / "new.toml").string()});
    EXPECT_EQ(written.status, 0) << written.err;
    // Writing through -o must give the same bytes as printing.
    EXPECT_EQ(readFile(scratch.path() / "new.toml"), printed.out);
    // The refused option has to be the third word in each list, since the message below is built
    // from args[2]. The file a.toml is not needed: the line is refused for its options.
    for (const std::vector<std::string> &args : {std::vector<std::string>{"project", "--new", "--top", "5"},
                                                 std::vector<std::string>{"project", "--new", "--project", "a.toml"}}) {
        const auto refused = run(args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "telvo-menu: " + args[2] + " is not accepted with --new, which prints the same starting "
                                                        "project every time; give -o FILE to write it to a file\n");
    }
    // --new is tied to one section, so another section has to name the one where it belongs.
    const auto elsewhere = run({"body", "--new"});
    EXPECT_EQ(elsewhere.err,
              "telvo-menu: --new is not accepted by 'body'; it goes with 'project', which prints a new site's project\n");
}
