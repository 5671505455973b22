// SPDX-License-Identifier: MIT
// The menu refreshed in the author's own pages: only its regions change, every other byte stays.
#include "OutputSupport.h"

#include "TestSupport.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using telvo::test::putFile;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// A music school: a home page, concerts in a folder with a spring concert, and a page about the school.
const std::string schoolProject = R"([[item]]
label = "Головна"
width = 80
url = "index.html"

[[item]]
label = "Концерти"
width = 80

[[item.sub-item]]
label = "Усі концерти"
width = 90
url = "kontserty/"

[[item.sub-item]]
label = "Весна"
width = 90
url = "kontserty/vesna.html"

[[item]]
label = "Про школу"
width = 90
url = "pro-nas.html"
)";

// These are single markers, not pairs. For a page the run has to make, the title marker gives way
// to the entry's label, the root marker to the way back up to the site's folder, and the other two
// each become an opening and a closing marker with the menu's text between them. For
// kontserty/vesna.html that gives "Весна" and "../site.css".
const std::string pageTemplate =
    "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<title><!-- telvo-menu-title --></title>\n"
    "<!-- telvo-menu-head -->\n<link rel=\"stylesheet\" href=\"<!-- telvo-menu-root -->site.css\">\n"
    "</head>\n<body>\n<!-- telvo-menu -->\n<main>Новий текст</main>\n</body>\n</html>\n";

// A page of the author's own with both regions, holding whatever a tool once put there; line breaks as given.
std::string ownPage(const std::string &title, const std::string &text, const std::string &br = "\n")
{
    // The two spaces after the head tag, the tab after the main element and the missing final line
    // break all lie outside the regions, so a run that trimmed or tidied them would fail the
    // comparisons made with outsideRegions.
    return "<!DOCTYPE html>" + br + "<html lang=\"uk\">" + br + "<head>  " + br + "<meta charset=\"utf-8\">" + br +
           "<title>" + title + "</title>" + br + "<!-- telvo-menu-head -->" + br + "<!-- /telvo-menu-head -->" + br +
           "<style>p { color: #333 }</style>" + br + "</head>" + br + "<body class=\"own\">" + br +
           "<!-- telvo-menu -->старе меню<!-- /telvo-menu -->" + br + "<main><p>" + text + "</p></main>\t" + br +
           "</body>" + br + "</html>";
}

// The page with what lies between each region's markers left out: the author's bytes.
std::string outsideRegions(std::string page)
{
    // The name pair is spelled out once so that the braced list has a type to deduce. The two
    // opening markers can't be mistaken for each other, because the search text includes the "
    // -->" that follows the name.
    for (const auto &[open, close] : {std::pair<std::string, std::string>{"<!-- telvo-menu -->", "<!-- /telvo-menu -->"},
                                      {"<!-- telvo-menu-head -->", "<!-- /telvo-menu-head -->"}}) {
        // Both positions are looked up afresh for each region, since erasing the first region's
        // text moves whatever follows it.
        const std::size_t begin = page.find(open);
        const std::size_t end = page.find(close);
        // The markers themselves stay. With the opening marker at 0 (19 bytes) and "старе меню"
        // (19 bytes in UTF-8) after it, the closing one is at 38, so 38 - 0 - 19 = 19 bytes go,
        // starting at 19. A page without a complete pair comes back untouched, and a comparison
        // then covers all its bytes.
        if (begin != std::string::npos && end != std::string::npos && end > begin)
            page.erase(begin + open.size(), end - begin - open.size());
    }
    return page;
}

// What the menu's region of a page holds.
std::string menuRegion(const std::string &page)
{
    const std::size_t begin = page.find("<!-- telvo-menu -->");
    const std::size_t end = page.find("<!-- /telvo-menu -->");
    // The result starts with the opening marker and ends just before the closing one. It is empty
    // when either marker is missing, so a search for a label in it then fails.
    return begin == std::string::npos || end == std::string::npos ? std::string() : page.substr(begin, end - begin);
}

