// SPDX-License-Identifier: MIT
// The folder writer called directly: what it refuses before it touches anything, and files that make their bytes
// as they are written.
#include "ScratchFolder.h"

#include "files/FileOutput.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using telvo::test::entriesOf;
using telvo::test::readFile;
using telvo::test::ScratchFolder;

TEST(FolderWriter, AFilePathThatLeavesTheFolderIsRefusedBeforeAnythingIsWritten)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    const std::string paths[] = {"../escaped/x.gif", (scratch / "abs" / "x.gif").string(), "img/../../x.gif",
                                 "./x.gif", "img/./x.gif", "img/..", "img/"};
    for (const std::string &path : paths) {
        std::ostringstream err;
        try {
            telvo::writeFolderWhole(folder, {{"head.html", "kept out\n"}, {path, "a picture"}}, err,
                                    telvo::OnceWritten::HoldStopSignals);
            ADD_FAILURE() << path << " was written";
        } catch (const telvo::OutputError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "refusing to write '" + path + "': the files go only inside '" + folder.string() +
                          "', by a relative path without '.' or '..' parts")
                << path;
        }
        EXPECT_FALSE(std::filesystem::exists(folder)) << path;
        EXPECT_EQ(entriesOf(scratch.path()), std::set<std::string>{}) << path;
    }
}

// A file that makes its bytes when the writer asks, after every file before it is written.
telvo::OutputFile madeFile(const std::string &path, std::vector<std::string> &asked, const std::filesystem::path &folder)
{
    telvo::OutputFile file;
    file.path = path;
    file.make = [path, &asked, folder] {
        asked.push_back(path);
        // The file before it is written already, beside it under a temporary name.
        std::size_t entries = 0;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
            entries += entry.is_regular_file() ? 1 : 0;
        return path + " after " + std::to_string(entries) + "\n";
    };
    return file;
}

TEST(FolderWriter, FilesThatMakeTheirBytesAreMadeOneAtATimeAsTheyAreWritten)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    std::vector<std::string> asked;
    std::vector<telvo::OutputFile> files;
    files.push_back({"head.html", "given\n"});
    files.push_back(madeFile("body/a.html", asked, folder));
    files.push_back(madeFile("body/b.html", asked, folder));
    std::ostringstream err;
    telvo::writeFolderWhole(folder, files, err, telvo::OnceWritten::HoldStopSignals);
    EXPECT_EQ(asked, (std::vector<std::string>{"body/a.html", "body/b.html"}));
    EXPECT_EQ(readFile(folder / "head.html"), "given\n");
    EXPECT_EQ(readFile(folder / "body/a.html"), "body/a.html after 1\n");
    EXPECT_EQ(readFile(folder / "body/b.html"), "body/b.html after 2\n");
    // Made again with the same bytes, they are left as they stand.
    asked.clear();
    files[1].make = [] { return std::string("body/a.html after 1\n"); };
    const std::vector<telvo::FileOutcome> outcomes =
        telvo::writeFolderWhole(folder, {files[0], files[1]}, err, telvo::OnceWritten::HoldStopSignals);
    EXPECT_EQ(outcomes, (std::vector<telvo::FileOutcome>{telvo::FileOutcome::Left, telvo::FileOutcome::Left}));
}

TEST(FolderWriter, AFileThatCannotMakeItsBytesLeavesTheFolderAsItWas)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    std::vector<telvo::OutputFile> files;
    files.push_back({"head.html", "given\n"});
    files.push_back({"body/a.html", "", "", [] { return std::string("made\n"); }});
    files.push_back({"body/b.html", "", "", []() -> std::string { throw std::runtime_error("cannot make b"); }});
    std::ostringstream err;
    EXPECT_THROW(telvo::writeFolderWhole(folder, files, err, telvo::OnceWritten::HoldStopSignals), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(entriesOf(scratch.path()), std::set<std::string>{});
}

