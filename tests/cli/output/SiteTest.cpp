// SPDX-License-Identifier: MIT
#include "OutputSupport.h"

#include "render/SiteOutput.h"
#include "model/MenuSettings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <tuple>

namespace {

using telvo::MenuPlace;
using telvo::test::join;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// The pages the compiled menu links to: every filled target but the script calls.
std::map<std::string, std::vector<MenuPlace>> linkedPages()
{
    // Maps each page name to its places in the order of menuLinks, so the front of a list is the
    // place whose active path the page's body gets, and a list is never empty.
    std::map<std::string, std::vector<MenuPlace>> pages;
    for (const auto &link : telvo::menuLinks(telvo::MenuContent)) {
        if (!link.target.starts_with("javascript:"))
            pages[link.target].push_back(link.place);
    }
    return pages;
}

// Turns the wording of a place in a message back into numbers: "sub item 3.4" gives {3, 4, 0}. The
// whole text has to match; otherwise the result is empty.
std::optional<MenuPlace> parsePlace(const std::string &text)
{
    static const std::regex form(R"((main item|sub item|sub2 link) (\d+)(?:\.(\d+))?(?:\.(\d+))?)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return std::nullopt;
    // Groups 2 to 4 hold the numbers. A level that was not written leaves its group unmatched and
    // becomes 0, the mark for a level not in use.
    const auto number = [&m](std::size_t n) { return m[n].matched ? std::stoi(m[n].str()) : 0; };
    return MenuPlace{number(2), number(3), number(4)};
}

// Menu order, level by level. As an unused level is 0, a main item sorts before its own sub items
// and a sub item before the links of its block.
bool comesFirst(const MenuPlace &a, const MenuPlace &b)
{
    return std::tie(a.item, a.subItem, a.sub2Item) < std::tie(b.item, b.subItem, b.sub2Item);
}

TEST(Site, WritesTheSharedFilesAndOneBodyPerLinkedPage)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    // The comparisons below show which file depends on which option: all.css and compat.js are
    // matched with runs that repeat --items-left, while head.html and menu_u.js equal runs without
    // options.
    const auto result = runCli({"site", "--out", folder.string(), "--top", "40", "--items-left", "30"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");

    const auto pages = linkedPages();
    std::set<std::string> expectedNames;
    for (const auto &[name, places] : pages)
        expectedNames.insert(name);
    // entriesOf does not descend, so body counts as one entry here and its pages are compared
    // separately. Comparing whole sets also catches any extra file left behind.
    EXPECT_EQ(telvo::test::entriesOf(folder),
              (std::set<std::string>{"all.css", "body", "compat.js", "head.html", "menu_u.js"}));
    EXPECT_EQ(telvo::test::entriesOf(folder / "body"), expectedNames);

    EXPECT_EQ(readFile(folder / "head.html"), runCli({"head"}).out);
    EXPECT_EQ(readFile(folder / "all.css"), runCli({"css", "--items-left", "30"}).out);
    const std::string script = readFile(folder / "menu_u.js");
    EXPECT_EQ(script, runCli({"script"}).out);
    // The shared script starts with nothing open, because the place of a page comes from the
    // menuinit call in that page's own body.
    EXPECT_NE(script.find("\nopeneditem=0;openedsubitem=0;openedsub2item=0\n"), std::string::npos);
    EXPECT_EQ(readFile(folder / "compat.js"), runCli({"compat", "--items-left", "30"}).out);

    const auto lines = telvo::test::splitLines(result.err);
    ASSERT_FALSE(lines.empty());
    // The summary is the last line, after any warnings about repeated pages. Its total is one body
    // per page plus the four shared files.
    EXPECT_EQ(lines.back(),
              "telvo-menu: wrote " + std::to_string(pages.size() + 4) + " files to '" + folder.string() +
                  "': head.html, all.css, menu_u.js, compat.js and " + std::to_string(pages.size()) +
                  " pages in body/");
}

TEST(Site, TheFolderMayBeGivenBeforeTheSection)
{
    const ScratchFolder scratch;
    ASSERT_EQ(runCli({"site", "--out", (scratch / "after").string(), "--items-left", "30"}).status, 0);
    // The same options as in the run above, only placed ahead of the section name; the files must
    // not differ.
    const auto before = runCli({"--out", (scratch / "before").string(), "--items-left", "30", "site"});
    ASSERT_EQ(before.status, 0) << before.err;
    for (const std::string file : {"head.html", "all.css", "menu_u.js", "body/about_u.html"})
        EXPECT_EQ(readFile(scratch / "before" / file), readFile(scratch / "after" / file)) << file;
    const auto preview = runCli({"--out", (scratch / "preview").string(), "preview"});
    EXPECT_EQ(preview.status, 0) << preview.err;
    // No --items-left was given to this run, so the style sheet has to equal the one made with the
    // default settings.
    EXPECT_EQ(readFile(scratch / "preview" / "all.css"), runCli({"css"}).out);
}

TEST(Site, EachPageGetsTheBodyOfItsPlaceInTheMenu)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    const std::vector<std::string> settings{"--top", "40", "--item-height", "20", "--sub3"};
    ASSERT_EQ(runCli(join({"site", "--out", folder.string()}, settings)).status, 0);

    struct Case {
        MenuPlace place;
        std::string onload;
        std::vector<std::string> active;
    };
    // One case for each depth. menuinit gets the main item and the sub item whose block is open:
    // 3.4 has no block and gives (3,0), while 3.3.2 gives (3,3), without the number of the link. A
    // link inside a block also marks the block's own ".c" layer, so 4.1.12 has four active layers.
    const Case cases[] = {
        {{7, 0, 0}, "onload=menuinit(7,0)>", {"<!--7 ACTIVE-->"}},
        {{3, 4, 0}, "onload=menuinit(3,0)>", {"<!--3 ACTIVE-->", "<!--3.4 ACTIVE-->"}},
        {{3, 3, 2},
         "onload=menuinit(3,3)>",
         {"<!--3 ACTIVE-->", "<!--3.3 ACTIVE-->", "<!--3.3.c ACTIVE-->",
          "<!--3.3.2 ACTIVE--><TR><TD  class=\"sub2\">"}},
        {{4, 1, 12},
         "onload=menuinit(4,1)>",
         {"<!--4 ACTIVE-->", "<!--4.1 ACTIVE-->", "<!--4.1.c ACTIVE-->", "<!--4.1.12 ACTIVE-->"}},
    };
    const auto pages = linkedPages();
    for (const Case &c : cases) {
        const std::string name = telvo::test::targetAt(c.place);
        // A body is written for the first place of its page. Were the page also linked further up,
        // the comparison below would use the wrong active path, so the test data is checked first.
        ASSERT_EQ(pages.at(name).front(), c.place) << name << " is linked from an earlier place";
        const std::string body = readFile(folder / "body" / name);
        // The file must be byte for byte what 'body' prints with the same settings and this place
        // as the active path.
        EXPECT_EQ(body, runCli(join(join({"body"}, settings), telvo::test::activePathArgs(c.place))).out) << name;
        const std::string firstLine = body.substr(0, body.find('\n'));
        EXPECT_TRUE(firstLine.ends_with(c.onload)) << name << ": " << firstLine;
        for (const auto &layer : c.active)
            EXPECT_NE(body.find(layer), std::string::npos) << name << " lacks " << layer;
        // Counting the marks shows that no layer beyond the expected ones is active, which the
        // searches above cannot tell.
        std::size_t activeLayers = 0;
        for (std::size_t at = body.find(" ACTIVE-->"); at != std::string::npos; at = body.find(" ACTIVE-->", at + 1))
            ++activeLayers;
        EXPECT_EQ(activeLayers, c.active.size()) << name;
    }
}

TEST(Site, APageLinkedAgainIsReportedWithBothPlaces)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    const auto result = runCli({"site", "--out", folder.string()});
    ASSERT_EQ(result.status, 0) << result.err;

    std::size_t expectedRepeats = 0;
    // The first link to a page is no repeat, so a page linked from three places adds two warnings.
    for (const auto &[name, places] : linkedPages())
        expectedRepeats += places.size() - 1;

    static const std::regex warning(
        R"(telvo-menu: page '([^']+)' is linked from (.+) and again from (.+); its BODY text is the one for (.+))");
    const auto lines = telvo::test::splitLines(result.err);
    // One line for each repeat and the summary at the end, which the loop below leaves out.
    ASSERT_EQ(lines.size(), expectedRepeats + 1) << result.err;
    for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[n], m, warning)) << lines[n];
        const std::string name = m[1];
        const auto first = parsePlace(m[2]);
        const auto again = parsePlace(m[3]);
        ASSERT_TRUE(first && again) << lines[n];
        EXPECT_EQ(telvo::test::targetAt(*first), name) << lines[n];
        EXPECT_EQ(telvo::test::targetAt(*again), name) << lines[n];
        EXPECT_TRUE(comesFirst(*first, *again)) << lines[n];
        // The warning names the first place twice, once as a link and once as the place the body
        // was made for. The file is then compared with that very body, so the message and the
        // output cannot drift apart.
        EXPECT_EQ(m[4], m[2]) << lines[n];
        const std::string body = readFile(folder / "body" / name);
        EXPECT_EQ(body, runCli(join({"body"}, telvo::test::activePathArgs(*first))).out) << name;
    }
}

