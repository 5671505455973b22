// SPDX-License-Identifier: MIT
#include "TestSupport.h"
#include "Golden.h"

#include "model/MenuContent.h"
#include "sections/Navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace telvo {
namespace {

using test::golden;
using test::splitLines;

// Lines of the site's own choosing are marked so in the golden text and checked by their form.
constexpr const char *siteContent = "{site content}";

// Only the top varies in this line. It is passed as text, so the comparison is with the exact
// digits and not with a number formatted a second time.
std::string topLine(const char *top)
{
    return std::string("<div id=\"formcont\" class=\"formcontstyle\" style=\"top:") + top
        + "px; width: 200px; height: 160px\">";
}

TEST(Navigation, SixtyFourLinesOfFixedText)
{
    TMenuSettings s;
    const std::vector<std::string> expected = splitLines(golden("navigation_default.txt"));
    // Both lengths are asserted before the loop, which reads the two vectors with one index.
    ASSERT_EQ(expected.size(), 64U);
    const std::string text = GenNavigation(s, MenuContent);
    EXPECT_TRUE(text.ends_with("<!--end of navigation-->\n"));
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 64U) << text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Lines the site chooses for itself have no fixed text to compare; tests further down
        // match them against patterns and against the content.
        if (expected[n] == siteContent)
            continue;
        EXPECT_EQ(lines[n], expected[n]) << "line " << n + 1;
    }
}

TEST(Navigation, TopFollowsTheMenuAboveIt)
{
    TMenuSettings s;
    // The top is MenuTop plus, for each of the seven main items, its height and spacing, plus
    // EndItemSpacing. The second case gives 0 + 7 * 2 = 14, the third 1000 + 7 * (120 + 6) + 50 =
    // 1932, and the last 37 + 7 * (20 + 1) + 5 = 189.
    const struct {
        TMenuSettings settings;
        const char *top;
    } cases[] = {
        {{}, "225"},
        {{.MenuTop = 0, .ItemHeight = 2, .ItemSpacing = 0, .EndItemSpacing = 0}, "14"},
        {{.MenuTop = 1000, .ItemHeight = 120, .ItemSpacing = 6, .EndItemSpacing = 50}, "1932"},
        {{.MenuTop = 37, .ItemHeight = 20, .ItemSpacing = 1, .EndItemSpacing = 5}, "189"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top);
        s = c.settings;
        const std::vector<std::string> lines = splitLines(GenNavigation(s, MenuContent));
        ASSERT_EQ(lines.size(), 64U);
        // The division that carries the top is the second line of the block, hence index 1.
        EXPECT_EQ(lines[1], topLine(c.top));
    }
}

TEST(Navigation, OtherSettingsLeaveTheTextAlone)
{
    TMenuSettings s;
    const std::string defaults = GenNavigation(s, MenuContent);
    // Members that are not named keep their defaults, so each case moves one group alone: the left
    // edges, the sizes of the lower levels, or the active path. None of them enters the sum for
    // the top.
    const TMenuSettings cases[] = {
        {.ItemsLeft = 1, .SubItemsLeft = 1000, .Sub2ItemsLeft = 500},
        {.SubItemHeight = 120, .SubItemSpacing = 0, .Sub2ItemSpacing = 6},
        {.ActiveItem = 3, .ActiveSubItem = 3, .ActiveSub2Item = 2, .Sub3Active = true},
    };
    for (const TMenuSettings &settings : cases) {
        s = settings;
        EXPECT_EQ(GenNavigation(s, MenuContent), defaults);
    }
}

TEST(Navigation, PasswordFieldShowsOnePlaceholderWordThreeTimes)
{
    TMenuSettings s;
    const std::vector<std::string> lines = splitLines(GenNavigation(s, MenuContent));
    ASSERT_EQ(lines.size(), 64U);
    // Group 1 catches the five-letter word in the value, and each \1 demands the same word again
    // in the two handlers. If they differed, focusing the field would not clear the placeholder or
    // leaving it would put back another word. The two blanks after the second "if" belong to the
    // text.
    const std::regex password(
        R"re(^ <input type="password" name="pasw" size="10" value="([a-z]{5})" onFocus="if \(this\.value=='\1'\)\{this\.value=''\}" onBlur="if  \(this\.value==''\)\{this\.value='\1'\}" class="navigform">$)re");
    EXPECT_TRUE(std::regex_match(lines[15], password)) << lines[15];
}

