// SPDX-License-Identifier: MIT
// site and preview under faults: links, failures partway, signals, kills and a second run at once.
#include "FolderSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using telvo::test::changedFiles;
using telvo::test::CliProcess;
using telvo::test::expectEachFileWhole;
using telvo::test::join;
using telvo::test::runCli;
using telvo::test::ScratchFolder;
using telvo::test::siteArgs;
using telvo::test::siteOutput;
using telvo::test::Snapshot;
using telvo::test::snapshot;
using telvo::test::stoppingAt;
using telvo::test::stopPoints;
using telvo::test::stopsItself;

TEST(Folder, ASubfolderThatIsALinkIsRefusedAndNothingIsWritten)
{
    const ScratchFolder scratch;
    struct Case {
        std::string section;
        std::string link; // below DIR
    };
    const Case cases[] = {{"site", "body"}, {"preview", "img"}, {"preview", "img/menu_u"}};
    for (const Case &c : cases) {
        const auto folder = scratch / (c.section + "-" + std::to_string(c.link.size()));
        const auto elsewhere = scratch / ("elsewhere-" + std::to_string(c.link.size()));
        std::filesystem::create_directories(elsewhere);
        std::filesystem::create_directories((folder / c.link).parent_path());
        std::filesystem::create_directory_symlink(elsewhere, folder / c.link);
        const Snapshot before = snapshot(folder);

        const auto result = runCli({c.section, "--out", folder.string()});
        EXPECT_EQ(result.status, 1) << c.link;
        EXPECT_EQ(result.err, "telvo-menu: refusing to write into '" + (folder / c.link).string() +
                                  "': it is a symbolic link, and the files go only inside '" + folder.string() +
                                  "'\n");
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << c.link;
        EXPECT_EQ(snapshot(folder), before) << c.link;
    }
}

// The picture folder of a project file leads the preview's pictures; one that leaves DIR writes nothing.
TEST(Folder, APreviewWhosePictureFolderLeavesTheFolderWritesNothing)
{
    const ScratchFolder scratch;
    const auto project = runCli({"project"});
    ASSERT_EQ(project.status, 0);
    const std::string line = "image-path = \"img/menu_u/\"";
    ASSERT_NE(project.out.find(line), std::string::npos);
    for (const std::string &imagePath : {std::string("../escaped/"), "/" + (scratch / "abs").string() + "/"}) {
        std::string text = project.out;
        text.replace(text.find(line), line.size(), "image-path = \"" + imagePath + "\"");
        const auto file = scratch / "site.toml";
        telvo::test::putFile(file, text);
        const auto folder = scratch / "out";
        std::filesystem::create_directory(folder);

        // The project file is refused as a whole, before the folder writer would refuse the paths.
        const auto result = runCli({"preview", "--project", file.string(), "--out", folder.string()});
        EXPECT_EQ(result.status, 2) << imagePath;
        EXPECT_NE(result.err.find("[menu]: image-path "), std::string::npos) << result.err;
        EXPECT_EQ(telvo::test::entriesOf(scratch.path()), (std::set<std::string>{"out", "site.toml"})) << imagePath;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << imagePath;
        std::filesystem::remove(folder);
    }
}

TEST(Folder, TheFolderItselfMayBeALink)
{
    const ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "real");
    std::filesystem::create_directory_symlink("real", scratch / "menu");
    const auto result = runCli(siteArgs(scratch / "menu", "100"));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / "menu"));
    EXPECT_EQ(snapshot(scratch / "real"), siteOutput(scratch, "100"));
}

TEST(Folder, ARenameThatFailsPartwayPutsEveryFileBack)
{
    const ScratchFolder scratch;
    ASSERT_NE(siteOutput(scratch, "1").at("all.css"), siteOutput(scratch, "2").at("all.css"));
    const auto folder = scratch / "site";
    ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
    // menu_u.js, renamed third, cannot replace a folder: head.html and all.css are already in place by then.
    std::filesystem::remove(folder / "menu_u.js");
    std::filesystem::create_directory(folder / "menu_u.js");
    telvo::test::putFile(folder / "menu_u.js" / "kept", "a file of the user\n");
    const Snapshot before = snapshot(folder);

    const auto result = runCli(siteArgs(folder, "2"));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "telvo-menu: cannot write '" + (folder / "menu_u.js").string() + "': Is a directory\n");
    EXPECT_EQ(snapshot(folder), before);
}

