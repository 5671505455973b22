// SPDX-License-Identifier: MIT
#include "Golden.h"
#include "RunCli.h"

#include "cli/Cli.h"
#include "model/MenuContent.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/PictureList.h"
#include "sections/Script.h"
#include "sections/TestReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using telvo::test::golden;

// The command line run in process; the real binary is needed only for what a process shows.
telvo::test::CliResult runCli(const std::vector<std::string> &args)
{
    // Separate streams let a test prove that an error message did not end up in the normal output,
    // and the other way round.
    std::ostringstream out;
    std::ostringstream err;
    const int status = telvo::run(args, out, err);
    return {status, out.str(), err.str()};
}

// The texts the window shows right after it opens.
TEST(Cli, EverySectionPrintsWhatTheWindowShows)
{
    // The expected texts must come from the start settings, because a default-built record differs
    // from them, for example in the spacing of the sub items.
    const telvo::TMenuSettings start = telvo::startSettings();
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // head and css are compared with stored golden files. The other three are compared with the
    // generator called directly, so those cases prove that the command passes on the right
    // settings and menu, not that the text itself is right.
    const Case cases[] = {
        {{"head"}, golden("head.txt")},
        {{"css"}, golden("css_default.txt")},
        {{"script"}, telvo::GenScript(start, telvo::MenuContent)},
        {{"body"}, telvo::GenBody(start, telvo::MenuContent)},
        {{"selftest"}, telvo::selfTestReport(start, telvo::MenuContent)},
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
    // Changes the same two values as the options of the pictures case and leaves the rest at their
    // start values, so an option that reached the wrong setting would show.
    telvo::TMenuSettings pictureSettings = telvo::startSettings();
    pictureSettings.ItemHeight = 20;
    pictureSettings.SubItemHeight = 5;
    // The first two cases expect the same file from different spellings: a value may follow its
    // option as the next word or after "=", and options may stand on either side of the section.
    // The script cases raise the sub item spacing from its start value 2 to 3, once with an
    // explicit plus sign.
    const Case cases[] = {
        {{"css", "--items-left", "5", "--sub-items-left", "250", "--sub2-items-left", "1000"},
         golden("css_5_250_1000.txt")},
        {{"--items-left=5", "--sub-items-left=250", "css", "--sub2-items-left=1000"}, golden("css_5_250_1000.txt")},
        {{"script", "--sub-item-spacing", "3"}, golden("script_default.txt")},
        {{"script", "--sub-item-spacing", "+3"}, golden("script_default.txt")},
        {{"pictures", "--item-height", "20", "--sub-item-height", "5"},
         telvo::GenPictureList(pictureSettings, telvo::MenuContent)},
    };
    for (const Case &c : cases) {
        const auto result = runCli(c.args);
        EXPECT_EQ(result.status, 0) << c.args[0];
        EXPECT_EQ(result.out, c.expected) << c.args[0];
    }
}

TEST(Cli, BodyAndScriptCarryTheActivePath)
{
    // Three levels are given, but the onload call carries only the first two, hence menuinit(3,3)
    // without the 2.
    const auto body = runCli({"body", "--active-item", "3", "--active-sub-item", "3", "--active-sub2-item", "2"});
    ASSERT_EQ(body.status, 0);
    EXPECT_TRUE(body.out.starts_with("<BODY leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\" "
                                     "bgcolor=\"#FFFFFF\" onload=menuinit(3,3)>\n"));
    // 8 and 16 are the highest values these options accept, so this also checks that the upper
    // ends are included.
    const auto script = runCli({"script", "--active-item", "8", "--active-sub-item", "16", "--active-sub2-item", "5"});
    EXPECT_NE(script.out.find("\nopeneditem=8;openedsubitem=16;openedsub2item=5\n"), std::string::npos);
    // Each of these options is at its lowest accepted value, so the position and size are checked
    // at the small end of the layout.
    const auto top = runCli({"body", "--top", "0", "--end-item-spacing", "0", "--item-height", "2", "--item-spacing", "0"});
    EXPECT_NE(top.out.find("style=\"top:14px; width: 200px; height: 160px\""), std::string::npos);
}

TEST(Cli, BadValuesAreRefusedWithOneLine)
{
    struct Case {
        std::vector<std::string> args;
        // Each of these pieces must occur somewhere in the message; their order and the words
        // between them are left open.
        std::vector<std::string> mentions;
    };
    // The first cases lie just outside a range, such as 1001 for 0 to 1000, followed by texts that
    // are not plain decimal integers. An option given twice is refused even with equal values, and
    // -o counts as the same option as --output. A word after an option is taken as its value even
    // if it looks like an option, so "--top --items-left 5" complains about the value
    // '--items-left'.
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
        {{"css", "--top", "1", "--top", "1"}, {"--top", "twice"}},
        {{"css", "-o", "a", "--output", "b"}, {"--output", "twice"}},
        {{"css", "--top", "--items-left", "5"}, {"--top", "'--items-left'", "0 to 1000"}},
        {{"css", "--encoding"}, {"--encoding", "needs a value", "utf-8, windows-1251"}},
        {{"css", "-o"}, {"-o", "needs a value", "file name"}},
        {{"site", "--out"}, {"--out", "needs a value", "folder name"}},
        {{"css", "-o", ""}, {"-o", "''", "file name"}},
        {{"css", "--output="}, {"--output", "file name"}},
        {{"site", "--out", ""}, {"--out", "''", "folder name"}},
        {{"css", "--top", "1\n"}, {"--top", "'1\\n'", "0 to 1000"}},
        {{"css", "-o", "a\nb.css"}, {"-o", "'a\\nb.css'", "file name on one line"}},
        {{"site", "--out", "a\r\nb"}, {"--out", "'a\\r\\nb'", "folder name on one line"}},
        {{"body\n"}, {"'body\\n'", "head, body"}},
        {{"css", "--to\np"}, {"'--to\\np'"}},
        {{"--sub3", "site"}, {"'site' needs --out DIR"}},
        {{"css", "--out", "x"}, {"--out", "'css'", "-o FILE"}},
        {{"pictures", "-o", "list.txt", "--out", "x"}, {"--output", "'pictures' with --out DIR"}},
        {{"pictures", "--quirks", "--out", "x"}, {"--quirks", "'pictures'"}},
    };
    for (const Case &c : cases) {
        const auto result = runCli(c.args);
        // One case has no arguments at all, and calling back() on an empty vector is undefined, so
        // it needs a label of its own.
        const std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(result.status, 2) << shown;
        // A refused command prints nothing to the normal output, so a redirected file never
        // receives half a section.
        EXPECT_EQ(result.out, "") << shown;
        // Exactly one line break is allowed, the one that ends the message. Values containing line
        // breaks must therefore be shown escaped, as in 'a\nb.css' with a backslash and an n.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        for (const auto &word : c.mentions)
            EXPECT_NE(result.err.find(word), std::string::npos) << "'" << word << "' missing in: " << result.err;
    }
}

