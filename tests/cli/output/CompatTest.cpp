/*
 * Checks the text that GenCompat builds from the global MenuSettings: each test sets fields, calls
 * it again and compares strings. ItemsLeft may change one number in one rule, and the other fields
 * set here may change nothing.
 */
#include "TestSupport.h"

#include "sections/Compat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using telvo::GenCompat;
using telvo::MenuSettings;

using CompatTest = telvo::test::SettingsTest;

// Resumes one character after each match, so overlapping matches count too: "aa" is found twice in
// "aaa".
std::size_t occurrences(const std::string &text, const std::string &piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST_F(CompatTest, GivesBackTheMainItemRuleAtTheItemsLeftEdge)
{
    std::string withoutNumber;
    for (const std::int32_t left : {1, 100, 1000}) {
        MenuSettings.ItemsLeft = left;
        const std::string text = GenCompat();
        const std::string rule = "DIV.mcont1style{position:absolute;left:" + std::to_string(left) + "px;}";
        EXPECT_EQ(occurrences(text, rule), 1U) << left;
        // Apart from the rule's number, the text is the same for every left edge.
        std::string rest = text;
        // Swapping the whole rule for a fixed word lets the texts for 1, 100 and 1000 be compared
        // directly, though their numbers differ in length.
        rest.replace(rest.find(rule), rule.size(), "RULE");
        if (withoutNumber.empty())
            withoutNumber = rest;
        EXPECT_EQ(rest, withoutNumber) << left;
    }
}

TEST_F(CompatTest, TestsForCurrentBrowsersAndReadsNoOtherSetting)
{
    const std::string before = GenCompat();
    EXPECT_NE(before.find("if(document.getElementById&&navigator.appVersion.indexOf(\"MSIE\")==-1){"),
              std::string::npos);
    EXPECT_NE(before.find("bw.ie5=1;bw.ie4=0;bw.ns4=0;bw.ns5=0"), std::string::npos);
    EXPECT_NE(before.find("\"pixelTop\""), std::string::npos);
    EXPECT_TRUE(before.ends_with("\n"));
    EXPECT_TRUE(std::ranges::all_of(before, [](char c) { return c > 0 && c != '\r'; })) << "plain ASCII lines";

    // ItemsLeft stays untouched here, since it is the one setting that may alter the text.
    MenuSettings.MenuTop = 0;
    MenuSettings.SubItemsLeft = 7;
    MenuSettings.Sub2ItemsLeft = 9;
    MenuSettings.ItemHeight = 120;
    MenuSettings.ActiveItem = 3;
    MenuSettings.ActiveSubItem = 3;
    MenuSettings.Sub3Active = true;
    EXPECT_EQ(GenCompat(), before);
}

} // namespace
