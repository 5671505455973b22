// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Head.h"
#include "site/ClassicSite.h"

#include <gtest/gtest.h>

namespace {

using telvo::TMenuContent;
using telvo::TMenuSettings;

// One main item of a page in a folder, one whose block holds links of every kind, and the navigation block.
TMenuContent folders()
{
    // The menu shared by the tests below, which follow it from rewritten addresses through head
    // lines to whole pages. It mixes the kinds of address that are treated differently: relative
    // paths, paths from the site root, full addresses and a fragment. The second main item and its
    // sub item have no page of their own, so their empty addresses must survive as empty. Tests
    // that need pictures from the site root change their own copy.
    TMenuContent content;
    content.ImagePath = "img/menu/";
    content.items = {
        {80, "uroky/", "Уроки", {}},
        {80, "", "Школа", {{90, "", "Про нас", 24,
                            {{"pro-nas.html", "Про нас", false}, {"/kontakty/", "Контакти", false},
                             {"https://example.org/", "Партнер", false}, {"#rozklad", "Розклад", false}}}}},
    };
    content.navigation.separator = "img/line.gif";
    content.navigation.quickJumps = {{"uroky/", "Уроки"}, {"/kontakty/", "Контакти"}};
    content.navigation.banners = {{"https://partner.example.com/", "img/partner.gif", "Партнер", 88, 31},
                                  {"/druzi/", "/img/druzi.gif", "Друзі", 88, 31}};
    return content;
}

TEST(ClassicSite, APageInAFolderReachesWhatLiesBelowTheSiteTop)
{
    // The prefix leads from the page's folder up to the site top. It goes before relative paths
    // alone: "uroky/" becomes "../../uroky/", while an empty address, a leading slash, a full
    // address and "#rozklad" mean the same from any folder or must stay on the page.
    const TMenuContent seen = telvo::contentFromFolder(folders(), "../../");
    EXPECT_EQ(seen.ImagePath, "../../img/menu/");
    EXPECT_EQ(seen.items[0].url, "../../uroky/");
    EXPECT_EQ(seen.items[1].url, "");
    const auto &links = seen.items[1].subItems[0].links;
    EXPECT_EQ(links[0].url, "../../pro-nas.html");
    EXPECT_EQ(links[1].url, "/kontakty/");
    EXPECT_EQ(links[2].url, "https://example.org/");
    EXPECT_EQ(links[3].url, "#rozklad");
    EXPECT_EQ(seen.navigation.separator, "../../img/line.gif");
    EXPECT_EQ(seen.navigation.quickJumps[0].page, "../../uroky/");
    EXPECT_EQ(seen.navigation.quickJumps[1].page, "/kontakty/");
    EXPECT_EQ(seen.navigation.banners[0].address, "https://partner.example.com/");
    EXPECT_EQ(seen.navigation.banners[0].image, "../../img/partner.gif");
    EXPECT_EQ(seen.navigation.banners[1].address, "/druzi/");
    EXPECT_EQ(seen.navigation.banners[1].image, "/img/druzi.gif");

    // At the top nothing changes; a folder from the site's root stays as it is.
    EXPECT_EQ(telvo::contentFromFolder(folders(), ""), folders());
    TMenuContent rooted = folders();
    rooted.ImagePath = "/img/menu/";
    EXPECT_EQ(telvo::contentFromFolder(rooted, "../").ImagePath, "/img/menu/");
}

TEST(ClassicSite, ThePreviewTakesPicturesFromTheSiteRootAtItsTop)
{
    TMenuContent content = folders();
    content.ImagePath = "/img/menu/";
    content.navigation.separator = "/img/line.gif";
    // Takes the leading slash off picture paths, so "/img/line.gif" becomes "img/line.gif". A path
    // that is relative already, like the first banner's image, comes through unchanged.
    const TMenuContent seen = telvo::picturesFromTop(content);
    EXPECT_EQ(seen.ImagePath, "img/menu/");
    EXPECT_EQ(seen.navigation.separator, "img/line.gif");
    EXPECT_EQ(seen.navigation.banners[0].image, "img/partner.gif");
    EXPECT_EQ(seen.navigation.banners[1].image, "img/druzi.gif");
    // Only the pictures: the links stand as they are.
    EXPECT_EQ(seen.items, content.items);
    // This banner's image lost its slash above while its address keeps it, which shows that the
    // two fields are handled apart.
    EXPECT_EQ(seen.navigation.banners[1].address, "/druzi/");
}

TEST(ClassicSite, TheHeadLinesOfAPageInAFolder)
{
    const TMenuSettings settings;
    const TMenuContent content = folders();
    std::string expected = telvo::GenHead(settings, content);
    // Builds the expected head from the one for the top by putting the prefix behind the opening
    // quote of each file name. The quote is part of the search, so a name is matched from its
    // beginning; a name that is absent makes replace throw and the test fail.
    for (const std::string name : {"all.css", "menu_u.js", "all.js"})
        expected.replace(expected.find("\"" + name), name.size() + 1, "\"../../" + name);
    // The menu script is one file for the whole site and sets imgpath as seen from the top. A page
    // in a folder has to set it again, after the head lines that load that script, or pictures
    // swapped by the script would be sought in the wrong folder.
    EXPECT_EQ(telvo::classicHeadLines(settings, content, "../../"),
              expected + "<script language=\"JavaScript\">imgpath=\"../../img/menu/\"</script>\n"
                         "<script type=\"text/javascript\" src=\"../../compat.js\"></script>\n");
    // Pictures from the site's root need no word of the page; a page at the top neither.
    TMenuContent rooted = content;
    // A path from the root holds in any folder, so the imgpath line falls away and just the compat
    // script follows the head.
    rooted.ImagePath = "/img/menu/";
    EXPECT_EQ(telvo::classicHeadLines(settings, rooted, "../"),
              telvo::GenHead(settings, rooted, "../") +
                  "<script type=\"text/javascript\" src=\"../compat.js\"></script>\n");
    EXPECT_EQ(telvo::classicHeadLines(settings, content, ""),
              telvo::GenHead(settings, content) + "<script type=\"text/javascript\" src=\"compat.js\"></script>\n");
}

TEST(ClassicSite, WholePagesFromATemplate)
{
    const TMenuSettings settings;
    const TMenuContent content = folders();
    // Holds the four markers: title, head lines, menu and the way to the site top. The last stands
    // inside an href value, so it must be replaced by bare text.
    const std::string page = "<html><head><title><!-- telvo-menu-title --></title>\n<!-- telvo-menu-head -->\n"
                             "</head>\n<body class=\"shkola\">\n<!-- telvo-menu -->\n<p><a href=\"<!-- telvo-menu-root "
                             "-->index.html\">Головна</a></p>\n</body></html>\n";
    const telvo::SitePlan plan = telvo::planSitePages(telvo::menuLinks(content));
    const auto texts = telvo::classicSiteTexts(plan, settings, content, page);
    std::vector<std::string> paths;
    for (const auto &text : texts)
        paths.push_back(text.path);
    // The shared files come first, then the pages in menu order. An address ending in a slash
    // becomes the index.html of that folder. The full address and the fragment get no page, and
    // /kontakty/ gets one although a quick jump names it too.
    EXPECT_EQ(paths, (std::vector<std::string>{"all.css", "menu_u.js", "compat.js", "uroky/index.html",
                                               "pro-nas.html", "kontakty/index.html"}));
    // The template brings its own body tag, so the menu cannot be started from there; the shared
    // script is written in the form that starts it on load.
    EXPECT_EQ(texts[2].text, telvo::GenCompat(settings, content, telvo::MenuStart::Compat));

    // The page of sub2 link 2.1.1, at the top: its sub item has a block, so the compat script opens both.
    TMenuSettings here = settings;
    // The page's place in the menu, main item 2, sub item 1, link 1, decides which entries the
    // generated layers show as active.
    here.ActiveItem = 2;
    here.ActiveSubItem = 1;
    here.ActiveSub2Item = 1;
    std::string layers = telvo::GenBody(here, content);
    // Drops the first line, the BODY tag, up to and including its line break; the layers then fit
    // inside the template's own body.
    layers.erase(0, layers.find('\n') + 1);
    // Each region stays between its markers, as in the nav markup's pages, for the next run to refresh.
    EXPECT_EQ(texts[4].text, "<html><head><title>Про нас</title>\n<!-- telvo-menu-head -->\n"
                             "<script type=\"text/javascript\">var menucompatopen=[2,1]</script>\n" +
                                 telvo::classicHeadLines(settings, content, "") +
                                 "<!-- /telvo-menu-head -->\n</head>\n<body class=\"shkola\">\n<!-- telvo-menu -->\n" +
                                 layers + "<!-- /telvo-menu -->\n<p><a href=\"index.html\">Головна</a></p>\n</body></html>\n");
    EXPECT_EQ(texts[4].text.find("<BODY"), std::string::npos) << "the template's body tag stays the only one";

    // The page of main item 1, a folder down: its item opens nothing, and its files are one folder up.
    const std::string &lessons = texts[3].text;
    // Main item 1 has no sub items, so the second number is 0.
    EXPECT_NE(lessons.find("var menucompatopen=[1,0]"), std::string::npos);
    // The active item's picture is written open into the markup itself, with the path already led
    // one folder up.
    EXPECT_NE(lessons.find("src=\"../img/menu/m0-1-op.gif\""), std::string::npos);
    EXPECT_NE(lessons.find(telvo::classicHeadLines(settings, content, "../")), std::string::npos);
    EXPECT_NE(lessons.find("<a href=\"../index.html\">"), std::string::npos);
}

TEST(ClassicSite, TheCompatScriptStartsTheMenuOnlyWhereThePageAsks)
{
    const TMenuSettings settings;
    const TMenuContent content = folders();
    const std::string plain = telvo::GenCompat(settings, content);
    // Leaving out the third argument means the same as BodyTag: the script does not start the menu
    // by itself.
    EXPECT_EQ(telvo::GenCompat(settings, content, telvo::MenuStart::BodyTag), plain);
    const std::string starting = telvo::GenCompat(settings, content, telvo::MenuStart::Compat);
    // Must hold before the cut below, which would throw if the starting form were shorter than the
    // plain one.
    ASSERT_TRUE(starting.starts_with(plain));
    // The added lines act on load, and then only if the page has set menucompatopen and menuinit
    // exists, so a page without either is left alone. attachEvent serves old Internet Explorer,
    // which lacks addEventListener.
    EXPECT_EQ(starting.substr(plain.size()),
              "function menucompatstart(){if(window.menucompatopen&&typeof window.menuinit!=\"undefined\")"
              "menuinit(menucompatopen[0],menucompatopen[1])}\n"
              "if(window.addEventListener)window.addEventListener(\"load\",menucompatstart,false);"
              "else if(window.attachEvent)window.attachEvent(\"onload\",menucompatstart)\n");
    // The page's half of the agreement: main item and sub item in the order in which the start
    // function hands them to menuinit.
    EXPECT_EQ(telvo::compatStartLine(3, 0), "<script type=\"text/javascript\">var menucompatopen=[3,0]</script>\n");
}

} // namespace
