// SPDX-License-Identifier: MIT
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace telvo;
using namespace telvo::test;

// Small project files are read on top of baseContent(), and the results are compared with what the
// file gave and what it left out. Layout keys that are missing take start values, and the file
// marks those it gives in layoutGiven, which applyLayout later uses to lay them over other
// settings. Missing texts and lists come from the base content, and missing style values from the
// defaults of TMenuStyle. Several tests also print the result, to show that the values read
// survive being written.
TEST(ProjectFile, SilentFileTakesStartValuesAndBaseTexts)
{
    const ProjectReading reading =
        readProject("[[item]]\nlabel = \"Головна\"\nwidth = 60\nurl = \"index_u.html\"\n", "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    const TProject &project = *reading.project;
    EXPECT_EQ(project.layout, startSettings());
    // No mark is set although the layout holds values: start values filled in by the reader do not
    // count as given.
    EXPECT_TRUE(project.layoutGiven.none());
    TMenuContent expected = baseContent();
    // The initializer takes width, url, label and sub items, an order that differs from that of
    // the keys in the file.
    expected.items = {{60, "index_u.html", "Головна", {}}};
    EXPECT_EQ(project.content, expected);
}

TEST(ProjectFile, NavigationKeysAndListsReplaceOnlyWhatTheyGive)
{
    // Each case starts with this item so that the file is complete and only its navigation part
    // varies.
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
             // An empty array is not the same as a missing key: it clears the list, while a
             // missing one keeps the list of the base.
             TNavigation n = base;
             n.quickJumps.clear();
             n.banners.clear();
             return n;
         }()},
        {"one text and no search form", "[navigation]\nsearch = false\nsearch-text = \"Search the site\"\n",
         [&] {
             // Single keys replace single values; the lists and the other texts of the base stay.
             TNavigation n = base;
             n.search = false;
             n.searchText = "Search the site";
             return n;
         }()},
        // A banner without its size takes the size of the banner at its place, or of the last one beyond them.
        {"banners without their size", banner + banner + banner + "width = 120\n" + banner + "height = 60\n",
         [&] {
             TNavigation n = base;
             // The fourth banner gives only its height and gets the width 102 from the base, not
             // the 120 of the banner before it in the file. The third gives 120 and takes its
             // height, 40, from the base.
             n.banners = {partner(53, 40), partner(102, 40), partner(120, 40), partner(102, 60)};
             return n;
         }()},
        {"one quick jump", "[[navigation.quick-jump]]\npage = \"faq_u.html\"\ntitle = \"Питання\"\n",
         [&] {
             TNavigation n = base;
             // A list that is given replaces the list of the base whole; its entries are not added
             // to the old ones.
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
        const std::string printed = projectText(startSettings(), reading.project->content, std::nullopt, std::nullopt);
        // Reading against the same base makes this a test of the printer as well: a list that was
        // emptied must be printed as empty, because one left out would come back from the base.
        const ProjectReading again = readProject(printed, "site.toml", baseContent());
        ASSERT_EQ(problemLines(again), std::vector<std::string>{});
        EXPECT_EQ(again.project->content.navigation, c.expected);
    }
}

// Follows the marks from the file to the merge: first which fields were given, then that only
// these replace the settings they are applied to.
TEST(ProjectFile, FileLayoutOverridesOnlyWhatItGives)
{
    const ProjectReading reading = readProject(
        "[layout]\nitem-height = 20\ntop = 0\n[[item]]\nlabel = \"Головна\"\nwidth = 60\nurl = \"index_u.html\"\n",
        "site.toml", baseContent());
    ASSERT_TRUE(reading.project.has_value());
    SettingsGiven given;
    // The marks are set by the index of a field, so the order of the keys in the file, item-height
    // before top, makes no difference.
    given.set(settingIndex(*findSettingField("top")));
    given.set(settingIndex(*findSettingField("item-height")));
    EXPECT_EQ(reading.project->layoutGiven, given);

    TMenuSettings commandLine = startSettings();
    // ItemsLeft and ActiveItem are not in the file and must survive the merge.
    commandLine.ItemsLeft = 300;
    commandLine.ActiveItem = 1;
    TMenuSettings expected = commandLine;
    // The file gives top = 0, and this zero replaces the start value 100. The mark decides, not
    // the value, so a zero is not taken for a missing key.
    expected.MenuTop = 0;
    expected.ItemHeight = 20;
    EXPECT_EQ(applyLayout(commandLine, *reading.project), expected);
}

