// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "model/MenuTexts.h"
#include "sections/Nav.h"
#include "sections/NavCss.h"
#include "sections/NavJs.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace telvo {
namespace {

using test::countOf;
using test::golden;

// A small bakery of another shape than the compiled-in site: a page in a folder, a page at the site's root.
TMenuContent bakery()
{
    // Main item 1 has no page of its own and holds a plain sub item (1.1) and one that opens a
    // block (1.2), so path(1, 2, 2) leads to orders/kids.html. Main item 2 is a link without sub
    // items.
    TMenuContent content;
    TSubItem orders{80, "", "На замовлення", 24,
                    {{"orders/wedding.html", "Весільні торти", false},
                     {"orders/kids.html", "Дитячі торти<br>та капкейки", false}}};
    content.items.push_back({60, "", "Торти", {{70, "cakes/", "Усі торти", 0, {}}, orders}});
    content.items.push_back({70, "/contacts/", "Контакти", {}});
    return content;
}

// The smallest menu with all three levels: the title under test is the sub2 link 1.1.1, and
// nothing else in the menu is a link. That lets a test search the whole output for one href or one
// text.
TMenuContent withTitle(const std::string &title, const std::string &url = "page_u.html")
{
    TMenuContent content;
    content.items.push_back({60, "", "Розділ", {{70, "", "Підрозділ", 12, {{url, title, false}}}}});
    return content;
}

// Settings that differ from the defaults only in the active place. A 0 means that nothing is
// active at that level, so path(2, 5, 0) stops at the sub item.
TMenuSettings path(std::int32_t item, std::int32_t subItem, std::int32_t sub2Item, bool sub3 = false)
{
    TMenuSettings settings;
    settings.ActiveItem = item;
    settings.ActiveSubItem = subItem;
    settings.ActiveSub2Item = sub2Item;
    settings.Sub3Active = sub3;
    return settings;
}

// The summaries of the open branches, in order.
std::vector<std::string> openBranches(const std::string &text)
{
    // Matches the bare "<details open>" of a branch and not the outer fold, whose tag carries a
    // class. The label can be read up to the next "<" because navMarkup escapes that character in
    // labels.
    static const std::regex open("<details open><summary>([^<]*)</summary>");
    std::vector<std::string> labels;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), open); it != std::sregex_iterator(); ++it)
        labels.push_back((*it)[1]);
    return labels;
}

// The link that carries aria-current, as "VALUE TARGET", or "" when none does.
std::string currentLink(const std::string &text)
{
    // Needs aria-current directly after href, as navMarkup writes it. The search stops at the
    // first match, so a caller that must rule out a second marked link counts the attribute as
    // well.
    static const std::regex current("<a href=\"([^\"]*)\" aria-current=\"([^\"]*)\">");
    std::smatch match;
    if (!std::regex_search(text, match, current))
        return {};
    return match[2].str() + " " + match[1].str();
}

TEST(Nav, SmallMenuAsWrittenByHand)
{
    // The active link is the second one of the block, orders/kids.html, whose title has a line
    // break, so the golden text covers open branches, the current mark and a joined title
    // together.
    EXPECT_EQ(navMarkup(path(1, 2, 2), bakery()), golden("nav_small.txt"));
}

