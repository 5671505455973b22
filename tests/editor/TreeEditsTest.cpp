// SPDX-License-Identifier: MIT
// The tree's edits keep the project file's rules: what a parent gives up or gets with its first and last child,
// and the page names made from labels.

#include "editor/TreeEdits.h"
#include "model/MenuContent.h"
#include "model/ProjectFile.h"
#include "model/SettingFields.h"

#include <gtest/gtest.h>

#include <string>

using namespace telvo;
using namespace telvo::editor;

namespace {

/// Whether the menu, printed and read back, is the same menu: the edits never leave a file that is refused.
::testing::AssertionResult readsBack(const TMenuContent &content)
{
    const auto reading = readProject(projectText(startSettings(), content), "edited.toml", MenuContent);
    if (!reading.project)
        return ::testing::AssertionFailure() << reading.problems.front().text();
    if (reading.project->content != content)
        return ::testing::AssertionFailure() << "read back as another menu";
    return ::testing::AssertionSuccess();
}

/// A menu of one main item with one sub item that has one link.
TMenuContent smallest()
{
    TMenuContent content = MenuContent;
    content.items = {{.width = 80, .url = "", .label = "Послуги", .subItems = {{
                          .width = 60, .url = "", .label = "Супровід", .blockHeight = 24,
                          .links = {{.url = "support_u.html", .title = "Технічна<br>підтримка", .sub3 = false}}}}}};
    return content;
}

} // namespace

TEST(TreeEdits, ParentsGiveUpAndGetTheirPagesWithTheirChildren)
{
    struct Case {
        const char *name;
        MenuPlace at;
        TreeEdit edit;
        MenuPlace selected;
        std::string mainUrl;
        std::string subUrl;
        std::int32_t blockHeight;
    };
    const Case cases[] = {
        {"last link goes: the sub item gets a page", {1, 1, 1}, TreeEdit::Delete, {1, 1, 0}, "", "suprovid_u.html", 0},
        {"a second link: the block grows a line", {1, 1, 1}, TreeEdit::AddAfter, {1, 1, 2}, "", "", 36},
        {"last sub item goes: the main item gets a page", {1, 1, 0}, TreeEdit::Delete, {1, 0, 0}, "posluhy_u.html", "",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMenuContent content = smallest();
        ASSERT_EQ(refusalOf(content, c.at, c.edit), Refusal::Fine);
        EXPECT_EQ(applyEdit(content, c.at, c.edit), c.selected);
        EXPECT_EQ(content.ItemUrl(1), c.mainUrl);
        EXPECT_EQ(content.SubItemUrl(1, 1), c.subUrl);
        EXPECT_EQ(content.Sub2BlockHeight(1, 1), c.blockHeight);
        EXPECT_TRUE(readsBack(content));
    }
}

TEST(TreeEdits, TheFirstChildTakesThePageOfItsParent)
{
    TMenuContent content = smallest();
    applyEdit(content, {1, 1, 1}, TreeEdit::Delete); // the sub item has a page again
    EXPECT_EQ(applyEdit(content, {1, 1, 0}, TreeEdit::AddChild), (MenuPlace{1, 1, 1}));
    EXPECT_EQ(content.SubItemUrl(1, 1), "");
    EXPECT_EQ(content.Sub2BlockHeight(1, 1), Sub2LineHeight);
    EXPECT_EQ(content.Sub2ItemTitle(1, 1, 1), "Нове посилання");
    EXPECT_EQ(content.Sub2ItemUrl(1, 1, 1), "nove_posylannia_u.html");
    EXPECT_TRUE(readsBack(content));
}

TEST(TreeEdits, PageNamesSpellTheLabelInLatinLettersAndStayUnique)
{
    const TMenuContent content = smallest(); // links support_u.html
    const std::pair<const char *, const char *> cases[] = {
        {"Про нас", "pro_nas_u.html"},
        {"Щоденник «Їжака» 24/7", "shchodennyk_izhaka_24_7_u.html"},
        {"Support", "support_2_u.html"},
        {"«»", "page_u.html"},
        {"Об'єкти", "obiekty_u.html"},
    };
    for (const auto &[label, page] : cases)
        EXPECT_EQ(pageNameFor(content, label), page) << label;
}
