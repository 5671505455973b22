// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "model/MenuContent.h"
#include "model/MenuSettings.h"
#include "sections/TestReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace telvo {
namespace {

using test::fillIn;
using test::golden;
using test::splitLines;

// Checks the text selfTestReport builds: first as a whole against a golden file, then part by
// part. The opening lines, which show the markup builders, must stay the same whatever the
// settings, while the generator output after them must move with the settings. Both parts are told
// apart by position, so builderLines has to equal the seven label and output pairs that open the
// report. Settings are passed in as arguments, except in the one test that swaps the process-wide
// record and expects it back at its defaults afterwards.
constexpr std::size_t builderLines = 14;

TEST(TestReport, WholeReportWithTheDefaultSettings)
{
    // The golden text holds {U} where the address of sub-item 3, 1 belongs, so that address is
    // taken from the menu data instead of being fixed in the file.
    const std::string expected =
        fillIn(golden("selftest_report.txt"), {{"{U}", MenuContent.SubItemUrl(3, 1)}});
    EXPECT_EQ(selfTestReport(TMenuSettings{}, MenuContent), expected);
    // A second run reports the same.
    EXPECT_EQ(selfTestReport(TMenuSettings{}, MenuContent), expected);
}

// The system's name reads the process-wide records: set to other values, it reports on those.
TEST(TestReport, TheSystemsNameReadsTheProcessWideRecords)
{
    const TMenuSettings other = test::unlikeTheDefaults();
    ASSERT_EQ(MenuSettings, TMenuSettings{});
    // Without this difference the comparison below would prove nothing: a report that ignored the
    // process-wide record would pass as well.
    ASSERT_NE(selfTestReport(other, MenuContent), selfTestReport(TMenuSettings{}, MenuContent));
    {
        // The other values hold only until the closing brace, so both reports have to be made
        // inside this block.
        const test::ProcessSettings set(other);
        EXPECT_EQ(selfTestReport(), selfTestReport(other, MenuContent));
    }
    // No fixture resets the record for this test, so the end of the block above must have restored
    // it.
    EXPECT_EQ(MenuSettings, TMenuSettings{});
}

TEST(TestReport, BuilderSectionIgnoresTheSettings)
{
    const std::vector<std::string> expected = splitLines(golden("selftest_builders.txt"));
    // Ties the constant to the golden file: if a builder line is added to one and not the other,
    // the test stops here.
    ASSERT_EQ(expected.size(), builderLines);
    const TMenuSettings cases[] = {
        {},
        {.MenuTop = 0, .ItemHeight = 2, .SubItemHeight = 2, .ItemSpacing = 0, .SubItemSpacing = 0},
        {.MenuTop = 1000, .ItemHeight = 120, .SubItemHeight = 120, .ActiveItem = 3, .ActiveSubItem = 1,
         .Sub3Active = true, .ItemSpacing = 6, .SubItemSpacing = 6},
    };
    for (const TMenuSettings &settings : cases) {
        SCOPED_TRACE(testing::Message() << "MenuTop " << settings.MenuTop);
        const std::vector<std::string> lines = splitLines(selfTestReport(settings, MenuContent));
        // Must be an ASSERT: the iterator range below would run past the end of a shorter report.
        // Strictly greater also demands that generator output follows the builder lines.
        ASSERT_GT(lines.size(), builderLines);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + builderLines), expected);
    }
}

TEST(TestReport, GeneratorSectionFollowsTheSettings)
{
    // The tops add up row by row. With the defaults each step is 15: 130, 145, 160. Setting
    // MenuTop to 0 takes 100 off each. In the last case ItemHeight 20 makes the step from item to
    // sub-item 23 (146 to 169), and SubItemHeight 30 plus SubItemSpacing 2 makes the next one 32
    // (169 to 201).
    const struct {
        TMenuSettings settings;
        const char *itemTop;
        const char *subItemTop;
        const char *blockTop;
    } cases[] = {
        {{}, "130", "145", "160"},
        {{.MenuTop = 0}, "30", "45", "60"},
        {{.ItemHeight = 20, .SubItemHeight = 30, .SubItemSpacing = 2}, "146", "169", "201"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "MenuTop " << c.settings.MenuTop);
        const std::string report = selfTestReport(c.settings, MenuContent);
        // The opening tag is matched from its id to its closing bracket, so a top of 30 cannot be
        // found inside 130, nor on another element.
        EXPECT_NE(report.find("<DIV id=\"mcont0-3\" class=\"mcont1style\" style=\"top:" + std::string(c.itemTop)
                              + "px\">"),
                  std::string::npos);
        EXPECT_NE(report.find("<DIV id=\"mcont3-1\" class=\"mcont2style\" style=\"top:" + std::string(c.subItemTop)
                              + "px\">"),
                  std::string::npos);
        EXPECT_NE(report.find("<DIV id=\"mcont3-1-1\" class=\"mcont3style\" style=\"top:" + std::string(c.blockTop)
                              + "px\">"),
                  std::string::npos);
    }
}

