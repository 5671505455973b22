#include "TestSupport.h"

#include "model/MenuContent.h"
#include "sections/Compat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using telvo::GenCompat;
using telvo::MenuContent;
using telvo::TMenuSettings;

TEST(CompatTest, GivesBackTheMainItemRuleAtTheItemsLeftEdge)
{
    TMenuSettings s;
    std::string withoutNumber;
    for (const std::int32_t left : {1, 100, 1000}) {
        s.ItemsLeft = left;
        const std::string text = GenCompat(s, MenuContent);
        const std::string rule = "DIV.mcont1style{position:absolute;left:" + std::to_string(left) + "px;}";
        EXPECT_EQ(telvo::test::countOf(text, rule), 1U) << left;
        // Apart from the rule's number, the text is the same for every left edge.
        std::string rest = text;
        rest.replace(rest.find(rule), rule.size(), "RULE");
        if (withoutNumber.empty())
            withoutNumber = rest;
        EXPECT_EQ(rest, withoutNumber) << left;
    }
}

TEST(CompatTest, TestsForCurrentBrowsersAndReadsNoOtherSetting)
{
    TMenuSettings s;
    const std::string before = GenCompat(s, MenuContent);
    EXPECT_NE(before.find("if(document.getElementById&&navigator.appVersion.indexOf(\"MSIE\")==-1){"),
              std::string::npos);
    EXPECT_NE(before.find("bw.ie5=1;bw.ie4=0;bw.ns4=0;bw.ns5=0"), std::string::npos);
    EXPECT_NE(before.find("\"pixelTop\""), std::string::npos);
    EXPECT_TRUE(before.ends_with("\n"));
    EXPECT_TRUE(std::ranges::all_of(before, [](char c) { return c > 0 && c != '\r'; })) << "plain ASCII lines";

    s.MenuTop = 0;
    s.SubItemsLeft = 7;
    s.Sub2ItemsLeft = 9;
    s.ItemHeight = 120;
    s.ActiveItem = 3;
    s.ActiveSubItem = 3;
    s.Sub3Active = true;
    EXPECT_EQ(GenCompat(s, MenuContent), before);
}

} // namespace
