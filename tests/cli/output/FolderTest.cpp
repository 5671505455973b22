// SPDX-License-Identifier: MIT
// site and preview under faults: links, failures partway, signals, kills and a second run at once.
#include "OutputSupport.h"

#include "files/FileOutput.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <thread>

namespace {

using telvo::test::CliProcess;
using telvo::test::join;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;

using Snapshot = std::map<std::string, std::string>;

// Every file below the folder, hidden ones included, with its bytes; folders end in '/'.
Snapshot snapshot(const std::filesystem::path &folder)
{
    Snapshot files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_directory())
            files[name + "/"] = "";
        else
            files[name] = readFile(entry.path());
    }
    return files;
}

// The names that only a run of ours leaves: its temporary and backup files.
std::vector<std::string> leftovers(const Snapshot &files)
{
    std::vector<std::string> found;
    for (const auto &[name, bytes] : files) {
        if (telvo::isTemporaryName(std::filesystem::path(name).filename().string()))
            found.push_back(name);
    }
    return found;
}

// Runs that differ in every file but head.html.
std::vector<std::string> siteArgs(const std::filesystem::path &folder, const std::string &left)
{
    return {"site", "--out", folder.string(), "--items-left", left, "--top", left};
}

// The whole output of one site run with these settings, written into a folder of its own.
Snapshot siteOutput(const ScratchFolder &scratch, const std::string &left)
{
    const auto folder = scratch / ("reference-" + left);
    EXPECT_EQ(runCli(siteArgs(folder, left)).status, 0);
    return snapshot(folder);
}

// Whether every file of the folder is whole, old or new: never a mix inside one file.
void expectEachFileWhole(const Snapshot &now, const Snapshot &old, const Snapshot &fresh, const std::string &when)
{
    for (const auto &[name, bytes] : now) {
        if (telvo::isTemporaryName(std::filesystem::path(name).filename().string()))
            continue;
        const auto before = old.find(name);
        const auto after = fresh.find(name);
        const bool whole = (before != old.end() && before->second == bytes) ||
                           (after != fresh.end() && after->second == bytes);
        EXPECT_TRUE(whole) << when << ": " << name << " is neither the old nor the new file";
    }
    for (const auto &[name, bytes] : old)
        EXPECT_TRUE(now.contains(name)) << when << ": " << name << " is gone";
}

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

// The number of files, folders left out.
std::size_t fileCount(const Snapshot &files)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(files, [](const auto &entry) { return !entry.first.ends_with('/'); }));
}

// The number of files that differ between two snapshots of the same files: those a run from one to the other
// writes, as it leaves a file that holds its bytes already (head.html) as it stands.
std::size_t changedFiles(const Snapshot &before, const Snapshot &after)
{
    return static_cast<std::size_t>(std::ranges::count_if(after, [&before](const auto &entry) {
        const auto old = before.find(entry.first);
        return !entry.first.ends_with('/') && (old == before.end() || old->second != entry.second);
    }));
}

// The steps of a folder run at which the run sends itself a signal when TELVO_TEST_STOP_AT names them, for a run
// that writes this many files: so every step is reached however fast the machine.
std::vector<std::string> stopPoints(std::size_t files)
{
    const std::string last = std::to_string(files);
    return {"locked",    "written-1", "written-" + last, "synced", "renamed-2", "renamed-" + std::to_string(files / 2),
            "renamed-" + last, "committed"};
}

telvo::test::RunOptions stoppingAt(const std::string &point, int signal)
{
    return {.environment = {"TELVO_TEST_STOP_AT=" + point + ":" + ::sigabbrev_np(signal)}};
}

// A run over a folder that holds an older run's files, stopped by a signal.
class Interrupted : public ::testing::TestWithParam<int> { };

// What a run that is not stopped tells on standard error, for the folder it writes.
std::string finishedReport(const ScratchFolder &scratch, const std::string &left, const std::filesystem::path &folder)
{
    const auto finished = scratch / ("finished-" + left);
    std::string report = runCli(siteArgs(finished, left)).err;
    const auto at = report.find(finished.string());
    EXPECT_NE(at, std::string::npos) << report;
    if (at != std::string::npos)
        report.replace(at, finished.string().size(), folder.string());
    return report;
}

