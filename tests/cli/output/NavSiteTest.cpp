// SPDX-License-Identifier: MIT
#include "OutputSupport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using telvo::test::putFile;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

// A bakery with pages in folders, a page at the site's root and a shop on another host.
const std::string bakery = R"([[item]]
label = "Торти"
width = 80

[[item.sub-item]]
label = "Усі торти"
width = 90
url = "torty/"

[[item.sub-item]]
label = "Весільні"
width = 90
url = "/torty/vesilni.html"

[[item.sub-item]]
label = "Крамниця"
width = 90
url = "https://shop.example.com/"

[[item]]
label = "Контакти"
width = 90
url = "kontakty.html"
)";

const std::string page = "<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<title><!-- telvo-menu-title --></title>\n"
                         "<!-- telvo-menu-head -->\n<link rel=\"stylesheet\" href=\"<!-- telvo-menu-root -->site.css\">\n"
                         "</head>\n<body>\n<!-- telvo-menu -->\n<main></main>\n</body>\n</html>\n";

// Takes a folder that must exist, because the iterator's constructor throws on a missing one.
// Paths come back relative to that folder, so the expected lists don't depend on where the scratch
// folder lies.
std::vector<std::string> filesBelow(const fs::path &folder)
{
    std::vector<std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        // Folders are walked but not listed, so an empty folder left by a run goes unnoticed by
        // the comparisons.
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    }
    // Directory iteration has no specified order, and the tests compare whole lists. The sort is
    // by bytes: '.' comes before '/', which is why "nav.css" and "nav.js" stand ahead of
    // "nav/kontakty.html" in the expected lists.
    std::sort(files.begin(), files.end());
    return files;
}

// The bakery yields three pages: "torty/" becomes torty/index.html, "/torty/vesilni.html" loses
// its leading slash, and kontakty.html stays at the top. The main item without a url and the shop
// on another host yield none. Both output forms are built from this one project, into separate
// folders.
TEST(NavSite, FragmentsOrWholePagesAtTheirFoldersWithLinksFromThere)
{
    const ScratchFolder scratch;
    putFile(scratch / "bakery.toml", bakery);
    putFile(scratch / "page.html", page);
    const std::string project = (scratch / "bakery.toml").string();

    // Without --template the run writes menu fragments under nav/, plus head.html with the lines
    // for a page's head.
    const auto fragments = runCli({"site", "--markup", "nav", "--project", project, "--out", (scratch / "a").string()});
    ASSERT_EQ(fragments.status, 0) << fragments.err;
    // Three shared files and three fragments, which is the count of 6 that the message on stderr
    // must give.
    EXPECT_EQ(filesBelow(scratch / "a"), (std::vector<std::string>{"head.html", "nav.css", "nav.js",
                                                                   "nav/kontakty.html", "nav/torty/index.html",
                                                                   "nav/torty/vesilni.html"}));
    EXPECT_NE(fragments.err.find("wrote 6 files to '"), std::string::npos) << fragments.err;
    const std::string deep = readFile(scratch / "a" / "nav" / "torty" / "index.html");
    // Links are reckoned from the page's place in the site, torty/, and not from the fragment's
    // place, nav/torty/. One "../" therefore reaches the top, and the page's link to itself goes
    // up and back down as "../torty/".
    EXPECT_NE(deep.find("<a href=\"../torty/\" aria-current=\"page\">Усі торти</a>"), std::string::npos) << deep;
    // A path from the site's root and a full address mean the same from any folder, so neither
    // takes a "../"; the relative kontakty.html does.
    EXPECT_NE(deep.find("<a href=\"/torty/vesilni.html\">"), std::string::npos) << deep;
    EXPECT_NE(deep.find("<a href=\"https://shop.example.com/\">"), std::string::npos) << deep;
    EXPECT_NE(deep.find("<a href=\"../kontakty.html\">"), std::string::npos) << deep;
    // Main item 2 is the contacts page. It lies at the top and needs no prefix, so its fragment
    // must equal the output of the nav section with that item active.
    EXPECT_EQ(readFile(scratch / "a" / "nav" / "kontakty.html"),
              runCli({"nav", "--project", project, "--active-item", "2"}).out);
    EXPECT_EQ(readFile(scratch / "a" / "nav.css"), runCli({"nav-css", "--project", project}).out);

    // With a template the pages land at their own paths under the output folder. There is no nav/
    // folder and no head.html, since each page carries its own head lines.
    const auto whole = runCli({"site", "--markup", "nav", "--project", project, "--template",
                               (scratch / "page.html").string(), "--out", (scratch / "b").string()});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(filesBelow(scratch / "b"), (std::vector<std::string>{"kontakty.html", "nav.css", "nav.js",
                                                                   "torty/index.html", "torty/vesilni.html"}));
    // This page lies one folder down, so the style sheet, the script and the root marker must all
    // show "../". Its title is the label of the sub item that links to it.
    const std::string wedding = readFile(scratch / "b" / "torty" / "vesilni.html");
    // The page keeps both regions for the next run.
    EXPECT_TRUE(wedding.starts_with("<!DOCTYPE html>\n<html lang=\"uk\">\n<head>\n<title>Весільні</title>\n"
                                    "<!-- telvo-menu-head -->\n"
                                    "<link rel=\"stylesheet\" href=\"../nav.css\">\n"
                                    "<script src=\"../nav.js\" defer></script>\n"
                                    "<!-- /telvo-menu-head -->\n"
                                    "<link rel=\"stylesheet\" href=\"../site.css\">\n</head>\n<body>\n"
                                    "<!-- telvo-menu -->\n<nav class=\"telvo-nav\""))
        << wedding;
    // The closing marker after the menu bounds the region, and the template's text behind it must
    // come through unchanged.
    EXPECT_TRUE(wedding.ends_with("</nav>\n<!-- /telvo-menu -->\n<main></main>\n</body>\n</html>\n")) << wedding;
    // The link to this page is written from the site's root in the project, yet it must still be
    // recognised as the current page.
    EXPECT_NE(wedding.find("aria-current=\"page\">Весільні</a>"), std::string::npos);
}

