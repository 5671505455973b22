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
    // The starting settings and two empty options go with every menu, so a refusal here comes from
    // what an edit did to the menu.
    const auto reading = readProject(projectText(startSettings(), content, std::nullopt, std::nullopt), "edited.toml", MenuContent);
    // The first problem becomes the failure's text, so a reading without a project has to bring at
    // least one problem.
    if (!reading.project)
        return ::testing::AssertionFailure() << reading.problems.front().text();
    // Reading without a problem is not enough: a value lost or altered on its way through the text
    // shows up only in this comparison.
    if (reading.project->content != content)
        return ::testing::AssertionFailure() << "read back as another menu";
    return ::testing::AssertionSuccess();
}

/// A menu of one main item with one sub item that has one link.
TMenuContent smallest()
{
    // Starts from the compiled-in menu so that language, navigation and style are filled in; the
    // main items alone are replaced.
    TMenuContent content = MenuContent;
    // The title's line break makes two lines, hence a block height of 24 at 12 a line. Entries
    // with children have an empty url, because an entry holds either a page or children.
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
        // Expected of sub item 1.1 after the edit; 0 when it has no links left or is gone itself.
        std::int32_t blockHeight;
    };
    // After a deletion the parent is selected, after an addition the new entry. The added link has
    // a title of one line, so the block goes from 24 to 36. The pages that come back are spelled
    // from the labels: "Супровід" gives suprovid_u.html.
    const Case cases[] = {
        {"last link goes: the sub item gets a page", {1, 1, 1}, TreeEdit::Delete, {1, 1, 0}, "", "suprovid_u.html", 0},
        {"a second link: the block grows a line", {1, 1, 1}, TreeEdit::AddAfter, {1, 1, 2}, "", "", 36},
        {"last sub item goes: the main item gets a page", {1, 1, 0}, TreeEdit::Delete, {1, 0, 0}, "posluhy_u.html", "",
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The edit changes the menu in place, so each case needs a fresh one.
        TMenuContent content = smallest();
        ASSERT_EQ(refusalOf(content, c.at, c.edit), Refusal::Fine);
        EXPECT_EQ(applyEdit(content, c.at, c.edit), c.selected);
        EXPECT_EQ(content.ItemUrl(1), c.mainUrl);
        // In the last case sub item 1.1 no longer exists; the accessors are expected to answer
        // such a place with an empty page and a height of 0.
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
    // Having a link now, the sub item must give up suprovid_u.html. The page of the new link is
    // spelled from its own title, as checked below.
    EXPECT_EQ(content.SubItemUrl(1, 1), "");
    EXPECT_EQ(content.Sub2BlockHeight(1, 1), Sub2LineHeight);
    EXPECT_EQ(content.Sub2ItemTitle(1, 1, 1), "Нове посилання");
    EXPECT_EQ(content.Sub2ItemUrl(1, 1, 1), "nove_posylannia_u.html");
    EXPECT_TRUE(readsBack(content));
}

TEST(TreeEdits, PageNamesSpellTheLabelInLatinLettersAndStayUnique)
{
    const TMenuContent content = smallest(); // links support_u.html
    // Runs of spaces, quotes and slashes become one underscore, while the apostrophe vanishes
    // without one. "Support" would give support_u.html, which the link already has, so a 2 goes in
    // before the ending. A label with no letters or digits falls back to "page".
    const std::pair<const char *, const char *> cases[] = {
        {"Про нас", "pro_nas_u.html"},
        {"Щоденник «Їжака» 24/7", "shchodennyk_izhaka_24_7_u.html"},
        {"Support", "support_2_u.html"},
        {"«»", "page_u.html"},
        {"Об'єкти", "obiekty_u.html"},
    };
    // The menu is const and a name handed out is not reserved in it, so the cases do not affect
    // one another.
    for (const auto &[label, page] : cases)
        EXPECT_EQ(pageNameFor(content, label), page) << label;
}

namespace {

/// Two main items: "Послуги" with sub items "Супровід" (one link of one line) and "Навчання" (no links, its own
/// page), and "Контакти" with its own page.
TMenuContent twoItems()
{
    TMenuContent content = smallest();
    // Without a line break the title can also serve as a label, which the moves of this link to
    // the upper levels depend on. The block height has to shrink with it, from two lines to one.
    content.items[0].subItems[0].links[0].title = "Підтримка";
    content.items[0].subItems[0].blockHeight = Sub2LineHeight;
    content.items[0].subItems.push_back({.width = 70, .url = "navchannia_u.html", .label = "Навчання",
                                         .blockHeight = 0, .links = {}});
    content.items.push_back({.width = 90, .url = "kontakty_u.html", .label = "Контакти", .subItems = {}});
    return content;
}

} // namespace

TEST(TreeEdits, EntriesMoveToOtherParentsAndLevelsWhereTheRulesAllow)
{
    struct Case {
        const char *name;
        MenuPlace from;
        MenuPlace parent;
        // Counts from 0 among the parent's children as they stand before the move, and means
        // "insert before this one"; -1 means after the last. An empty parent place is the top
        // level.
        std::int32_t row;
        Refusal refusal;
        MenuPlace placed;
    };
    // Places count from 1 and are given as they are after the move. Sub item 1.1 sent to row 2
    // first leaves row 0, so "Навчання" closes up and the entry ends as 1.2. For the same entry
    // rows 0 and 1 both describe where it already is, hence NoMove for either.
    const Case cases[] = {
        {"a main item with no sub items becomes a sub item", {2, 0, 0}, {1, 0, 0}, 0, Refusal::Fine, {1, 1, 0}},
        {"a sub item goes to the top, after the last main item", {1, 2, 0}, {}, -1, Refusal::Fine, {3, 0, 0}},
        {"a sub item becomes a link of its sibling", {1, 2, 0}, {1, 1, 0}, 1, Refusal::Fine, {1, 1, 2}},
        {"a link becomes a main item", {1, 1, 1}, {}, 1, Refusal::Fine, {2, 0, 0}},
        {"a link goes under another sub item", {1, 1, 1}, {1, 2, 0}, 0, Refusal::Fine, {1, 2, 1}},
        {"a sub item moves down among its siblings", {1, 1, 0}, {1, 0, 0}, 2, Refusal::Fine, {1, 2, 0}},
        {"dropped where it is", {1, 1, 0}, {1, 0, 0}, 1, Refusal::NoMove, {}},
        {"dropped just before itself", {1, 1, 0}, {1, 0, 0}, 0, Refusal::NoMove, {}},
        {"under itself", {1, 0, 0}, {1, 1, 0}, 0, Refusal::IntoItself, {}},
        {"with its sub items to another level", {1, 0, 0}, {2, 0, 0}, 0, Refusal::KeepsItsChildren, {}},
        {"under a link", {2, 0, 0}, {1, 1, 1}, 0, Refusal::LinkHasNoChildren, {}},
        {"from nowhere", {3, 0, 0}, {}, 0, Refusal::NoPlace, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMenuContent content = twoItems();
        ASSERT_TRUE(readsBack(content));
        // Taken before the move, since afterwards the old place may belong to another entry or to
        // none.
        const std::string text = entryText(content, c.from);
        ASSERT_EQ(moveRefusal(content, c.from, c.parent, c.row), c.refusal);
        // A refused case ends here: its placed field is empty and the move must not be carried
        // out.
        if (c.refusal != Refusal::Fine)
            continue;
        EXPECT_EQ(moveEntry(content, c.from, c.parent, c.row), c.placed);
        EXPECT_EQ(entryText(content, c.placed), text);
        EXPECT_TRUE(readsBack(content));
    }
}

TEST(TreeEdits, MovedEntriesKeepTheParentsRules)
{
    TMenuContent content = twoItems();
    // The only link leaves "Супровід", which opens a page again; "Контакти" gets it as its first sub item and gives
    // up its page.
    ASSERT_EQ(moveRefusal(content, {1, 1, 1}, {2, 0, 0}, 0), Refusal::Fine);
    // The link's title turns into a sub item's label, and its page support_u.html travels with it.
    EXPECT_EQ(moveEntry(content, {1, 1, 1}, {2, 0, 0}, 0), (MenuPlace{2, 1, 0}));
    EXPECT_EQ(content.SubItemUrl(1, 1), "suprovid_u.html");
    EXPECT_EQ(content.Sub2BlockHeight(1, 1), 0);
    EXPECT_EQ(content.ItemUrl(2), "");
    EXPECT_EQ(content.SubItemUrl(2, 1), "support_u.html");
    EXPECT_EQ(content.SubItemWidth(2, 1), 100); // no sibling to take a width from
    EXPECT_TRUE(readsBack(content));

    // A title of two lines grows the block it joins by two lines; the title with markup stays a link.
    content = twoItems();
    content.items[0].subItems[0].links[0].title = "Технічна<br>підтримка";
    content.items[0].subItems[0].blockHeight = 2 * Sub2LineHeight;
    // A label cannot hold the line break, so the link may not become a main item; under another
    // sub item it stays a title and may keep it.
    EXPECT_EQ(moveRefusal(content, {1, 1, 1}, {}, 0), Refusal::TitleIsNoLabel);
    moveEntry(content, {1, 1, 1}, {1, 2, 0}, 0);
    // Sub item 1.2 had no links and a height of 0, so the two lines that join it are its whole
    // height.
    EXPECT_EQ(content.Sub2BlockHeight(1, 2), 2 * Sub2LineHeight);
    EXPECT_EQ(content.SubItemUrl(1, 2), "");
    EXPECT_TRUE(readsBack(content));
}

TEST(TreeEdits, MovesKeepTheLimitsOfEachLevel)
{
    TMenuContent content = twoItems();
    // Fills the top level with copies of "Контакти". Their pages repeat, which does not matter
    // here because just the refusal is asked for.
    content.items.resize(MaxMainItems, content.items[1]);
    EXPECT_EQ(moveRefusal(content, {1, 2, 0}, {}, 0), Refusal::TooManyMainItems);
    TMenuContent one = smallest();
    one.items[0].subItems.clear();
    one.items[0].url = "posluhy_u.html";
    one.items.push_back(one.items[0]);
    one.items[1].url = "other_u.html";
    one.items.resize(1);
    one.items[0].subItems.push_back({.width = 60, .url = "a_u.html", .label = "A", .blockHeight = 0, .links = {}});
    // The main item also has a sub item, yet the answer is IntoItself and not KeepsItsChildren: a
    // target inside the moved entry is reported first.
    EXPECT_EQ(moveRefusal(one, {1, 0, 0}, {1, 1, 0}, 0), Refusal::IntoItself);
}

TEST(TreeEdits, APageFollowsTheLabelWhileItIsTheOneTheEditorMade)
{
    struct Case {
        const char *name;
        std::string page;
        const char *label;
        std::string pageAfter;
    };
    // The old label is "Контакти", so kontakty_u.html and its numbered form count as made by the
    // editor. The editor writes no leading zero, so 03 marks a name of the author's. "Навчання"
    // gets a 2 because sub item 1.2 already has navchannia_u.html.
    const Case cases[] = {
        {"made by the editor", "kontakty_u.html", "Prices", "prices_u.html"},
        {"made by the editor with a number", "kontakty_3_u.html", "Prices", "prices_u.html"},
        {"taken: the new name gets a number", "kontakty_u.html", "Навчання", "navchannia_2_u.html"},
        {"the author's own page stays", "contacts.php", "Prices", "contacts.php"},
        {"a number of the author's own", "kontakty_03_u.html", "Prices", "kontakty_03_u.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMenuContent content = twoItems();
        content.items[1].url = c.page;
        ASSERT_FALSE(renameProblem({2, 0, 0}, c.label));
        renameEntry(content, {2, 0, 0}, c.label);
        EXPECT_EQ(content.ItemLabel(2), c.label);
        EXPECT_EQ(content.ItemUrl(2), c.pageAfter);
        EXPECT_TRUE(readsBack(content));
    }
    // A parent has no page to follow; a link's page follows its title.
    TMenuContent content = twoItems();
    renameEntry(content, {1, 0, 0}, "Prices");
    EXPECT_EQ(content.ItemUrl(1), "");
    // The link's page was support_u.html, which is not spelled from "Підтримка"; with a page that
    // is, the rename below can carry it along.
    content.items[0].subItems[0].links[0].url = "pidtrymka_u.html";
    renameEntry(content, {1, 1, 1}, "Help<br>desk&nbsp;24/7");
    EXPECT_EQ(content.Sub2ItemUrl(1, 1, 1), "help_desk_24_7_u.html");
}

TEST(TreeEdits, ALabelIsCheckedAsTheFileIsRead)
{
    // a label's & < > and quotes are words, which the pages escape
    EXPECT_FALSE(renameProblem({2, 0, 0}, "Piano & <keys> \"A\""));
    // The place decides which rule applies and how the message names the entry, so the whole text
    // is compared.
    EXPECT_EQ(renameProblem({2, 0, 0}, "A\tB"),
              "main item 2: label holds the control character U+0009; accepted: text, not empty, without control "
              "characters");
    EXPECT_FALSE(renameProblem({1, 1, 1}, "Two<br>lines"));
    EXPECT_TRUE(renameProblem({1, 1, 1}, ""));
}

TEST(TreeEdits, APageGivenTwiceIsFlaggedAsTheCommandLineSaysIt)
{
    EditorState state{startSettings(), twoItems(), std::nullopt, std::nullopt};
    EXPECT_FALSE(repeatedPageNote(state, {2, 0, 0}));
    state.content.items[1].url = "navchannia_u.html";
    // Sub item 1.2 comes before main item 2 in the menu, so it is named first and its text is the
    // one used. The note is the same whichever of the two entries is asked about.
    const std::string note = "page 'navchannia_u.html' is linked from sub item 1.2 and again from main item 2; its "
                             "BODY text is the one for sub item 1.2";
    EXPECT_EQ(repeatedPageNote(state, {2, 0, 0}), note);
    EXPECT_EQ(repeatedPageNote(state, {1, 2, 0}), note);
    EXPECT_FALSE(repeatedPageNote(state, {1, 1, 1}));
    // The markup changes just the ending of the note: in nav it is the page's menu that follows
    // the first entry.
    state.markup = Markup::Nav;
    EXPECT_EQ(repeatedPageNote(state, {2, 0, 0}), "page 'navchannia_u.html' is linked from sub item 1.2 and again "
                                                    "from main item 2; its menu is the one for sub item 1.2");
}

TEST(TreeEdits, QuickJumpOptionsAndBannersAreAddedRemovedAndReordered)
{
    TMenuContent content = twoItems();
    content.navigation.quickJumps = {{"kontakty_u.html", "Контакти"}};
    content.navigation.banners.clear();

    // A new option offers a page the list does not offer yet, titled with its label.
    ASSERT_TRUE(listEditAllowed(content.navigation, NavigationList::QuickJumps, 0, ListEdit::Add));
    // The result is the index of the option to select next: the new one goes in after option 0, so
    // 1.
    EXPECT_EQ(applyListEdit(content, NavigationList::QuickJumps, 0, ListEdit::Add), 1U);
    EXPECT_EQ(content.navigation.quickJumps[1], (TQuickJump{"navchannia_u.html", "Навчання"}));
    EXPECT_EQ(applyListEdit(content, NavigationList::QuickJumps, 1, ListEdit::MoveUp), 0U);
    EXPECT_EQ(content.navigation.quickJumps[0].page, "navchannia_u.html");
    EXPECT_FALSE(listEditAllowed(content.navigation, NavigationList::QuickJumps, 0, ListEdit::MoveUp));
    EXPECT_FALSE(listEditAllowed(content.navigation, NavigationList::QuickJumps, 1, ListEdit::MoveDown));
    EXPECT_EQ(applyListEdit(content, NavigationList::QuickJumps, 0, ListEdit::Delete), 0U);
    EXPECT_EQ(content.navigation.quickJumps, (std::vector<TQuickJump>{{"kontakty_u.html", "Контакти"}}));
    EXPECT_TRUE(readsBack(content));

    // Banners: the first into an empty list, up to the most the block holds, and every one removed again.
    EXPECT_FALSE(listEditAllowed(content.navigation, NavigationList::Banners, 0, ListEdit::Delete));
    // n is the number of banners so far. Each is added after the last, at n - 1, and lands at n;
    // the first needs its own case because n is unsigned and 0 - 1 would wrap around.
    for (std::size_t n = 0; n < MaxBanners; ++n) {
        ASSERT_TRUE(listEditAllowed(content.navigation, NavigationList::Banners, n, ListEdit::Add));
        EXPECT_EQ(applyListEdit(content, NavigationList::Banners, n == 0 ? 0 : n - 1, ListEdit::Add), n);
    }
    EXPECT_FALSE(listEditAllowed(content.navigation, NavigationList::Banners, 0, ListEdit::Add));
    EXPECT_TRUE(readsBack(content));
    while (!content.navigation.banners.empty())
        applyListEdit(content, NavigationList::Banners, 0, ListEdit::Delete);
    EXPECT_TRUE(readsBack(content));

    // The compiled-in site's ten options can all go.
    TMenuContent site = MenuContent;
    // Deletes from the end; the loop's condition keeps size() - 1 from being taken of an empty
    // list.
    while (!site.navigation.quickJumps.empty())
        applyListEdit(site, NavigationList::QuickJumps, site.navigation.quickJumps.size() - 1, ListEdit::Delete);
    EXPECT_TRUE(readsBack(site));
}

TEST(TreeEdits, ACopyPastesAfterAnEntryOrUnderItWithPagesOfItsOwn)
{
    // A duplicate of "Супровід" with its link: after it, its link's page named anew.
    TMenuContent content = twoItems();
    // Spelled from the link's title, the page counts as the editor's own, so the copy gets a
    // numbered one. An author's page such as contacts.php below is kept instead.
    content.items[0].subItems[0].links[0].url = "pidtrymka_u.html";
    const MenuEntry sub = copyEntry(content, {1, 1, 0});
    ASSERT_EQ(pasteRefusal(content, {1, 1, 0}, sub), Refusal::Fine);
    // The copy goes in at the same level right after its original, which moves "Навчання" on to
    // 1.3.
    EXPECT_EQ(pasteEntry(content, {1, 1, 0}, sub), (MenuPlace{1, 2, 0}));
    EXPECT_EQ(content.SubItemLabel(1, 2), "Супровід");
    EXPECT_EQ(content.Sub2ItemUrl(1, 2, 1), "pidtrymka_2_u.html");
    EXPECT_EQ(content.Sub2BlockHeight(1, 2), Sub2LineHeight);
    EXPECT_TRUE(readsBack(content));

    // A link pasted onto a sub item without links goes under it; the sub item gives up its page.
    content = twoItems();
    const MenuEntry link = copyEntry(content, {1, 1, 1});
    ASSERT_EQ(pasteRefusal(content, {1, 2, 0}, link), Refusal::Fine);
    // The copied link belongs one level below the target, and so goes under it, not after it.
    EXPECT_EQ(pasteEntry(content, {1, 2, 0}, link), (MenuPlace{1, 2, 1}));
    EXPECT_EQ(content.SubItemUrl(1, 2), "");
    EXPECT_TRUE(readsBack(content));

    // A main item with nothing under it pasted after a link becomes a link; an author's page stays, given twice.
    content = twoItems();
    content.items[1].url = "contacts.php";
    const MenuEntry own = copyEntry(content, {2, 0, 0});
    EXPECT_EQ(pasteEntry(content, {1, 1, 1}, own), (MenuPlace{1, 1, 2}));
    EXPECT_EQ(content.Sub2ItemTitle(1, 1, 2), "Контакти");
    EXPECT_EQ(content.Sub2ItemUrl(1, 1, 2), "contacts.php");
    EXPECT_TRUE(repeatedPageNote({startSettings(), content, std::nullopt, std::nullopt}, {1, 1, 2}));
    EXPECT_TRUE(readsBack(content));

    // What the rules refuse.
    content = twoItems();
    // Main item 1 has sub items, and a link can have nothing under it.
    EXPECT_EQ(pasteRefusal(content, {1, 1, 1}, copyEntry(content, {1, 0, 0})), Refusal::KeepsItsChildren);
    EXPECT_EQ(pasteRefusal(content, {4, 0, 0}, sub), Refusal::NoPlace);
    content.items.resize(MaxMainItems, content.items[1]);
    EXPECT_EQ(pasteRefusal(content, {1, 0, 0}, copyEntry(content, {2, 0, 0})), Refusal::TooManyMainItems);
}

TEST(TreeEdits, AnEnglishSitesNewEntriesAndTheirPagesAreEnglish)
{
    TMenuContent content = MenuContent;
    // The language sets both the words of new entries and the ending of their pages, which is
    // .html without the _u.
    content.language = Language::English;
    content.items = {{.width = 80, .url = "", .label = "Services", .subItems = {{
                          .width = 60, .url = "", .label = "Support", .blockHeight = 12,
                          .links = {{.url = "support.html", .title = "Help desk", .sub3 = false}}}}}};
    EXPECT_EQ(applyEdit(content, {1, 0, 0}, TreeEdit::AddAfter), (MenuPlace{2, 0, 0}));
    EXPECT_EQ(content.ItemLabel(2), "New section");
    EXPECT_EQ(content.ItemUrl(2), "new_section.html");
    // Place 1.1.1 still holds after the first edit, because the new main item came in behind it.
    EXPECT_EQ(applyEdit(content, {1, 1, 1}, TreeEdit::AddAfter), (MenuPlace{1, 1, 2}));
    EXPECT_EQ(content.Sub2ItemTitle(1, 1, 2), "New link");
    EXPECT_EQ(content.Sub2ItemUrl(1, 1, 2), "new_link.html");
    // a page named after its label follows the label, in either language's spelling
    EXPECT_TRUE(isPageNameOf("new_section.html", "New section"));
    // Without the _u the number stands right before .html; in the other spelling it precedes _u,
    // so the _u2 below fits neither.
    EXPECT_TRUE(isPageNameOf("new_section_2.html", "New section"));
    EXPECT_TRUE(isPageNameOf("novyi_rozdil_u.html", "Новий розділ"));
    EXPECT_FALSE(isPageNameOf("new_section_u2.html", "New section"));
    EXPECT_TRUE(readsBack(content));
}
