// SPDX-License-Identifier: MIT
#include "model/MenuContent.h"
#include "model/ProjectFile.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace telvo;

namespace {

TMenuContent baseContent()
{
    TMenuContent base;
    base.ImagePath = "img/menu_u/";
    base.navigation.searchText = MenuContent.navigation.searchText;
    base.navigation.searchButton = MenuContent.navigation.searchButton;
    base.navigation.quickJumpCaption = MenuContent.navigation.quickJumpCaption;
    base.navigation.separator = MenuContent.navigation.separator;
    for (std::size_t n = 1; n <= 10; ++n)
        base.navigation.quickJumps.push_back({"page" + std::to_string(n) + "_u.html", "Сторінка " + std::to_string(n)});
    base.navigation.banners = {{"http://www.partner-one.example/", "img/partner1.gif", "Партнер один", 53, 40},
                               {"http://www.partner-two.example/", "img/partner2.gif", "Партнер два", 102, 40}};
    return base;
}

/// A small site with every kind of value a project holds.
TMenuContent richContent()
{
    TMenuContent content;
    content.ImagePath = "pictures/menu-ua/";
    content.navigation.search = false;
    content.navigation.searchText = "Пошук об'єктів";
    content.navigation.searchButton = "Знайти";
    content.navigation.quickJumpCaption = "Куди перейти?";
    content.navigation.separator = "pictures/line-ua.gif";
    content.items = {
        {58,
         "",
         "Компанія",
         {{40, "about_u.html", "Про нас", 0, {}},
          {59,
           "",
           "Супровід «Плюс»",
           48,
           {{"support_u.html", "Технічна<br>підтримка", false},
            {"sla_u.php", "&nbsp;&nbsp;&nbsp;Угода SLA", true},
            {"javascript:openchat()", "Чат \"Телво\"", false},
            {"quotes_u.html", "Рубрика 'Новини' та \"Події\"", true}}}}},
        {89, "sitemap_u.html", "Карта сайту", {}},
        {177, "", "Програмне забезпечення", {{36, "../software/index_u.html", "ПЗ", 0, {}}}},
    };
    content.navigation.quickJumps = {{"about_u.html", "Про компанію"},
                           {"outsourcing_u.html", "Аутсорсинг"},
                           {"software_u.html", "Програмне забезпечення"},
                           {"lan_wan_u.html", "Мережі LAN/WAN"},
                           {"projects_u.html", "Наші проєкти"},
                           {"faq_u.html", "Питання та відповіді"},
                           {"vacancies_u.html", "Вакансії"},
                           {"sitemap_u.html", "Карта сайту"},
                           {"order_u.php", "Замовлення"},
                           {"contacts_u.php", "Контакти"}};
    content.navigation.banners = {{"https://www.partner-one.example/", "img/one.gif", "Партнер «Один»", 88, 31},
                                  {"https://partner-two.example.org/uk/", "img/two.gif", "Партнер два", 102, 40},
                                  {"https://three.example.net/", "img/three.gif", "Партнер три", 1000, 1}};
    return content;
}

/// The most of everything: 8 main items, 16 sub items, 16 links, the extreme widths.
TMenuContent fullContent()
{
    TMenuContent content = baseContent();
    for (std::int32_t i = 1; i <= MaxMainItems; ++i)
        content.items.push_back(
            {i == 1 ? 1 : 1000, "item" + std::to_string(i) + "_u.html", "Пункт " + std::to_string(i), {}});
    TMainItem &first = content.items.front();
    first.url.clear();
    for (std::int32_t j = 1; j <= MaxEntries; ++j)
        first.subItems.push_back({j, "sub" + std::to_string(j) + "_u.html", "Підпункт " + std::to_string(j), 0, {}});
    TSubItem &last = first.subItems.back();
    last.url.clear();
    last.blockHeight = 1000;
    for (std::int32_t k = 1; k <= MaxEntries; ++k)
        last.links.push_back({"link" + std::to_string(k) + "_u.html", "Посилання " + std::to_string(k), k % 2 == 0});
    return content;
}

/// What a file printed from this layout and content reads back as: every layout key set, no active path.
TProject expectedProject(const TMenuSettings &layout, const TMenuContent &content, std::optional<Markup> markup)
{
    TProject project;
    for (const SettingField &field : settingFields) {
        if (isActivePathField(field))
            continue;
        project.layout.*field.field = layout.*field.field;
        project.layoutGiven.set(settingIndex(field));
    }
    project.content = content;
    project.markup = markup;
    return project;
}

std::vector<std::string> problemLines(const ProjectReading &reading)
{
    std::vector<std::string> lines;
    for (const ProjectProblem &problem : reading.problems)
        lines.push_back(problem.text());
    return lines;
}

TMenuSettings layoutAt(std::int32_t SettingField::*bound)
{
    TMenuSettings settings = startSettings();
    for (const SettingField &field : settingFields) {
        if (!isActivePathField(field))
            settings.*field.field = field.*bound;
    }
    return settings;
}

} // namespace

TEST(ProjectFile, FontsAreFoundInTheProjectFilesFolder)
{
    EXPECT_EQ(fontFolderOf("/site/menu/project.toml"), "/site/menu");
    EXPECT_EQ(fontFolderOf("menu/project.toml"), "menu");
    EXPECT_EQ(fontFolderOf("project.toml"), "");
}