TEST(TestReport, LabelsSeparatorsAndEmptyLinesInOrder)
{
    // "*" stands for one line of a callee's output; "" for the empty line
    // left by an output that ends in a line break of its own.
    const std::vector<std::string> skeleton = {
        "::Testing Gen_Img() :",
        "*",
        "::Testing Gen_A() :",
        "*",
        "::Testing Gen_Table() :",
        "*",
        "::Testing Gen_Tr() :",
        "*",
        "::Testing Gen_Td() :",
        "*",
        "::Testing Gen_Div() :",
        "*",
        "::Testing Gen_CssElement() :",
        "*",
        "=========================",
        ":::: Testing function GenItem(3,0,0)",
        "*",
        "",
        ":::: Testing function GenItem(3,1,0)",
        "*",
        "",
        ":::: Testing function GenItem(3,0,1)",
        "*",
        "",
        ":::: Testing function GenItem(3,1,1)",
        "*",
        "",
        "-------------------------",
        ":::: Testing function GenSubItem(3,1,0,0)",
        "*",
        "",
        ":::: Testing function GenSubItem(3,1,1,0)",
        "*",
        "",
        ":::: Testing function GenSubItem(3,1,0,1)",
        "*",
        "",
        ":::: Testing function GenSubItem(3,1,1,1)",
        "*",
        "",
        "-------------------------",
        ":::: Testing function GenSub2SubItem(3,1,1,0,0)",
        "*",
        ":::: Testing function GenSub2SubItem(3,1,1,0,1)",
        "*",
        ":::: Testing function GenSub2SubItem(3,1,1,1,0)",
        "*",
        ":::: Testing function GenSub2SubItem(3,1,1,1,1)",
        "*",
        "-------------------------",
        ":::: Testing function GenSub2Item(3,1,1,0)",
        "*",
        "*",
        "",
        ":::: Testing function GenSub2Item(3,1,1,1)",
        "*",
        "*",
        "",
        "-------------------------",
        ":::: Testing function GenSub2Item(6,5,3,1)",
        "*",
        "*",
        "",
    };
    const std::string report = selfTestReport(TMenuSettings{}, MenuContent);
    ASSERT_TRUE(report.ends_with("\n"));
    const std::vector<std::string> lines = splitLines(report);
    // Stops on a different count, since the loop indexes both lists with the same n; the whole
    // report is printed to show where they part.
    ASSERT_EQ(lines.size(), skeleton.size()) << report;
    for (std::size_t n = 0; n < skeleton.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "line " << n + 1 << ": " << lines[n]);
        if (skeleton[n] == "*") {
            // A starred line may hold any text except nothing, a label or a separator, so an
            // output that went missing is not hidden by the line that moved into its place.
            EXPECT_FALSE(lines[n].empty());
            EXPECT_FALSE(lines[n].starts_with("::"));
            EXPECT_FALSE(lines[n].starts_with("---") || lines[n].starts_with("==="));
        } else {
            EXPECT_EQ(lines[n], skeleton[n]);
        }
    }
}

// The room reserved for the report holds it, with every number at its longest and with blocks of many links.
TEST(TestReport, TextBoundHoldsTheReport)
{
    // The lowest 32-bit value is the longest in decimal: -2147483648 takes 11 characters, the
    // highest only 10.
    const std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const TMenuSettings longest{.MenuTop = least, .ItemHeight = least, .SubItemHeight = least,
                                .ItemSpacing = least, .SubItemSpacing = least};
    // Works on a copy, so the extra links never reach the shared menu. The indexes count from
    // zero: items[2].subItems[0] and items[5].subItems[4] are the blocks 3, 1 and 6, 5 that the
    // report's GenSub2Item calls name.
    TMenuContent manyLinks = MenuContent;
    for (TSubItem *sub : {&manyLinks.items[2].subItems[0], &manyLinks.items[5].subItems[4]})
        for (int k = 0; k < 16; ++k)
            sub->links.push_back({.url = "page-of-many-links.html", .title = "A page of many links"});
    const struct {
        const char *name;
        TMenuSettings settings;
        // Held by reference, so manyLinks has to be declared before this array and outlive it.
        const TMenuContent &content;
    } cases[] = {
        {"defaults", {}, MenuContent},
        {"longest numbers", longest, MenuContent},
        {"many links", {.ActiveItem = 3, .ActiveSubItem = 1, .Sub3Active = true}, manyLinks},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The bound is given the menu but not the settings, so it has to leave room for the
        // longest numbers even when the report uses short ones.
        EXPECT_LE(selfTestReport(c.settings, c.content).size(), selfTestReportTextBound(c.content));
    }
}

} // namespace
} // namespace telvo