// A title or a label with quotes stays inside whatever holds the title's marker: element text, an attribute of
// either quoting, a string of a script.
TEST(NavSite, TheTitleStaysInsideTheAttributeOrStringThatTakesIt)
{
    const ScratchFolder scratch;
    // The first page takes its title from a label with apostrophes. The second, x.html, belongs to
    // a link nested under a sub item and takes that link's title. That title is a TOML literal
    // string in single quotes, where backslashes are not escapes, so the backslash before the
    // backtick reaches the program as it stands.
    putFile(scratch / "site.toml", "[[item]]\nlabel = \"Торт 'Київ'\"\nwidth = 80\nurl = \"kyiv.html\"\n\n"
                                   "[[item]]\nlabel = \"Розділ\"\nwidth = 80\n\n[[item.sub-item]]\n"
                                   "label = \"Підрозділ\"\nwidth = 80\nblock-height = 12\n\n"
                                   "[[item.sub-item.link]]\ntitle = '\" onerror=\"alert(1)<br>\\`${1}'\n"
                                   "url = \"x.html\"\n");
    // Six places for one title: element text, a double-quoted and a single-quoted attribute, and
    // three script strings, one for each kind of JavaScript quote.
    putFile(scratch / "page.html", "<title><!-- telvo-menu-title --></title>\n<!-- telvo-menu -->\n"
                                   "<img alt=\"<!-- telvo-menu-title -->\" src=\"a.gif\">\n"
                                   "<meta name=\"x\" content='<!-- telvo-menu-title -->'>\n"
                                   "<script>var a = \"<!-- telvo-menu-title -->\", b = '<!-- telvo-menu-title -->', "
                                   "c = `<!-- telvo-menu-title -->`;</script>\n");
    const auto run = runCli({"site", "--markup", "nav", "--project", (scratch / "site.toml").string(), "--template",
                             (scratch / "page.html").string(), "--out", (scratch / "out").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The same escaped text is expected in all six places. Both double quotes become &quot;, the
    // <br> becomes a space, and the backslash, backtick and dollar sign become numeric references.
    // Script text does not decode references, so what JavaScript sees there has no closing quote,
    // no escape and no "${" that would open a template substitution.
    const std::string title = "&quot; onerror=&quot;alert(1) &#92;&#96;&#36;{1}";
    const std::string written = readFile(scratch / "out" / "x.html");
    EXPECT_TRUE(written.starts_with("<title>" + title + "</title>\n")) << written;
    // The menu lies between the start checked above and this end. Its own text is left out of the
    // comparison, so changes to the menu's markup don't break this test.
    EXPECT_TRUE(written.ends_with("<img alt=\"" + title + "\" src=\"a.gif\">\n<meta name=\"x\" content='" + title +
                               "'>\n<script>var a = \"" + title + "\", b = '" + title + "', c = `" + title +
                               "`;</script>\n"))
        << written;
    const std::string cake = readFile(scratch / "out" / "kyiv.html");
    // The apostrophe is harmless in element text but would end the single-quoted content attribute
    // checked next, so it is expected as &#39; in both.
    EXPECT_TRUE(cake.starts_with("<title>Торт &#39;Київ&#39;</title>\n")) << cake;
    EXPECT_NE(cake.find("content='Торт &#39;Київ&#39;'>"), std::string::npos) << cake;
}

// A page named like one of the menu's own files, or like one of its pictures where the pictures lie among the
// pages, would replace it; the run is refused, naming both, and nothing is written.
TEST(NavSite, OutputsThatShareAPathAreRefusedBeforeAnythingIsWritten)
{
    const ScratchFolder scratch;
    putFile(scratch / "page.html", page);
    const std::string out = (scratch / "out").string();
    // Shared tail of both refusals below; they are compared whole, so it includes the final
    // newline.
    const std::string accepted = "; accepted: every file of a run at a path of its own (a page named apart from "
                                 "the menu's own files and pictures)\n";
    // The bakery has two main items, so the one appended here is main item 3, the number the
    // message must name.
    putFile(scratch / "sheet.toml", bakery + "\n[[item]]\nlabel = \"Стиль\"\nwidth = 80\nurl = \"nav.css\"\n");
    // Setting the image path to "body/" puts the pictures into the folder where the classic run
    // writes its pages. The added page then has the same path as a picture of the run,
    // body/m0-1-cl.gif.
    putFile(scratch / "pictures.toml",
            "[menu]\nimage-path = \"body/\"\n\n[style]\nfont = \"DejaVu Sans\"\n\n" + bakery +
                "\n[[item]]\nlabel = \"Картинка\"\nwidth = 80\nurl = \"m0-1-cl.gif\"\n");
    // Each case holds the arguments and the complete stderr text. The first meets the clash in
    // whole pages of the nav markup, the second in the classic markup's BODY texts.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"site", "--markup", "nav", "--project", (scratch / "sheet.toml").string(), "--template",
          (scratch / "page.html").string(), "--out", out},
         "telvo-menu: refusing to write '" + out + "/nav.css': it would be both the menu's style sheet and the page "
         "'nav.css' of main item 3" + accepted},
        {{"site", "--project", (scratch / "pictures.toml").string(), "--out", out},
         "telvo-menu: refusing to write '" + out + "/body/m0-1-cl.gif': it would be both the BODY text of the page "
         "'m0-1-cl.gif' of main item 3 and the file body/m0-1-cl.gif" + accepted},
    };
    for (const auto &c : cases) {
        const auto result = runCli(c.args);
        // Status 1 marks a run refused over what the project asks for; refusals of options and
        // templates, tested at the end, give 2.
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.message);
        // The output folder itself must not appear, so the paths have to be compared before it is
        // created. The cases and the run after them share this folder, and each relies on the one
        // before having left nothing.
        EXPECT_FALSE(fs::exists(scratch / "out")) << c.message;
    }
    // Without a template the pages' menus lie in nav/, beside the style sheet.
    const auto fragments = runCli({"site", "--markup", "nav", "--project", (scratch / "sheet.toml").string(),
                                   "--out", out});
    EXPECT_EQ(fragments.status, 0) << fragments.err;
    // The same project that was refused with a template passes here: the page's fragment is
    // nav/nav.css, while the style sheet is nav.css one level up.
    EXPECT_TRUE(fs::exists(scratch / "out" / "nav" / "nav.css"));
}