// The run stops itself at each step of its work: until the new files are in place and synced every file is put
// back, every folder it made is removed again and the run says so on one line; once complete it ends with status 0
// and its report, the signal held back to the end.
TEST_P(Interrupted, AStoppedRunLeavesEveryFileAsItWas)
{
    const int signal = GetParam();
    const ScratchFolder scratch;
    const Snapshot old = siteOutput(scratch, "1");
    const Snapshot fresh = siteOutput(scratch, "2");
    const std::size_t files = fileCount(fresh);
    ASSERT_GE(files, 4U);
    ASSERT_EQ(fileCount(old), files);
    const std::string stoppedLine =
        std::string("telvo-menu: stopped by SIG") + ::sigabbrev_np(signal) + "; nothing was changed\n";
    for (const std::string &point : stopPoints(changedFiles(old, fresh))) {
        SCOPED_TRACE(point);
        const bool complete = point == "committed";
        const auto folder = scratch / ("site-" + point);
        ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
        const auto result = runCli(siteArgs(folder, "2"), stoppingAt(point, signal));
        EXPECT_EQ(result.status, complete ? 0 : 128 + signal);
        EXPECT_EQ(result.err, complete ? finishedReport(scratch, "2", folder) : stoppedLine);
        // The snapshot holds hidden files too: no temporary or backup file is left.
        EXPECT_EQ(snapshot(folder), complete ? fresh : old);

        // Into a folder that is not there yet, two levels deep: a stopped run leaves neither level.
        const auto fresher = scratch / ("new-" + point);
        const auto made = runCli(siteArgs(fresher / "menu", "2"), stoppingAt(point, signal));
        EXPECT_EQ(made.status, complete ? 0 : 128 + signal);
        EXPECT_EQ(std::filesystem::exists(fresher), complete);
    }
}

// A signal while the run waits for another run's lock, before it has begun: it says so and changes nothing.
TEST_P(Interrupted, ARunStoppedWhileItWaitsSaysSo)
{
    const int signal = GetParam();
    const ScratchFolder scratch;
    const auto folder = scratch / "site";
    ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
    const Snapshot before = snapshot(folder);
    const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    CliProcess waiting(siteArgs(folder, "2"));
    const std::string waitLine = "telvo-menu: waiting for another run that writes into '" + folder.string() + "'\n";
    for (int tries = 0; tries < 600 && !waiting.ended() && waiting.errSoFar() != waitLine; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(waiting.errSoFar(), waitLine);
    waiting.kill(signal);
    const auto result = waiting.finish();
    ::close(held);
    EXPECT_EQ(result.status, 128 + signal);
    // A closed pipe ends a run that writes nothing yet without a word, as it ends any filter of a pipeline.
    const std::string told =
        signal == SIGPIPE ? "" : std::string("telvo-menu: stopped by SIG") + ::sigabbrev_np(signal) + "; nothing was changed\n";
    EXPECT_EQ(result.err, waitLine + told);
    EXPECT_EQ(snapshot(folder), before);
}

// Signals from outside at random moments, on top of the steps above: a run stopped while it writes leaves the old
// files and says so; one ended by the signal without a word ended before it wrote or after it was complete, and
// leaves the old files or the new ones whole.
TEST_P(Interrupted, ASignalAtAnyMomentLeavesTheOldOrTheNewFilesWhole)
{
    const int signal = GetParam();
    const ScratchFolder scratch;
    const Snapshot old = siteOutput(scratch, "1");
    const Snapshot fresh = siteOutput(scratch, "2");
    std::mt19937 random(static_cast<unsigned>(signal));
    std::uniform_int_distribution<int> delay(0, 60000);
    const std::string stoppedLine =
        std::string("telvo-menu: stopped by SIG") + ::sigabbrev_np(signal) + "; nothing was changed\n";
    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE(testing::Message() << "attempt " << attempt);
        const auto folder = scratch / ("site-" + std::to_string(attempt));
        ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
        CliProcess run(siteArgs(folder, "2"));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        run.kill(signal);
        const auto result = run.finish();
        const Snapshot now = snapshot(folder);
        if (result.status == 0) {
            EXPECT_EQ(now, fresh);
            EXPECT_EQ(result.err, finishedReport(scratch, "2", folder));
        } else if (result.err == stoppedLine) {
            EXPECT_EQ(result.status, 128 + signal);
            EXPECT_EQ(now, old);
        } else {
            // Only a signal that came before the program could set itself up ends it without a word.
            EXPECT_EQ(result.status, 128 + signal);
            EXPECT_EQ(result.err, "");
            EXPECT_EQ(now, old);
        }
    }
}

// The preview and the pictures write through the same steps: stopped once the first of their files that replace
// earlier ones is in place, they put it back as well.
TEST_P(Interrupted, APreviewOrPicturesRunStoppedPartwayLeavesTheOldFolder)
{
    const int signal = GetParam();
    const ScratchFolder scratch;
    for (const std::string command : {"preview", "pictures"}) {
        SCOPED_TRACE(command);
        const auto folder = scratch / command;
        ASSERT_EQ(runCli({command, "--out", folder.string()}).status, 0);
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                telvo::test::putFile(entry.path(), "an earlier file\n");
        }
        const Snapshot old = snapshot(folder);
        const auto result = runCli({command, "--out", folder.string()}, stoppingAt("renamed-1", signal));
        EXPECT_EQ(result.status, 128 + signal);
        EXPECT_EQ(result.err, std::string("telvo-menu: stopped by SIG") + ::sigabbrev_np(signal) +
                                  "; nothing was changed\n");
        EXPECT_EQ(snapshot(folder), old);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ,
                                           SIGXCPU),
                         [](const ::testing::TestParamInfo<int> &signal) {
                             return std::string(::sigabbrev_np(signal.param));
                         });