TEST(Nav, ActivePathOpensItsBranchesAndMarksItsPage)
{
    struct Case {
        TMenuSettings settings;
        std::string current;
        std::vector<std::string> open;
    };
    // Both ends of the range are covered. Main item 3 has 11 sub items, so 3.12 does not exist,
    // yet its main item does and still opens; 8.16.16 has no main item to open.
    const Case cases[] = {
        {path(0, 0, 0), "", {}},
        {path(7, 0, 0), "page sitemap_u.html", {}},
        {path(1, 1, 0), "page about_u.html", {"Компанія"}},
        {path(2, 5, 2), "page monitoring_u.html", {"Послуги", "Супровід"}},
        {path(4, 1, 9), "page videoconference_u.html", {"Мережі та обладнання", "Мережеві рішення"}},
        // below a sub2 link the page is not the link's own: it is marked as the current place only
        {path(4, 1, 9, true), "true videoconference_u.html", {"Мережі та обладнання", "Мережеві рішення"}},
        // a sub item that opens a block is no page: its branch opens, no link is current
        {path(2, 5, 0), "", {"Послуги", "Супровід"}},
        // outside the tree nothing is marked, nothing opens
        {path(8, 16, 16), "", {}},
        {path(3, 12, 0), "", {"Програмне забезпечення"}},
    };
    for (const Case &c : cases) {
        const std::string text = navMarkup(c.settings, MenuContent);
        SCOPED_TRACE(std::to_string(c.settings.ActiveItem) + "." + std::to_string(c.settings.ActiveSubItem) + "." +
                     std::to_string(c.settings.ActiveSub2Item));
        EXPECT_EQ(currentLink(text), c.current);
        // currentLink sees just the first marked link, so this count is what proves that there is
        // no second one.
        EXPECT_EQ(countOf(text, "aria-current"), c.current.empty() ? 0U : 1U);
        EXPECT_EQ(openBranches(text), c.open);
    }
}

TEST(Nav, EveryEntryOfTheTreeOnce)
{
    const std::string text = navMarkup({}, MenuContent);
    // The expected numbers are worked out from the tree and not written down. An entry without
    // children counts as a link and one with children as a branch, which is right here because no
    // branch of this menu has a page of its own; such a page would add a link.
    std::size_t links = 0;
    std::size_t branches = 0;
    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i) {
        links += MenuContent.SubItemCount(i) == 0 ? 1 : 0;
        branches += MenuContent.SubItemCount(i) == 0 ? 0 : 1;
        for (std::int32_t j = 1; j <= MenuContent.SubItemCount(i); ++j) {
            const std::int32_t count = MenuContent.Sub2ItemCount(i, j);
            links += count == 0 ? 1 : static_cast<std::size_t>(count);
            branches += count == 0 ? 0 : 1;
        }
    }
    EXPECT_EQ(countOf(text, "<a href="), links);
    // The 6 main items with sub items and the 9 blocks make 15 branches, so 16 summaries are
    // expected with the fold.
    EXPECT_EQ(countOf(text, "<summary>"), branches + 1); // and the fold's control
    // Equal numbers of opening and closing tags show that no element is left open, though not that
    // they nest correctly.
    EXPECT_EQ(countOf(text, "<li>"), countOf(text, "</li>"));
    EXPECT_EQ(countOf(text, "<details"), countOf(text, "</details>"));
    EXPECT_EQ(countOf(text, "<ul"), countOf(text, "</ul>"));
}

TEST(Nav, TitlesBecomeLinkText)
{
    // Line breaks in any spelling and &nbsp; turn into spaces, runs of spaces shrink to one and
    // the ends are trimmed, so "&nbsp;<br />  " becomes a single space. Character references that
    // are complete stay as they are, while a lone "&" and other tags are escaped and show as text.
    const std::pair<std::string, std::string> cases[] = {
        {"Структуровані кабельні<br>системи СКС", "Структуровані кабельні системи СКС"},
        {"IP-телефонія<BR/>та відеозв'язок:", "IP-телефонія та відеозв'язок:"},
        {"&nbsp;&nbsp;&nbsp;АТС VoIP", "АТС VoIP"},
        {"Ціни&nbsp;<br />  і знижки ", "Ціни і знижки"},
        {"Програма &quot;Облік&quot; &#8212; &#x2014;", "Програма &quot;Облік&quot; &#8212; &#x2014;"},
        {"Торти & тістечка", "Торти &amp; тістечка"},
        {"<b>Жирний</b> > <script>", "&lt;b&gt;Жирний&lt;/b&gt; &gt; &lt;script&gt;"},
        {"&nosemicolon &;", "&amp;nosemicolon &amp;;"},
    };
    // The search includes the end of the opening tag and the closing tags, so the text must be the
    // whole content of the link; a space left at either end would make it fail.
    for (const auto &[title, text] : cases)
        EXPECT_NE(navMarkup({}, withTitle(title)).find("\">" + text + "</a></li>\n"), std::string::npos) << title;
}