TEST(ProjectFile, PrintedProjectReadsBackEqual)
{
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
    } cases[] = {
        {"start values, compiled-in site", startSettings(), MenuContent},
        {"start values, rich site", startSettings(), richContent()},
        {"custom layout, rich site, classic markup", custom, richContent(), Markup::Classic},
        {"lowest layout, most of everything, nav markup", layoutAt(&SettingField::minimum), fullContent(),
         Markup::Nav},
        {"highest layout, one bare item", layoutAt(&SettingField::maximum),
         [] {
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
             style.sub.over = {{0x01, 0xAB, 0xEF}, {0x00, 0x00, 0x00}};
             content.style = style;
             content.items[0].width = AutoWidth;
             content.items[0].subItems[1].width = AutoWidth;
             return content;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = projectText(c.layout, c.content, c.markup);
        const ProjectReading reading = readProject(text, "site.toml", baseContent());
        ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
        ASSERT_TRUE(reading.project.has_value());
        EXPECT_EQ(*reading.project, expectedProject(c.layout, c.content, c.markup));
        // Printing what was read gives the same text again.
        EXPECT_EQ(projectText(applyLayout(startSettings(), *reading.project), reading.project->content,
                              reading.project->markup),
                  text);
    }
}

TEST(ProjectFile, ActivePathStaysOutOfThePrintedFile)
{
    TMenuSettings layout = startSettings();
    layout.ActiveItem = 3;
    layout.ActiveSubItem = 2;
    layout.ActiveSub2Item = 1;
    layout.Sub3Active = true;
    const std::string text = projectText(layout, richContent(), std::nullopt);
    for (const char *key : {"\nactive-item", "\nactive-sub-item", "\nactive-sub2-item", "\nsub3-active"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_TRUE(reading.project.has_value());
    EXPECT_EQ(reading.project->layout, startSettings());
}

TEST(ProjectFile, PrintedFileShowsValuesAsAPersonWritesThem)
{
    const std::string text = projectText(startSettings(), richContent(), std::nullopt);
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

TEST(ProjectFile, SilentFileTakesStartValuesAndBaseTexts)
{
    const ProjectReading reading =
        readProject("[[item]]\nlabel = \"Головна\"\nwidth = 60\nurl = \"index_u.html\"\n", "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    const TProject &project = *reading.project;
    EXPECT_EQ(project.layout, startSettings());
    EXPECT_TRUE(project.layoutGiven.none());
    TMenuContent expected = baseContent();
    expected.items = {{60, "index_u.html", "Головна", {}}};
    EXPECT_EQ(project.content, expected);
}

TEST(ProjectFile, NavigationKeysAndListsReplaceOnlyWhatTheyGive)
{
    const std::string item = "[[item]]\nlabel = \"Головна\"\nwidth = 60\nurl = \"index_u.html\"\n";
    const std::string banner = "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\n"
                               "alt = \"Партнер\"\n";
    const TNavigation base = baseContent().navigation;
    const auto partner = [](std::int32_t width, std::int32_t height) {
        return TBanner{"https://a.example/", "img/a.gif", "Партнер", width, height};
    };
    const struct {
        const char *name;
        std::string text;
        TNavigation expected;
    } cases[] = {
        {"no lists", "[navigation]\nquick-jump = []\nbanner = []\n",
         [&] {
             TNavigation n = base;
             n.quickJumps.clear();
             n.banners.clear();
             return n;
         }()},
        {"one text and no search form", "[navigation]\nsearch = false\nsearch-text = \"Search the site\"\n",
         [&] {
             TNavigation n = base;
             n.search = false;
             n.searchText = "Search the site";
             return n;
         }()},
        // A banner without its size takes the size of the banner at its place, or of the last one beyond them.
        {"banners without their size", banner + banner + banner + "width = 120\n" + banner + "height = 60\n",
         [&] {
             TNavigation n = base;
             n.banners = {partner(53, 40), partner(102, 40), partner(120, 40), partner(102, 60)};
             return n;
         }()},
        {"one quick jump", "[[navigation.quick-jump]]\npage = \"faq_u.html\"\ntitle = \"Питання\"\n",
         [&] {
             TNavigation n = base;
             n.quickJumps = {{"faq_u.html", "Питання"}};
             return n;
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = readProject(item + c.text, "site.toml", baseContent());
        ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
        EXPECT_EQ(reading.project->content.navigation, c.expected);
        // What was read prints and reads back the same.
        const std::string printed = projectText(startSettings(), reading.project->content, std::nullopt);
        const ProjectReading again = readProject(printed, "site.toml", baseContent());
        ASSERT_EQ(problemLines(again), std::vector<std::string>{});
        EXPECT_EQ(again.project->content.navigation, c.expected);
    }
}

TEST(ProjectFile, FileLayoutOverridesOnlyWhatItGives)
{
    const ProjectReading reading = readProject(
        "[layout]\nitem-height = 20\ntop = 0\n[[item]]\nlabel = \"Головна\"\nwidth = 60\nurl = \"index_u.html\"\n",
        "site.toml", baseContent());
    ASSERT_TRUE(reading.project.has_value());
    SettingsGiven given;
    given.set(settingIndex(*findSettingField("top")));
    given.set(settingIndex(*findSettingField("item-height")));
    EXPECT_EQ(reading.project->layoutGiven, given);

    TMenuSettings commandLine = startSettings();
    commandLine.ItemsLeft = 300;
    commandLine.ActiveItem = 1;
    TMenuSettings expected = commandLine;
    expected.MenuTop = 0;
    expected.ItemHeight = 20;
    EXPECT_EQ(applyLayout(commandLine, *reading.project), expected);
}

TEST(ProjectFile, PictureFolderFromTheSiteRootReads)
{
    const std::string text = "[menu]\nimage-path = \"/img/menu/\"\n"
                             "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"/kontakty/\"\n";
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    EXPECT_EQ(reading.project->content.ImagePath, "/img/menu/");
    EXPECT_NE(projectText(startSettings(), reading.project->content, std::nullopt).find("image-path = \"/img/menu/\"\n"),
              std::string::npos);
}

TEST(ProjectFile, AStyleReadsAsWrittenAndKeepsItsDefaultsElsewhere)
{
    const std::string text = "[style]\nfont = \"DejaVu Sans Mono\"\nscale = 2\nseparator = \"#10a0Ff\"\n"
                             "[style.main]\nover = { text = \"#0a0B0c\", background = \"#FFFFFF\" }\n"
                             "[style.sub.open]\ntext = \"#123456\"\nbackground = \"#ABCDEF\"\n"
                             "[[item]]\nlabel = \"Контакти\"\nwidth = \"auto\"\nurl = \"contacts_u.php\"\n";
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    TMenuStyle expected;
    expected.font = "DejaVu Sans Mono";
    expected.scale = 2;
    expected.main.over = {{0x0A, 0x0B, 0x0C}, {0xFF, 0xFF, 0xFF}};
    expected.sub.open = {{0x12, 0x34, 0x56}, {0xAB, 0xCD, 0xEF}};
    expected.separator = {0x10, 0xA0, 0xFF};
    EXPECT_EQ(reading.project->content.style, expected);
    EXPECT_EQ(reading.project->content.items.at(0).width, AutoWidth);

    const std::string printed = projectText(startSettings(), reading.project->content, std::nullopt);
    for (const char *line : {"\n[style]\nfont = \"DejaVu Sans Mono\"\nfont-size = 10\npadding-left = 3\nscale = 2\n"
                             "separator = \"#10A0FF\"\n",
                             "\n[style.main]\nclosed = { text = \"#FFFFFF\", background = \"#336699\" }\n"
                             "over = { text = \"#0A0B0C\", background = \"#FFFFFF\" }\n",
                             "open = { text = \"#123456\", background = \"#ABCDEF\" }\n", "width = \"auto\"\n"})
        EXPECT_NE(printed.find(line), std::string::npos) << line;
    EXPECT_EQ(printed.find("\nbold"), std::string::npos) << "a flag that is not set is not written";
}

TEST(ProjectFile, BadFilesNameEachProblemWithItsPlace)
{
    // A main item that is sound, to complete files whose fault lies elsewhere.
    const std::string item = "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"contacts_u.php\"\n";
    const std::string target = "; accepted: a page name, a relative path, an http:, https:, mailto: or tel: address or a call javascript:NAME(), not empty, without \", <, >, control "
                               "characters or blanks at either end";
    const std::string label = "; accepted: text, not empty, without control characters";
    const std::string plain = "; accepted: plain text, not empty, without <, >, &, \" or control characters "
                              "(write quotes as « »)";
    const std::string folder = "; accepted: a folder prefix below the page such as \"img/menu_u/\", or from the site's "
                               "root such as \"/img/menu_u/\" (or empty): not starting with //, without . or .. parts, :, "
                               "%, ?, #, \\, \", <, >, control characters or blanks at either end";
    const std::string title = "; accepted: text, not empty, without control characters, whose only markup is <br> "
                              "and character references such as &nbsp;";
    // A file whose one sub2 link has this title and url (title at 9:9, url at 10:7).
    const auto link = [](const std::string &linkTitle, const std::string &url) {
        return "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
               "block-height = 12\n[[item.sub-item.link]]\ntitle = \"" +
            linkTitle + "\"\nurl = \"" + url + "\"\n";
    };
    std::string manyItems;
    for (int n = 0; n < 9; ++n)
        manyItems += item;
    std::string manySubItems = "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n";
    for (int n = 0; n < 17; ++n)
        manySubItems += "[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\nurl = \"audit_u.html\"\n";
    std::string manyJumps = item + "[navigation]\n";
    for (int n = 0; n < 31; ++n)
        manyJumps += "[[navigation.quick-jump]]\npage = \"faq_u.html\"\ntitle = \"Питання\"\n";
    std::string manyBanners = item;
    for (int n = 0; n < 5; ++n)
        manyBanners += "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\nalt = \"А\"\n";

    const struct {
        const char *name;
        std::string text;
        std::uint32_t line;
        std::uint32_t column;
        std::string message; // the whole message, or a part of it where the TOML parser words it
        bool whole = true;
    } cases[] = {
        {"syntax", "[layout]\ntop = 100 x\n" + item, 2, 11, "expected a comment or whitespace, saw 'x'", false},
        {"key given twice", item + "width = 60\n", 5, 9, "cannot redefine existing integer 'width'", false},
        {"unclosed string", "[[item]]\nlabel = \"Контакти\n", 2, 18, "unescaped control characters", false},
        {"string for a number", "[layout]\ntop = \"100\"\n" + item, 2, 7,
         "[layout]: top is a string; accepted: an integer from 0 to 1000"},
        {"below range", "[layout]\nitems-left = 0\n" + item, 2, 14,
         "[layout]: items-left is 0; accepted: an integer from 1 to 1000"},
        {"above range", "[layout]\nend-item-spacing = 51\n" + item, 2, 20,
         "[layout]: end-item-spacing is 51; accepted: an integer from 0 to 50"},
        {"beyond 32 bits", "[layout]\ntop = 4294967396\n" + item, 2, 7,
         "[layout]: top is 4294967396; accepted: an integer from 0 to 1000"},
        {"floating-point width", "[[item]]\nlabel = \"Контакти\"\nwidth = 58.0\nurl = \"contacts_u.php\"\n", 3, 9,
         "main item 1: width is a floating-point number; accepted: an integer from 1 to 1000, or \"auto\""},
        {"typo in layout", "[layout]\nitme-height = 12\n" + item, 2, 1,
         "[layout]: unknown key 'itme-height'; the keys here are top, items-left, sub-items-left, "
         "sub2-items-left, item-height, sub-item-height, item-spacing, sub-item-spacing, sub2-item-spacing, "
         "end-item-spacing"},
        {"active path in layout", "[layout]\nactive-item = 2\n" + item, 2, 1,
         "[layout]: unknown key 'active-item'; the active path belongs to each page: give it on the command "
         "line (--active-item)"},
        {"sub3 mark on a sub item",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\n"
         "url = \"audit_u.html\"\nsub3 = true\n",
         8, 1, "sub item 1.1: unknown key 'sub3'; the keys here are label, width, url, block-height, link"},
        {"markup of another name", "markup = \"semantic\"\n" + item, 1, 10,
         "the file: markup is 'semantic'; accepted: \"classic\" or \"nav\""},
        {"markup not a text", "markup = true\n" + item, 1, 10,
         "the file: markup is a boolean; accepted: \"classic\" or \"nav\""},
        {"typo in a table name", "[layuot]\ntop = 1\n" + item, 1, 2,
         "the file: unknown key 'layuot'; the keys here are layout, menu, item, navigation, style, markup"},
        {"width neither a number nor auto", "[[item]]\nlabel = \"Контакти\"\nwidth = \"wide\"\nurl = \"c_u.php\"\n",
         3, 9, "main item 1: width is \"wide\"; accepted: an integer from 1 to 1000, or \"auto\""},
        {"style not a table", "style = 1\n" + item, 1, 9, "[style] is an integer; accepted: a table, written [style]"},
        {"style key misspelt", "[style]\nfont-sise = 10\n" + item, 2, 1,
         "[style]: unknown key 'font-sise'; the keys here are font, font-size, bold, padding-left, scale, separator, main, sub"},
        {"scale out of range", "[style]\nscale = 5\n" + item, 2, 9,
         "[style]: scale is 5; accepted: an integer from 1 to 4"},
        {"empty font", "[style]\nfont = \"\"\n" + item, 2, 8, "[style]: font is empty" + plain},
        {"level not a table", "[style]\nmain = \"blue\"\n" + item, 2, 8,
         "[style]: main is not a table; accepted: a table, written [style.main]"},
        {"state not a table", "[style.sub]\nover = \"#FFFFFF\"\n" + item, 2, 8,
         "[style.sub]: over is not a table; accepted: an inline table such as { text = \"#FFFFFF\", background = "
         "\"#336699\" }"},
        {"short colour", "[style.main]\nclosed = { text = \"#FFF\", background = \"#336699\" }\n" + item, 2, 19,
         "[style.main] closed: text is \"#FFF\"; accepted: a colour written #RRGGBB, six hexadecimal digits such as "
         "\"#336699\""},
        {"colour not hexadecimal", "[style.main]\nopen = { text = \"#FFFFFG\", background = \"#336699\" }\n" + item,
         2, 17,
         "[style.main] open: text is \"#FFFFFG\"; accepted: a colour written #RRGGBB, six hexadecimal digits such as "
         "\"#336699\""},
        {"state without a background", "[style.main]\nopen = { text = \"#FFFFFF\" }\n" + item, 2, 8,
         "[style.main] open: background is missing; accepted: a colour written #RRGGBB, six hexadecimal digits such "
         "as \"#336699\""},
        {"state with a key of its own",
         "[style.main]\nopen = { text = \"#FFFFFF\", background = \"#000000\", shade = 1 }\n" + item, 2, 52,
         "[style.main] open: unknown key 'shade'; the keys here are text, background"},
        {"typo in an item", item + "lable = \"Ще\"\n", 5, 1,
         "main item 1: unknown key 'lable'; the keys here are label, width, url, sub-item"},
        {"layout not a table", "layout = 5\n" + item, 1, 10,
         "[layout] is an integer; accepted: a table, written [layout]"},
        {"no main items", "[layout]\ntop = 1\n", 1, 1, "main items: there are none; accepted: 1 to 8 [[item]] tables"},
        {"empty list of main items", "item = []\n", 1, 8,
         "main items: there are none; accepted: 1 to 8 [[item]] tables"},
        {"items not tables", "item = 5\n", 1, 8, "item is an integer; accepted: main items written as [[item]] tables"},
        {"nine main items", manyItems, 33, 1, "main items: this is number 9 of 9; accepted: 1 to 8"},
        {"seventeen sub items", manySubItems, 68, 1,
         "sub items of main item 1: this is number 17 of 17; accepted: at most 16"},
        {"missing width", "[[item]]\nlabel = \"Контакти\"\nurl = \"contacts_u.php\"\n", 1, 1,
         "main item 1: width is missing; accepted: an integer from 1 to 1000, or \"auto\""},
        {"missing label", "\n[[item]]\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 1,
         "main item 1: label is missing" + label},
        {"item with neither", "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n", 1, 1,
         "main item 1: url is missing; accepted: a url for a main item without sub items, or [[item.sub-item]] "
         "tables under it"},
        {"links without block height",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\n",
         4, 1, "sub item 1.1: block-height is missing; accepted: an integer from 1 to 1000"},
        {"block height without links",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\n"
         "url = \"audit_u.html\"\nblock-height = 36\n",
         8, 16,
         "sub item 1.1: block-height is given, but the sub item has no sub2 links; accepted: block-height only "
         "for a sub item with [[item.sub-item.link]] tables"},
        {"quote in a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = 'contacts\"_u.php'\n", 4, 7,
         "main item 1: url holds \"" + target},
        {"angle bracket in a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"<contacts_u.php\"\n", 4, 7,
         "main item 1: url holds <" + target},
        {"blank after a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"contacts_u.php \"\n", 4, 7,
         "main item 1: url ends with a blank" + target},
        {"blank before a url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \" contacts_u.php\"\n", 4, 7,
         "main item 1: url begins with a blank" + target},
        {"empty url", "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"\"\n", 4, 7,
         "main item 1: url is empty" + target},
        {"tab in a label", "[[item]]\nlabel = \"Ми\\tви\"\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 9,
         "main item 1: label holds the control character U+0009" + label},
        {"empty landmark name", item + "[menu]\nlabel = \"\"\n", 6, 9, "[menu]: label is empty" + label},
        {"language of another name", item + "[menu]\nlanguage = \"de\"\n", 6, 12,
         "[menu]: language is 'de'; accepted: \"uk\" (Ukrainian) or \"en\" (English)"},
        {"fold width out of range", item + "[menu]\nfold-width = -1\n", 6, 14,
         "[menu]: fold-width is -1; accepted: an integer from 0 to 10000"},
        {"block height left out of a classic file",
         "markup = \"classic\"\n[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\n"
         "label = \"Супровід\"\nwidth = 59\n[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\n",
         5, 1, "sub item 1.1: block-height is missing; accepted: an integer from 1 to 1000"},
        {"url of a branch in a nav file still a target",
         "markup = \"nav\"\n[[item]]\nlabel = \"Lessons\"\nurl = \"<lessons>\"\n[[item.sub-item]]\n"
         "label = \"Piano\"\nurl = \"piano.html\"\n",
         4, 7, "main item 1: url holds <" + target},
        {"second block of control characters in a label",
         "[[item]]\nlabel = \"Кон\\u0085такти\"\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 9,
         "main item 1: label holds the control character U+0085" + label},
        // An override shows "Ціни" and what follows reversed: the label would read as another.
        {"bidirectional override in a label",
         "[[item]]\nlabel = \"Ціни\\u202Eанижз\"\nwidth = 58\nurl = \"contacts_u.php\"\n", 2, 9,
         "main item 1: label holds the bidirectional control character U+202E, which shows the text after it in "
         "another order than it is written (none of U+202A to U+202E and U+2066 to U+2069 is accepted)" + label},
        {"bidirectional isolate in a title",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "block-height = 12\n[[item.sub-item.link]]\ntitle = \"Під\u2067тримка\"\nurl = \"support_u.html\"\n",
         9, 9,
         "sub2 link 1.1.1: title holds the bidirectional control character U+2067, which shows the text after it in "
         "another order than it is written (none of U+202A to U+202E and U+2066 to U+2069 is accepted); accepted: "
         "text, not empty, without control characters, whose only markup is <br> and character references such as "
         "&nbsp;"},
        {"bidirectional embedding in a url",
         "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"contacts\\u202B_u.php\"\n", 4, 7,
         "main item 1: url holds the bidirectional control character U+202B, which shows the text after it in "
         "another order than it is written (none of U+202A to U+202E and U+2066 to U+2069 is accepted)" + target},
        {"tab in a title",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "block-height = 12\n[[item.sub-item.link]]\ntitle = \"Під\\tтримка\"\nurl = \"support_u.html\"\n",
         9, 9,
         "sub2 link 1.1.1: title holds the control character U+0009; accepted: text, not empty, without control "
         "characters, whose only markup is <br> and character references such as &nbsp;"},
        {"sub3 not a boolean",
         "[[item]]\nlabel = \"Послуги\"\nwidth = 106\n[[item.sub-item]]\nlabel = \"Супровід\"\nwidth = 59\n"
         "block-height = 12\n[[item.sub-item.link]]\ntitle = \"Підтримка\"\nurl = \"support_u.html\"\nsub3 = \"так\"\n",
         11, 8, "sub2 link 1.1.1: sub3 is a string; accepted: true or false"},
        {"picture folder not a text", item + "[menu]\nimage-path = 5\n", 6, 14,
         "[menu]: image-path is an integer" + folder},
        // The preview writes the pictures at this prefix below its folder.
        {"picture folder above the page", item + "[menu]\nimage-path = \"../img/\"\n", 6, 14,
         "[menu]: image-path holds the part .." + folder},
        {"picture folder climbing back", item + "[menu]\nimage-path = \"img/../../x/\"\n", 6, 14,
         "[menu]: image-path holds the part .." + folder},
        {"picture folder on a host of the page's scheme", item + "[menu]\nimage-path = \"//pictures.example.com/\"\n",
         6, 14, "[menu]: image-path starts with //" + folder},
        {"picture folder with a backslash", item + "[menu]\nimage-path = 'img\\menu\\'\n", 6, 14,
         "[menu]: image-path holds \\" + folder},
        {"31 quick jumps", manyJumps, 96, 1, "quick-jump options: this is number 31 of 31; accepted: at most 30"},
        {"five banners", manyBanners, 21, 1, "partner banners: this is number 5 of 5; accepted: at most 4"},
        {"quick jumps not a list", item + "[navigation]\nquick-jump = false\n", 6, 14,
         "quick-jump is a boolean; accepted: quick-jump options written as [[navigation.quick-jump]] tables"},
        {"search not a flag", item + "[navigation]\nsearch = \"ні\"\n", 6, 10,
         "[navigation]: search is a string; accepted: true or false"},
        {"quote in the search text", item + "[navigation]\nsearch-text = 'Пошук \"всюди\"'\n", 6, 15,
         "[navigation]: search-text holds \"" + plain},
        {"empty search button", item + "[navigation]\nsearch-button = \"\"\n", 6, 17,
         "[navigation]: search-button is empty" + plain},
        {"separator with a blank at its end", item + "[navigation]\nseparator = \"img/line.gif \"\n", 6, 13,
         "[navigation]: separator ends with a blank" + target},
        {"misspelt navigation key", item + "[navigation]\nserch-text = \"Пошук\"\n", 6, 1,
         "[navigation]: unknown key 'serch-text'; the keys here are search, search-text, search-button, "
         "quick-jump-caption, separator, quick-jump, banner"},
        {"banner of no width",
         item + "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\nalt = \"А\"\n"
                "width = 0\n",
         9, 9, "banner 1: width is 0; accepted: an integer from 1 to 1000"},
        {"picture folder of percent-encoded dots", item + "[menu]\nimage-path = \"%2e%2e/%2e%2e/\"\n", 6, 14,
         "[menu]: image-path holds %" + folder},
        {"picture folder on another host", item + "[menu]\nimage-path = \"https://pictures.example.com/menu/\"\n", 6,
         14, "[menu]: image-path holds :" + folder},
        {"picture folder with a query", item + "[menu]\nimage-path = \"img/?v=2/\"\n", 6, 14,
         "[menu]: image-path holds ?" + folder},
        {"script in a title", link("Підтримка<script>alert(1)</script>", "support_u.html"), 9, 9,
         "sub2 link 1.1.1: title holds the markup <script>" + title},
        {"title that closes the block", link("</TABLE></DIV>Угода", "sla_u.php"), 9, 9,
         "sub2 link 1.1.1: title holds the markup </TABLE>" + title},
        {"bare ampersand in a title", link("Ціни & знижки", "prices_u.html"), 9, 9,
         "sub2 link 1.1.1: title holds an & that starts no character reference (write it as &amp;)" + title},
        {"closing bracket alone in a title", link("Ціни -> знижки", "prices_u.html"), 9, 9,
         "sub2 link 1.1.1: title holds > outside <br>" + title},
        {"script in a url", link("Чат", "javascript:alert(document.cookie)"), 10, 7,
         "sub2 link 1.1.1: url is a javascript: address that is more than a call of a page's function without "
         "arguments" + target},
        {"script call with an argument", link("Чат", "JavaScript:openchat(1)"), 10, 7,
         "sub2 link 1.1.1: url is a javascript: address that is more than a call of a page's function without "
         "arguments" + target},
        {"data address", link("Чат", "data:text/html,<b>"), 10, 7, "sub2 link 1.1.1: url holds <" + target},
        {"another scheme", link("Файл", "file:///etc/passwd"), 10, 7, "sub2 link 1.1.1: url is a file: address" + target},
        {"no-break space before a url", link("Чат", "\u00a0chat_u.html"), 10, 7,
         "sub2 link 1.1.1: url begins with the blank U+00A0" + target},
        {"ideographic space after a url", link("Чат", "chat_u.html\u3000"), 10, 7,
         "sub2 link 1.1.1: url ends with the blank U+3000" + target},
        {"quote in a banner's alt",
         item + "[[navigation.banner]]\naddress = \"https://a.example/\"\nimage = \"img/a.gif\"\nalt = 'А\"'\n"
                "[[navigation.banner]]\naddress = \"https://b.example/\"\nimage = \"img/b.gif\"\nalt = \"Б\"\n",
         8, 7, "banner 1: alt holds \"" + plain},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = readProject(c.text, "site.toml", baseContent());
        EXPECT_FALSE(reading.project.has_value());
        ASSERT_EQ(reading.problems.size(), 1u) << ::testing::PrintToString(problemLines(reading));
        const ProjectProblem &problem = reading.problems.front();
        EXPECT_EQ(problem.file, "site.toml");
        EXPECT_EQ(problem.line, c.line);
        EXPECT_EQ(problem.column, c.column);
        if (c.whole)
            EXPECT_EQ(problem.message, c.message);
        else
            EXPECT_NE(problem.message.find(c.message), std::string::npos) << problem.message;
    }
}

TEST(ProjectFile, TargetsAndTitlesWithinTheRulesRead)
{
    const struct {
        const char *url;
        const char *title;
    } cases[] = {
        {"mailto:office@example.com", "Пошта"},
        {"tel:+380441234567", "Телефон<br>офісу"},
        {"HTTPS://partner.example.org/uk/?a=1&b=2", "Партнер<BR/>&laquo;Один&raquo;"},
        {"javascript:openchat()", "Чат&nbsp;&#x41;&#1058;<br />&amp;"},
        {"../shop/index_u.html#top", "Угода \"SLA\" та 'Плюс'"},
        {"//cdn.example.net/page_u.html", "Сторінка"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        TMenuContent content = baseContent();
        content.items = {{59, "", "Супровід", {{59, "", "Супровід", 12, {{c.url, c.title, false}}}}}};
        const ProjectReading reading = readProject(projectText(startSettings(), content, std::nullopt), "site.toml", baseContent());
        ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
        EXPECT_EQ(reading.project->content, content);
    }
}

// A site in the nav markup alone, in English: no widths or block heights, words with & < > and quotes, branches
// with pages of their own.
TEST(ProjectFile, ANavFileLeavesTheClassicKeysOutAndItsBranchesMayHavePages)
{
    const std::string text = "markup = \"nav\"\n"
                             "[menu]\n"
                             "language = \"en\"\n"
                             "label = \"Lessons & courses\"\n"
                             "fold-width = 800\n"
                             "[[item]]\n"
                             "label = \"Lessons\"\n"
                             "url = \"lessons/\"\n"
                             "[[item.sub-item]]\n"
                             "label = \"Piano & <keyboard>\"\n"
                             "url = \"lessons/piano.html\"\n"
                             "[[item.sub-item]]\n"
                             "label = 'Strings \"Allegro\"'\n"
                             "url = \"lessons/strings/\"\n"
                             "[[item.sub-item.link]]\n"
                             "title = \"Violin\"\n"
                             "url = \"lessons/strings/violin.html\"\n"
                             "[[item]]\n"
                             "label = \"Teachers\"\n"
                             "width = 90\n"
                             "url = \"teachers.html\"\n";
    const ProjectReading reading = readProject(text, "music.toml", MenuContent);
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    const TProject &project = *reading.project;
    const TMenuContent &content = project.content;
    EXPECT_EQ(project.markup, Markup::Nav);
    EXPECT_EQ(content.language, Language::English);
    EXPECT_EQ(content.menuName, "Lessons & courses");
    EXPECT_EQ(content.foldWidth, 800);
    ASSERT_EQ(content.items.size(), 2U);
    EXPECT_EQ(content.items[0].url, "lessons/");
    EXPECT_EQ(content.items[0].width, NotGiven);
    EXPECT_EQ(content.items[0].subItems[0].label, "Piano & <keyboard>");
    EXPECT_EQ(content.items[0].subItems[1].url, "lessons/strings/");
    EXPECT_EQ(content.items[0].subItems[1].blockHeight, NotGiven);
    EXPECT_EQ(content.items[1].width, 90);
    // an English site's navigation block speaks English and lists none of the compiled-in site's pages
    EXPECT_EQ(content.navigation.searchText, "Search the site");
    EXPECT_TRUE(content.navigation.quickJumps.empty());

    // what the classic texts would lack, at the header of each table, in file order
    std::vector<std::string> gaps;
    for (const ClassicGap &gap : project.classicGaps)
        gaps.push_back(gap.problem.text() + (gap.measurable ? " (measurable)" : ""));
    EXPECT_EQ(gaps, (std::vector<std::string>{
                        "music.toml:6:1: main item 1: width is missing; accepted: an integer from 1 to 1000, or "
                        "\"auto\" (measurable)",
                        "music.toml:9:1: sub item 1.1: width is missing; accepted: an integer from 1 to 1000, or "
                        "\"auto\" (measurable)",
                        "music.toml:12:1: sub item 1.2: width is missing; accepted: an integer from 1 to 1000, or "
                        "\"auto\" (measurable)",
                        "music.toml:12:1: sub item 1.2: block-height is missing; accepted: an integer from 1 to 1000",
                    }));
    // the menu itself tells the same gaps, at no line
    std::vector<std::string> ofMenu;
    for (const ClassicGap &gap : classicGapsOf(content, "music.toml"))
        ofMenu.push_back(gap.problem.text() + (gap.measurable ? " (measurable)" : ""));
    for (std::string &gap : gaps)
        gap = "music.toml" + gap.substr(gap.find(": "));
    EXPECT_EQ(ofMenu, gaps);
    const auto first = classicGap(project);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->line, 6U);
    TProject styled = project;
    styled.content.style = TMenuStyle{};
    const auto unmeasurable = classicGap(styled);
    ASSERT_TRUE(unmeasurable.has_value());
    EXPECT_EQ(unmeasurable->line, 12U);
    EXPECT_EQ(unmeasurable->message.substr(0, 38), "sub item 1.2: block-height is missing;");

    // the classic texts see the widths as "auto" and no page of a branch
    const TMenuContent classic = classicContent(content);
    EXPECT_EQ(classic.items[0].width, AutoWidth);
    EXPECT_EQ(classic.items[0].url, "");
    EXPECT_EQ(classic.items[0].subItems[1].url, "");
    EXPECT_EQ(classic.items[0].subItems[0].url, "lessons/piano.html");

    // printed, the keys left out stay out, and the file reads back the same
    const std::string printed = projectText(project.layout, content, project.markup);
    const std::string tree = printed.substr(printed.find("\n[[item]]"), printed.find("\n[navigation]"));
    EXPECT_EQ(tree.find("width ="), tree.find("width = 90\n"));
    EXPECT_EQ(printed.find("block-height ="), std::string::npos);
    EXPECT_NE(printed.find("label = \"Piano & <keyboard>\"\n"), std::string::npos);
    EXPECT_NE(printed.find("language = \"en\"\nlabel = \"Lessons & courses\"\nfold-width = 800\n"), std::string::npos);
    const ProjectReading again = readProject(printed, "music.toml", MenuContent);
    ASSERT_EQ(problemLines(again), std::vector<std::string>{});
    EXPECT_EQ(again.project->content, content);
    EXPECT_EQ(again.project->markup, Markup::Nav);
}

TEST(ProjectFile, AClassicFileStillNeedsItsWidthsAndItsBranchPagesAreNotLinked)
{
    const ProjectReading reading = readProject("[[item]]\nlabel = \"Послуги\"\nurl = \"poslugy/\"\n"
                                               "[[item.sub-item]]\nlabel = \"Аудит\"\nwidth = 73\n"
                                               "url = \"audit_u.html\"\n",
                                               "site.toml", MenuContent);
    EXPECT_EQ(problemLines(reading), (std::vector<std::string>{"site.toml:1:1: main item 1: width is missing; "
                                                               "accepted: an integer from 1 to 1000, or \"auto\""}));
}

TEST(ProjectFile, EveryProblemAtOnceInFileOrder)
{
    const std::string text = "[layout]\n"
                             "top = -1\n"
                             "wrong = 1\n"
                             "[[item]]\n"
                             "label = \"\"\n"
                             "width = 0\n"
                             "url = \"a b \"\n";
    const ProjectReading reading = readProject(text, "dir/site.toml", baseContent());
    EXPECT_FALSE(reading.project.has_value());
    EXPECT_EQ(problemLines(reading),
              (std::vector<std::string>{
                  "dir/site.toml:2:7: [layout]: top is -1; accepted: an integer from 0 to 1000",
                  "dir/site.toml:3:1: [layout]: unknown key 'wrong'; the keys here are top, items-left, "
                  "sub-items-left, sub2-items-left, item-height, sub-item-height, item-spacing, sub-item-spacing, "
                  "sub2-item-spacing, end-item-spacing",
                  "dir/site.toml:5:9: main item 1: label is empty; accepted: text, not empty, without control "
                  "characters",
                  "dir/site.toml:6:9: main item 1: width is 0; accepted: an integer from 1 to 1000, or \"auto\"",
                  "dir/site.toml:7:7: main item 1: url ends with a blank; accepted: a page name, a relative path, "
                  "an http:, https:, mailto: or tel: address or a call javascript:NAME(), not empty, without \", <, >, control characters or blanks at either end",
              }));
}

TEST(ProjectFile, ManyProblemsStopAfterTheCap)
{
    std::string text;
    for (int n = 1; n <= 8; ++n)
        text += "[[item]]\nlabel = \"Пункт\"\nwidth = 0\nurl = \"\"\nextra = 1\n"; // three problems each
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_EQ(reading.problems.size(), MaxProblems + 1);
    EXPECT_EQ(reading.problems[MaxProblems - 1].text(),
              "site.toml:34:7: main item 7: url is empty; accepted: a page name, a relative path, an http:, https:, mailto: or tel: address or a call javascript:NAME(), not empty, without \", <, "
              ">, control characters or blanks at either end");
    EXPECT_EQ(reading.problems[MaxProblems].text(),
              "site.toml:35:1: 4 more problems from here on, not listed; mend the ones above and read the file "
              "again");
}

TEST(ProjectFile, NotUtf8NamesTheByteOffset)
{
    const struct {
        const char *name;
        std::string text;
        std::string problem;
    } cases[] = {
        {"stray byte in a label",
         "[[item]]\nlabel = \"Ком\xff"
         "панія\"\n",
         "site.toml:2:13: the byte 0xFF at offset 24 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
        {"cut character at the end", "[layout]\n# коментар \xd0",
         "site.toml:2:12: the byte 0xD0 at offset 28 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
        {"Windows-1251 text", "[[item]]\nlabel = \"\xca\xee\xec\"\n",
         "site.toml:2:10: the byte 0xCA at offset 18 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
        {"encoded surrogate", "a = \"\xed\xa0\x80\"\n",
         "site.toml:1:6: the byte 0xED at offset 5 (counted from 0) is not UTF-8; accepted: UTF-8 text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = readProject(c.text, "site.toml", baseContent());
        EXPECT_FALSE(reading.project.has_value());
        EXPECT_EQ(problemLines(reading), std::vector<std::string>{c.problem});
    }
}

TEST(ProjectFile, HostileTextsStopBeforeTheParserWithOneLine)
{
    const auto repeated = [](std::string_view piece, std::size_t count) {
        std::string out;
        for (std::size_t n = 0; n < count; ++n)
            out += piece;
        return out;
    };
    const std::string emptyPart = "a key has an empty part (a dot at its start or its end, or two dots in a row); "
                                  "accepted: keys such as item.sub-item.link, each part a bare word or in quotes";
    const std::string deepKey = "a key has more than 8 parts; accepted: at most 8, such as item.sub-item.link";
    const std::string deepNesting =
        "arrays and inline tables stand more than 8 deep here; accepted: at most 8 inside each other";
    const std::string noValue = " is none that TOML knows; accepted: text in quotes, a number, true or false, a "
                                "date or a time (1979-05-27 07:32:00), an array [...] or an inline table {...}";
    const std::string outside = " stands outside quotes; accepted: text in quotes (label = \"...\"), and ASCII for "
                                "keys, numbers and the rest of TOML";
    const struct {
        const char *name;
        std::string text;
        std::string problem; // empty: only one line per problem is checked
    } cases[] = {
        {"dotted key 130,000 deep", "a" + repeated(".a", 130000) + " = 1\n", "site.toml:1:17: " + deepKey},
        {"table header 130,000 deep", "[a" + repeated(".a", 130000) + "]\n", "site.toml:1:18: " + deepKey},
        {"deep key inside an inline table", "x = {" + repeated("b.", 9) + "c = 1}\n", "site.toml:1:22: " + deepKey},
        {"arrays 130,000 deep", "a = " + repeated("[", 130000) + "\n", "site.toml:1:13: " + deepNesting},
        {"inline tables 9 deep", "a = " + repeated("{b = ", 9) + "1" + repeated("}", 9) + "\n",
         "site.toml:1:45: " + deepNesting},
        {"Cyrillic label outside quotes", "[[item]]\nlabel = Послуги\n", "site.toml:2:9: the character U+041F" + outside},
        {"Cyrillic key", "[[item]]\nмітка = \"Послуги\"\n", "site.toml:2:1: the character U+043C" + outside},
        {"no-break space before a value", "[layout]\ntop =\u00a0120\n", "site.toml:2:6: the character U+00A0" + outside},
        {"ideographic space after a header", "[layout]\u3000\n", "site.toml:1:9: the character U+3000" + outside},
        {"header with a leading dot", "[.a]\n", "site.toml:1:2: " + emptyPart},
        {"header with a trailing dot", "[[item.]]\n", "site.toml:1:8: " + emptyPart},
        {"two dots in a key", "[layout]\ntop..x = 1\n", "site.toml:2:5: " + emptyPart},
        {"empty part in an inline table", "a = {.b = 1}\n", "site.toml:1:6: " + emptyPart},
        {"table header without a key", "[[#item]]\n", "site.toml:1:3: a table header has no key; accepted: a header "
                                                       "such as [layout] or [[item]]"},
        {"Cyrillic after a quote inside a bare word", "[layout]\ntop = 120n'С\n", "site.toml:2:12: the character U+0421" + outside},
        {"Cyrillic after a bracket inside a bare word", "[layout]\ntop =7[\"П\"\n", "site.toml:2:9: the character U+041F" + outside},
        {"brace that closes an array", "a = [[ }\n",
         "site.toml:1:8: the bracket } closes an array; accepted: ] there"},
        {"backslash before Cyrillic in a multi-line key", "[\"\"\"\\П\"\"\"]\n",
         "site.toml:1:6: a backslash stands before the character U+041F in a multi-line string; accepted: the escapes "
         "\\b \\t \\n \\f \\r \\\" \\\\ \\uXXXX \\UXXXXXXXX, or a backslash at the end of a line"},
        {"Cyrillic after a line-ending backslash", "[[item]]\nlabel = \"\"\"\\\n   Послуги\"\"\"\n",
         "site.toml:3:4: the character U+041F follows a line-ending backslash, which this program's TOML reader cannot "
         "take; accepted: an ASCII character there, or the text without the backslash"},
        {"date, blank and one digit", "[layout]\ntop = 1979-05-27 5\n", "site.toml:2:7: the value 1979-05-27 5" + noValue},
        {"date and a quote after its T", "[menu]\ni=0300-07-24t\"pts:/picu.", "site.toml:2:3: the value "
                                                                           "0300-07-24t\"pts:/picu." + noValue},
        {"number with two signs", "a = +-1\n", "site.toml:1:5: the value +-1" + noValue},
        {"line break in an unknown key", "\"a\\nb\" = 1\n[[item]]\nlabel = \"А\"\nwidth = 1\nurl = \"a_u.html\"\n",
         "site.toml:1:1: the file: unknown key 'a\\nb'; the keys here are layout, menu, item, navigation, style, markup"},
        {"carriage return and separators in unknown keys", "[layout]\n'x\r' = 1\n\"y\\u0007\\u2028\" = 2\n", ""},
        {"binary number of 20,000 digits", "a = 0b" + repeated("01", 10000) + "\n", ""},
        {"parse error at a carriage return", "[[item]]\nlabel = \"А\r\nwidth = 1\r", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectReading reading = readProject(c.text, "site.toml", baseContent());
        EXPECT_FALSE(reading.project.has_value());
        ASSERT_FALSE(reading.problems.empty());
        for (const ProjectProblem &problem : reading.problems)
            EXPECT_EQ(problem.text().find_first_of("\n\r"), std::string::npos) << problem.text();
        if (!c.problem.empty()) {
            EXPECT_EQ(problemLines(reading), std::vector<std::string>{c.problem});
        }
    }
}

TEST(ProjectFile, TomlThatOnlyLooksOddStillReads)
{
    // Non-ASCII in strings and comments, a byte order mark, dots, brackets, quotes and hashes inside strings.
    const std::string text = "\xEF\xBB\xBF# Сайт «Телво» [.a] \u00a0\n"
                             "\"layout\" = { top = 120, 'items-left' = 20 } # кінець\n"
                             "[[item]]\n"
                             "label = \"\"\"Послуги [{#.\"\"\"\n"
                             "width = 106\n"
                             "url = '''a..b_u.html'''\n"
                             "[[ item ]]\n"
                             "label = 'Карта сайту'\n"
                             "width = 89\n"
                             "sub-item = [{ label = \"\\u041f\", width = 1, link = [{ title = \"x\", url = \"y\" }], "
                             "block-height = 12 }]\n";
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    EXPECT_EQ(reading.project->layout.MenuTop, 120);
    EXPECT_EQ(reading.project->content.items.at(0).label, "Послуги [{#.");
    EXPECT_EQ(reading.project->content.items.at(1).subItems.at(0).label, "П");
}

TEST(ProjectFile, EveryKindOfTomlValueGetsPastTheLookBeforeTheParser)
{
    for (const std::string value :
         {"1_000", "-0", "+17", "0xDEAD_beef", "0o755", "0b1101", "3.14", "-2E-2", "6.626e-34", "1e1_0", "inf", "-nan",
          "true", "1979-05-27", "1979-05-27T07:32:00", "1979-05-27 07:32:00.999999", "1979-05-27t07:32:00Z",
          "1979-05-27 07:32:00-07:00", "07:32:00", "[1, [2.5, '3'], {x = 1979-05-27}]"}) {
        SCOPED_TRACE(value);
        const ProjectReading reading =
            readProject("[layout]\nx = " + value + "\n", "site.toml", baseContent());
        ASSERT_EQ(reading.problems.size(), 2u);
        EXPECT_EQ(reading.problems.back().text().substr(0, 42), "site.toml:2:1: [layout]: unknown key 'x'; ");
    }
}

TEST(ProjectFile, FifoWithoutAWriterIsRefusedAndOneWithAWriterReads)
{
    // A folder of this run's own: a FIFO at a path that another run of the tests shares would meet its writer.
    const test::ScratchFolder scratch;
    const std::filesystem::path &folder = scratch.path();
    const std::filesystem::path fifo = folder / "site.toml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    EXPECT_EQ(problemLines(readProjectFile(fifo, baseContent())),
              std::vector<std::string>{fifo.string() + ": cannot read the file: it is a FIFO that nothing wrote into "
                                                       "within 1 second; accepted: a file, or a pipe that a program "
                                                       "writes the project into"});

    const std::string text = projectText(startSettings(), richContent(), std::nullopt);
    std::thread writer([&] {
        // Opening for writing waits for the reader; the text then comes in two pieces.
        std::ofstream out(fifo, std::ios::binary);
        out << text.substr(0, 100) << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        out << text.substr(100);
    });
    const ProjectReading reading = readProjectFile(fifo, baseContent());
    writer.join();
    ASSERT_TRUE(reading.project.has_value()) << ::testing::PrintToString(problemLines(reading));
    EXPECT_EQ(reading.project->content, richContent());
}

TEST(ProjectFile, ReadsAFileWholeOrSaysWhyNot)
{
    const test::ScratchFolder scratch;
    const std::filesystem::path &folder = scratch.path();
    const std::filesystem::path good = folder / "site.toml";
    const std::string text = projectText(startSettings(), richContent(), std::nullopt);
    std::ofstream(good, std::ios::binary) << text;

    const ProjectReading reading = readProjectFile(good, baseContent());
    ASSERT_TRUE(reading.project.has_value()) << ::testing::PrintToString(problemLines(reading));
    EXPECT_EQ(reading.project->content, richContent());
    // A relative font file is found beside the project file; a project read from text alone names no folder.
    EXPECT_EQ(reading.project->fontFolder, folder.string());
    EXPECT_EQ(readProject(text, "site.toml", baseContent()).project->fontFolder, "");

    const std::filesystem::path large = folder / "large.toml";
    std::ofstream(large, std::ios::binary) << std::string(MaxProjectFileSize + 1, '#');
    const std::filesystem::path missing = folder / "missing.toml";
    const struct {
        std::filesystem::path path;
        std::string problem;
    } cases[] = {
        {missing, missing.string() + ": cannot read the file: No such file or directory"},
        {folder, folder.string() + ": cannot read the file: it is a folder; accepted: a project file"},
        {large, large.string() + ": cannot read the file: it is larger than 4 MiB; accepted: a project file of at "
                                 "most that size"},
    };
    for (const auto &c : cases) {
        const ProjectReading bad = readProjectFile(c.path, baseContent());
        EXPECT_FALSE(bad.project.has_value());
        EXPECT_EQ(problemLines(bad), std::vector<std::string>{c.problem});
    }
    std::filesystem::remove_all(folder);
}
