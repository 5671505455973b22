// SPDX-License-Identifier: MIT
// A folder run stopped by signals at each step of its work and at random moments, and signals it ignores or holds back.
#include "FolderSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using telvo::test::changedFiles;
using telvo::test::CliProcess;
using telvo::test::fileCount;
using telvo::test::finishedReport;
using telvo::test::leftovers;
using telvo::test::procStatusField;
using telvo::test::readFile;
using telvo::test::runCli;
using telvo::test::ScratchFolder;
using telvo::test::siteArgs;
using telvo::test::siteOutput;
using telvo::test::Snapshot;
using telvo::test::snapshot;
using telvo::test::stoppingAt;
using telvo::test::stopPoints;

// A run over a folder that holds an older run's files, stopped by a signal.
class Interrupted : public ::testing::TestWithParam<int> { };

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

} // namespace