// Where link() fails as on a file system without hard links (FAT, exFAT), every later run still works, and a
// run that fails puts back copies of the earlier files, with their bits and times.
TEST(Folder, WithoutHardLinksTheEarlierFilesArePutBackFromCopies)
{
    const ScratchFolder scratch;
    const telvo::test::RunOptions noLinks{.environment = {"TELVO_TEST_NO_HARD_LINKS=1"}};
    const auto folder = scratch / "site";
    ASSERT_EQ(runCli(siteArgs(folder, "1"), noLinks).status, 0);
    const auto again = runCli(siteArgs(folder, "2"), noLinks);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(snapshot(folder), siteOutput(scratch, "2"));

    std::filesystem::permissions(folder / "all.css", static_cast<std::filesystem::perms>(0640));
    struct stat earlier {};
    ASSERT_EQ(::stat((folder / "all.css").c_str(), &earlier), 0);
    std::filesystem::remove(folder / "menu_u.js");
    std::filesystem::create_directory(folder / "menu_u.js");
    const Snapshot before = snapshot(folder);
    const auto failed = runCli(siteArgs(folder, "1"), noLinks);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "telvo-menu: cannot write '" + (folder / "menu_u.js").string() + "': Is a directory\n");
    EXPECT_EQ(snapshot(folder), before);
    struct stat restored {};
    ASSERT_EQ(::stat((folder / "all.css").c_str(), &restored), 0);
    // A copy took the place of the file that had been replaced: no second link was made.
    EXPECT_NE(restored.st_ino, earlier.st_ino);
    EXPECT_EQ(restored.st_mode & 07777, 0640U);
    EXPECT_EQ(restored.st_mtim.tv_sec, earlier.st_mtim.tv_sec);
    EXPECT_EQ(restored.st_mtim.tv_nsec, earlier.st_mtim.tv_nsec);
}

TEST(Folder, ReplacedFilesKeepTheirPermissionBitsAndLeftoversAreRemoved)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
    std::filesystem::permissions(folder / "head.html", static_cast<std::filesystem::perms>(0600));
    std::filesystem::permissions(folder / "body" / "about_u.html", static_cast<std::filesystem::perms>(0640));
    // What a killed run leaves: temporary files, backup links. A file of the user with a like name stays.
    telvo::test::putFile(folder / ".telvo-menu-abcdefghij", "half a file");
    telvo::test::putFile(folder / "body" / ".telvo-menu-0123456789", "half a file");
    telvo::test::putFile(folder / ".telvo-menu-notes", "the user's own\n");

    ASSERT_EQ(runCli(siteArgs(folder, "2")).status, 0);
    Snapshot expected = siteOutput(scratch, "2");
    expected[".telvo-menu-notes"] = "the user's own\n";
    EXPECT_EQ(snapshot(folder), expected);
    const auto modeOf = [](const std::filesystem::path &path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(folder / "head.html"), 0600U);
    EXPECT_EQ(modeOf(folder / "body" / "about_u.html"), 0640U);
}

TEST(Folder, ASecondRunWaitsForTheLock)
{
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
    const Snapshot before = snapshot(folder);

    const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    CliProcess waiting(siteArgs(folder, "2"));
    // A loaded machine may take a while to start it; it says when it has come to the lock.
    const std::string waitLine = "telvo-menu: waiting for another run that writes into '" + folder.string() + "'\n";
    for (int tries = 0; tries < 600 && !waiting.ended() && !waiting.errSoFar().starts_with(waitLine); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(waiting.ended());
    EXPECT_EQ(snapshot(folder), before);
    ::close(held); // releases the lock
    const auto result = waiting.finish();
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.err.starts_with(waitLine)) << result.err;
    EXPECT_EQ(snapshot(folder), siteOutput(scratch, "2"));
}

TEST(Folder, TwoRunsAtOnceLeaveTheWholeOutputOfOne)
{
    const ScratchFolder scratch;
    const Snapshot first = siteOutput(scratch, "1");
    const Snapshot second = siteOutput(scratch, "2");
    for (int attempt = 0; attempt < 15; ++attempt) {
        const auto folder = scratch / ("at-once-" + std::to_string(attempt));
        std::filesystem::create_directory(folder);
        {
            CliProcess one(siteArgs(folder, "1"));
            CliProcess two(siteArgs(folder, "2"));
            EXPECT_EQ(one.finish().status, 0);
            EXPECT_EQ(two.finish().status, 0);
        }
        const Snapshot now = snapshot(folder);
        EXPECT_TRUE(now == first || now == second) << "attempt " << attempt << " mixed the two runs";
    }
}

