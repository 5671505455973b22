// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/Compat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using telvo::GenCompat;
using telvo::MenuContent;
using telvo::PictureLabel;
using telvo::TMenuContent;
using telvo::TMenuSettings;

// A menu of one main item that carries this label.
TMenuContent labelled(const std::string &label)
{
    TMenuContent content;
    // With no sub items the list of pictures has a single entry, "menuimg0-1", so a test can match
    // the array up to its closing bracket.
    content.items = {{10, "page_u.html", label, {}}};
    return content;
}

TEST(CompatTest, GivesBackTheMainItemRuleAtTheItemsLeftEdge)
{
    TMenuSettings s;
    std::string withoutNumber;
    // Edges of one, three and four digits show that the number is written plainly, without
    // padding.
    for (const std::int32_t left : {1, 100, 1000}) {
        s.ItemsLeft = left;
        const std::string text = GenCompat(s, MenuContent);
        const std::string rule = "DIV.mcont1style{position:absolute;left:" + std::to_string(left) + "px;}";
        EXPECT_EQ(telvo::test::countOf(text, rule), 1U) << left;
        // Apart from the rule's number, the text is the same for every left edge.
        std::string rest = text;
        // The whole rule is swapped for a fixed word, so that the remaining texts can be compared
        // although the numbers differ in length.
        rest.replace(rest.find(rule), rule.size(), "RULE");
        // The first round only stores its text; the later rounds are held against it.
        if (withoutNumber.empty())
            withoutNumber = rest;
        EXPECT_EQ(rest, withoutNumber) << left;
    }
}

TEST(CompatTest, TestsForCurrentBrowsersAndReadsNoOtherSetting)
{
    TMenuSettings s;
    // The text under default settings, kept to compare with the one made after the settings
    // change.
    const std::string before = GenCompat(s, MenuContent);
    EXPECT_NE(before.find("if(document.getElementById&&navigator.appVersion.indexOf(\"MSIE\")==-1){"),
              std::string::npos);
    EXPECT_NE(before.find("bw.ie5=1;bw.ie4=0;bw.ns4=0;bw.ns5=0"), std::string::npos);
    EXPECT_NE(before.find("\"pixelTop\""), std::string::npos);
    EXPECT_TRUE(before.ends_with("\n"));
    // Where char is signed, bytes from 0x80 up are negative, so this test turns down anything
    // beyond ASCII as well as a zero byte.
    EXPECT_TRUE(std::ranges::all_of(before, [](char c) { return c > 0 && c != '\r'; })) << "plain ASCII lines";

    // ItemsLeft is left alone on purpose, being the one setting the previous test shows in the
    // text.
    s.MenuTop = 0;
    s.SubItemsLeft = 7;
    s.Sub2ItemsLeft = 9;
    s.ItemHeight = 120;
    s.ActiveItem = 3;
    s.ActiveSubItem = 3;
    s.Sub3Active = true;
    EXPECT_EQ(GenCompat(s, MenuContent), before);
}

TEST(CompatTest, NamesEachPictureByItsLabelInAsciiEscapes)
{
    struct Case {
        std::string label;
        std::string literal;
    };
    // The raw strings hold the escapes as they appear in the script. Quotes and backslashes gain a
    // backslash, while an apostrophe stays as it is. A character beyond U+FFFF becomes a surrogate
    // pair: U+1F600 less 0x10000 is 0xF600, whose upper ten bits give d83d and lower ten de00.
    const Case cases[] = {
        {"Карта сайту", R"("\u041a\u0430\u0440\u0442\u0430 \u0441\u0430\u0439\u0442\u0443")"},
        {"Вакансії та кар'єра", R"("\u0412\u0430\u043a\u0430\u043d\u0441\u0456\u0457 \u0442\u0430 )"
                                R"(\u043a\u0430\u0440'\u0454\u0440\u0430")"},
        {"Програма \"Облік\" \\ 2", R"("\u041f\u0440\u043e\u0433\u0440\u0430\u043c\u0430 \"\u041e\u0431)"
                                     R"(\u043b\u0456\u043a\" \\ 2")"},
        {"€ 😀", R"("\u20ac \ud83d\ude00")"},
    };
    for (const Case &c : cases) {
        const std::string text = GenCompat(TMenuSettings{}, labelled(c.label));
        EXPECT_NE(text.find("new Array(\"menuimg0-1\"," + c.literal + ")\n"), std::string::npos) << c.label;
        EXPECT_TRUE(std::ranges::all_of(text, [](char ch) { return ch > 0 && ch != '\r'; })) << c.label;
    }
    // A menu without items still gives a valid, empty array.
    EXPECT_NE(GenCompat(TMenuSettings{}, TMenuContent{}).find("new Array()\n"), std::string::npos);
}

TEST(CompatTest, TheCompiledMenuHasALabelForEveryPicture)
{
    // Main items take 0 as their first number and sub items take their main item's, in the order
    // of the tree.
    std::vector<std::string> expected;
    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i) {
        expected.push_back("menuimg0-" + std::to_string(i));
        for (std::int32_t j = 1; j <= MenuContent.SubItemCount(i); ++j)
            expected.push_back("menuimg" + std::to_string(i) + "-" + std::to_string(j));
    }
    std::vector<std::string> named;
    for (const PictureLabel &label : telvo::pictureLabels(MenuContent)) {
        named.push_back(label.image);
        EXPECT_FALSE(label.label.empty()) << label.image;
    }
    // A picture with an empty label is left out of the list, as the next test shows, so a missing
    // label in the menu appears here as a missing name.
    EXPECT_EQ(named, expected);
}

TEST(CompatTest, LabelsComeFromTheContentInTreeOrder)
{
    telvo::TMenuContent content;
    // The second sub item has no label and is skipped, but it keeps its number: the third stays
    // "menuimg1-3" and does not move up to 2.
    content.items = {{10, "", "Перший", {{5, "", "Один", 0, {}}, {6, "", "", 0, {}}, {7, "", "Три", 0, {}}}},
                     {11, "page.html", "Другий", {}}};
    EXPECT_EQ(telvo::pictureLabels(content), (std::vector<PictureLabel>{
                                                 {"menuimg0-1", "Перший"},
                                                 {"menuimg1-1", "Один"},
                                                 {"menuimg1-3", "Три"},
                                                 {"menuimg0-2", "Другий"},
                                             }));
}

} // namespace
