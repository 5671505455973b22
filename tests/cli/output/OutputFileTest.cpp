#include "OutputSupport.h"

#include <gtest/gtest.h>

namespace {

using telvo::test::join;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

const std::vector<std::vector<std::string>> singleTextCommands{
    {"head"},
    {"body", "--active-item", "3", "--active-sub-item", "3", "--active-sub2-item", "2"},
    {"script", "--item-height", "20"},
    {"css", "--items-left", "5"},
    {"selftest"},
    {"compat", "--items-left", "30"},
};

TEST(OutputFile, HoldsExactlyWhatTheSectionPrintsAndNothingGoesToStandardOutput)
{
    const ScratchFolder scratch;
    for (const auto &command : singleTextCommands) {
        const auto printed = runCli(command);
        ASSERT_EQ(printed.status, 0) << command[0] << printed.err;
        const std::string file = (scratch / (command[0] + ".txt")).string();
        for (const auto &option : {"-o", "--output"}) {
            const auto written = runCli(join(command, {option, file}));
            EXPECT_EQ(written.status, 0) << command[0] << written.err;
            EXPECT_EQ(written.out, "") << command[0];
            EXPECT_EQ(written.err, "") << command[0];
            EXPECT_EQ(readFile(file), printed.out) << command[0];
        }
    }
    // The temporary files are gone again.
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()).size(), singleTextCommands.size());
}

TEST(OutputFile, AFileThatCannotBeWrittenIsNamedWithTheReason)
{
    const ScratchFolder scratch;
    telvo::test::putFile(scratch / "plain", "a file, not a folder\n");
    std::filesystem::create_directory(scratch / "folder");
    const std::pair<std::string, std::string> cases[] = {
        {(scratch / "plain" / "out.css").string(), "Not a directory"},
        {(scratch / "missing" / "out.css").string(), "No such file or directory"},
        {(scratch / "folder").string(), "Is a directory"},
    };
    for (const auto &[path, reason] : cases) {
        const auto result = runCli({"css", "-o", path});
        EXPECT_EQ(result.status, 1) << path;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "telvo-menu: cannot write '" + path + "': " + reason + "\n");
    }
    EXPECT_EQ(readFile(scratch / "plain"), "a file, not a folder\n");
    EXPECT_TRUE(std::filesystem::is_empty(scratch / "folder"));
}

TEST(OutputFile, AWriteThatFailsHalfWayLeavesTheEarlierFileUntouched)
{
    const ScratchFolder scratch;
    const auto file = scratch / "body.html";
    telvo::test::putFile(file, "the earlier page\n");
    // The BODY text is far longer than the files may grow: the write fails as on a full disk.
    const auto result = telvo::test::runCli({"body", "-o", file.string()}, {.fileSizeLimit = 4096});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "telvo-menu: cannot write '" + file.string() + "': File too large\n");
    EXPECT_EQ(readFile(file), "the earlier page\n");
    EXPECT_EQ(telvo::test::entriesOf(scratch.path()), std::set<std::string>{"body.html"});
}

TEST(Encoding, Windows1251BytesDecodeBackToTheText)
{
    const ScratchFolder scratch;
    for (const auto &command : singleTextCommands) {
        const auto utf8 = runCli(command);
        const auto cp1251 = runCli(join(command, {"--encoding", "windows-1251"}));
        ASSERT_EQ(cp1251.status, 0) << command[0] << cp1251.err;
        EXPECT_EQ(telvo::test::decodeWindows1251(cp1251.out), utf8.out) << command[0];

        const auto file = scratch / command[0];
        const auto written = runCli(join(command, {"--encoding", "Windows-1251", "-o", file.string()}));
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_EQ(readFile(file), cp1251.out) << command[0];
    }
    // The navigation block's search field in the site's code page.
    EXPECT_NE(runCli({"body", "--encoding", "windows-1251"})
                  .out.find("value=\"\xCF\xEE\xF8\xF3\xEA \xEF\xEE \xF1\xE0\xE9\xF2\xF3\""),
              std::string::npos);
    EXPECT_EQ(runCli({"css", "--encoding", "utf-8"}).out, runCli({"css"}).out);
}

TEST(Encoding, AnUnknownNameIsAUsageErrorListingTheAcceptedNames)
{
    for (const std::string name : {"koi8-u", "utf8", "latin1", ""}) {
        const auto result = runCli({"body", "--encoding", name});
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "telvo-menu: --encoding: '" + name + "' is not accepted; expected one of: utf-8, windows-1251\n");
    }
}

} // namespace
