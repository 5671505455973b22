// SPDX-License-Identifier: MIT
// The rules that the compiled-in menu tables must keep to build: each one refuses a table that breaks it, and only
// that one, so a rule that stopped looking would be seen here rather than let a broken table through.
#include "model/ContentChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace telvo::compiled {
namespace {

// Runs ten rule functions over a small menu held in memory. goodTables builds a sound menu, rules
// pairs each check with its name, and refusing turns a set of tables into the names of the checks
// that fail. One test expects no names for the sound menu. The other makes a fresh sound menu for
// each case, applies one change and expects exactly one name. A rule added to the list needs a
// breaking case as well, because a check that accepts everything passes the first test and shows
// up only in the second.
struct Tables {
    std::vector<MainItem> items;
    std::vector<Sub2Block> blocks;
    std::vector<QuickJump> jumps;
};

// A small menu that keeps every rule: a main item with a page of its own, one with a sub item that has a page and
// one that opens a block of three title lines, one of them at the longest a title may be.
Tables goodTables()
{
    Tables t;
    MainItem company{.width = 58, .url = "", .label = "Компанія", .subItems = {}};
    company.subItems[0] = {40, "about_u.html", "Про нас"};
    company.subItems[1] = {73, "", "Послуги"};
    t.items = {company, {.width = 89, .url = "sitemap_u.html", .label = "Карта сайту", .subItems = {}}};
    // Blocks name their place counting from 1, while the arrays count from 0: item 1 with subItem
    // 2 is company.subItems[1], which has no page for that reason. The height is 12 per text line,
    // and the titles below take 2 + 1 lines because of the <br>, so 3 * 12 = 36.
    Sub2Block services{.item = 1, .subItem = 2, .height = 36, .links = {}};
    services.links[0] = {"support_u.html", "Супровід<br>систем", false};
    // This title has 39 characters but nearly twice as many bytes in UTF-8, so a check that
    // counted bytes would refuse the sound menu.
    services.links[1] = {"javascript:openCalc()", "Розрахунок вартості всіх робіт і послуг", true};
    t.blocks = {services};
    t.jumps = {{"about_u.html", "Про компанію"}, {"order_u.php", "Замовлення"}};
    return t;
}

// The name is compared as text with the rule named in each case below, so both spellings must
// agree.
struct Rule {
    const char *name;
    std::function<bool(const Tables &)> holds;
};

const std::vector<Rule> &rules()
{
    // Built on the first call and kept, so the returned reference stays valid. The lambdas give
    // checks with different parameters one common shape by picking the tables each of them needs.
    static const std::vector<Rule> all = {
        {"mainItemsLinkExactlyWithoutSubItems", [](const Tables &t) { return mainItemsLinkExactlyWithoutSubItems(t.items); }},
        {"subItemsFilledFromTheStart", [](const Tables &t) { return subItemsFilledFromTheStart(t.items); }},
        {"everyItemHasALabel", [](const Tables &t) { return everyItemHasALabel(t.items); }},
        {"blocksSitUnderExistingSubItemsOnce",
         [](const Tables &t) { return blocksSitUnderExistingSubItemsOnce(t.items, t.blocks); }},
        {"subItemsLinkExactlyWithoutBlock",
         [](const Tables &t) { return subItemsLinkExactlyWithoutBlock(t.items, t.blocks); }},
        {"linksFilledFromTheStart", [](const Tables &t) { return linksFilledFromTheStart(t.blocks); }},
        {"blockHeightsFollowTextLines", [](const Tables &t) { return blockHeightsFollowTextLines(t.blocks); }},
        {"titlesAreShort", [](const Tables &t) { return titlesAreShort(t.blocks); }},
        {"targetsArePagesOrScriptCalls",
         [](const Tables &t) { return targetsArePagesOrScriptCalls(t.items, t.blocks); }},
        {"quickJumpsArePages", [](const Tables &t) { return quickJumpsArePages(t.jumps); }},
    };
    return all;
}

std::set<std::string> refusing(const Tables &tables)
{
    // The loop goes on after a refusal, so a change that trips a second rule shows up as an extra
    // name.
    std::set<std::string> names;
    for (const Rule &rule : rules()) {
        if (!rule.holds(tables))
            names.insert(rule.name);
    }
    return names;
}

TEST(ContentChecks, ASoundTableKeepsEveryRule)
{
    EXPECT_EQ(refusing(goodTables()), std::set<std::string>{});
}

TEST(ContentChecks, EachBrokenTableIsRefusedByItsRule)
{
    struct Case {
        const char *what;
        std::function<void(Tables &)> breakIt;
        std::string rule;
    };
    // Sound in itself, with one line and a height of 12, so that only the place it is put in can
    // be wrong. It stands before the cases because three of them copy it through a reference.
    const Sub2Block oneLine = [] {
        Sub2Block block{.item = 1, .subItem = 1, .height = 12, .links = {}};
        block.links[0] = {"history_u.html", "Історія", false};
        return block;
    }();
    const Case cases[] = {
        {"a main item with sub items and a page", [](Tables &t) { t.items[0].url = "company_u.html"; },
         "mainItemsLinkExactlyWithoutSubItems"},
        {"a main item with neither", [](Tables &t) { t.items[1].url = ""; }, "mainItemsLinkExactlyWithoutSubItems"},
        {"a main item that calls a script", [](Tables &t) { t.items[1].url = "javascript:openMap()"; },
         "mainItemsLinkExactlyWithoutSubItems"},
        {"a sub item after a gap", [](Tables &t) { t.items[0].subItems[3] = {50, "late_u.html", "Пізно"}; },
         "subItemsFilledFromTheStart"},
        {"a negative width", [](Tables &t) { t.items[0].subItems[2].width = -1; }, "subItemsFilledFromTheStart"},
        {"a main item without words", [](Tables &t) { t.items[1].label = ""; }, "everyItemHasALabel"},
        {"a sub item without words", [](Tables &t) { t.items[0].subItems[0].label = ""; }, "everyItemHasALabel"},
        {"a second block under the same sub item", [](Tables &t) { t.blocks.push_back(t.blocks[0]); },
         "blocksSitUnderExistingSubItemsOnce"},
        {"a block under a main item that is not there",
         [&oneLine](Tables &t) {
             t.blocks.push_back(oneLine);
             // The menu has two main items, so 3 is the first number without one.
             t.blocks.back().item = 3;
         },
         "blocksSitUnderExistingSubItemsOnce"},
        {"a block under a sub item past the last",
         [&oneLine](Tables &t) {
             t.blocks.push_back(oneLine);
             // Main item 1 has two sub items, so 3 is one past the last.
             t.blocks.back().subItem = 3;
         },
         "blocksSitUnderExistingSubItemsOnce"},
        {"a block under a sub item with a page", [&oneLine](Tables &t) { t.blocks.push_back(oneLine); },
         "subItemsLinkExactlyWithoutBlock"},
        {"a link without a title", [](Tables &t) { t.blocks[0].links[2] = {"team_u.html", "", false}; },
         "linksFilledFromTheStart"},
        {"a mark past the last link", [](Tables &t) { t.blocks[0].links[2].sub3 = true; }, "linksFilledFromTheStart"},
        {"a line break not counted", [](Tables &t) { t.blocks[0].height = 24; }, "blockHeightsFollowTextLines"},
        {"a title of 40 characters",
         [](Tables &t) { t.blocks[0].links[1].title = "Розрахунок вартості робіт і послуг фірми"; }, "titlesAreShort"},
        {"a sub2 link to another site",
         [](Tables &t) { t.blocks[0].links[0].url = "http://www.partner-one.example/"; },
         "targetsArePagesOrScriptCalls"},
        {"a quick jump that is no page of the site", [](Tables &t) { t.jumps[1].page = "order.php"; },
         "quickJumpsArePages"},
        {"a quick jump without a title", [](Tables &t) { t.jumps[0].title = ""; }, "quickJumpsArePages"},
    };
    for (const Case &c : cases) {
        Tables tables = goodTables();
        // The change falls on this case's own copy, so no case sees the damage of an earlier one.
        c.breakIt(tables);
        EXPECT_EQ(refusing(tables), std::set<std::string>{c.rule}) << c.what;
    }
}

} // namespace
} // namespace telvo::compiled