// Every file below a folder with its bytes, its modification time and its inode.
using Stamps = std::map<std::string, std::tuple<std::string, std::int64_t, std::int64_t, ino_t>>;
// Equal stamps mean more than equal bytes: a file rewritten with the same content gets a new time,
// and one replaced by rename gets another inode. Files added or removed show as well, because the
// paths are the keys.
Stamps stamps(const fs::path &folder)
{
    // The iterator gives entries in no fixed order; the map sorts them by path, so two calls can
    // be compared directly.
    Stamps all;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        struct stat st {};
        // Folders are skipped, so a folder that is made or removed shows only through the files in
        // it.
        if (!entry.is_regular_file() || ::stat(entry.path().c_str(), &st) != 0)
            continue;
        // The nanoseconds are kept beside the seconds so that a rewrite within the same second is
        // still seen.
        all[fs::relative(entry.path(), folder).string()] = {readFile(entry.path()), st.st_mtim.tv_sec,
                                                             st.st_mtim.tv_nsec, st.st_ino};
    }
    return all;
}

// A small site on disk together with the texts it started from. A test runs the program on it,
// then compares the files with pages, which keeps the bytes from before the first run.
struct School {
    // This has to stay the first member: the paths below are initialised from it, in the order of
    // declaration.
    ScratchFolder scratch;
    fs::path site = scratch / "site";
    fs::path project = scratch / "school.toml";
    fs::path templateFile = scratch / "template.html";
    // The menu also links to kontserty/vesna.html, which is left out here on purpose of the
    // counts: the first run has to make it from the template. The concerts page is the one with
    // CRLF line breaks.
    std::map<std::string, std::string> pages{
        {"index.html", ownPage("Школа", "Ласкаво просимо.")},
        {"kontserty/index.html", ownPage("Концерти", "Усі концерти сезону.", "\r\n")},
        {"pro-nas.html", ownPage("Про школу", "Наша історія.  ")},
        // Outside the menu: below the concerts' folder, below no folder of the menu, and without markers.
        {"kontserty/2027/traven.html", ownPage("Травень", "Концерт у травні.")},
        {"arkhiv/stare.html", ownPage("Архів", "Старі новини.")},
        {"notatky.html", "<p>Нотатки без меню: <!-- telvo-menu-ish --></p>\n"},
    };

    School()
    {
        // The folders come first so that every page below has a place to go; the intermediate
        // kontserty folder and the site folder itself are made along with them.
        fs::create_directories(site / "kontserty" / "2027");
        fs::create_directories(site / "arkhiv");
        putFile(project, schoolProject);
        putFile(templateFile, pageTemplate);
        for (const auto &[file, text] : pages)
            putFile(site / file, text);
    }

    telvo::test::CliResult run(const std::vector<std::string> &more = {},
                               const telvo::test::RunOptions &options = {}) const
    {
        // The same command line is used on every call, so a second call on the same School is a
        // rerun over the first one's output. The status is left for the caller to check.
        std::vector<std::string> args{"site", "--markup", "nav", "--project", project.string(), "--template",
                                      templateFile.string(), "--out", site.string()};
        args.insert(args.end(), more.begin(), more.end());
        return runCli(args, options);
    }
};

