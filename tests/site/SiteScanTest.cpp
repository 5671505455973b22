// SPDX-License-Identifier: MIT
#include "site/SiteScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using telvo::ScannedMenu;
using telvo::ScannedPage;

// Pins down how a site's pages are turned into a menu. Two tests check what is read from a single
// page's HTML: its heading and its charset. The other two pass lists of paths and headings to
// scannedMenu and check the entries built from the folders, and the one-line reasons given for
// pages that found no place. Headings keep entities such as &amp; as written, so the menu tests
// feed them in that form too.
TEST(SiteScan, APageHeadingIsItsFirstH1ElseItsTitle)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<title>Школа</title><h1>Музична <em>школа</em></h1><h1>Друга</h1>", "Музична школа"},
        {"<TITLE>\n  Про   школу \n</TITLE><p>текст</p>", "Про школу"},
        {"<!-- <h1>старий</h1> --><script>var h='<h1>ні</h1>'</script><H1 class=\"top\">Так</H1>", "Так"},
        {"<h1>Дні &amp; ночі</h1>", "Дні &amp; ночі"},
        {"<h10>ні</h10><p>без заголовка</p>", ""},
        {"", ""},
    };
    for (const auto &[page, heading] : cases)
        EXPECT_EQ(telvo::pageHeading(page), heading) << page;
}

TEST(SiteScan, ThePageDeclaresItsCharset)
{
    // The declared name comes back in lower case, so callers can compare it without regard to how
    // the page spelled it.
    EXPECT_EQ(telvo::declaredCharset("<meta charset=\"Windows-1251\">"), "windows-1251");
    EXPECT_EQ(telvo::declaredCharset("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
              "utf-8");
    EXPECT_EQ(telvo::declaredCharset("<p>no charset</p>"), "");
}

TEST(SiteScan, FoldersAndTheirIndexPagesBecomeTheEntries)
{
    // The pages are given out of menu order on purpose: pro-nas.html comes second here but ends up
    // after the kontserty folder.
    const ScannedMenu menu = telvo::scannedMenu(
        {
            {"index.html", "Школа"},
            {"pro-nas.html", "Про \"школу\" &amp; нас"},
            {"kontserty/index.html", "Концерти"},
            {"kontserty/vesna.html", "Весна"},
            {"kontserty/2027/index.html", "Сезон 2027"},
            {"kontserty/2027/traven.html", "Травень &amp; червень"},
            {"kontserty/2027/traven/program.html", "Програма"},
            {"vchyteli/index.html", ""},
        },
        {});
    const auto &items = menu.content.items;
    ASSERT_EQ(items.size(), 4U);
    EXPECT_EQ(items[0].url, "index.html");
    EXPECT_EQ(items[0].label, "Школа");
    EXPECT_EQ(items[1].label, "Концерти");
    // A folder with further pages opens a submenu and has no link itself; its index page becomes
    // the first entry below it, as "kontserty/".
    EXPECT_EQ(items[1].url, "");
    ASSERT_EQ(items[1].subItems.size(), 3U);
    EXPECT_EQ(items[1].subItems[0].url, "kontserty/");
    EXPECT_EQ(items[1].subItems[1].label, "Сезон 2027");
    EXPECT_EQ(items[1].subItems[1].url, "");
    ASSERT_EQ(items[1].subItems[1].links.size(), 2U);
    EXPECT_EQ(items[1].subItems[1].links[0].url, "kontserty/2027/");
    EXPECT_EQ(items[1].subItems[1].links[1].title, "Травень &amp; червень");
    EXPECT_EQ(items[1].subItems[1].blockHeight, 24);
    EXPECT_EQ(items[1].subItems[2].url, "kontserty/vesna.html");
    // Main labels have straight quotes turned into guillemets and &amp; into a plus, while the
    // third-level title above keeps its entity.
    EXPECT_EQ(items[2].label, "Про «школу» + нас");
    EXPECT_EQ(items[2].url, "pro-nas.html");
    // A page without a heading takes its folder's name.
    EXPECT_EQ(items[3].label, "vchyteli");
    // With nothing but an index page, the folder stays a plain link.
    EXPECT_EQ(items[3].url, "vchyteli/");
    // kontserty, 2027 and traven.html already use up the three levels, so a page inside traven/
    // would need a fourth.
    EXPECT_EQ(menu.leftOut, std::vector<std::string>{"kontserty/2027/traven/program.html: the menu has three levels"});
}

TEST(SiteScan, PagesBeyondTheMenusLimitsAreLeftOutAndNamed)
{
    std::vector<ScannedPage> pages;
    for (int n = 10; n < 20; ++n)
        pages.push_back({"page" + std::to_string(n) + ".html", "Сторінка " + std::to_string(n)});
    for (int n = 10; n < 30; ++n)
        pages.push_back({"zbirka/p" + std::to_string(n) + ".html", "Твір " + std::to_string(n)});
    const ScannedMenu menu = telvo::scannedMenu(pages, {});
    ASSERT_EQ(menu.content.items.size(), 8U);
    EXPECT_EQ(menu.content.items.back().url, "page17.html");
    std::vector<std::string> expected{"page18.html: the menu holds at most 8 main items",
                                      "page19.html: the menu holds at most 8 main items"};
    // The folder would have been one main item, yet each of its 20 pages is reported separately.
    for (int n = 10; n < 30; ++n)
        expected.push_back("zbirka/p" + std::to_string(n) + ".html: the menu holds at most 8 main items");
    EXPECT_EQ(menu.leftOut, expected);

    // Removes page12 to page19, leaving two pages and the folder: three main items, within the
    // limit of 8.
    pages.erase(pages.begin() + 2, pages.begin() + 10);
    const ScannedMenu fewer = telvo::scannedMenu(pages, {});
    ASSERT_EQ(fewer.content.items.size(), 3U);
    // Without an index page the folder's 20 pages compete for 16 places: p10 to p25 fit, p26 to
    // p29 are left out.
    EXPECT_EQ(fewer.content.items[2].subItems.size(), 16U);
    EXPECT_EQ(fewer.leftOut.size(), 4U);
    EXPECT_EQ(fewer.leftOut.front(), "zbirka/p26.html: a main item holds at most 16 sub items");
}

} // namespace