// Outputs whose paths differ only in case are one file where the file system ignores case: there the run is refused
// before anything is written; elsewhere both are written, and the run tells the pair.
TEST(NavSite, OutputsThatDifferOnlyInCaseAreRefusedWhereCaseIsIgnoredAndToldElsewhere)
{
    const ScratchFolder scratch;
    putFile(scratch / "page.html", page);
    // Differs from the menu's nav.css in one capital letter, so the two paths are unequal as
    // strings and pass a plain comparison.
    putFile(scratch / "sheet.toml", bakery + "\n[[item]]\nlabel = \"Стиль\"\nwidth = 80\nurl = \"Nav.css\"\n");
    const std::string out = (scratch / "out").string();
    const std::vector<std::string> args{"site",     "--markup", "nav", "--project", (scratch / "sheet.toml").string(),
                                        "--template", (scratch / "page.html").string(), "--out", out};
    const std::string pair = "the menu's style sheet and the page 'Nav.css' of main item 3";
    // The variable makes the run treat the output's file system as one that ignores case, so the
    // refusal can be tested on a file system that tells case apart.
    const auto refused = runCli(args, {.environment = {"TELVO_TEST_IGNORING_CASE=1"}});
    EXPECT_EQ(refused.status, 1);
    // Names both spellings, the page's path first and then the style sheet's, so the reader sees
    // which two outputs meet.
    EXPECT_EQ(refused.err, "telvo-menu: refusing to write '" + out + "/Nav.css': the file system there ignores case, "
                           "so it is '" + out + "/nav.css' too, and it would be both " + pair + "; accepted: every "
                           "file of a run at a path of its own, apart from the others in more than case\n");
    EXPECT_FALSE(fs::exists(scratch / "out"));

    // The same arguments without the variable. This half expects a scratch folder on a file system
    // that tells case apart; on another the run would be refused as above.
    const auto told = runCli(args);
    EXPECT_EQ(told.status, 0);
    // A notice and not an error: the status stays 0 and both files are written. The check covers
    // the start of stderr, leaving room for the lines that follow the notice.
    EXPECT_TRUE(told.err.starts_with("telvo-menu: '" + out + "/nav.css' (the menu's style sheet) and '" + out +
                                     "/Nav.css' (the page 'Nav.css' of main item 3) differ only in case: a copy of "
                                     "the folder to a file system that ignores case (FAT, NTFS, macOS, a Windows "
                                     "share) keeps only one of them\n"))
        << told.err;
    EXPECT_TRUE(fs::exists(scratch / "out" / "Nav.css"));
    EXPECT_TRUE(fs::exists(scratch / "out" / "nav.css"));
}