// A leading slash is accepted in the picture folder and in the url of an item, and the folder is
// printed again exactly as it was read.
TEST(ProjectFile, PictureFolderFromTheSiteRootReads)
{
    const std::string text = "[menu]\nimage-path = \"/img/menu/\"\n"
                             "[[item]]\nlabel = \"Контакти\"\nwidth = 58\nurl = \"/kontakty/\"\n";
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    EXPECT_EQ(reading.project->content.ImagePath, "/img/menu/");
    EXPECT_NE(projectText(startSettings(), reading.project->content, std::nullopt, std::nullopt).find("image-path = \"/img/menu/\"\n"),
              std::string::npos);
}

TEST(ProjectFile, AStyleReadsAsWrittenAndKeepsItsDefaultsElsewhere)
{
    // The colours of a state are written once as an inline table and once under a header of their
    // own, and both forms must read alike. Hex digits are mixed in case: "#10a0Ff" has to become
    // 0x10, 0xA0, 0xFF.
    const std::string text = "[style]\nfont = \"DejaVu Sans Mono\"\nscale = 2\nseparator = \"#10a0Ff\"\n"
                             "[style.main]\nover = { text = \"#0a0B0c\", background = \"#FFFFFF\" }\n"
                             "[style.sub.open]\ntext = \"#123456\"\nbackground = \"#ABCDEF\"\n"
                             "[[item]]\nlabel = \"Контакти\"\nwidth = \"auto\"\nurl = \"contacts_u.php\"\n";
    const ProjectReading reading = readProject(text, "site.toml", baseContent());
    ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
    // Starts from the defaults of TMenuStyle and changes only what the text gives, so the
    // comparison also covers the values that must stay as they were.
    TMenuStyle expected;
    expected.font = "DejaVu Sans Mono";
    expected.scale = 2;
    expected.main.over = {{0x0A, 0x0B, 0x0C}, {0xFF, 0xFF, 0xFF}};
    expected.sub.open = {{0x12, 0x34, 0x56}, {0xAB, 0xCD, 0xEF}};
    expected.separator = {0x10, 0xA0, 0xFF};
    EXPECT_EQ(reading.project->content.style, expected);
    EXPECT_EQ(reading.project->content.items.at(0).width, AutoWidth);

    const std::string printed = projectText(startSettings(), reading.project->content, std::nullopt, std::nullopt);
    // The printer writes the style out in full, defaults such as font-size = 10 included, and puts
    // colours in capitals and states in inline tables, whatever form was read.
    for (const char *line : {"\n[style]\nfont = \"DejaVu Sans Mono\"\nfont-size = 10\npadding-left = 3\nscale = 2\n"
                             "separator = \"#10A0FF\"\n",
                             "\n[style.main]\nclosed = { text = \"#FFFFFF\", background = \"#336699\" }\n"
                             "over = { text = \"#0A0B0C\", background = \"#FFFFFF\" }\n",
                             "open = { text = \"#123456\", background = \"#ABCDEF\" }\n", "width = \"auto\"\n"})
        EXPECT_NE(printed.find(line), std::string::npos) << line;
    EXPECT_EQ(printed.find("\nbold"), std::string::npos) << "a flag that is not set is not written";
}

// Each url and title is put into a link, printed and read back, so it has to pass the rules of the
// reader and come through the quoting of the printer unchanged.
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
        // The link sits two levels down, in a sub item with a block height of 12. Both items above
        // it have an empty url, as they have children in place of a target.
        content.items = {{59, "", "Супровід", {{59, "", "Супровід", 12, {{c.url, c.title, false}}}}}};
        const ProjectReading reading = readProject(projectText(startSettings(), content, std::nullopt, std::nullopt), "site.toml", baseContent());
        ASSERT_EQ(problemLines(reading), std::vector<std::string>{});
        EXPECT_EQ(reading.project->content, content);
    }
}