TEST(Navigation, QuickJumpListsThePagesOfTheContent)
{
    TMenuSettings s;
    const std::vector<std::string> lines = splitLines(GenNavigation(s, MenuContent));
    ASSERT_EQ(lines.size(), 64U);
    // Group 2 is the extension inside group 1, so the title is group 3. The title may hold no
    // quotes or angle brackets.
    const std::regex option(R"re(^<option value="([a-z0-9_-]+_u\.(html|php))">([^<>"]+)</option>$)re");
    // The loop takes n - 44 as index into this list, so its size has to be certain first. The
    // options fill indexes 44 to 53, right after the caption.
    ASSERT_EQ(MenuContent.navigation.quickJumps.size(), 10U);
    for (std::size_t n = 44; n < 54; ++n) {
        SCOPED_TRACE(lines[n]);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[n], match, option));
        EXPECT_EQ(match[1], MenuContent.navigation.quickJumps[n - 44].page);
        const std::string title = match[3];
        EXPECT_EQ(title, MenuContent.navigation.quickJumps[n - 44].title);
        // Counting blanks gives the number of words only when they stand singly between words,
        // which the next check makes sure of.
        const auto words = std::count(title.begin(), title.end(), ' ') + 1;
        EXPECT_FALSE(title.starts_with(" ") || title.ends_with(" ") || title.find("  ") != std::string::npos);
        EXPECT_LE(words, 3);
    }
}

TEST(Navigation, TwoPartnerBannersSideBySide)
{
    TMenuSettings s;
    const std::vector<std::string> lines = splitLines(GenNavigation(s, MenuContent));
    ASSERT_EQ(lines.size(), 64U);
    // Each of these pieces brings its own group and is used twice. In the joined pattern groups 1
    // to 3 are the address, image and alternative text of the first banner, and 4 to 6 those of
    // the second.
    const std::string address = R"re((http://[a-z0-9.-]+\.example/))re";
    const std::string image = R"re((img/[a-z0-9_-]+\.gif))re";
    const std::regex banners(R"re(^<td align="left" valign="top"><a href=")re" + address
                             + R"re(" target="_blank"><img src=")re" + image
                             + R"re(" height="40" width="53" name="" alt="([^"<>]+)" border="0"></a><a href=")re"
                             + address + R"re(" target="_blank"><img src=")re" + image
                             + R"re(" height="40" width="102" alt="([^"<>]+)" border="0"></a></td>$)re");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[59], match, banners)) << lines[59];
    // The two links must lead to different places and show different images; otherwise one banner
    // written twice would match the pattern as well.
    EXPECT_NE(match[1], match[4]);
    EXPECT_NE(match[2], match[5]);
}

TEST(Navigation, QuickJumpsAndBannersComeFromTheContent)
{
    TMenuContent content = MenuContent;
    // The first and the last entry are replaced in place. The list keeps its ten entries and the
    // banners stay two, so no line moves and the indexes below still hold.
    content.navigation.quickJumps[0] = {"first_u.html", "Перша"};
    content.navigation.quickJumps[9] = {"last_u.php", "Остання"};
    content.navigation.banners[0] = {"http://one.example/", "img/one.gif", "Один", 53, 40};
    content.navigation.banners[1] = {"http://two.example/", "img/two.gif", "Два", 102, 40};
    const std::vector<std::string> lines = splitLines(GenNavigation(TMenuSettings{}, content));
    ASSERT_EQ(lines.size(), 64U);
    EXPECT_EQ(lines[44], "<option value=\"first_u.html\">Перша</option>");
    EXPECT_EQ(lines[53], "<option value=\"last_u.php\">Остання</option>");
    EXPECT_EQ(lines[59], "<td align=\"left\" valign=\"top\"><a href=\"http://one.example/\" target=\"_blank\"><img "
                         "src=\"img/one.gif\" height=\"40\" width=\"53\" name=\"\" alt=\"Один\" border=\"0\"></a><a "
                         "href=\"http://two.example/\" target=\"_blank\"><img src=\"img/two.gif\" height=\"40\" "
                         "width=\"102\" alt=\"Два\" border=\"0\"></a></td>");
    // Every other line stays as the site has it.
    const std::vector<std::string> site = splitLines(GenNavigation(TMenuSettings{}, MenuContent));
    // The three lines written from the changed entries are left out; a difference elsewhere would
    // mean that an entry had reached a line that is not its own.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n != 44 && n != 53 && n != 59) {
            EXPECT_EQ(lines[n], site[n]) << "line " << n + 1;
        }
    }
}

// Lines from..to (1-based, both included) of the default text left out.
struct LineRange {
    std::size_t from;
    std::size_t to;
};