TEST(InPlace, OnlyTheRegionsChangeAndTheMissingPageIsMade)
{
    const School school;
    const auto first = school.run();
    ASSERT_EQ(first.status, 0) << first.err;
    // The five changed pages are those in school.pages that have markers, and the one made is
    // vesna.html. notatky.html has none and is on no menu entry, so it is in none of the three
    // counts.
    EXPECT_NE(first.err.find("telvo-menu: 5 pages changed, 1 page made, 0 pages left as they were\n"),
              std::string::npos)
        << first.err;
    for (const auto &[file, text] : school.pages) {
        SCOPED_TRACE(file);
        const std::string now = readFile(school.site / file);
        // Both sides go through outsideRegions, since the starting text may hold something in its
        // regions too, such as "старе меню".
        EXPECT_EQ(outsideRegions(now), outsideRegions(text));
    }
    EXPECT_EQ(readFile(school.site / "notatky.html"), school.pages.at("notatky.html"));

    // A page of the menu: its own link marked, its files reached from its folder, the page's own line breaks.
    const std::string concerts = readFile(school.site / "kontserty" / "index.html");
    // The page lies one folder down, hence "../", and the inserted lines end in CRLF because the
    // page's own lines do.
    EXPECT_NE(concerts.find("<!-- telvo-menu-head -->\r\n<link rel=\"stylesheet\" href=\"../nav.css\">\r\n"
                            "<script src=\"../nav.js\" defer></script>\r\n<!-- /telvo-menu-head -->\r\n"),
              std::string::npos)
        << concerts;
    EXPECT_NE(concerts.find("<a href=\"../kontserty/\" aria-current=\"page\">Усі концерти</a>"), std::string::npos);
    EXPECT_EQ(concerts.find("\n\n"), std::string::npos);

    // The page outside the menu marks the entry of the folder it lies in, and opens its branch.
    const std::string may = readFile(school.site / "kontserty" / "2027" / "traven.html");
    // The page is two folders down, hence "../../". The value of aria-current tells the cases
    // apart: "page" on the concerts page itself, "true" here, where the entry is only that of a
    // folder above.
    EXPECT_NE(may.find("<li><details open><summary>Концерти</summary>"), std::string::npos) << may;
    EXPECT_NE(may.find("<a href=\"../../kontserty/\" aria-current=\"true\">Усі концерти</a>"), std::string::npos)
        << may;
    EXPECT_NE(may.find("href=\"../../nav.css\""), std::string::npos);
    // One below no folder of the menu gets the menu with nothing marked.
    const std::string old = readFile(school.site / "arkhiv" / "stare.html");
    EXPECT_NE(old.find("<a href=\"../index.html\">Головна</a>"), std::string::npos) << old;
    EXPECT_EQ(old.find("aria-current"), std::string::npos);
    EXPECT_EQ(old.find("<details open>"), std::string::npos);

    // The page that did not exist comes from the template, with both regions for the next run.
    const std::string spring = readFile(school.site / "kontserty" / "vesna.html");
    // Matching from the first byte up to the template's own stylesheet link pins down the order
    // and the line breaks, not just the presence of each part.
    EXPECT_TRUE(spring.starts_with("<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<title>Весна</title>\n"
                                   "<!-- telvo-menu-head -->\n<link rel=\"stylesheet\" href=\"../nav.css\">\n"
                                   "<script src=\"../nav.js\" defer></script>\n<!-- /telvo-menu-head -->\n"
                                   "<link rel=\"stylesheet\" href=\"../site.css\">\n"))
        << spring;
    EXPECT_NE(spring.find("<!-- telvo-menu -->\n<nav class=\"telvo-nav\""), std::string::npos);
    EXPECT_NE(spring.find("</nav>\n<!-- /telvo-menu -->\n<main>Новий текст</main>"), std::string::npos);
}

TEST(InPlace, ARerunChangesNoFileAndAnEditSurvivesALabelChange)
{
    const School school;
    ASSERT_EQ(school.run().status, 0);
    // Taken after the first run, because that one does change files; only from then on must a run
    // find nothing to write.
    const Stamps before = stamps(school.site);
    const auto again = school.run();
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(stamps(school.site), before);
    // Six is the five pages changed before plus the one made from the template, which has both
    // regions now and is treated like the others.
    EXPECT_NE(again.err.find("0 pages changed, 0 pages made, 6 pages left as they were"), std::string::npos)
        << again.err;

    // The author edits a page, the menu changes a label: the edit stays, the label is new everywhere.
    std::string home = readFile(school.site / "index.html");
    // The sizes are counted in bytes, as find and replace do, not in letters. If the text were not
    // found, replace would throw and the test would fail instead of going on with an unedited
    // page.
    home.replace(home.find("Ласкаво просимо."), std::string("Ласкаво просимо.").size(), "Запрошуємо на іспити!");
    putFile(school.site / "index.html", home);
    std::string project = schoolProject;
    project.replace(project.find("Про школу"), std::string("Про школу").size(), "Про нас");
    putFile(school.project, project);
    const auto relabelled = school.run();
    ASSERT_EQ(relabelled.status, 0) << relabelled.err;
    const std::string now = readFile(school.site / "index.html");
    EXPECT_NE(now.find("<main><p>Запрошуємо на іспити!</p></main>"), std::string::npos) << now;
    // The comparison is with the edited page, not with school.pages, which still holds the text
    // from before the edit.
    EXPECT_EQ(outsideRegions(now), outsideRegions(home));
    EXPECT_NE(now.find(">Про нас</a>"), std::string::npos);
    EXPECT_NE(readFile(school.site / "kontserty" / "2027" / "traven.html").find(">Про нас</a>"), std::string::npos);
    // Only the bytes are compared here, element 0 of the tuple.
    EXPECT_EQ(std::get<0>(stamps(school.site)["notatky.html"]), std::get<0>(before.at("notatky.html")));
}