// A run into a folder and a run into a folder inside it take turns: the first, paused with its temporary files
// in the inner folder, keeps them; the second waits for it, and neither removes what the other is writing.
TEST(Folder, ARunIntoAFolderAndOneIntoAFolderInsideItTakeTurns)
{
    const ScratchFolder scratch;
    const Snapshot outer = siteOutput(scratch, "1");
    const Snapshot inner = siteOutput(scratch, "2");
    // The fourth file of either run goes into its body/ folder, after three into its own folder.
    const std::string paused = "written-4";
    const bool innerFirst[] = {false, true};
    for (const bool innerGoesFirst : innerFirst) {
        SCOPED_TRACE(innerGoesFirst ? "inner first" : "outer first");
        const auto folder = scratch / (innerGoesFirst ? "inner-first" : "outer-first");
        const auto firstArgs = innerGoesFirst ? siteArgs(folder / "body", "2") : siteArgs(folder, "1");
        const auto secondArgs = innerGoesFirst ? siteArgs(folder, "1") : siteArgs(folder / "body", "2");
        const auto secondFolder = innerGoesFirst ? folder : folder / "body";
        CliProcess first(firstArgs, stoppingAt(paused, SIGSTOP));
        ASSERT_TRUE(stopsItself(first));
        CliProcess second(secondArgs);
        const std::string waitLine =
            "telvo-menu: waiting for another run that writes into '" + secondFolder.string() + "'\n";
        for (int tries = 0; tries < 600 && !second.ended() && !second.errSoFar().starts_with(waitLine); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(second.errSoFar().starts_with(waitLine)) << second.errSoFar();
        first.kill(SIGCONT);
        const auto firstResult = first.finish();
        const auto secondResult = second.finish();
        EXPECT_EQ(firstResult.status, 0) << firstResult.err;
        EXPECT_EQ(secondResult.status, 0) << secondResult.err;

        Snapshot expected = outer;
        for (const auto &[name, bytes] : inner)
            expected["body/" + name] = bytes;
        EXPECT_EQ(snapshot(folder), expected);
    }
}

// A failed run removes every folder it made: a picture folder that the page's own name needs, a file size limit.
TEST(Folder, AFailedRunLeavesNoFolderItMade)
{
    const ScratchFolder scratch;
    const auto project = runCli({"project"});
    ASSERT_EQ(project.status, 0);
    const std::string line = "image-path = \"img/menu_u/\"";
    ASSERT_NE(project.out.find(line), std::string::npos);
    std::string text = project.out;
    text.replace(text.find(line), line.size(), "image-path = \"index.html/\"");
    const auto file = scratch / "clash.toml";
    telvo::test::putFile(file, text);

    struct Case {
        std::string name;
        std::vector<std::string> args; // before --out
        telvo::test::RunOptions options;
        std::string reason; // of the file named in the line
    };
    const Case cases[] = {
        // refused before anything is made, since the run knows every path it writes
        {"pictures where the page goes", {"preview", "--project", file.string()}, {},
         "it would be both the preview's page and the folder of the file index.html/m0-1-cl.gif; accepted: every "
         "file of a run at a path of its own (a page named apart from the menu's own files and pictures)"},
        {"file size limit", {"preview"}, {.fileSizeLimit = 4096}, "File too large"},
        {"file size limit", {"site"}, {.fileSizeLimit = 8192}, "File too large"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name + " " + c.args[0]);
        const auto folder = scratch / "made" / "out";
        const auto result = runCli(join(c.args, {"--out", folder.string()}), c.options);
        EXPECT_EQ(result.status, 1);
        ASSERT_FALSE(result.err.empty());
        EXPECT_TRUE(result.err.ends_with("': " + c.reason + "\n")) << result.err;
        EXPECT_FALSE(std::filesystem::exists(scratch / "made"));

        // Into a folder that holds an earlier preview of other settings: only the files and folders that were
        // there stay.
        const auto earlier = scratch / "earlier";
        ASSERT_EQ(runCli({c.args[0], "--top", "1", "--out", earlier.string()}).status, 0);
        const Snapshot before = snapshot(earlier);
        EXPECT_EQ(runCli(join(c.args, {"--out", earlier.string()}), c.options).status, 1);
        EXPECT_EQ(snapshot(earlier), before);
        // And a plain run into the same place then works.
        EXPECT_EQ(runCli({c.args[0], "--out", folder.string()}).status, 0);
        std::filesystem::remove_all(scratch / "made");
        std::filesystem::remove_all(earlier);
    }
}

TEST(Folder, AKilledRunLeavesWholeFilesAndTheNextRunCompletesTheFolder)
{
    const ScratchFolder scratch;
    const Snapshot old = siteOutput(scratch, "1");
    const Snapshot fresh = siteOutput(scratch, "2");
    // Killed at each step of its work, then at random moments from outside.
    for (const std::string &point : stopPoints(changedFiles(old, fresh))) {
        const auto folder = scratch / ("site-" + point);
        ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
        EXPECT_EQ(runCli(siteArgs(folder, "2"), stoppingAt(point, SIGKILL)).status, 128 + SIGKILL) << point;
        expectEachFileWhole(snapshot(folder), old, fresh, point);

        ASSERT_EQ(runCli(siteArgs(folder, "2")).status, 0);
        EXPECT_EQ(snapshot(folder), fresh) << point;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, 60000);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const auto folder = scratch / ("site-" + std::to_string(attempt));
        ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
        CliProcess run(siteArgs(folder, "2"));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        run.kill(SIGKILL);
        (void)run.finish();
        expectEachFileWhole(snapshot(folder), old, fresh, "attempt " + std::to_string(attempt));

        ASSERT_EQ(runCli(siteArgs(folder, "2")).status, 0);
        EXPECT_EQ(snapshot(folder), fresh) << "attempt " << attempt;
        std::filesystem::remove_all(folder);
    }
}

} // namespace