// Two files of one run on one path would leave only the second; a file where another needs a folder would fail
// half way. Both are refused, naming both files, before anything is made (a page that makes its bytes too).
TEST(FolderWriter, FilesThatShareAPathAreRefusedNamingBoth)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    const auto at = [&folder](const std::string &path) { return "refusing to write '" + (folder / path).string(); };
    const std::string accepted = "; accepted: every file of a run at a path of its own (a page named apart from "
                                 "the menu's own files and pictures)";
    const auto unmade = [] {
        ADD_FAILURE() << "made";
        return std::string();
    };
    const struct {
        std::vector<telvo::OutputFile> files;
        std::string message;
    } cases[] = {
        {{{"nav.css", "sheet", "the menu's style sheet"}, {"nav.js", "script"}, {"nav.css", "", "the page 'nav.css' of main item 2", unmade}},
         at("nav.css") + "': it would be both the menu's style sheet and the page 'nav.css' of main item 2" + accepted},
        {{{"body/m0-1-cl.gif", "page", "the BODY text of the page 'm0-1-cl.gif' of main item 1"},
          {"body/m0-1-cl.gif", "picture"}},
         at("body/m0-1-cl.gif") + "': it would be both the BODY text of the page 'm0-1-cl.gif' of main item 1 and "
                                  "the file body/m0-1-cl.gif" + accepted},
        {{{"body/img", "page", "the page 'img' of main item 1"}, {"body/img/m0-1-cl.gif", "picture"}},
         at("body/img") + "': it would be both the page 'img' of main item 1 and the folder of the file "
                          "body/img/m0-1-cl.gif" + accepted},
        {{{"body/img/menu/m0-1-cl.gif", "picture"}, {"body/img", "page", "the page 'img' of main item 1"}},
         at("body/img") + "': it would be both the folder of the file body/img/menu/m0-1-cl.gif and the page 'img' "
                          "of main item 1" + accepted},
        {{{"a//b.html", "one"}, {"a/b.html", "two"}},
         at("a/b.html") + "': it would be both the file a//b.html and the file a/b.html" + accepted},
    };
    for (const auto &c : cases) {
        std::ostringstream err;
        try {
            telvo::writeFolderWhole(folder, c.files, err, telvo::OnceWritten::RestoreSignalMask);
            ADD_FAILURE() << c.message << ": written";
        } catch (const telvo::OutputError &error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_FALSE(std::filesystem::exists(folder)) << c.message;
    }
    // Files beside each other and below each other's folders go through.
    std::ostringstream err;
    telvo::writeFolderWhole(folder, {{"a.html", "a"}, {"a/b.html", "b"}, {"a/b/c.html", "c"}, {"ab", "d"}}, err,
                            telvo::OnceWritten::RestoreSignalMask);
    EXPECT_EQ(telvo::test::readFile(folder / "a" / "b" / "c.html"), "c");
}

// A folder of more files than the process may hold open at once (1,024 by default on many systems) is written:
// each file is closed once written.
TEST(FolderWriter, AFolderOfMoreFilesThanTheProcessMayHoldOpenIsWritten)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    std::vector<telvo::OutputFile> files;
    for (int n = 0; n < 200; ++n)
        files.push_back({"body/page" + std::to_string(n) + ".html", std::to_string(n) + "\n"});
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::ostringstream err;
    try {
        telvo::writeFolderWhole(folder, files, err, telvo::OnceWritten::RestoreSignalMask);
    } catch (const telvo::OutputError &error) {
        ADD_FAILURE() << error.what();
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(readFile(folder / "body" / "page199.html"), "199\n");
}

// A new file takes the mode that the process's mask leaves of 0666, as a shell's redirection makes it; a file
// replaced keeps its own.
TEST(FolderWriter, ANewFileTakesTheModeTheMaskLeavesAndAReplacedOneKeepsItsOwn)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "out";
    const mode_t saved = ::umask(027);
    std::ostringstream err;
    telvo::writeFolderWhole(folder, {{"new.html", "new\n"}, {"kept.html", "old\n"}}, err,
                            telvo::OnceWritten::RestoreSignalMask);
    std::filesystem::permissions(folder / "kept.html", std::filesystem::perms(0604));
    telvo::writeFolderWhole(folder, {{"kept.html", "replaced\n"}}, err, telvo::OnceWritten::RestoreSignalMask);
    ::umask(saved);
    const auto modeOf = [](const std::filesystem::path &path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(folder / "new.html"), 0640U);
    EXPECT_EQ(modeOf(folder / "kept.html"), 0604U);
    EXPECT_EQ(readFile(folder / "kept.html"), "replaced\n");
}

} // namespace