// A character the code page lacks is named with the file that holds it; a site of one page says so.
TEST(NavSite, ACharacterTheCodePageLacksNamesThePagesFile)
{
    const ScratchFolder scratch;
    // windows-1251 is a Cyrillic code page and has no Ł. Other letters of the label are missing
    // from it as well; the message must name the first one.
    putFile(scratch / "site.toml", "[[item]]\nlabel = \"Łódź\"\nwidth = 80\nurl = \"miasta/lodz.html\"\n");
    putFile(scratch / "page.html", page);
    const std::string project = (scratch / "site.toml").string();
    const std::string out = (scratch / "out").string();
    // where the character stands in the page is the code page's own message
    const std::string lacks = ": the character 'Ł' (U+0141) at line ";
    // Without a template the file named is the fragment's path, nav/ included, relative to the
    // output folder.
    const auto fragments = runCli({"site", "--markup", "nav", "--encoding", "windows-1251", "--project", project,
                                   "--out", out});
    EXPECT_EQ(fragments.status, 1);
    EXPECT_TRUE(fragments.err.starts_with("telvo-menu: nav/miasta/lodz.html" + lacks)) << fragments.err;
    EXPECT_TRUE(fragments.err.ends_with(" has no form in windows-1251\n")) << fragments.err;
    // With the template the same character is reported against the page's own path, without nav/.
    const auto whole = runCli({"site", "--markup", "nav", "--encoding", "windows-1251", "--project", project,
                               "--template", (scratch / "page.html").string(), "--out", out});
    EXPECT_EQ(whole.status, 1);
    // The 36 characters compared are the program's prefix (12), the path miasta/lodz.html (16) and
    // ": the ch" (8). They show that the path follows the prefix directly, with no nav/ in
    // between.
    EXPECT_EQ(whole.err.substr(0, 36), "telvo-menu: miasta/lodz.html: the ch") << whole.err;
    // Covers both failed runs, since they share the folder. The text must be converted before the
    // first file is written, or a failure would leave half a site behind.
    EXPECT_FALSE(fs::exists(scratch / "out"));

    // Without --encoding the same label is written in all three forms. The totals are the sums of
    // the parts: classic 4 named files + 1 page + 1 head = 6, nav fragments 3 + 1 = 4, whole pages
    // 2 + 1 = 3. Each part counts one, so the wording must be singular.
    const struct {
        std::vector<std::string> args;
        std::string told;
    } ones[] = {
        {{"site", "--project", project, "--out", out + "-classic"},
         "telvo-menu: wrote 6 files to '" + out + "-classic': head.html, all.css, menu_u.js, compat.js and 1 page in "
         "body/, with 1 head in head/ for the pages in folders\n"},
        {{"site", "--markup", "nav", "--project", project, "--out", out + "-nav"},
         "telvo-menu: wrote 4 files to '" + out + "-nav': nav.css, nav.js, head.html and 1 menu in nav/\n"},
        {{"site", "--markup", "nav", "--project", project, "--template", (scratch / "page.html").string(), "--out",
          out + "-whole"},
         "telvo-menu: wrote 3 files to '" + out + "-whole': nav.css, nav.js and 1 page from the template\n"},
    };
    // Each run has an output folder of its own, made by a suffix, so no run finds files of
    // another.
    for (const auto &one : ones) {
        const auto result = runCli(one.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.err.starts_with(one.told)) << result.err;
    }
}