TEST(Site, TheActivePathOptionsAreRefused)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    // The value 0 stands for no active item, yet the option is refused all the same: giving it at
    // all is the error.
    for (const std::string option : {"--active-item", "--active-sub-item", "--active-sub2-item"}) {
        const auto result = runCli({"site", "--out", folder.string(), option, "0"});
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "telvo-menu: " + option +
                      " is not accepted by 'site': every page gets the active path of its place in the menu\n");
    }
    const auto output = runCli({"site", "--out", folder.string(), "-o", (scratch / "x").string()});
    EXPECT_EQ(output.status, 2);
    EXPECT_EQ(telvo::test::splitLines(output.err).size(), 1U) << output.err;
    const auto missing = runCli({"site"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "telvo-menu: 'site' needs --out DIR, the folder to write into\n");
    // Checked after all the refused runs, since none of them may create the folder before its
    // arguments have been accepted.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Site, OtherFilesInTheFolderAreLeftAlone)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    std::filesystem::create_directories(folder / "body");
    telvo::test::putFile(folder / "index_u.html", "the site's own page\n");
    telvo::test::putFile(folder / "body" / "old_u.html", "an old body\n");
    // head.html is a name the run writes itself, so its old text is replaced; the other two files
    // are not part of the output and must survive, also the one inside body.
    telvo::test::putFile(folder / "head.html", "an old head\n");
    ASSERT_EQ(runCli({"site", "--out", folder.string()}).status, 0);
    EXPECT_EQ(readFile(folder / "index_u.html"), "the site's own page\n");
    EXPECT_EQ(readFile(folder / "body" / "old_u.html"), "an old body\n");
    EXPECT_EQ(readFile(folder / "head.html"), runCli({"head"}).out);
}

