#include "Golden.h"
#include "RunCli.h"

#include "app/SelfTest.h"
#include "model/MenuSettings.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using telvo::test::golden;
using telvo::test::runCli;

// The texts the window shows right after it opens.
struct AtStart : ::testing::Test {
    void SetUp() override { telvo::MenuSettings = telvo::startSettings(); }
    void TearDown() override { telvo::MenuSettings = telvo::TMenuSettings{}; }
};

TEST_F(AtStart, EverySectionPrintsWhatTheWindowShows)
{
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {{"head"}, golden("head.txt")},
        {{"css"}, golden("css_default.txt")},
        {{"script"}, telvo::GenScript()},
        {{"body"}, telvo::GenBody()},
        {{"selftest"}, telvo::selfTestReport()},
    };
    for (const Case &c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, 0) << c.args[0];
        EXPECT_EQ(result.out, c.expected) << c.args[0];
        EXPECT_EQ(result.err, "") << c.args[0];
    }
    // the window's "Sub items" spacing field starts at 2, not at the record's 3
    EXPECT_NE(runCli({"script"}).out.find("\nsubitemsheight=new Array(60,102,158,116,32,130,0)\n"), std::string::npos);
}

TEST(Cli, SettingsReachTheText)
{
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {{"css", "--items-left", "5", "--sub-items-left", "250", "--sub2-items-left", "1000"},
         golden("css_5_250_1000.txt")},
        {{"--items-left=5", "--sub-items-left=250", "css", "--sub2-items-left=1000"}, golden("css_5_250_1000.txt")},
        {{"script", "--sub-item-spacing", "3"}, golden("script_default.txt")},
        {{"script", "--sub-item-spacing", "+3"}, golden("script_default.txt")},
    };
    for (const Case &c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, 0) << c.args[0];
        EXPECT_EQ(result.out, c.expected) << c.args[0];
    }
}

TEST(Cli, BodyAndScriptCarryTheActivePath)
{
    const auto body = runCli({"body", "--active-item", "3", "--active-sub-item", "3", "--active-sub2-item", "2"});
    ASSERT_EQ(body.status, 0);
    EXPECT_TRUE(body.out.starts_with("<BODY leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\" "
                                     "bgcolor=\"#FFFFFF\" onload=menuinit(3,3)>\n"));
    const auto script = runCli({"script", "--active-item", "8", "--active-sub-item", "16", "--active-sub2-item", "5"});
    EXPECT_NE(script.out.find("\nopeneditem=8;openedsubitem=16;openedsub2item=5\n"), std::string::npos);
    const auto top = runCli({"body", "--top", "0", "--end-item-spacing", "0", "--item-height", "2", "--item-spacing", "0"});
    EXPECT_NE(top.out.find("style=\"top:14px; width: 200px; height: 160px\""), std::string::npos);
}

TEST(Cli, BadValuesAreRefusedWithOneLine)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {{"css", "--top", "1001"}, {"--top", "1001", "0 to 1000"}},
        {{"css", "--top", "-1"}, {"--top", "-1", "0 to 1000"}},
        {{"css", "--items-left", "0"}, {"--items-left", "'0'", "1 to 1000"}},
        {{"css", "--sub-items-left", "1001"}, {"--sub-items-left", "1 to 1000"}},
        {{"css", "--sub2-items-left", "0"}, {"--sub2-items-left", "1 to 1000"}},
        {{"css", "--item-height", "1"}, {"--item-height", "2 to 120"}},
        {{"css", "--sub-item-height", "121"}, {"--sub-item-height", "2 to 120"}},
        {{"css", "--active-item", "9"}, {"--active-item", "0 to 8"}},
        {{"css", "--active-sub-item", "17"}, {"--active-sub-item", "0 to 16"}},
        {{"css", "--active-sub2-item", "-3"}, {"--active-sub2-item", "0 to 16"}},
        {{"css", "--item-spacing", "7"}, {"--item-spacing", "0 to 6"}},
        {{"css", "--sub-item-spacing", "7"}, {"--sub-item-spacing", "0 to 6"}},
        {{"css", "--sub2-item-spacing", "7"}, {"--sub2-item-spacing", "0 to 6"}},
        {{"css", "--end-item-spacing", "51"}, {"--end-item-spacing", "0 to 50"}},
        {{"css", "--top", "abc"}, {"--top", "abc", "0 to 1000"}},
        {{"css", "--top", "1e2"}, {"--top", "1e2"}},
        {{"css", "--top", "0x10"}, {"--top", "0x10"}},
        {{"css", "--top", "12 "}, {"--top", "12 "}},
        {{"css", "--top="}, {"--top"}},
        {{"css", "--top", "99999999999"}, {"--top", "99999999999"}},
        {{"css", "--top"}, {"--top"}},
        {{"css", "--bogus"}, {"--bogus"}},
        {{"footer"}, {"footer", "head, body, script, css"}},
        {{}, {"section", "head, body, script, css"}},
        {{"css", "head"}, {"head"}},
    };
    for (const Case &c : cases) {
        const auto result = runCli(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        for (const auto &word : c.mentions)
            EXPECT_NE(result.err.find(word), std::string::npos) << "'" << word << "' missing in: " << result.err;
    }
}

TEST(Cli, HelpListsSectionsOptionsRangesAndDefaults)
{
    const auto result = runCli({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char *section : {"head", "body", "script", "css", "selftest"})
        EXPECT_NE(result.out.find(section), std::string::npos) << section;
    for (const auto &f : telvo::settingFields) {
        const std::string option = "--" + std::string(f.key) + " N";
        const std::string range = std::to_string(f.minimum) + " to " + std::to_string(f.maximum) + ", starts at " +
                                  std::to_string(f.startValue);
        const auto at = result.out.find("\n  " + option + " ");
        ASSERT_NE(at, std::string::npos) << option;
        const std::string line = result.out.substr(at + 1, result.out.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(std::string(f.help) + "; " + range), std::string::npos) << line;
    }
    EXPECT_NE(result.out.find("--sub3"), std::string::npos);
}

TEST(Cli, PrintsItsNameAndVersion)
{
    const auto result = runCli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "telvo-menu 1.0.0\n");
}

} // namespace