// A path to the folder above the site, which the project file accepts, is a link to a page that is not the site's:
// both markups link to it and write nothing for it, inside the folder or beside it.
TEST(NavSite, ALinkAboveTheSitesFolderIsLinkedAndNotWritten)
{
    const ScratchFolder scratch;
    // The link above the site is main item 1, as the note must say. The second item gives each run
    // one page to write, which shows that the run went on after the note.
    putFile(scratch / "site.toml", "[[item]]\nlabel = \"Крамниця\"\nwidth = 80\nurl = \"../shop/index_u.html\"\n\n"
                                   "[[item]]\nlabel = \"Про нас\"\nwidth = 80\nurl = \"about.html\"\n");
    putFile(scratch / "page.html", page);
    const std::string project = (scratch / "site.toml").string();
    const std::string note = "telvo-menu: the link '../shop/index_u.html' of main item 1 leads above the site's "
                             "folder; no page is written for it\n";
    // The three forms a site can take, each with the place where it puts about.html.
    const struct {
        std::vector<std::string> args;
        std::string file;
    } runs[] = {
        {{"site"}, "body/about.html"},
        {{"site", "--markup", "nav"}, "nav/about.html"},
        {{"site", "--markup", "nav", "--template", (scratch / "page.html").string()}, "about.html"},
    };
    for (const auto &run : runs) {
        // The output goes one level deeper than in the other tests. From the output folder,
        // "../shop/" is scratch/site/shop, so a page wrongly written there would be seen beside
        // "out" and not get lost among the test's own files.
        const fs::path out = scratch / "site" / "out";
        std::vector<std::string> args = run.args;
        args.insert(args.end(), {"--project", project, "--out", out.string()});
        const auto result = runCli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        // The note comes first on stderr, ahead of whatever else the run reports.
        EXPECT_TRUE(result.err.starts_with(note)) << result.err;
        EXPECT_TRUE(fs::exists(out / run.file)) << run.file;
        EXPECT_EQ(telvo::test::entriesOf(scratch / "site"), std::set<std::string>{"out"});
        // The classic run has just "site" in its list and is skipped: this check is for the link
        // as the nav markup writes it.
        if (run.args.size() > 1) {
            EXPECT_NE(readFile(out / run.file).find("<a href=\"../shop/index_u.html\">"), std::string::npos);
        }
        // Clears the output for the next form. The project and the template lie directly in the
        // scratch folder, so they survive.
        fs::remove_all(scratch / "site");
    }
}