TEST(InPlace, AMenuPageWithoutMarkersRefusesTheRunAndNothingChanges)
{
    const School school;
    ASSERT_EQ(school.run().status, 0);
    putFile(school.site / "pro-nas.html", "<p>Стара сторінка без міток</p>\n");
    putFile(school.site / "index.html", "<!DOCTYPE html><p>Теж без міток</p>");
    std::string project = schoolProject;
    // The new label gives the remaining pages something to update, so unchanged stamps below show
    // that the refusal came before any of them was written, not that there was nothing to do.
    project.replace(project.find("Головна"), std::string("Головна").size(), "Дім");
    putFile(school.project, project);
    const Stamps before = stamps(school.site);
    const auto refused = school.run();
    EXPECT_EQ(refused.status, 1);
    // Both pages are named in one message, so the author learns of all of them from a single run.
    EXPECT_NE(refused.err.find("pages of the menu without the menu's markers: '" + (school.site / "index.html").string() +
                               "', '" + (school.site / "pro-nas.html").string() + "'"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(stamps(school.site), before);
}

TEST(InPlace, AMarkerOutOfPlaceIsRefusedAtItsLineAndColumn)
{
    const School school;
    putFile(school.site / "arkhiv" / "stare.html",
            "<p>a</p>\n<script>\n  var m = '<!-- telvo-menu -->';\n</script>\n<!-- telvo-menu --><!-- /telvo-menu -->\n");
    putFile(school.site / "pro-nas.html", "<p>\n<!-- /telvo-menu -->\n");
    const Stamps before = stamps(school.site);
    const auto refused = school.run();
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("telvo-menu: " + (school.site / "pro-nas.html").string() +
                               ":2:1: <!-- /telvo-menu --> without <!-- telvo-menu --> before it"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("telvo-menu: " + (school.site / "arkhiv" / "stare.html").string() +
                               ":3:12: a marker inside the text of a <script> element"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(stamps(school.site), before);
}

TEST(InPlace, EveryByteOutsideTheRegionsStaysInAnyEncodingAndSize)
{
    // The large page holds this 6 MiB block three times, before, between and after its other
    // parts, so it exceeds 18 MiB and has its markers far from the start.
    const std::string big(6 * 1024 * 1024, 'x');
    struct Case {
        std::string name;
        std::string page;
        std::vector<std::string> options;
    };
    const std::vector<Case> cases{
        {"CRLF", ownPage("Школа", "Текст", "\r\n") + "\r\n", {}},
        {"a byte order mark", "\xEF\xBB\xBF" + ownPage("Школа", "Текст"), {}},
        {"windows-1251",
         "<meta charset=\"windows-1251\">\n<!-- telvo-menu-head --><!-- /telvo-menu-head -->\n"
         "<p>\xD8\xEA\xEE\xEB\xE0 \xB3 \xBF\xBF</p>\n<!-- telvo-menu --><!-- /telvo-menu -->\n<p>\xFF\xAA</p>",
         {"--encoding", "windows-1251"}},
        {"a very large page", "<p>" + big + "</p>\n" + ownPage("Школа", big) + "\n<p>" + big + "</p>\n", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a site of its own, so no page or menu file from an earlier encoding is
        // there to be found.
        const School school;
        putFile(school.site / "index.html", c.page);
        const auto written = school.run(c.options);
        ASSERT_EQ(written.status, 0) << written.err;
        const std::string now = readFile(school.site / "index.html");
        // The comparison is of raw bytes, so it also holds for text that is not valid UTF-8.
        EXPECT_EQ(outsideRegions(now), outsideRegions(c.page));
        // The menu in the pages' code page: "Головна".
        EXPECT_NE(menuRegion(now).find(c.options.empty() ? "Головна" : "\xC3\xEE\xEB\xEE\xE2\xED\xE0"),
                  std::string::npos);
    }
}

// A run that refreshes the pages in place, stopped by any of the signals that end a run once its first page is in
// place, puts that page back: every page stays as it was, and the run says why it ended.
TEST(InPlace, AStoppedRunLeavesEveryPageAsItWas)
{
    const School school;
    // One set of stamps serves every signal, since each stopped run must leave the site exactly as
    // it found it for the next.
    const Stamps before = stamps(school.site);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ, SIGXCPU}) {
        // The short name has no "SIG" in front, as in "INT"; the stop setting takes it like that,
        // and the expected message adds the prefix.
        const std::string name = ::sigabbrev_np(signal);
        SCOPED_TRACE(name);
        const auto result = school.run({}, {.environment = {"TELVO_TEST_STOP_AT=renamed-1:" + name}});
        // 128 plus the signal's number is the shell's convention: SIGINT is 2, so the status is
        // 130.
        EXPECT_EQ(result.status, 128 + signal);
        EXPECT_EQ(result.err, "telvo-menu: stopped by SIG" + name + "; nothing was changed\n");
        // Since the inode counts too, the page put back must be the earlier file itself and not a
        // copy. A new page or menu file left behind would show as an extra path.
        EXPECT_EQ(stamps(school.site), before);
    }
}

TEST(InPlace, TheClassicMenuKeepsThePagesBodyTagAndStartsThroughCompat)
{
    const School school;
    // The arguments are written out because School::run always asks for the nav markup. They are
    // kept in a variable so that the rerun at the end is the very same command.
    std::vector<std::string> args{"site", "--markup", "classic", "--project", school.project.string(), "--template",
                                  school.templateFile.string(), "--out", school.site.string()};
    const auto written = runCli(args);
    ASSERT_EQ(written.status, 0) << written.err;
    for (const auto &[file, text] : school.pages) {
        SCOPED_TRACE(file);
        EXPECT_EQ(outsideRegions(readFile(school.site / file)), outsideRegions(text));
    }
    const std::string home = readFile(school.site / "index.html");
    // The search is case sensitive: an upper-case tag would be one brought in with the menu, while
    // the page's own is lower-case.
    EXPECT_EQ(home.find("<BODY"), std::string::npos) << home;
    EXPECT_NE(home.find("<body class=\"own\">\n<!-- telvo-menu -->\n<!--1 ACTIVE--><DIV id=\"mcont0-1\""),
              std::string::npos)
        << home;
    EXPECT_NE(home.find("<!-- telvo-menu-head -->\n<script type=\"text/javascript\">var menucompatopen=[1,0]</script>\n"
                        "<link rel=\"stylesheet\" href=\"all.css\" type=\"text/css\">\n"),
              std::string::npos)
        << home;
    EXPECT_NE(home.find("<script type=\"text/javascript\" src=\"compat.js\"></script>\n<!-- /telvo-menu-head -->"),
              std::string::npos);
    EXPECT_NE(readFile(school.site / "compat.js").find("function menucompatstart()"), std::string::npos);
    // The page outside the menu opens the path of its folder's page, with its files two folders up.
    const std::string may = readFile(school.site / "kontserty" / "2027" / "traven.html");
    // The first number follows the top entry: 1 for the home page above, 2 here, because the page
    // lies below the folder of the second entry, "Концерти".
    EXPECT_NE(may.find("var menucompatopen=[2,0]"), std::string::npos) << may;
    EXPECT_NE(may.find("src=\"../../compat.js\""), std::string::npos);
    EXPECT_NE(may.find("<!--2.1 ACTIVE-->"), std::string::npos);
    // Nothing rewritten for nothing.
    const Stamps before = stamps(school.site);
    // The stamps were taken after the first classic run, so this one must leave the script and
    // style files alone as well as the pages.
    ASSERT_EQ(runCli(args).status, 0);
    EXPECT_EQ(stamps(school.site), before);
}

} // namespace