TEST(Nav, LabelsAndTargetsAreEscaped)
{
    // The same characters are tested in both places where they can stand: the target goes into a
    // quoted attribute, the label into the text of a summary.
    TMenuContent content = withTitle("Сторінка", "find.php?q=a&b=\"c\"");
    content.items[0].label = "Пошук <нове> & \"старе\"";
    const std::string text = navMarkup({}, content);
    EXPECT_NE(text.find("<summary>Пошук &lt;нове&gt; &amp; &quot;старе&quot;</summary>"), std::string::npos) << text;
    EXPECT_NE(text.find("<a href=\"find.php?q=a&amp;b=&quot;c&quot;\">"), std::string::npos) << text;
}

// The words a template takes may stand in an attribute of either quoting or in a string of a script, so nothing
// of them can end the one or the other.
TEST(Nav, EntryTextIsSafeInTextAttributesAndScriptStrings)
{
    // navEntryText goes further than the link text of navMarkup, which leaves an apostrophe alone.
    // Here the apostrophe, backslash, backtick and dollar sign become numeric references as well,
    // and references already in the title are not escaped a second time.
    const std::pair<std::string, std::string> titles[] = {
        {"Весільні торти<br>та капкейки", "Весільні торти та капкейки"},
        {"x\" onerror=\"alert(1)", "x&quot; onerror=&quot;alert(1)"},
        {"Торт 'Київ' & <b>", "Торт &#39;Київ&#39; &amp; &lt;b&gt;"},
        {"a\\\", b=`${alert(1)}`", "a&#92;&quot;, b=&#96;&#36;{alert(1)}&#96;"},
        {"&quot;готово&#39;", "&quot;готово&#39;"},
    };
    for (const auto &[title, text] : titles)
        EXPECT_EQ(navEntryText(withTitle(title), 1, 1, 1), text) << title;

    // A 0 for a lower level selects the entry above it: (1, 0, 0) gives the main item's label and
    // (1, 1, 0) the sub item's. Labels go through the same escaping as titles, so "$5" becomes
    // "&#36;5".
    TMenuContent content = withTitle("Сторінка");
    content.items[0].label = "Пиріг 'Дідів' \"з вишнями\" $5";
    EXPECT_EQ(navEntryText(content, 1, 0, 0), "Пиріг &#39;Дідів&#39; &quot;з вишнями&quot; &#36;5");
    content.items[0].subItems[0].label = "Без лапок";
    EXPECT_EQ(navEntryText(content, 1, 1, 0), "Без лапок");
}

TEST(Nav, TheLandmarkAndItsFoldSpeakTheSitesLanguage)
{
    struct Case {
        std::optional<Language> language;
        std::optional<std::string> name;
        std::string opening;
    };
    // Without a language the words are Ukrainian. A menu name replaces just the landmark's label,
    // escaped for its attribute, while the fold's summary keeps the word of the language.
    const Case cases[] = {
        {std::nullopt, std::nullopt,
         "<nav class=\"telvo-nav\" aria-label=\"Меню сайту\">\n<details class=\"telvo-nav-fold\"><summary>Меню</summary>\n"},
        {Language::English, std::nullopt,
         "<nav class=\"telvo-nav\" aria-label=\"Site menu\">\n<details class=\"telvo-nav-fold\"><summary>Menu</summary>\n"},
        {Language::English, "Shop & \"More\" <here>",
         "<nav class=\"telvo-nav\" aria-label=\"Shop &amp; &quot;More&quot; &lt;here&gt;\">\n"
         "<details class=\"telvo-nav-fold\"><summary>Menu</summary>\n"},
        {Language::Ukrainian, "Розділи",
         "<nav class=\"telvo-nav\" aria-label=\"Розділи\">\n<details class=\"telvo-nav-fold\"><summary>Меню</summary>\n"},
    };
    for (const Case &c : cases) {
        TMenuContent content = bakery();
        content.language = c.language;
        content.menuName = c.name;
        const std::string text = navMarkup({}, content);
        // Compares only as many characters as the expected opening has, so the entries that follow
        // do not matter.
        EXPECT_EQ(text.substr(0, c.opening.size()), c.opening);
        EXPECT_TRUE(text.ends_with("</ul>\n</details>\n</nav>\n")) << text;
    }
}