TEST(Cli, NumbersAreDecimalAndReadOnce)
{
    // Left is what is typed, right is the plain spelling that must give the same page. A leading
    // zero does not mean octal, and a sign before zero changes nothing.
    const std::pair<std::string, std::string> same[] = {{"010", "10"}, {"0012", "12"}, {"+5", "5"}, {"09", "9"},
                                                         {"-0", "0"},   {"+0", "0"}};
    for (const auto &[given, meant] : same) {
        const auto result = runCli({"body", "--top", given});
        EXPECT_EQ(result.status, 0) << given << result.err;
        EXPECT_EQ(result.out, runCli({"body", "--top", meant}).out) << given;
    }
    // The loop only shows that two spellings agree, which they would also do if both were misread.
    // This pins "010" to ten; read as octal it would be 8.
    EXPECT_NE(runCli({"body", "--top", "010"}).out.find("style=\"top:10px\">"), std::string::npos);
    // Prefixes, exponents, decimal points, spaces, a sign in the wrong place and a sign without
    // digits are all refused instead of being read up to the first odd character.
    for (const std::string refused : {"0x10", "1e1", "0b1", "1.0", " 5", "5-", "+-5", "+"}) {
        const auto result = runCli({"body", "--top", refused});
        EXPECT_EQ(result.status, 2) << refused;
        // The whole message is compared, so any change to its wording or to the range of --top has
        // to be made here too.
        EXPECT_EQ(result.err, "telvo-menu: --top: '" + refused +
                                  "' is not accepted; expected an integer from 0 to 1000\n");
    }
}

