// SPDX-License-Identifier: MIT
#include "site/PageRegions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;
using telvo::PageProblem;
using telvo::PageRegions;
using telvo::RegionKind;
using telvo::RegionMarkers;

// A page of an author's own, the regions holding last run's texts.
constexpr std::string_view ownPage = "<!DOCTYPE html>\n"
                                     "<html lang=\"uk\">\n"
                                     "<head>\n"
                                     "<meta charset=\"utf-8\">  \n"
                                     "<title>Концерти</title>\n"
                                     "<!-- telvo-menu-head -->\n"
                                     "<link rel=\"stylesheet\" href=\"old.css\">\n"
                                     "<!-- /telvo-menu-head -->\n"
                                     "</head>\n"
                                     "<body class=\"school\">\n"
                                     "<!-- telvo-menu --><nav>old</nav><!-- /telvo-menu -->\n"
                                     "<main><p>Власний текст.</p></main>\n"
                                     "</body>\n"
                                     "</html>\n";

// Runs the search and the refill in one go with fixed texts: "HEAD\n" for a head region,
// "MENU\nLINE\n" for a menu region. The expected pages in the tests that call it are spelled out
// with these texts, so a change here has to be made there too.
std::string refilled(std::string_view page)
{
    // The same page must go to both calls, because the regions found are offsets into it.
    const PageRegions found = telvo::findRegions(page);
    // The message reads through problem, which works because gtest evaluates it only when the
    // expectation fails, that is when a problem is there. ASSERT_FALSE can't stand here, since it
    // returns without a value and this function returns a string.
    EXPECT_FALSE(found.problem) << found.problem->line << ":" << found.problem->column << ": " << found.problem->what;
    return telvo::refillRegions(page, found, "HEAD\n", "MENU\nLINE\n");
}

TEST(PageRegions, FindsBothRegionsWithTheirMarkers)
{
    // The search takes the default marker mode here, in which an opening marker needs its closing
    // one.
    const PageRegions found = telvo::findRegions(ownPage);
    ASSERT_FALSE(found.problem);
    ASSERT_EQ(found.regions.size(), 2U);
    const telvo::PageRegion *head = found.find(RegionKind::Head);
    const telvo::PageRegion *menu = found.find(RegionKind::Menu);
    // Stops the test before either pointer is read if a region of that kind was not found.
    ASSERT_TRUE(head && menu);
    // The four offsets cut a region into three adjoining pieces: begin to innerBegin is the
    // opening marker, innerBegin to innerEnd the replaceable text, innerEnd to end the closing
    // marker.
    EXPECT_EQ(ownPage.substr(head->begin, head->innerBegin - head->begin), telvo::HeadMarker);
    // The line break right after the opening marker belongs to the inner text, so a refill
    // replaces it along with the old lines.
    EXPECT_EQ(ownPage.substr(head->innerBegin, head->innerEnd - head->innerBegin),
              "\n<link rel=\"stylesheet\" href=\"old.css\">\n");
    EXPECT_EQ(ownPage.substr(head->innerEnd, head->end - head->innerEnd), telvo::HeadEndMarker);
    // This pair stands on one line, so its inner text has no line break at either end.
    EXPECT_EQ(ownPage.substr(menu->innerBegin, menu->innerEnd - menu->innerBegin), "<nav>old</nav>");
    EXPECT_TRUE(menu->closed);
}

TEST(PageRegions, ReplacesOnlyWhatLiesBetweenTheMarkers)
{
    // The two spaces after the meta tag have to survive. The menu pair, which stood on one line in
    // the source page, gets a line break after its opening marker, and the text's own final break
    // puts the closing marker on a new line.
    const std::string expected = "<!DOCTYPE html>\n"
                                 "<html lang=\"uk\">\n"
                                 "<head>\n"
                                 "<meta charset=\"utf-8\">  \n"
                                 "<title>Концерти</title>\n"
                                 "<!-- telvo-menu-head -->\n"
                                 "HEAD\n"
                                 "<!-- /telvo-menu-head -->\n"
                                 "</head>\n"
                                 "<body class=\"school\">\n"
                                 "<!-- telvo-menu -->\n"
                                 "MENU\n"
                                 "LINE\n"
                                 "<!-- /telvo-menu -->\n"
                                 "<main><p>Власний текст.</p></main>\n"
                                 "</body>\n"
                                 "</html>\n";
    EXPECT_EQ(refilled(ownPage), expected);
    // Once refilled, the same texts change nothing.
    EXPECT_EQ(refilled(expected), expected);
}