TEST(Nav, ABranchWithAPageLinksItFirstInItsListAndMarksItThere)
{
    // Both the main item and its sub item have a page as well as children. A summary cannot serve
    // as the link, so the page is expected as the first entry of the branch's own list, under the
    // same label. The sizes are NotGiven because this markup shows none.
    TMenuContent content;
    content.language = Language::English;
    content.items.push_back({NotGiven, "lessons/", "Lessons",
                             {{NotGiven, "lessons/strings/", "Strings", NotGiven,
                               {{"lessons/strings/violin.html", "Violin", false}}}}});
    // With the main item active, its branch is open and its own link is marked, while the sub
    // item's branch stays closed.
    EXPECT_EQ(navMarkup(path(1, 0, 0), content),
              "<nav class=\"telvo-nav\" aria-label=\"Site menu\">\n"
              "<details class=\"telvo-nav-fold\"><summary>Menu</summary>\n"
              "<ul class=\"telvo-nav-main\">\n"
              "<li><details open><summary>Lessons</summary>\n"
              "<ul class=\"telvo-nav-sub\">\n"
              "<li><a href=\"lessons/\" aria-current=\"page\">Lessons</a></li>\n"
              "<li><details><summary>Strings</summary>\n"
              "<ul class=\"telvo-nav-sub2\">\n"
              "<li><a href=\"lessons/strings/\">Strings</a></li>\n"
              "<li><a href=\"lessons/strings/violin.html\">Violin</a></li>\n"
              "</ul>\n"
              "</details></li>\n"
              "</ul>\n"
              "</details></li>\n"
              "</ul>\n"
              "</details>\n"
              "</nav>\n");
    // One level deeper both branches open and the mark moves to the sub item's page. This differs
    // from 2.5.0 of the compiled-in menu, which has no page and so nothing to mark.
    const std::string sub = navMarkup(path(1, 1, 0), content);
    EXPECT_EQ(currentLink(sub), "page lessons/strings/");
    EXPECT_EQ(openBranches(sub), (std::vector<std::string>{"Lessons", "Strings"}));
    EXPECT_EQ(navEntryText(content, 1, 1, 0), "Strings");
}

TEST(Nav, LinkBaseGoesOnlyBeforeTargetsFromTheRoot)
{
    // Only a path relative to the site's root takes the base. A target with a leading slash, a
    // host or a scheme already says where it leads, and "#top" and "?page=2" refer to the page
    // they stand on, so a base would change their meaning.
    const std::pair<std::string, std::string> cases[] = {
        {"cakes/", "../../cakes/"},
        {"about_u.html", "../../about_u.html"},
        {"/contacts/", "/contacts/"},
        {"https://shop.example.com/", "https://shop.example.com/"},
        {"//cdn.example.org/a.html", "//cdn.example.org/a.html"},
        {"mailto:info@example.com", "mailto:info@example.com"},
        {"javascript:openpricelist()", "javascript:openpricelist()"},
        {"#top", "#top"},
        {"?page=2", "?page=2"},
    };
    for (const auto &[target, href] : cases) {
        // The same whether the menu carries its texts' forms or not.
        const TMenuContent plain = withTitle("Сторінка", target);
        for (const TMenuContent &content : {plain, withTextForms(plain)}) {
            std::string text;
            // The text starts empty for each menu, because appendNavMarkup adds to it and does not
            // clear it.
            appendNavMarkup(text, {}, content, "../../");
            EXPECT_NE(text.find("<a href=\"" + href + "\">"), std::string::npos) << target << "\n" << text;
        }
    }
    // The base is escaped like the target it precedes, so the "&" in "a&b/" comes out as "&amp;"
    // within the joined href.
    std::string text;
    appendNavMarkup(text, {}, withTitle("Сторінка", "cakes/"), "a&b/");
    EXPECT_NE(text.find("<a href=\"a&amp;b/cakes/\">"), std::string::npos) << text;
}