TEST(Site, AFolderThatCannotBeWrittenGetsNothingHalfWritten)
{
    const ScratchFolder scratch;
    // A plain file stands where a parent folder would have to be, so creating the folder fails
    // with "Not a directory". A failed write ends with status 1, refused arguments with 2.
    telvo::test::putFile(scratch / "plain", "a file, not a folder\n");
    const auto below = scratch / "plain" / "site";
    const auto refused = runCli({"site", "--out", below.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "telvo-menu: cannot create the folder '" + below.string() + "': Not a directory\n");

    // Runs out of room after the first files: none of the new files may show, the earlier ones stay.
    const auto folder = scratch / "site";
    std::filesystem::create_directory(folder);
    telvo::test::putFile(folder / "head.html", "an old head\n");
    // The limit on file size makes a write fail in the middle of the run, with real output already
    // produced.
    const auto full = telvo::test::runCli({"site", "--out", folder.string()}, {.fileSizeLimit = 8192});
    EXPECT_EQ(full.status, 1);
    const auto lines = telvo::test::splitLines(full.err);
    ASSERT_FALSE(lines.empty());
    // Which file hits the limit depends on the sizes of the texts, so the pattern allows compat.js
    // or any page in body. The files ahead of them, head.html among them, have to get through.
    EXPECT_TRUE(std::regex_match(
        lines.back(),
        std::regex("telvo-menu: cannot write '" + folder.string() +
                   "/(compat\\.js|body/[a-z_]+\\.(html|php))': File too large")))
        << lines.back();
    // The body folder that the run made is gone again, so the folder is as it was.
    EXPECT_EQ(telvo::test::entriesOf(folder), (std::set<std::string>{"head.html"}));
    // The old text is still there although the failure came after head.html's turn, so new text
    // may not take the place of old before the whole run has succeeded.
    EXPECT_EQ(readFile(folder / "head.html"), "an old head\n");
}

TEST(Site, AnUnsafePageNameIsRefusedBeforeAnythingIsWritten)
{
    telvo::SitePlan plan = telvo::planSitePages(telvo::menuLinks(telvo::MenuContent));
    // The bad name goes in between good ones, so a check of only the first or last page would miss
    // it.
    plan.pages.insert(plan.pages.begin() + 2, telvo::SitePage{"../outside_u.html", {3, 4, 0}, telvo::pageFile("../outside_u.html")});
    try {
        (void)telvo::siteFiles(plan, telvo::TMenuSettings{}, telvo::MenuContent, telvo::TextEncoding::Utf8);
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "an unsafe name was accepted";
    } catch (const telvo::OutputError &e) {
        // The message gives the place in words, {3, 4, 0} as "sub item 3.4", so that the link can
        // be found in the menu.
        EXPECT_EQ(std::string(e.what()),
                  "refusing the page name '../outside_u.html' of sub item 3.4: a page name may "
                  "hold only letters, digits, '.', '_' and '-', and may not start with '.'; folders are parted by "
                  "'/', and a name ending in '/' is the folder's index.html");
    }
}

TEST(Site, Windows1251PagesDecodeBackToTheirText)
{
    const ScratchFolder scratch;
    ASSERT_EQ(runCli({"site", "--out", (scratch / "utf8").string()}).status, 0);
    ASSERT_EQ(runCli({"site", "--out", (scratch / "cp1251").string(), "--encoding", "windows-1251"}).status, 0);
    const std::string mapPage = "body/" + telvo::test::targetAt({7, 0, 0});
    const std::string firstPage = "body/" + telvo::test::targetAt({1, 1, 0});
    for (const std::string &file :
         {std::string("head.html"), std::string("all.css"), std::string("menu_u.js"), mapPage, firstPage}) {
        const std::string cp1251 = readFile(scratch / "cp1251" / file);
        // readFile returns "" for a file it cannot read, and two missing files would compare as
        // equal.
        ASSERT_FALSE(cp1251.empty()) << file;
        EXPECT_EQ(telvo::test::decodeWindows1251(cp1251), readFile(scratch / "utf8" / file)) << file;
    }
    // Shows that this page has text outside ASCII; with ASCII alone both encodings give the same
    // bytes and the comparison above would prove nothing.
    EXPECT_NE(readFile(scratch / "cp1251" / firstPage), readFile(scratch / "utf8" / firstPage));
}

} // namespace