TEST(PageRegions, KeepsEveryByteOutsideInAnyLineEndingAndEncoding)
{
    // The name reaches the output through SCOPED_TRACE, since some of these pages are unreadable
    // or far too long to tell a case by.
    struct Case {
        std::string name;
        std::string page;
        std::string expected;
    };
    // 8 MiB of text, placed both before and after the region, so that page is more than 16 MiB
    // long and the region lies in its middle.
    const std::string bigText(8 * 1024 * 1024, 'x');
    // The texts filled in use "\n", and their breaks follow the page: with CRLF lines
    // "MENU\nLINE\n" becomes "MENU\r\nLINE\r\n", while a lone carriage return leaves them as they
    // are. The page with NUL bytes needs the s suffix, because a string built from a plain literal
    // would end at the first NUL. The last page holds an escaped marker in a link's text, which
    // stays text.
    const std::vector<Case> cases{
        {"CRLF lines, the region's lines become CRLF too",
         "<p>a</p> \r\n<!-- telvo-menu -->\r\nold\r\n<!-- /telvo-menu -->\r\n<p>b</p>\r\n",
         "<p>a</p> \r\n<!-- telvo-menu -->\r\nMENU\r\nLINE\r\n<!-- /telvo-menu -->\r\n<p>b</p>\r\n"},
        {"a byte order mark",
         "\xEF\xBB\xBF<!-- telvo-menu --><!-- /telvo-menu -->\n",
         "\xEF\xBB\xBF<!-- telvo-menu -->\nMENU\nLINE\n<!-- /telvo-menu -->\n"},
        {"windows-1251 bytes and no line break at the end",
         "<p>\xCA\xEE\xED\xF6\xE5\xF0\xF2\xE8</p><!-- telvo-menu -->\xEE<!-- /telvo-menu --><p>\xFF</p>",
         "<p>\xCA\xEE\xED\xF6\xE5\xF0\xF2\xE8</p><!-- telvo-menu -->\nMENU\nLINE\n<!-- /telvo-menu --><p>\xFF</p>"},
        {"NUL bytes and a lone carriage return",
         "a\0b\r<!-- telvo-menu --><!-- /telvo-menu -->\0"s,
         "a\0b\r<!-- telvo-menu -->\nMENU\nLINE\n<!-- /telvo-menu -->\0"s},
        {"a very large page",
         "<p>" + bigText + "</p>\n<!-- telvo-menu -->\n<!-- /telvo-menu -->\n<p>" + bigText + "</p>\n",
         "<p>" + bigText + "</p>\n<!-- telvo-menu -->\nMENU\nLINE\n<!-- /telvo-menu -->\n<p>" + bigText + "</p>\n"},
        {"markers of other tags' texts and attributes that hold no marker",
         "<script>if (a<b) x='<!-- no -->';</script><a title='x>y' href=a>&lt;!-- telvo-menu --&gt;</a>"
         "<!-- telvo-menu --><!-- /telvo-menu -->",
         "<script>if (a<b) x='<!-- no -->';</script><a title='x>y' href=a>&lt;!-- telvo-menu --&gt;</a>"
         "<!-- telvo-menu -->\nMENU\nLINE\n<!-- /telvo-menu -->"},
    };
    // A failed EXPECT lets the loop go on, so one run shows the outcome of each case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refilled(c.page), c.expected);
    }
}

TEST(PageRegions, APageWithoutMarkersHasNoRegions)
{
    // Neither a region nor a problem is expected from an empty page, from title and root markers,
    // whose names merely begin like the menu's, or from the bare words telvo-menu outside a
    // comment.
    for (const std::string_view page : {std::string_view(""), std::string_view("<p>text</p>"),
                                        std::string_view("<!-- telvo-menu-title --><!-- telvo-menu-root -->"),
                                        std::string_view("<!-- a comment --><p>telvo-menu</p>")}) {
        const PageRegions found = telvo::findRegions(page);
        EXPECT_FALSE(found.problem) << page;
        EXPECT_TRUE(found.regions.empty()) << page;
    }
}