TEST(NavSite, TheClassicSiteWritesPagesInFoldersToo)
{
    const ScratchFolder scratch;
    putFile(scratch / "bakery.toml", bakery);
    // The output folder is the scratch folder itself, which already holds the project file; a run
    // must accept a folder that exists and is not empty.
    const auto run = runCli({"site", "--project", (scratch / "bakery.toml").string(), "--out", scratch.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(filesBelow(scratch / "body"),
              (std::vector<std::string>{"kontakty.html", "torty/index.html", "torty/vesilni.html"}));
    // Pages in folders get head lines of their own because their paths need "../". kontakty.html
    // lies at the top and so has no file here.
    EXPECT_EQ(filesBelow(scratch / "head"), (std::vector<std::string>{"torty/index.html", "torty/vesilni.html"}));
    // A page at the top takes the BODY text as the body section prints it.
    EXPECT_EQ(readFile(scratch / "body" / "kontakty.html"),
              runCli({"body", "--project", (scratch / "bakery.toml").string(), "--active-item", "2"}).out);
    // A page in a folder reaches the pictures and the pages beside the site's top through "../"; paths from the
    // site's root and other hosts stand as they are.
    std::string expected = runCli({"body", "--project", (scratch / "bakery.toml").string(), "--active-item", "1",
                                   "--active-sub-item", "1"})
                               .out;
    // Builds the expected page from the body section's output by rewriting prefixes, in this
    // order. The third pair puts "../" before all option values, and the fourth takes it back from
    // those that start with "#". For example, value="#" becomes value="../#" and then value="#"
    // again. Swapping those two would leave "../#" in the result.
    for (const auto &[from, to] : std::vector<std::pair<std::string, std::string>>{
             {"src=\"img/", "src=\"../img/"}, {"href=\"kontakty.html", "href=\"../kontakty.html"},
             {"<option value=\"", "<option value=\"../"}, {"<option value=\"../#", "<option value=\"#"}}) {
        // The search resumes behind the inserted text. In the option pair the new text begins with
        // the old one, so searching again from the same position would find it forever.
        for (std::size_t at = expected.find(from); at != std::string::npos; at = expected.find(from, at + to.size()))
            expected.replace(at, from.size(), to);
    }
    const std::string body = readFile(scratch / "body" / "torty" / "index.html");
    // The whole text is compared, so any relative path the rewriting above doesn't know about
    // shows up as a difference.
    EXPECT_EQ(body, expected);
    // Checked on the page itself, because the comparison alone would also pass if neither link
    // appeared in either text.
    EXPECT_NE(body.find("href=\"/torty/vesilni.html\""), std::string::npos);
    EXPECT_NE(body.find("href=\"https://shop.example.com/\""), std::string::npos);
    // Its head lines load the site's files from the top, and the menu script's pictures from there too.
    const std::string head = readFile(scratch / "head" / "torty" / "index.html");
    // The head file begins with the style sheet and ends with the scripts, all one level up for a
    // page in torty/. Exact line order is part of what is checked.
    EXPECT_TRUE(head.starts_with("<link rel=\"stylesheet\" href=\"../all.css\" type=\"text/css\">\n")) << head;
    EXPECT_TRUE(head.ends_with("<script language=\"JavaScript\" SRC=\"../menu_u.js\"></script>\n"
                               "<script language=\"JavaScript\" SRC=\"../all.js\"></script>\n"
                               "<script language=\"JavaScript\">imgpath=\"../img/menu_u/\"</script>\n"
                               "<script type=\"text/javascript\" src=\"../compat.js\"></script>\n"))
        << head;
}

TEST(NavSite, TheFilesMarkupAndTheLinesOverride)
{
    const ScratchFolder scratch;
    // The key has to stand before the bakery's first [[item]]: in TOML a key after a table header
    // belongs to that table and no longer to the file.
    putFile(scratch / "nav.toml", "markup = \"nav\"\n" + bakery);
    const std::string project = (scratch / "nav.toml").string();
    // No --markup is given, so the nav/ folder can come only from the key in the file.
    ASSERT_EQ(runCli({"site", "--project", project, "--out", (scratch / "nav").string()}).status, 0);
    EXPECT_TRUE(fs::exists(scratch / "nav" / "nav" / "kontakty.html"));
    // On the command line --markup wins over the file's key. A separate folder keeps the nav files
    // of the run above out of the checks.
    ASSERT_EQ(runCli({"site", "--project", project, "--markup", "classic", "--out", (scratch / "classic").string()})
                  .status,
              0);
    EXPECT_TRUE(fs::exists(scratch / "classic" / "body" / "kontakty.html"));
    EXPECT_FALSE(fs::exists(scratch / "classic" / "nav.css"));
    // The preview follows the file's key as well: it has the nav style sheet and none of the img
    // folder.
    ASSERT_EQ(runCli({"preview", "--project", project, "--out", (scratch / "preview").string()}).status, 0);
    EXPECT_TRUE(fs::exists(scratch / "preview" / "nav.css"));
    EXPECT_FALSE(fs::exists(scratch / "preview" / "img"));

    // The printed project keeps the key; a file without it prints none.
    const std::string printed = runCli({"project", "--project", project}).out;
    EXPECT_NE(printed.find("\nmarkup = \"nav\"\n"), std::string::npos) << printed;
    // Printed before the first table for the same reason as above: behind [layout] it would be
    // read as a key of that table.
    EXPECT_LT(printed.find("markup = "), printed.find("[layout]"));
    putFile(scratch / "again.toml", printed);
    // Printing the printed project must give the same text, so nothing is lost or reordered on a
    // second pass.
    EXPECT_EQ(runCli({"project", "--project", (scratch / "again.toml").string()}).out, printed);
    EXPECT_EQ(runCli({"project"}).out.find("markup = "), std::string::npos);
}

TEST(NavSite, ARefusedPageNameFromAProjectSaysWhereTheFileGivesIt)
{
    const ScratchFolder scratch;
    putFile(scratch / "site.toml", "[[item]]\nlabel = \"Торти\"\nwidth = 80\n\n[[item.sub-item]]\nlabel = \"Усі\"\n"
                                   "width = 80\nurl = \"torty/\"\n\n[[item.sub-item]]\nlabel = \"Знижки\"\n"
                                   "width = 80\n  url = \"torty/../znyzhky.html\"\n");
    const std::string file = (scratch / "site.toml").string();
    // An empty list leaves the default markup, and the second selects nav. Both must refuse with
    // the same words, so the check does not depend on the markup.
    for (const std::vector<std::string> &markup : {std::vector<std::string>{}, {"--markup", "nav"}}) {
        std::vector<std::string> args{"site", "--project", file, "--out", (scratch / "out").string()};
        args.insert(args.end(), markup.begin(), markup.end());
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 1);
        // Sub item 1.2 is the second under the first main item. Its name has ".." in the middle
        // and is refused because a part may not start with '.', although the path would resolve to
        // a page inside the site. A leading "../" is another matter: it is accepted as a link
        // above the site.
        EXPECT_EQ(result.err, "telvo-menu: " + file + ":13:9: refusing the page name 'torty/../znyzhky.html' of sub "
                                               "item 1.2: a page name may hold only letters, digits, '.', '_' and "
                                               "'-', and may not start with '.'; folders are parted by '/', and a "
                                               "name ending in '/' is the folder's index.html\n");
        EXPECT_FALSE(fs::exists(scratch / "out"));
    }
}

TEST(NavSite, RefusalsSayWhatIsAccepted)
{
    const ScratchFolder scratch;
    putFile(scratch / "none.html", "<html><body></body></html>\n");
    putFile(scratch / "twice.html", "<!-- telvo-menu -->\n<!-- telvo-menu -->\n");
    putFile(scratch / "heads.html", "<!-- telvo-menu-head --><!-- telvo-menu-head --><!-- telvo-menu -->\n");
    putFile(scratch / "classic.toml", "markup = \"classic\"\n" + bakery);
    putFile(scratch / "page.html", page);
    const std::string out = (scratch / "out").string();
    // The preview cases use this template too. It has no menu marker, yet they expect the message
    // about the option, so options are judged before the template's contents.
    const std::string none = (scratch / "none.html").string();
    const std::string fifo = (scratch / "fifo.html").string();
    // Nothing ever opens this FIFO for writing. A plain blocking open for reading would wait
    // without end, so the program needs a time limit of its own.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    putFile(scratch / "latin1.html", "<!-- telvo-menu -->\n<p>Caf\xE9</p>\n");
    putFile(scratch / "in-tag.html", "<title>Кав'ярня</title\n<!-- telvo-menu -->\n<p>Меню</p>\n");
    putFile(scratch / "ends-comment.html",
            "<!-- the old sheet:\n<link href=\"<!-- telvo-menu-root -->site.css\">\n<!-- telvo-menu -->\n");
    // The message is kept without the program's name and the final newline, which the loop adds.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Options come first, then the template's markers, then files that can't be read as a
    // template, then markers in places where they would not work. /dev/zero has no end, so the
    // size limit has to apply while reading and not rest on a size asked for beforehand.
    const Case cases[] = {
        {{"body", "--markup", "nav"},
         "--markup is not accepted by 'body'; it goes with 'site' and 'preview', which write pages; the nav "
         "markup's own texts are the sections nav, nav-css and nav-js"},
        {{"site", "--markup", "semantic", "--out", out}, "--markup: 'semantic' is not accepted; expected one of: classic, nav"},
        {{"preview", "--markup", "nav", "--template", none, "--out", out},
         "--template is not accepted by 'preview'; it goes with 'site', which writes whole pages"},
        {{"preview", "--markup", "nav", "--quirks", "--out", out},
         "--quirks is not accepted with --markup nav, whose page is written for standards mode"},
        {{"site", "--markup", "nav", "--template", none, "--out", out},
         "--template '" + none + "': it holds <!-- telvo-menu --> nowhere; a template takes the menu at exactly "
                                 "one place"},
        {{"site", "--markup", "nav", "--template", (scratch / "twice.html").string(), "--out", out},
         "--template '" + (scratch / "twice.html").string() +
             "': it holds <!-- telvo-menu --> 2 times; a template takes the menu at exactly one place"},
        {{"site", "--markup", "nav", "--template", (scratch / "heads.html").string(), "--out", out},
         "--template '" + (scratch / "heads.html").string() +
             "': it holds <!-- telvo-menu-head --> 2 times; a template takes the head's lines at most once"},
        {{"site", "--markup", "nav", "--template", (scratch / "missing.html").string(), "--out", out},
         "--template '" + (scratch / "missing.html").string() +
             "': cannot read the file: No such file or directory"},
        {{"site", "--markup", "nav", "--template", fifo, "--out", out},
         "--template '" + fifo + "': cannot read the file: it is a FIFO that nothing wrote into within 1 second; "
                                 "accepted: a file, or a pipe that a program writes the template into"},
        {{"site", "--markup", "nav", "--template", "/dev/zero", "--out", out},
         "--template '/dev/zero': cannot read the file: it is larger than 64 MiB; accepted: a template of at most "
         "that size"},
        {{"site", "--markup", "nav", "--template", scratch.path().string(), "--out", out},
         "--template '" + scratch.path().string() + "': cannot read the file: it is a folder; accepted: a template"},
        {{"site", "--markup", "nav", "--template", (scratch / "latin1.html").string(), "--out", out},
         "--template '" + (scratch / "latin1.html").string() +
             "': line 2, column 7: the byte 0xE9 is not UTF-8; accepted: a template in UTF-8 (site writes each page "
             "in the code page of --encoding)"},
        // the end tag without its '>' takes the marker in, and no page would hold the menu
        {{"site", "--markup", "nav", "--template", (scratch / "in-tag.html").string(), "--out", out},
         "--template '" + (scratch / "in-tag.html").string() +
             "': line 2, column 1: a marker inside the tag </title>; a marker must be a comment of the page's markup"},
        // filled in, the root marker would no longer end the comment, which would take the menu's marker in
        {{"site", "--markup", "nav", "--template", (scratch / "ends-comment.html").string(), "--out", out},
         "--template '" + (scratch / "ends-comment.html").string() +
             "': line 2, column 13: a title or root marker inside the comment that starts at 1:1, which its \"-->\" "
             "would end there; accepted: a title or root marker as a comment of its own, in a quoted attribute's "
             "value, or in the text of a script, style sheet or title"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Started as a process with a deadline and not through runCli, because the FIFO and
        // /dev/zero cases could otherwise keep the whole test run waiting if a limit failed.
        telvo::test::CliProcess process(c.args);
        const auto result = telvo::test::finishWithin(process, std::chrono::seconds(20));
        // Status 2 is for a command line or template that can't be used, as against 1 for a
        // project whose run is refused.
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.err, "telvo-menu: " + c.message + "\n");
        EXPECT_EQ(result.out, "");
    }
    // One check after the loop is enough, since no refused run may create the shared output
    // folder.
    EXPECT_FALSE(fs::exists(scratch / "out"));
}

} // namespace