// A signal that the run's parent set to be ignored (as `nohup` does for SIGHUP, or a caller for SIGPIPE) stops
// nothing while the files are replaced: the run completes.
TEST(Folder, ASignalTheRunIgnoresStopsNothing)
{
    const ScratchFolder scratch;
    const Snapshot fresh = siteOutput(scratch, "2");
    for (const int signal : {SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        const auto folder = scratch / ("site-" + std::string(::sigabbrev_np(signal)));
        ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
        telvo::test::RunOptions ignoring = stoppingAt("renamed-1", signal);
        ignoring.inChild = [signal] { ::signal(signal, SIG_IGN); };
        const auto result = runCli(siteArgs(folder, "2"), ignoring);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, finishedReport(scratch, "2", folder));
        EXPECT_EQ(snapshot(folder), fresh);
    }
}

// A field of /proc/PID/status, "" once the process is gone.
std::string procStatusField(pid_t pid, const std::string &field)
{
    std::istringstream lines(readFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(field + ":")) {
            const auto start = line.find_first_not_of(" \t", field.size() + 1);
            return start == std::string::npos ? "" : line.substr(start);
        }
    }
    return "";
}

// A signal sent while the run holds it back (seen in the run's blocked mask while it is stopped) ends the run
// with every file as it was and a line that says so, or comes after the run is complete and changes nothing.
TEST(Folder, ASignalHeldBackWhileWritingIsToldBeforeTheRunEnds)
{
    const ScratchFolder scratch;
    const Snapshot old = siteOutput(scratch, "1");
    const Snapshot fresh = siteOutput(scratch, "2");
    const std::string stoppedLine = "telvo-menu: stopped by SIGTERM; nothing was changed\n";
    const auto pidFile = scratch / "pid";
    bool told = false;
    for (int attempt = 0; attempt < 30 && !told; ++attempt) {
        const auto folder = scratch / ("site-" + std::to_string(attempt));
        ASSERT_EQ(runCli(siteArgs(folder, "1")).status, 0);
        std::filesystem::remove(pidFile);
        const std::string pidPath = pidFile.string();
        CliProcess run(siteArgs(folder, "2"), {.inChild = [&pidPath] {
                           const std::string pid = std::to_string(::getpid());
                           const int fd = ::open(pidPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                           (void)!::write(fd, pid.data(), pid.size());
                           ::close(fd);
                       }});
        pid_t pid = 0;
        for (int tries = 0; tries < 1000 && pid == 0; ++tries) {
            const std::string text = readFile(pidFile);
            if (text.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else
                pid = static_cast<pid_t>(std::stol(text));
        }
        ASSERT_NE(pid, 0);
        bool sent = false;
        while (!sent && !run.ended()) {
            run.kill(SIGSTOP);
            std::string state;
            for (int tries = 0; tries < 1000; ++tries) {
                state = procStatusField(pid, "State");
                if (state.empty() || state[0] == 'T' || state[0] == 'Z')
                    break;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            if (!state.empty() && state[0] == 'T') {
                const std::string blocked = procStatusField(pid, "SigBlk");
                if (!blocked.empty() && ((std::stoull(blocked, nullptr, 16) >> (SIGTERM - 1)) & 1U) != 0) {
                    run.kill(SIGTERM);
                    sent = true;
                }
            }
            run.kill(SIGCONT);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const auto result = run.finish();
        const Snapshot now = snapshot(folder);
        if (!sent) {
            EXPECT_EQ(result.status, 0) << "attempt " << attempt;
            continue;
        }
        // Once complete the run holds the signal back to its end and ends with status 0 and its report.
        if (result.status == 0) {
            EXPECT_EQ(result.err, finishedReport(scratch, "2", folder)) << "attempt " << attempt;
            EXPECT_EQ(now, fresh) << "attempt " << attempt;
        } else {
            told = true;
            EXPECT_EQ(result.status, 128 + SIGTERM) << "attempt " << attempt;
            EXPECT_EQ(result.err, stoppedLine) << "attempt " << attempt;
            EXPECT_EQ(now, old) << "attempt " << attempt;
        }
        EXPECT_EQ(leftovers(now), std::vector<std::string>{}) << "attempt " << attempt;
    }
    EXPECT_TRUE(told) << "no run was stopped while it held the signal back";
}

// Waits until the run has stopped itself (at a stop point with SIGSTOP); false when it ended or never stopped.
bool stopsItself(CliProcess &run)
{
    for (int tries = 0; tries < 6000 && !run.ended(); ++tries) {
        if (procStatusField(run.processId(), "State").starts_with("T"))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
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