TEST(Navigation, APartLeftOutTakesExactlyItsLines)
{
    const std::vector<std::string> site = splitLines(GenNavigation(TMenuSettings{}, MenuContent));
    ASSERT_EQ(site.size(), 64U);
    // The three ranges follow one another without a gap and cover 14, 19 and 3 lines. With all of
    // them gone 28 of the 64 lines remain. The second range includes the ten options, so it and
    // the one behind it fit content with ten quick jumps.
    const LineRange search{26, 39};
    const LineRange quickJumps{40, 58};
    const LineRange banners{59, 61};
    const struct {
        const char *name;
        bool search;
        bool quickJumps;
        bool banners;
        std::vector<LineRange> gone;
    } cases[] = {
        {"no search form", false, true, true, {search}},
        {"no quick-jump list", true, false, true, {quickJumps}},
        {"no banners", true, true, false, {banners}},
        {"no search form and no banners", false, true, false, {search, banners}},
        {"nothing but the separator", false, false, false, {search, quickJumps, banners}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TMenuContent content = MenuContent;
        // The search form has a switch of its own, while the other two parts disappear when their
        // lists are empty.
        content.navigation.search = c.search;
        if (!c.quickJumps)
            content.navigation.quickJumps.clear();
        if (!c.banners)
            content.navigation.banners.clear();
        std::vector<std::string> expected;
        for (std::size_t n = 1; n <= site.size(); ++n) {
            if (std::ranges::none_of(c.gone, [n](LineRange r) { return n >= r.from && n <= r.to; }))
                expected.push_back(site[n - 1]);
        }
        EXPECT_EQ(splitLines(GenNavigation(TMenuSettings{}, content)), expected);
    }
}

TEST(Navigation, QuickJumpOptionsInAnyNumberFollowTheCaption)
{
    // The two small counts are spelled as std::size_t because the braced list needs one type for
    // its elements, that of MaxQuickJumps included.
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}, MaxQuickJumps}) {
        SCOPED_TRACE(count);
        TMenuContent content = MenuContent;
        content.navigation.quickJumps.clear();
        for (std::size_t n = 1; n <= count; ++n)
            content.navigation.quickJumps.push_back(
                {"page" + std::to_string(n) + "_u.html", "Сторінка " + std::to_string(n)});
        const std::vector<std::string> lines = splitLines(GenNavigation(TMenuSettings{}, content));
        // Of the 64 lines ten are options, which leaves 54 around them. With one option there are
        // 55 lines: the caption at index 43, the option at 44 and the end of the list at 45.
        ASSERT_EQ(lines.size(), 54U + count);
        EXPECT_EQ(lines[43], "<option value=\"#\">швидкий перехід</option>");
        for (std::size_t n = 1; n <= count; ++n) {
            EXPECT_EQ(lines[43 + n], "<option value=\"page" + std::to_string(n) + "_u.html\">Сторінка " +
                                         std::to_string(n) + "</option>");
        }
        // The line behind the last option moves with the count, which shows that nothing is padded
        // or cut.
        EXPECT_EQ(lines[44 + count], "</select>");
    }
}