TEST(Nav, AppendsToWhatTheTextHolds)
{
    // What stands in the text must survive unchanged, and an empty base must give exactly what
    // navMarkup returns, so both are held to the same golden file.
    std::string text = "<body>\n";
    appendNavMarkup(text, path(1, 2, 2), bakery(), "");
    EXPECT_EQ(text, "<body>\n" + golden("nav_small.txt"));
}

TEST(Nav, HeadLinesReachTheFilesFromThePage)
{
    // The base is put before both file names as it is given, so it has to end with a slash when it
    // is not empty.
    EXPECT_EQ(navHeadLines(""), "<link rel=\"stylesheet\" href=\"nav.css\">\n<script src=\"nav.js\" defer></script>\n");
    EXPECT_EQ(navHeadLines("../"),
              "<link rel=\"stylesheet\" href=\"../nav.css\">\n<script src=\"../nav.js\" defer></script>\n");
}

// The value of a custom property in the sheet, or "" when it has none.
std::string property(const std::string &sheet, const std::string &name)
{
    // The two spaces and the colon tie the search to a declaration: a use inside var() does not
    // match, and "main-text" is not mistaken for "main-open-text".
    const std::string key = "  --telvo-nav-" + name + ": ";
    const std::size_t at = sheet.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + key.size();
    // Reads up to the semicolon that ends the line, so "  --telvo-nav-font-size: 0.625rem;" gives
    // "0.625rem".
    return sheet.substr(begin, sheet.find(";\n", begin) - begin);
}

// Expects "#rrggbb" and reads two hex digits at 1, 3 and 5: "#ff9933" gives 255, 153 and 51.
// Callers check the length of 7 first, since std::stoi throws when it finds no digits.
TColour colourOf(const std::string &hex)
{
    const auto channel = [&hex](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5)};
}

