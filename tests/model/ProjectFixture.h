// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuContent.h"
#include "model/ProjectFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sites and helpers that the project file tests share.
namespace telvo::test {

// Content without main items, meant as the third argument of readProject and as the start of
// fullContent. The navigation texts come from MenuContent, while the picture folder, quick jumps
// and banners are set here, so tests do not depend on those of the compiled-in site.
inline TMenuContent baseContent()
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
inline TMenuContent richContent()
{
    TMenuContent content;
    content.ImagePath = "pictures/menu-ua/";
    content.navigation.search = false;
    // The apostrophe matters: a TOML string in single quotes cannot hold one.
    content.navigation.searchText = "Пошук об'єктів";
    content.navigation.searchButton = "Знайти";
    content.navigation.quickJumpCaption = "Куди перейти?";
    content.navigation.separator = "pictures/line-ua.gif";
    // Covers both shapes at each level: entries with a url and nothing below them, and branches
    // with an empty url. Only the sub item with links has a block height, 48; the others have 0.
    // The titles mix <br>, &nbsp;, a javascript: call and quotes; the last one holds single and
    // double quotes together, so printing it needs escapes.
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
    // The third banner is 1000 wide, the largest width the reader accepts.
    content.navigation.banners = {{"https://www.partner-one.example/", "img/one.gif", "Партнер «Один»", 88, 31},
                                  {"https://partner-two.example.org/uk/", "img/two.gif", "Партнер два", 102, 40},
                                  {"https://three.example.net/", "img/three.gif", "Партнер три", 1000, 1}};
    return content;
}

/// The most of everything: 8 main items, 16 sub items, 16 links, the extreme widths.
inline TMenuContent fullContent()
{
    TMenuContent content = baseContent();
    // Widths of 1 and 1000 are the two ends of the accepted range.
    for (std::int32_t i = 1; i <= MaxMainItems; ++i)
        content.items.push_back(
            {i == 1 ? 1 : 1000, "item" + std::to_string(i) + "_u.html", "Пункт " + std::to_string(i), {}});
    // Taken only after the loop, since push_back may move the items and leave an earlier reference
    // dangling. The same holds for the last sub item below.
    TMainItem &first = content.items.front();
    first.url.clear();
    for (std::int32_t j = 1; j <= MaxEntries; ++j)
        first.subItems.push_back({j, "sub" + std::to_string(j) + "_u.html", "Підпункт " + std::to_string(j), 0, {}});
    // The last sub item becomes a branch: it gives up its url and gets links, which call for a
    // block height; 1000 is the largest accepted.
    TSubItem &last = first.subItems.back();
    last.url.clear();
    last.blockHeight = 1000;
    // Even links get true and odd ones false, so both values of the flag occur.
    for (std::int32_t k = 1; k <= MaxEntries; ++k)
        last.links.push_back({"link" + std::to_string(k) + "_u.html", "Посилання " + std::to_string(k), k % 2 == 0});
    return content;
}

/// What a file printed from this layout and content reads back as: every layout key set, no active path.
inline TProject expectedProject(const TMenuSettings &layout, const TMenuContent &content, std::optional<Markup> markup,
                                std::optional<std::string> pageTemplate)
{
    TProject project;
    for (const SettingField &field : settingFields) {
        // A file cannot give the active path, as readProject reports such a key as unknown. These
        // fields keep the values of a new TProject and stay unmarked in layoutGiven.
        if (isActivePathField(field))
            continue;
        // Copies through a member pointer, so a setting added to settingFields is covered without
        // a change here.
        project.layout.*field.field = layout.*field.field;
        project.layoutGiven.set(settingIndex(field));
    }
    project.content = content;
    project.markup = markup;
    project.pageTemplate = std::move(pageTemplate);
    return project;
}

// Turns the problems into file:line:column: message lines in their order, so that a test can
// compare the whole list and a failure prints it readably.
inline std::vector<std::string> problemLines(const ProjectReading &reading)
{
    std::vector<std::string> lines;
    for (const ProjectProblem &problem : reading.problems)
        lines.push_back(problem.text());
    return lines;
}

// Sets each layout field to one of its own limits, chosen by the caller as a member of
// SettingField. For top, which accepts 0 to 1000, that gives 0 or 1000 depending on the member
// passed. The active path keeps its start values.
inline TMenuSettings layoutAt(std::int32_t SettingField::*bound)
{
    TMenuSettings settings = startSettings();
    for (const SettingField &field : settingFields) {
        if (!isActivePathField(field))
            settings.*field.field = field.*bound;
    }
    return settings;
}

} // namespace telvo::test