TEST(Cli, Sub3TakesNoValue)
{
    // Even "true" and "1" are refused, and so is the empty value, which arrives as "--sub3=" and
    // still counts as a value because of the equals sign.
    for (const std::string value : {"2", "-1", "false", "true", "1", ""}) {
        const auto result = runCli({"body", "--sub3=" + value});
        EXPECT_EQ(result.status, 2) << value;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "telvo-menu: --sub3 takes no value; give --sub3 alone\n") << value;
    }
    EXPECT_EQ(runCli({"body", "--sub3"}).status, 0);
}

TEST(Cli, AnUnknownWordNamesTheNearestAcceptedOne)
{
    // A suggestion appears only for a near miss, such as swapped letters or different case; "-x",
    // "--colour" and "footer" get none. "nav-cs" is one edit away from both nav-css and nav-js,
    // and nav-css, the earlier in the list, is expected. The messages spell out the full list of
    // sections, so adding a section means changing each of them.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"css", "--tpo", "5"}, "unknown option '--tpo' (did you mean --top?); see telvo-menu --help"},
        {{"css", "--item-heigth=5"},
         "unknown option '--item-heigth' (did you mean --item-height?); see telvo-menu --help"},
        {{"css", "-x"}, "unknown option '-x'; see telvo-menu --help"},
        {{"css", "--ouptut", "x"}, "unknown option '--ouptut' (did you mean --output?); see telvo-menu --help"},
        {{"css", "--colour", "red"}, "unknown option '--colour'; see telvo-menu --help"},
        {{"bdy"}, "unknown section 'bdy' (did you mean body?); expected one of: head, body, script, css, selftest, "
                  "compat, pictures, nav, nav-css, nav-js, site, preview, project"},
        {{"previwe", "--out", "x"}, "unknown section 'previwe' (did you mean preview?); expected one of: head, body, "
                                    "script, css, selftest, compat, pictures, nav, nav-css, nav-js, site, preview, "
                                    "project"},
        {{"css", "--ENCODING", "utf-8"},
         "unknown option '--ENCODING' (did you mean --encoding?); see telvo-menu --help"},
        {{"css", "--Top", "5"}, "unknown option '--Top' (did you mean --top?); see telvo-menu --help"},
        {{"BODY"}, "unknown section 'BODY' (did you mean body?); expected one of: head, body, script, css, selftest, "
                   "compat, pictures, nav, nav-css, nav-js, site, preview, project"},
        {{"footer"}, "unknown section 'footer'; expected one of: head, body, script, css, selftest, compat, pictures, "
                     "nav, nav-css, nav-js, site, preview, project"},
        {{"nav-cs"}, "unknown section 'nav-cs' (did you mean nav-css?); expected one of: head, body, script, css, "
                     "selftest, compat, pictures, nav, nav-css, nav-js, site, preview, project"},
    };
    for (const auto &[args, message] : cases) {
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 2) << message;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "telvo-menu: " + message + "\n");
    }
}

TEST(Cli, HelpAndVersionWinOverEverythingElse)
{
    // Taken once as the reference; the cases below must print exactly this text, whatever else
    // stands beside the help option.
    const std::string help = runCli({"--help"}).out;
    ASSERT_TRUE(help.starts_with("Usage: telvo-menu SECTION [OPTIONS]\n")) << help;
    // Apart from the plain "-h", each case holds something that would be refused on its own: an
    // unknown option, a bad value, a missing value, or an unknown section together with a value
    // for --sub3. The order makes no difference.
    const std::vector<std::string> helps[] = {
        {"-h"}, {"--bogus", "--help"}, {"--top", "abc", "-h"}, {"--help", "--top"}, {"nosuch", "--help", "--sub3=1"}};
    for (const auto &args : helps) {
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 0) << args.front();
        EXPECT_EQ(result.out, help) << args.front();
        EXPECT_EQ(result.err, "");
    }
    // In the last case --version follows an option that needs a value, yet it is still obeyed and
    // not taken as the value of --top.
    const std::vector<std::string> versions[] = {
        {"--version", "--bogus"}, {"css", "--top", "5000", "--version"}, {"--top", "--version"}};
    for (const auto &args : versions) {
        const auto result = runCli(args);
        EXPECT_EQ(result.status, 0) << args.back();
        EXPECT_EQ(result.out, "telvo-menu 1.0.0\n");
        EXPECT_EQ(result.err, "");
    }
    // After "--" every word is a section name.
    EXPECT_EQ(runCli({"--", "--help"}).status, 2);
}

