// SPDX-License-Identifier: MIT
// The texts a menu carries escaped once: every section reads the same with and without them, and a text changed
// after they were made is written as it is now, never as its old form.
#include "model/MenuContent.h"
#include "model/MenuTexts.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Nav.h"
#include "sections/Navigation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace telvo {
namespace {

// A menu whose texts hold what each form escapes.
TMenuContent escapedEverywhere()
{
    TMenuContent content;
    content.ImagePath = "img/a&b's/";
    TSubItem block{80, "", "Бло\"к\\", 36,
                   {{"x.html?a=1&b='2'", "a &amp; b<br>c&nbsp; d", false}, {"y.html", "  <i>z</i>  ", true}}};
    content.items.push_back({60, "", "Т<о>рти 😀", {{70, "cakes/?a&b", "Усі & «торти»", 0, {}}, block}});
    content.items.push_back({70, "/contacts/?q='x'", "Кон'такти", {}});
    content.navigation = MenuContent.navigation;
    content.navigation.searchText = "Шукай 'тут' \\ там";
    content.navigation.separator = "img/line&'.gif";
    content.navigation.quickJumps.push_back({"a.html?x=1&y='2'", "Про нас"});
    content.navigation.banners.push_back({"http://www.example.com/?a=1&b='q'", "img/p&1'.gif", "'один'", 53, 40});
    return content;
}

TMenuSettings onPath(std::int32_t item, std::int32_t subItem, std::int32_t sub2Item)
{
    TMenuSettings settings = startSettings();
    settings.ActiveItem = item;
    settings.ActiveSubItem = subItem;
    settings.ActiveSub2Item = sub2Item;
    return settings;
}

using Generate = std::string (*)(const TMenuSettings &, const TMenuContent &);

const Generate generators[] = {GenBody, GenNavigation, GenCompat, navMarkup};

void expectSameTexts(const TMenuContent &formed, const TMenuContent &plain)
{
    for (const TMenuSettings &settings : {onPath(0, 0, 0), onPath(1, 2, 1), onPath(1, 1, 0), onPath(2, 0, 0)}) {
        for (const Generate generate : generators)
            EXPECT_EQ(generate(settings, formed), generate(settings, plain));
    }
    for (const auto &[i, j, k] : {std::array{1, 0, 0}, {1, 1, 0}, {1, 2, 1}, {1, 2, 2}, {2, 0, 0}})
        EXPECT_EQ(navEntryText(formed, i, j, k), navEntryText(plain, i, j, k));
    // A page in a folder: the base goes before the same targets.
    std::string inFolder;
    std::string inFolderPlain;
    appendNavMarkup(inFolder, onPath(1, 2, 2), formed, "../");
    appendNavMarkup(inFolderPlain, onPath(1, 2, 2), plain, "../");
    EXPECT_EQ(inFolder, inFolderPlain);
}

TEST(TextForms, TheSectionsReadTheSameWithTheFormsAsWithout)
{
    const TMenuContent plain = escapedEverywhere();
    const TMenuContent formed = withTextForms(plain);
    ASSERT_NE(formed.textForms.get(), nullptr);
    EXPECT_EQ(plain.textForms.get(), nullptr);
    EXPECT_EQ(formed, plain); // the forms are not part of the menu's value
    expectSameTexts(formed, plain);
    EXPECT_NE(MenuContent.textForms.get(), nullptr);
    const CheckedMenu checked(formed); // its forms checked once, then taken without comparing
    expectSameTexts(checked.content(), plain);
}

TEST(TextForms, ATextChangedAfterItsFormsWereMadeIsWrittenAsItIsNow)
{
    TMenuContent formed = withTextForms(escapedEverywhere());
    // Each changed in place to a text of the same length, which a form made earlier would still fit.
    formed.ImagePath = "img/c&d\"s/";
    formed.items[0].label = "Т>о<рти 😀";
    formed.items[0].subItems[0].url = "cakes/?b&a";
    formed.items[0].subItems[0].label = "Усі \" «торти»";
    formed.items[0].subItems[1].links[0].url = "x.html?a=2&b\"1'";
    formed.items[0].subItems[1].links[0].title = "a &lt; b<br>c&nbsp; e";
    formed.items[0].subItems[1].links[1].url = "/y.html"; // from the page's folder, now from the root
    formed.items[1].url = "contacts/?q=\"x\""; // and the other way
    formed.navigation.searchText = "Шукай \\тут' \\ там";
    formed.navigation.separator = "img/line'&.gif";
    formed.navigation.quickJumps.back().page = "a.html?x=1&y=\"2\"";
    formed.navigation.banners.back().alt = "\"один\"";
    TMenuContent plain = formed;
    plain.textForms = TextForms();
    expectSameTexts(formed, plain);
    EXPECT_NE(navMarkup(onPath(0, 0, 0), formed).find("cakes/?b&amp;a"), std::string::npos);
    // Checking a menu whose texts changed since its forms were made does not make the old forms good.
    const CheckedMenu checked(formed);
    expectSameTexts(checked.content(), plain);
    // A copy of a checked menu, edited in place, is written as it is now: the check stays with the menu checked.
    const CheckedMenu original(withTextForms(escapedEverywhere()));
    TMenuContent copy = original.content();
    copy.items[0].subItems[0].url = "cakes/?b&a";
    copy.items[0].subItems[1].links[1].title = "<i>y</i>";
    const std::string copyNav = navMarkup(onPath(0, 0, 0), copy);
    EXPECT_NE(copyNav.find("cakes/?b&amp;a"), std::string::npos);
    EXPECT_NE(copyNav.find("&lt;i&gt;y&lt;/i&gt;"), std::string::npos);
}

TEST(TextForms, AMenuOfAnotherShapeThanItsFormsIsWrittenAsItIsNow)
{
    using Change = void (*)(TMenuContent &);
    const Change changes[] = {
        [](TMenuContent &menu) { menu.items[0].subItems[1].links.push_back({"z.html", "z & z", false}); },
        [](TMenuContent &menu) { menu.items[0].subItems[1].links.pop_back(); },
        [](TMenuContent &menu) { menu.items[0].subItems.pop_back(); },
        [](TMenuContent &menu) { menu.items.push_back({70, "", "Ще", {{70, "more.html", "<Ще>", 0, {}}}}); },
        [](TMenuContent &menu) { menu.items.erase(menu.items.begin()); },
    };
    for (const Change change : changes) {
        TMenuContent formed = withTextForms(escapedEverywhere());
        change(formed);
        TMenuContent plain = formed;
        plain.textForms = TextForms();
        expectSameTexts(formed, plain);
        // Checked after the change, the forms made before it are not taken for the menu's.
        const CheckedMenu checked(formed);
        expectSameTexts(checked.content(), plain);
    }
}

} // namespace
} // namespace telvo
