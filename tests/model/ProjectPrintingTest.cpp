// SPDX-License-Identifier: MIT
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace telvo;
using namespace telvo::test;

// Projects are printed to TOML with projectText and the text is checked from two sides:
// readProject has to give back an equal project, and chosen lines have to appear literally. The
// round trip uses layouts and contents from the lowest to the highest values, with and without
// markup, template and style. The other tests cover the active path, which is state of a page and
// not of a file, and the spelling of keys, quotes and hints.
TEST(ProjectFile, PrintedProjectReadsBackEqual)
{
    // MenuTop 0 and SubItemSpacing 6 sit at an end of their printed ranges, 0 to 1000 and 0 to 6,
    // so the limits themselves have to be written and accepted.
    TMenuSettings custom = startSettings();
    custom.MenuTop = 0;
    custom.ItemsLeft = 17;
    custom.SubItemSpacing = 6;
    custom.EndItemSpacing = 50;
    const struct {
        const char *name;
        TMenuSettings layout;
        TMenuContent content;
        std::optional<Markup> markup = std::nullopt;
        std::optional<std::string> pageTemplate = std::nullopt;
    } cases[] = {
        {"start values, compiled-in site", startSettings(), MenuContent},
        {"start values, rich site", startSettings(), richContent()},
        {"custom layout, rich site, classic markup", custom, richContent(), Markup::Classic},
        {"lowest layout, most of everything, nav markup", layoutAt(&SettingField::minimum), fullContent(),
         Markup::Nav, "built-in"},
        {"a template of its own, no markup", startSettings(), richContent(), std::nullopt, "pages/page.html"},
        {"highest layout, one bare item", layoutAt(&SettingField::maximum),
         [] {
             // The empty ImagePath has to be written out: a key left out of the file takes the
             // value of the base content, so the project read back could differ.
             TMenuContent content = baseContent();
             content.ImagePath.clear();
             content.items = {{1, "index_u.html", "Головна", {}}};
             return content;
         }()},
        {"a style and auto widths", startSettings(),
         [] {
             TMenuContent content = richContent();
             TMenuStyle style;
             style.font = "fonts/Site Sans.ttf";
             style.fontSize = 13;
             style.bold = true;
             style.paddingLeft = 0;
             style.scale = 2;
             // Bytes below 0x10 need their leading zero in the file: these two colours are
             // "#01ABEF" and "#000000" in the #RRGGBB form.
             style.sub.over = {{0x01, 0xAB, 0xEF}, {0x00, 0x00, 0x00}};
             content.style = style;
             // Auto widths are set on a main item and on a sub item, since each level prints and
             // reads its own width key.
             content.items[0].width = AutoWidth;
             content.items[0].subItems[1].width = AutoWidth;
             return content;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = projectText(c.layout, c.content, c.markup, c.pageTemplate);
        // The base is baseContent() for each case, whatever content was printed. A text the
        // printer forgot would be filled in from there and show up as a difference in the
        // comparison below.
        const ProjectReading reading = readProject(text, "site.toml", baseContent());
        // Comparing with an empty vector, rather than testing for emptiness, makes a failure show
        // the problem lines themselves.
        ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
        ASSERT_TRUE(reading.project.has_value());
        EXPECT_EQ(*reading.project, expectedProject(c.layout, c.content, c.markup, c.pageTemplate));
        // Printing what was read gives the same text again.
        EXPECT_EQ(projectText(applyLayout(startSettings(), *reading.project), reading.project->content,
                              reading.project->markup, reading.project->pageTemplate),
                  text);
    }
}

// Sets the four active fields, then checks both ways that they are gone: the text has no such
// keys, and the layout read back is untouched by them.
TEST(ProjectFile, ActivePathStaysOutOfThePrintedFile)
{
    TMenuSettings layout = startSettings();
    layout.ActiveItem = 3;
    layout.ActiveSubItem = 2;
    layout.ActiveSub2Item = 1;
    layout.Sub3Active = true;
    const std::string text = projectText(layout, richContent(), std::nullopt, std::nullopt);
    // The leading line break ties the match to the start of a line, so the same words inside a
    // hint or a value would not count.
    for (const char *key : {"\nactive-item", "\nactive-sub-item", "\nactive-sub2-item", "\nsub3-active"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_TRUE(reading.project.has_value());
    // Only active fields were changed above, so without them the layout is exactly
    // startSettings().
    EXPECT_EQ(reading.project->layout, startSettings());
}

TEST(ProjectFile, PrintedFileShowsValuesAsAPersonWritesThem)
{
    const std::string text = projectText(startSettings(), richContent(), std::nullopt, std::nullopt);
    // Pieces that span several lines also fix the order of the keys and the blank lines between
    // tables. The titles show how quotes are chosen: double quotes normally, single quotes around
    // a text that holds double ones, and escapes when it holds both.
    for (const char *line : {
             "[layout]\n",
             "top = 100                 # 0 to 1000: top of the first main item\n",
             "sub-item-spacing = 2      # 0 to 6: gap below each sub item\n",
             "[menu]\nimage-path = \"pictures/menu-ua/\"\n",
             "\n[[item]] # main item 1\nlabel = \"Компанія\"\nwidth = 58\n\n[[item.sub-item]] # sub item 1.1\n"
             "label = \"Про нас\"\nwidth = 40\nurl = \"about_u.html\"\n",
             "[[item.sub-item]] # sub item 1.2\nlabel = \"Супровід «Плюс»\"\nwidth = 59\nblock-height = 48\n",
             "[[item.sub-item.link]] # sub2 link 1.2.2\ntitle = \"&nbsp;&nbsp;&nbsp;Угода SLA\"\nurl = "
             "\"sla_u.php\"\nsub3 = true\n",
             "title = 'Чат \"Телво\"'\n",
             "[[item]] # main item 2\nlabel = \"Карта сайту\"\nwidth = 89\nurl = \"sitemap_u.html\"\n",
             "[[navigation.quick-jump]]\npage = \"about_u.html\"\ntitle = \"Про компанію\"\n",
             "[[navigation.banner]]\naddress = \"https://www.partner-one.example/\"\nimage = \"img/one.gif\"\n",
             "[navigation]\nsearch = false\nsearch-text = \"Пошук об'єктів\"\nsearch-button = \"Знайти\"\n"
             "quick-jump-caption = \"Куди перейти?\"\nseparator = \"pictures/line-ua.gif\"\n",
             "alt = \"Партнер «Один»\"\nwidth = 88\nheight = 31\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // No [style] without a style.
    EXPECT_EQ(text.find("[style"), std::string::npos);
    // A title with both kinds of quote keeps them through the escapes.
    EXPECT_NE(text.find(R"(title = "Рубрика 'Новини' та \"Події\"")"), std::string::npos);
    // Only a marked link says sub3.
    EXPECT_EQ(text.find("sub3 = false"), std::string::npos);
}