TEST(Cli, TheHelpOfASectionShowsItsSettingsAndOneFooter)
{
    const auto site = runCli({"site", "--help"});
    EXPECT_EQ(site.status, 0);
    EXPECT_TRUE(site.out.starts_with("Usage: telvo-menu site --out DIR [OPTIONS]\n")) << site.out;
    for (const auto &f : telvo::settingFields) {
        // The line break and two spaces in front tie the match to the start of a help line, so the
        // entry for --sub-item-height cannot pass for --item-height.
        const bool shown = site.out.find("\n  --" + std::string(f.key) + " N ") != std::string::npos;
        // Checked both ways: the settings whose key starts with "active-" must be missing from the
        // help of site, and every other one must be listed.
        EXPECT_EQ(shown, !f.key.starts_with("active-")) << f.key;
    }
    EXPECT_NE(site.out.find("\n  --sub3 "), std::string::npos);
    EXPECT_NE(site.out.find("\n  --out DIR "), std::string::npos);
    // site writes to a folder given with --out, so its help must not offer the option for a single
    // output file.
    EXPECT_EQ(site.out.find("--output"), std::string::npos);
    // Here the help option comes first and the section second, the reverse of the call above, and
    // the help is still that of the section.
    const auto body = runCli({"--help", "body"});
    EXPECT_TRUE(body.out.starts_with("Usage: telvo-menu body [OPTIONS]\n")) << body.out;
    EXPECT_NE(body.out.find("\n  --active-item N "), std::string::npos);
    EXPECT_NE(body.out.find("\n  -o, --output FILE "), std::string::npos);
    for (const auto &text : {site.out, body.out, runCli({"--help"}).out}) {
        const std::string footer = "Options may stand before or after the section.";
        // This has to come before the comparison below: if the sentence were missing, find and
        // rfind would both return npos and count as equal.
        ASSERT_NE(text.find(footer), std::string::npos);
        // The first and the last occurrence are at the same place, so the footer is printed
        // exactly once.
        EXPECT_EQ(text.find(footer), text.rfind(footer));
        EXPECT_TRUE(text.ends_with("(one line for each: FILE:LINE:COLUMN: what is wrong; what is accepted).\n"));
    }
}

TEST(Cli, HelpListsSectionsOptionsRangesAndDefaults)
{
    const auto result = runCli({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char *section : {"head", "body", "script", "css", "selftest"})
        EXPECT_NE(result.out.find(section), std::string::npos) << section;
    // The expected lines are built from the table of settings, so a new setting or a changed range
    // is covered without editing this test.
    for (const auto &f : telvo::settingFields) {
        const std::string option = "--" + std::string(f.key) + " N";
        const std::string range = std::to_string(f.minimum) + " to " + std::to_string(f.maximum) + ", starts at " +
                                  std::to_string(f.startValue);
        const auto at = result.out.find("\n  " + option + " ");
        ASSERT_NE(at, std::string::npos) << option;
        // at is the line break before the option, so the text starts at at + 1, and the search for
        // the end must start there too or it would find the same break again. With at = 40 and the
        // next break at 100, this takes 59 characters, from 41 to 99.
        const std::string line = result.out.substr(at + 1, result.out.find('\n', at + 1) - at - 1);
        // Searching only this line makes sure that the description and range belong to this option
        // and not to a neighbour with the same range.
        EXPECT_NE(line.find(std::string(f.help) + "; " + range), std::string::npos) << line;
    }
    EXPECT_NE(result.out.find("--sub3"), std::string::npos);
}

TEST(Cli, PrintsItsNameAndVersion)
{
    const auto result = runCli({"--version"});
    EXPECT_EQ(result.status, 0);
    // The version is written out here and in HelpAndVersionWinOverEverythingElse, so a new version
    // number has to be entered in both.
    EXPECT_EQ(result.out, "telvo-menu 1.0.0\n");
}

} // namespace