TEST(NavCss, ContrastRatios)
{
    struct Case {
        TColour a;
        TColour b;
        double ratio;
    };
    // The first two rows show that the order of the colours does not matter. The scale runs from 1
    // for equal colours to 21 for black and white, which is (1 + 0.05) / (0 + 0.05).
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{0x33, 0x66, 0x99}, {0x33, 0x66, 0x99}, 1.0},
        {{255, 255, 255}, {0x33, 0x66, 0x99}, 6.00},
        {{255, 255, 255}, {0xFF, 0x99, 0x33}, 2.13},
        {{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
}

TEST(NavCss, EveryStateReadableWhateverTheStyle)
{
    // Three pairs that cannot be read as given: near-white on white, two dark greys, and a text in
    // the very colour of its background. The first colour of a pair is the text and the second the
    // background.
    TMenuStyle pale;
    pale.main.closed = {{0xEE, 0xEE, 0xEE}, {0xFF, 0xFF, 0xFF}};
    pale.sub.over = {{0x10, 0x10, 0x10}, {0x20, 0x20, 0x20}};
    pale.sub.open = {{0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}};
    // The empty optional stands for a menu without a style, so the default colours are held to the
    // same limit as the poor ones.
    for (const std::optional<TMenuStyle> &style : {std::optional<TMenuStyle>{}, std::optional(pale)}) {
        TMenuContent content;
        content.style = style;
        const std::string sheet = navStyleSheet({}, content);
        for (const char *state : {"main", "main-over", "main-open", "sub", "sub-over", "sub-open", "link",
                                  "link-over", "link-current"}) {
            const std::string text = property(sheet, std::string(state) + "-text");
            const std::string background = property(sheet, std::string(state) + "-background");
            // Stops before colourOf when a property is missing or is not in the long hex form.
            ASSERT_EQ(text.size(), 7U) << state;
            ASSERT_EQ(background.size(), 7U) << state;
            // 4.5 is the contrast that WCAG asks for normal text at level AA.
            EXPECT_GE(contrastRatio(colourOf(text), colourOf(background)), 4.5) << state << " " << text << " on "
                                                                                 << background;
        }
    }
}

TEST(NavCss, LookComesFromTheStyleOrTheDefaults)
{
    const std::string defaults = navStyleSheet({}, MenuContent);
    EXPECT_EQ(property(defaults, "font-family"), "\"DejaVu Sans\", sans-serif");
    // Pixel sizes are divided by 16 to give rem: 10 / 16 = 0.625 here, and for the style below 18
    // / 16 = 1.125 and 8 / 16 = 0.5. The text then grows with the reader's own font size.
    EXPECT_EQ(property(defaults, "font-size"), "0.625rem");
    EXPECT_EQ(property(defaults, "font-weight"), "normal");
    EXPECT_EQ(property(defaults, "main-text"), "#ffffff");
    EXPECT_EQ(property(defaults, "main-background"), "#336699");
    // white on the open state's orange reads badly: the sheet takes black there
    EXPECT_EQ(property(defaults, "main-open-text"), "#000000");
    EXPECT_EQ(property(defaults, "main-open-background"), "#ff9933");

    TMenuStyle style;
    style.font = "Site \"Sans\"";
    style.fontSize = 18;
    style.bold = true;
    style.paddingLeft = 8;
    // These two colours contrast well enough, so the sheet must pass them through unchanged; a
    // replacement is expected only where a pair falls short.
    style.main.closed = {{0x12, 0x34, 0x56}, {0xFE, 0xDC, 0xBA}};
    TMenuContent content;
    content.style = style;
    const std::string own = navStyleSheet({}, content);
    // The family is written as a quoted CSS string, so the quotes within its name need a
    // backslash.
    EXPECT_EQ(property(own, "font-family"), "\"Site \\\"Sans\\\"\", sans-serif");
    EXPECT_EQ(property(own, "font-size"), "1.125rem");
    EXPECT_EQ(property(own, "font-weight"), "bold");
    EXPECT_EQ(property(own, "padding"), "0.5rem");
    EXPECT_EQ(property(own, "main-text"), "#123456");
    EXPECT_EQ(property(own, "main-background"), "#fedcba");

    // A font given as a file has no family name that the sheet could use, so only the generic
    // family is left. The examples cover an ending in either case and a path without an ending.
    for (const char *file : {"fonts/Site.ttf", "Site.OTF", "шрифт.woff2", "Site.otc", "fonts\\Site"}) {
        style.font = file;
        content.style = style;
        EXPECT_EQ(property(navStyleSheet({}, content), "font-family"), "sans-serif") << file;
    }
}

TEST(NavCss, HeightsAndGapsFromTheSettings)
{
    struct Case {
        std::int32_t pixels;
        std::string gap;
        std::string height;
    };
    // rows are never lower than a 24-pixel target
    const Case cases[] = {
        {0, "0rem", "1.5rem"}, {1, "0.0625rem", "1.5rem"}, {3, "0.1875rem", "1.5rem"},
        {6, "0.375rem", "1.5rem"}, {50, "3.125rem", "3.125rem"}, {120, "7.5rem", "7.5rem"},
    };
    for (const Case &c : cases) {
        TMenuSettings s;
        // One value goes into all the gaps and heights, so a single row checks every property.
        // Gaps are just divided by 16, such as 3 / 16 = 0.1875, but heights have a floor: 24 / 16
        // = 1.5rem applies up to 6 pixels here, and 50 gives 3.125rem.
        s.ItemSpacing = s.SubItemSpacing = s.Sub2ItemSpacing = s.EndItemSpacing = c.pixels;
        s.ItemHeight = s.SubItemHeight = c.pixels;
        const std::string sheet = navStyleSheet(s, MenuContent);
        for (const char *gap : {"item-gap", "sub-item-gap", "sub2-gap", "end-gap"})
            EXPECT_EQ(property(sheet, gap), c.gap) << gap << " " << c.pixels;
        for (const char *height : {"item-height", "sub-item-height"})
            EXPECT_EQ(property(sheet, height), c.height) << height << " " << c.pixels;
    }
}

TEST(NavCss, TheMenuStandsOpenFromTheFoldWidthUp)
{
    // Cuts out the text from "@media" up to the brace, which is why the expected queries end with
    // a space.
    const auto query = [](const std::string &sheet) {
        const std::size_t at = sheet.find("@media (min-width: ");
        return at == std::string::npos ? std::string() : sheet.substr(at, sheet.find('{', at) - at);
    };
    // The width is given in pixels and written in em at 16 to one: 641 / 16 = 40.0625. Without a
    // width the sheet uses 40em, or 640 pixels, and a width of 0 keeps the menu open on every
    // screen.
    const std::pair<std::optional<std::int32_t>, std::string> cases[] = {
        {std::nullopt, "@media (min-width: 40em) "}, {800, "@media (min-width: 50em) "},
        {0, "@media (min-width: 0em) "}, {641, "@media (min-width: 40.0625em) "},
    };
    for (const auto &[width, expected] : cases) {
        TMenuContent content;
        content.foldWidth = width;
        const std::string sheet = navStyleSheet({}, content);
        EXPECT_EQ(query(sheet), expected);
        // Searches from the query onward, and the rules are expected with the deeper indent they
        // have inside its block.
        const std::string rules = sheet.substr(sheet.find("@media (min-width: "));
        EXPECT_NE(rules.find("  .telvo-nav-fold > summary {\n    display: none;\n  }\n"), std::string::npos);
        // The contents of a closed details element are hidden through content-visibility on this
        // pseudo-element, so the rule shows the menu even without the open attribute. That matters
        // because the summary, the control that would open it, is hidden at this width.
        EXPECT_NE(rules.find("  .telvo-nav-fold::details-content {\n    content-visibility: visible;\n  }\n"),
                  std::string::npos);
    }
}

TEST(NavCss, PositionsDoNotApply)
{
    // These four settings place a menu by coordinates, while this one follows the flow of the
    // page, so changing them must leave the sheet the same byte for byte.
    TMenuSettings moved;
    moved.MenuTop = 700;
    moved.ItemsLeft = 5;
    moved.SubItemsLeft = 900;
    moved.Sub2ItemsLeft = 1;
    EXPECT_EQ(navStyleSheet(moved, MenuContent), navStyleSheet({}, MenuContent));
    // Looks for the bare word, so a property such as background-position would fail the test too.
    EXPECT_EQ(navStyleSheet(moved, MenuContent).find("position"), std::string::npos);
}

TEST(NavJs, ScriptIsTheSameForEveryMenu)
{
    // Both the active path and the menu differ between the two calls. Equal results mean that one
    // script file can serve every page, whichever entry is active there.
    EXPECT_EQ(navScript(path(3, 3, 2), MenuContent), navScript({}, bakery()));
    EXPECT_NE(navScript({}, MenuContent).find("'Escape'"), std::string::npos);
}

} // namespace
} // namespace telvo
