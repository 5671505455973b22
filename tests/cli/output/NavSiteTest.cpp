// SPDX-License-Identifier: MIT
#include "OutputSupport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

std::vector<std::string> filesBelow(const fs::path &folder)
{
    std::vector<std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(NavSite, FragmentsOrWholePagesAtTheirFoldersWithLinksFromThere)
{
    const ScratchFolder scratch;
    putFile(scratch / "bakery.toml", bakery);
    putFile(scratch / "page.html", page);
    const std::string project = (scratch / "bakery.toml").string();

    const auto fragments = runCli({"site", "--markup", "nav", "--project", project, "--out", (scratch / "a").string()});
    ASSERT_EQ(fragments.status, 0) << fragments.err;
    EXPECT_EQ(filesBelow(scratch / "a"), (std::vector<std::string>{"head.html", "nav.css", "nav.js",
                                                                   "nav/kontakty.html", "nav/torty/index.html",
                                                                   "nav/torty/vesilni.html"}));
    EXPECT_NE(fragments.err.find("wrote 6 files to '"), std::string::npos) << fragments.err;
    const std::string deep = readFile(scratch / "a" / "nav" / "torty" / "index.html");
    EXPECT_NE(deep.find("<a href=\"../torty/\" aria-current=\"page\">Усі торти</a>"), std::string::npos) << deep;
    EXPECT_NE(deep.find("<a href=\"/torty/vesilni.html\">"), std::string::npos) << deep;
    EXPECT_NE(deep.find("<a href=\"https://shop.example.com/\">"), std::string::npos) << deep;
    EXPECT_NE(deep.find("<a href=\"../kontakty.html\">"), std::string::npos) << deep;
    EXPECT_EQ(readFile(scratch / "a" / "nav" / "kontakty.html"),
              runCli({"nav", "--project", project, "--active-item", "2"}).out);
    EXPECT_EQ(readFile(scratch / "a" / "nav.css"), runCli({"nav-css", "--project", project}).out);

    const auto whole = runCli({"site", "--markup", "nav", "--project", project, "--template",
                               (scratch / "page.html").string(), "--out", (scratch / "b").string()});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(filesBelow(scratch / "b"), (std::vector<std::string>{"kontakty.html", "nav.css", "nav.js",
                                                                   "torty/index.html", "torty/vesilni.html"}));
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
    EXPECT_TRUE(wedding.ends_with("</nav>\n<!-- /telvo-menu -->\n<main></main>\n</body>\n</html>\n")) << wedding;
    EXPECT_NE(wedding.find("aria-current=\"page\">Весільні</a>"), std::string::npos);
}

TEST(NavSite, TheClassicSiteWritesPagesInFoldersToo)
{
    const ScratchFolder scratch;
    putFile(scratch / "bakery.toml", bakery);
    const auto run = runCli({"site", "--project", (scratch / "bakery.toml").string(), "--out", scratch.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(filesBelow(scratch / "body"),
              (std::vector<std::string>{"kontakty.html", "torty/index.html", "torty/vesilni.html"}));
    EXPECT_EQ(filesBelow(scratch / "head"), (std::vector<std::string>{"torty/index.html", "torty/vesilni.html"}));
    // A page at the top takes the BODY text as the body section prints it.
    EXPECT_EQ(readFile(scratch / "body" / "kontakty.html"),
              runCli({"body", "--project", (scratch / "bakery.toml").string(), "--active-item", "2"}).out);
    // A page in a folder reaches the pictures and the pages beside the site's top through "../"; paths from the
    // site's root and other hosts stand as they are.
    std::string expected = runCli({"body", "--project", (scratch / "bakery.toml").string(), "--active-item", "1",
                                   "--active-sub-item", "1"})
                               .out;
    for (const auto &[from, to] : std::vector<std::pair<std::string, std::string>>{
             {"src=\"img/", "src=\"../img/"}, {"href=\"kontakty.html", "href=\"../kontakty.html"},
             {"<option value=\"", "<option value=\"../"}, {"<option value=\"../#", "<option value=\"#"}}) {
        for (std::size_t at = expected.find(from); at != std::string::npos; at = expected.find(from, at + to.size()))
            expected.replace(at, from.size(), to);
    }
    const std::string body = readFile(scratch / "body" / "torty" / "index.html");
    EXPECT_EQ(body, expected);
    EXPECT_NE(body.find("href=\"/torty/vesilni.html\""), std::string::npos);
    EXPECT_NE(body.find("href=\"https://shop.example.com/\""), std::string::npos);
    // Its head lines load the site's files from the top, and the menu script's pictures from there too.
    const std::string head = readFile(scratch / "head" / "torty" / "index.html");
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
    putFile(scratch / "nav.toml", "markup = \"nav\"\n" + bakery);
    const std::string project = (scratch / "nav.toml").string();
    ASSERT_EQ(runCli({"site", "--project", project, "--out", (scratch / "nav").string()}).status, 0);
    EXPECT_TRUE(fs::exists(scratch / "nav" / "nav" / "kontakty.html"));
    ASSERT_EQ(runCli({"site", "--project", project, "--markup", "classic", "--out", (scratch / "classic").string()})
                  .status,
              0);
    EXPECT_TRUE(fs::exists(scratch / "classic" / "body" / "kontakty.html"));
    EXPECT_FALSE(fs::exists(scratch / "classic" / "nav.css"));
    ASSERT_EQ(runCli({"preview", "--project", project, "--out", (scratch / "preview").string()}).status, 0);
    EXPECT_TRUE(fs::exists(scratch / "preview" / "nav.css"));
    EXPECT_FALSE(fs::exists(scratch / "preview" / "img"));

    // The printed project keeps the key; a file without it prints none.
    const std::string printed = runCli({"project", "--project", project}).out;
    EXPECT_NE(printed.find("\nmarkup = \"nav\"\n"), std::string::npos) << printed;
    EXPECT_LT(printed.find("markup = "), printed.find("[layout]"));
    putFile(scratch / "again.toml", printed);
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
    for (const std::vector<std::string> &markup : {std::vector<std::string>{}, {"--markup", "nav"}}) {
        std::vector<std::string> args{"site", "--project", file, "--out", (scratch / "out").string()};
        args.insert(args.end(), markup.begin(), markup.end());
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 1);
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
    const std::string none = (scratch / "none.html").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
    };
    for (const Case &c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_EQ(result.err, "telvo-menu: " + c.message + "\n");
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(fs::exists(scratch / "out"));
}

} // namespace