TEST(PageRegions, MarkersThatAreNoCommentsOfTheMarkupAreRefusedAtTheirPlace)
{
    // Line and column count from 1. An empty what stands for a page that must be accepted, and its
    // line and column are then not looked at.
    struct Case {
        std::string page;
        std::size_t line;
        std::size_t column;
        std::string what; // a piece of the message
    };
    // The position is that of the marker refused. In the second case the opening marker takes 19
    // characters, so the wrong closing one is reported at column 20. An opener that is never
    // closed is reported at itself, 2:3 in the third case, and a second pair at its own opener,
    // with the first one's place in the message. Tag names come out in lower case, as <STYLE>
    // shows, and a byte order mark does not count as a column.
    const std::vector<Case> cases{
        {"<p>\n<!-- /telvo-menu -->", 2, 1, "without <!-- telvo-menu --> before it"},
        {"<!-- telvo-menu --><!-- /telvo-menu-head -->", 1, 20, "inside the menu region opened at 1:1"},
        {"\n  <!-- telvo-menu -->\n<p>", 2, 3, "without <!-- /telvo-menu --> after it"},
        {"<!-- telvo-menu --><!-- /telvo-menu -->\n<!-- telvo-menu --><!-- /telvo-menu -->", 2, 1,
         "a second <!-- telvo-menu -->; the page holds its menu region at 1:1"},
        {"<!-- telvo-menu-head --><!-- telvo-menu --><!-- /telvo-menu --><!-- /telvo-menu-head -->", 1, 25,
         "inside the head region opened at 1:1"},
        {"<!-- old:\n<!-- telvo-menu -->\n-->", 2, 1, "inside the comment that starts at 1:1"},
        {"<!--[if IE]><!-- telvo-menu --><![endif]-->", 1, 13, "inside the comment"},
        {"<script>\nvar m = \"<!-- telvo-menu -->\";\n</script>", 2, 10, "inside the text of a <script> element"},
        {"<STYLE>/* <!-- /telvo-menu --> */</STYLE>", 1, 11, "inside the text of a <style> element"},
        {"<title><!-- telvo-menu --></title>", 1, 8, "inside the text of a <title> element"},
        {"<div data-menu=\"<!-- telvo-menu-head -->\">", 1, 17, "inside an attribute's value"},
        {"<div data-menu='x <!-- telvo-menu -->'>", 1, 19, "inside an attribute's value"},
        // an end tag that lacks its '>' goes on to the marker's
        {"<title>Школа</title\n<!-- telvo-menu -->\n<p>", 2, 1, "inside the tag </title>"},
        {"<div <!-- telvo-menu-head --> class=\"menu\">", 1, 6, "inside the tag <div>"},
        {"<div data-menu=<!--\xA0telvo-menu-->>", 0, 0, ""},
        {"<!DOCTYPE html <!-- telvo-menu -->>", 1, 16, "inside a declaration"},
        {"<!--telvo-menu-->", 1, 1, "written otherwise than <!-- telvo-menu -->"},
        {"<!--  /telvo-menu-head  -->", 1, 1, "written otherwise than <!-- /telvo-menu-head -->"},
        {"\xEF\xBB\xBF<!-- /telvo-menu -->", 1, 1, "without"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const PageRegions found = telvo::findRegions(c.page);
        // Has to come before the assertion below, which demands a problem.
        if (c.what.empty()) {
            EXPECT_FALSE(found.problem);
            continue;
        }
        // Guards the reads through problem below. A failure here ends the whole test, so the cases
        // after it are not run.
        ASSERT_TRUE(found.problem);
        EXPECT_EQ(found.problem->line, c.line);
        EXPECT_EQ(found.problem->column, c.column);
        // Looks for a piece of the message, so the wording around it may change without breaking
        // the case.
        EXPECT_NE(found.problem->what.find(c.what), std::string::npos) << found.problem->what;
    }
}

// A template's title and root markers are filled in as text: as comments of their own, in quoted values and in the
// text of a script or title they end nothing; inside a comment, a declaration or a tag outside quotes their "-->"
// ends what began before them, which filled in would run on. A page refreshed in place fills them in nowhere.
TEST(PageRegions, ATemplatesTitleAndRootMarkersEndNothingButThemselves)
{
    struct Case {
        std::string page;
        std::size_t column; // of the marker refused; 0 when there is none
    };
    // The column is one past the text before the marker: "<!-- old " has 9 characters, giving 10,
    // and "<a href=" has 8, giving 9. The first three cases put markers into a title, a heading,
    // quoted values and a script, where they are accepted.
    const std::vector<Case> cases{
        {"<title><!-- telvo-menu-title --></title><h1><!-- telvo-menu-title --></h1>", 0},
        {"<a href=\"<!-- telvo-menu-root -->x.html\" title='<!-- telvo-menu-title -->'>", 0},
        {"<script>var t = `<!-- telvo-menu-title -->`;</script>", 0},
        {"<!-- old <!-- telvo-menu-root --> -->", 10},
        {"<a href=<!-- telvo-menu-root -->x.html>", 9},
        {"<div <!-- telvo-menu-title --> class=\"x\">", 6},
        {"<!DOCTYPE <!-- telvo-menu-title -->>", 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const std::string page = c.page + "\n<!-- telvo-menu -->\n";
        const PageRegions found = telvo::findRegions(page, telvo::RegionMarkers::OpeningMayStandAlone);
        // With the closing marker added, the same page is searched in the default mode and must
        // pass, even in the cases that template mode refuses.
        EXPECT_FALSE(telvo::findRegions(page + "<!-- /telvo-menu -->").problem);
        if (c.column == 0) {
            EXPECT_FALSE(found.problem);
            continue;
        }
        ASSERT_TRUE(found.problem);
        EXPECT_EQ(found.problem->line, 1U);
        EXPECT_EQ(found.problem->column, c.column);
        EXPECT_NE(found.problem->what.find("a title or root marker inside"), std::string::npos) << found.problem->what;
    }
}

TEST(PageRegions, AScriptEndsOnlyAtItsOwnEndTag)
{
    // "</scripts" and "</p>" inside a script end nothing; the marker after the real end tag counts.
    const std::string page = "<script>a='</scripts>'; b='</p><!-- telvo-menu -->';</SCRIPT >"
                             "<!-- telvo-menu --><!-- /telvo-menu -->";
    // The marker is refused at column 32 because the script is still open there: "<script>" takes
    // 8 characters, "a='</scripts>'; " 16 and "b='</p>" 7, 31 in all.
    const PageRegions found = telvo::findRegions(page);
    ASSERT_TRUE(found.problem);
    EXPECT_EQ(found.problem->column, 32U);
    // The same script without the marker inside it. "</SCRIPT >" must end it despite the capitals
    // and the space, or the pair behind it would count as script text and be refused.
    const std::string clean = "<script>a='</scripts>'; b='</p>';</SCRIPT ><!-- telvo-menu --><!-- /telvo-menu -->";
    EXPECT_FALSE(telvo::findRegions(clean).problem);
    EXPECT_EQ(telvo::findRegions(clean).regions.size(), 1U);
}

TEST(PageRegions, ATemplateMayHoldTheOpeningMarkersAlone)
{
    const std::string page = "<head>\n<!-- telvo-menu-head -->\n</head>\n<body>\n<!-- telvo-menu -->\n</body>\n";
    // The same page is refused in the default mode, so it is the second argument below that lets
    // the lone markers through.
    EXPECT_TRUE(telvo::findRegions(page).problem);
    const PageRegions found = telvo::findRegions(page, RegionMarkers::OpeningMayStandAlone);
    ASSERT_FALSE(found.problem);
    ASSERT_EQ(found.regions.size(), 2U);
    // With closed false there is no closing marker in the page to keep, and the refill has to
    // write one.
    EXPECT_FALSE(found.regions[0].closed);
    // The output holds whole pairs, each closing marker on its own line after the text filled in.
    EXPECT_EQ(telvo::refillRegions(page, found, "HEAD\n", "MENU\n"),
              "<head>\n<!-- telvo-menu-head -->\nHEAD\n<!-- /telvo-menu-head -->\n</head>\n"
              "<body>\n<!-- telvo-menu -->\nMENU\n<!-- /telvo-menu -->\n</body>\n");
    // A template that holds whole pairs is a page like any other.
    const std::string paired = "<!-- telvo-menu -->x<!-- /telvo-menu -->";
    // Template mode allows a missing closing marker but still pairs one that is there, so x lies
    // inside the region and is not taken for page text.
    const PageRegions pairs = telvo::findRegions(paired, RegionMarkers::OpeningMayStandAlone);
    ASSERT_EQ(pairs.regions.size(), 1U);
    EXPECT_TRUE(pairs.regions[0].closed);
    // A closing marker alone is still refused.
    EXPECT_TRUE(telvo::findRegions("<!-- /telvo-menu -->", RegionMarkers::OpeningMayStandAlone).problem);
}

TEST(PageRegions, ThePiecesOutsideTheRegionsMayBeRewritten)
{
    const std::string page = "<title>T</title><!-- telvo-menu -->T<!-- /telvo-menu -->T";
    const PageRegions found = telvo::findRegions(page);
    // The function gets the output so far and a piece of the page outside the regions, and must
    // append to the output itself, changed or not. What it leaves out is missing from the page.
    // The head text is empty, as this page has no head region.
    const std::string out = telvo::refillRegions(page, found, "", "T\n", [](std::string &to, std::string_view piece) {
        // Turns each T into "[t]". The two T's of the page itself change, the T in the old menu is
        // dropped with the region, and the T of the new menu text stays as it is, which shows that
        // filled-in text doesn't pass through here.
        for (const char c : piece)
            to += c == 'T' ? std::string("[t]") : std::string(1, c);
    });
    EXPECT_EQ(out, "<title>[t]</title><!-- telvo-menu -->\nT\n<!-- /telvo-menu -->[t]");
}

} // namespace
