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

std::string topLine(const char *top)
{
    return std::string("<div id=\"formcont\" class=\"formcontstyle\" style=\"top:") + top
        + "px; width: 200px; height: 160px\">";
}

TEST(Navigation, SixtyFourLinesOfFixedText)
{
    TMenuSettings s;
    const std::vector<std::string> expected = splitLines(golden("navigation_default.txt"));
    ASSERT_EQ(expected.size(), 64U);
    const std::string text = GenNavigation(s, MenuContent);
    EXPECT_TRUE(text.ends_with("<!--end of navigation-->\n"));
    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 64U) << text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (expected[n] == siteContent)
            continue;
        EXPECT_EQ(lines[n], expected[n]) << "line " << n + 1;
    }
}

TEST(Navigation, TopFollowsTheMenuAboveIt)
{
    TMenuSettings s;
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
        EXPECT_EQ(lines[1], topLine(c.top));
    }
}

TEST(Navigation, OtherSettingsLeaveTheTextAlone)
{
    TMenuSettings s;
    const std::string defaults = GenNavigation(s, MenuContent);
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
    const std::regex password(
        R"re(^ <input type="password" name="pasw" size="10" value="([a-z]{5})" onFocus="if \(this\.value=='\1'\)\{this\.value=''\}" onBlur="if  \(this\.value==''\)\{this\.value='\1'\}" class="navigform">$)re");
    EXPECT_TRUE(std::regex_match(lines[15], password)) << lines[15];
}

TEST(Navigation, QuickJumpListsThePagesOfTheContent)
{
    TMenuSettings s;
    const std::vector<std::string> lines = splitLines(GenNavigation(s, MenuContent));
    ASSERT_EQ(lines.size(), 64U);
    const std::regex option(R"re(^<option value="([a-z0-9_-]+_u\.(html|php))">([^<>"]+)</option>$)re");
    ASSERT_EQ(MenuContent.quickJumps.size(), 10U);
    for (std::size_t n = 44; n < 54; ++n) {
        SCOPED_TRACE(lines[n]);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[n], match, option));
        EXPECT_EQ(match[1], MenuContent.quickJumps[n - 44].page);
        const std::string title = match[3];
        EXPECT_EQ(title, MenuContent.quickJumps[n - 44].title);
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
    const std::string address = R"re((http://[a-z0-9.-]+\.example/))re";
    const std::string image = R"re((img/[a-z0-9_-]+\.gif))re";
    const std::regex banners(R"re(^<td align="left" valign="top"><a href=")re" + address
                             + R"re(" target="_blank"><img src=")re" + image
                             + R"re(" height="40" width="53" name="" alt="([^"<>]+)" border="0"></a><a href=")re"
                             + address + R"re(" target="_blank"><img src=")re" + image
                             + R"re(" height="40" width="102" alt="([^"<>]+)" border="0"></a></td>$)re");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[59], match, banners)) << lines[59];
    EXPECT_NE(match[1], match[4]);
    EXPECT_NE(match[2], match[5]);
}

TEST(Navigation, QuickJumpsAndBannersComeFromTheContent)
{
    TMenuContent content = MenuContent;
    content.quickJumps[0] = {"first_u.html", "Перша"};
    content.quickJumps[9] = {"last_u.php", "Остання"};
    content.banners[0] = {"http://one.example/", "img/one.gif", "Один"};
    content.banners[1] = {"http://two.example/", "img/two.gif", "Два"};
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
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n != 44 && n != 53 && n != 59) {
            EXPECT_EQ(lines[n], site[n]) << "line " << n + 1;
        }
    }
}

TEST(Navigation, AmpersandsAndQuotesOfTheContentStayInsideTheirAttributes)
{
    TMenuContent content = MenuContent;
    content.quickJumps[0] = {"search_u.php?q=1&lang=uk", "Пошук"};
    content.banners[0] = {"https://one.example/?a=1&b=\"2\"", "img/o'ne.gif", "Один"};
    const std::vector<std::string> lines = splitLines(GenNavigation(TMenuSettings{}, content));
    ASSERT_EQ(lines.size(), 64U);
    EXPECT_EQ(lines[44], "<option value=\"search_u.php?q=1&amp;lang=uk\">Пошук</option>");
    EXPECT_NE(lines[59].find("<a href=\"https://one.example/?a=1&amp;b=&quot;2&quot;\" target=\"_blank\"><img "
                             "src=\"img/o&#39;ne.gif\" "),
              std::string::npos)
        << lines[59];
}

} // namespace
} // namespace telvo