TEST(Navigation, BannersInAnyNumberStandInOneCellAtTheirOwnSizes)
{
    // A banner holds its width before its height, while the tag writes the height first: 88 and 31
    // become height="31" width="88".
    const TBanner one{"https://one.example/", "img/one.gif", "Перший партнер", 88, 31};
    const TBanner two{"https://two.example.org/uk/", "partners/two.png", "Другий партнер", 120, 60};
    // The first banner's image carries an empty name attribute and those after it do not, so the
    // two expected tags differ in more than their values.
    const std::string oneTag = "<a href=\"https://one.example/\" target=\"_blank\"><img src=\"img/one.gif\" "
                               "height=\"31\" width=\"88\" name=\"\" alt=\"Перший партнер\" border=\"0\"></a>";
    const std::string twoTag = "<a href=\"https://two.example.org/uk/\" target=\"_blank\"><img "
                               "src=\"partners/two.png\" height=\"60\" width=\"120\" alt=\"Другий партнер\" "
                               "border=\"0\"></a>";
    const std::string cell = "<td align=\"left\" valign=\"top\">";
    const struct {
        std::vector<TBanner> banners;
        std::string line;
    } cases[] = {
        {{one}, cell + oneTag + "</td>"},
        {{one, two, two}, cell + oneTag + twoTag + twoTag + "</td>"},
        {{one, two, two, two}, cell + oneTag + twoTag + twoTag + twoTag + "</td>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.banners.size());
        TMenuContent content = MenuContent;
        content.navigation.banners = c.banners;
        const std::vector<std::string> lines = splitLines(GenNavigation(TMenuSettings{}, content));
        // Banners share one table cell on one line, so their number does not change the count of
        // lines, unlike that of the quick jumps.
        ASSERT_EQ(lines.size(), 64U);
        EXPECT_EQ(lines[58], "<tr>");
        EXPECT_EQ(lines[59], c.line);
        EXPECT_EQ(lines[60], "</tr>");
    }
}

TEST(Navigation, TheSitesOwnTextsAndSeparator)
{
    const struct {
        const char *name;
        const char *searchText;
        const char *searchButton;
        const char *quickJumpCaption;
        const char *separator;
        std::string separatorLine;
        std::string searchLine;
        std::string buttonLine;
        std::string captionLine;
    } cases[] = {
        {"an English site", "Search the site", "Search", "quick jump", "pictures/line.gif",
         R"l(<td align="left" valign="top" class="menu2navig"> <img src="pictures/line.gif" width="80" height="4"><br>)l",
         R"l(<input class="menunavig" type="text" name="Keywrd" size="16" value="Search the site" onFocus="if (this.value=='Search the site'){this.value=''}" onBlur="if  (this.value==''){this.value='Search the site'}">)l",
         R"l(<td class="formtext"> &nbsp;&nbsp;&nbsp;<a href="javascript:checksearch()" class="formtext">Search</a><br>)l",
         R"l(<option value="#">quick jump</option>)l"},
        // An apostrophe or a backslash would end or bend the script's string.
        {"an apostrophe and a backslash", R"l(Пошук об'єктів \ послуг)l", "Зв'язок", "обрати розділ",
         "img/menu_line_u.gif",
         R"l(<td align="left" valign="top" class="menu2navig"> <img src="img/menu_line_u.gif" width="80" height="4"><br>)l",
         R"l(<input class="menunavig" type="text" name="Keywrd" size="16" value="Пошук об'єктів \ послуг" onFocus="if (this.value=='Пошук об\'єктів \\ послуг'){this.value=''}" onBlur="if  (this.value==''){this.value='Пошук об\'єктів \\ послуг'}">)l",
         R"l(<td class="formtext"> &nbsp;&nbsp;&nbsp;<a href="javascript:checksearch()" class="formtext">Зв'язок</a><br>)l",
         R"l(<option value="#">обрати розділ</option>)l"},
    };
    const std::vector<std::string> site = splitLines(GenNavigation(TMenuSettings{}, MenuContent));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TMenuContent content = MenuContent;
        // A reference, so the assignments below change the copy of the content that is passed to
        // GenNavigation.
        TNavigation &navigation = content.navigation;
        navigation.searchText = c.searchText;
        navigation.searchButton = c.searchButton;
        navigation.quickJumpCaption = c.quickJumpCaption;
        navigation.separator = c.separator;
        std::vector<std::string> lines = splitLines(GenNavigation(TMenuSettings{}, content));
        ASSERT_EQ(lines.size(), 64U);
        EXPECT_EQ(lines[4], c.separatorLine);
        // The search text stands in three places under two rules. In the value attribute an
        // apostrophe stays as it is, since the attribute uses double quotes. In the two handlers
        // it sits inside a script string in single quotes, so it becomes \' and a backslash
        // becomes \\.
        EXPECT_EQ(lines[28], c.searchLine);
        EXPECT_EQ(lines[31], c.buttonLine);
        EXPECT_EQ(lines[43], c.captionLine);
        // Every other line stays as the site has it.
        for (const std::size_t n : {4, 28, 31, 43})
            lines[n] = site[n];
        // With the four lines put back to the site's own, one comparison covers the remaining
        // sixty.
        EXPECT_EQ(lines, site);
    }
}

TEST(Navigation, AmpersandsAndQuotesOfTheContentStayInsideTheirAttributes)
{
    TMenuContent content = MenuContent;
    // A bare ampersand in an address becomes &amp;, which the browser turns back before it follows
    // the link.
    content.navigation.quickJumps[0] = {"search_u.php?q=1&lang=uk", "Пошук"};
    content.navigation.banners[0] = {"https://one.example/?a=1&b=\"2\"", "img/o'ne.gif", "Один", 53, 40};
    const std::vector<std::string> lines = splitLines(GenNavigation(TMenuSettings{}, content));
    ASSERT_EQ(lines.size(), 64U);
    EXPECT_EQ(lines[44], "<option value=\"search_u.php?q=1&amp;lang=uk\">Пошук</option>");
    // Only the start of the line is sought, because the second banner behind it is still the
    // site's own. The quotes in the address and the apostrophe in the image path both come out as
    // references.
    EXPECT_NE(lines[59].find("<a href=\"https://one.example/?a=1&amp;b=&quot;2&quot;\" target=\"_blank\"><img "
                             "src=\"img/o&#39;ne.gif\" "),
              std::string::npos)
        << lines[59];
}

} // namespace
} // namespace telvo
