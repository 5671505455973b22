// SPDX-License-Identifier: MIT
// What the folder tests share: snapshots of a folder, the site runs they compare and the steps a run stops at.
#pragma once

#include "OutputSupport.h"

#include "files/FileOutput.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace telvo::test {

using Snapshot = std::map<std::string, std::string>;

// Every file below the folder, hidden ones included, with its bytes; folders end in '/'.
inline Snapshot snapshot(const std::filesystem::path &folder)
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
inline std::vector<std::string> leftovers(const Snapshot &files)
{
    std::vector<std::string> found;
    for (const auto &[name, bytes] : files) {
        if (telvo::isTemporaryName(std::filesystem::path(name).filename().string()))
            found.push_back(name);
    }
    return found;
}

// Runs that differ in every file but head.html.
inline std::vector<std::string> siteArgs(const std::filesystem::path &folder, const std::string &left)
{
    return {"site", "--out", folder.string(), "--items-left", left, "--top", left};
}

// The whole output of one site run with these settings, written into a folder of its own.
inline Snapshot siteOutput(const ScratchFolder &scratch, const std::string &left)
{
    const auto folder = scratch / ("reference-" + left);
    EXPECT_EQ(runCli(siteArgs(folder, left)).status, 0);
    return snapshot(folder);
}

// Whether every file of the folder is whole, old or new: never a mix inside one file.
inline void expectEachFileWhole(const Snapshot &now, const Snapshot &old, const Snapshot &fresh,
                                const std::string &when)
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

// The number of files, folders left out.
inline std::size_t fileCount(const Snapshot &files)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(files, [](const auto &entry) { return !entry.first.ends_with('/'); }));
}

// The number of files that differ between two snapshots of the same files: those a run from one to the other
// writes, as it leaves a file that holds its bytes already (head.html) as it stands.
inline std::size_t changedFiles(const Snapshot &before, const Snapshot &after)
{
    return static_cast<std::size_t>(std::ranges::count_if(after, [&before](const auto &entry) {
        const auto old = before.find(entry.first);
        return !entry.first.ends_with('/') && (old == before.end() || old->second != entry.second);
    }));
}

// The steps of a folder run at which the run sends itself a signal when TELVO_TEST_STOP_AT names them, for a run
// that writes this many files: so every step is reached however fast the machine.
inline std::vector<std::string> stopPoints(std::size_t files)
{
    const std::string last = std::to_string(files);
    return {"locked",    "written-1", "written-" + last, "synced", "renamed-2", "renamed-" + std::to_string(files / 2),
            "renamed-" + last, "committed"};
}

inline telvo::test::RunOptions stoppingAt(const std::string &point, int signal)
{
    return {.environment = {"TELVO_TEST_STOP_AT=" + point + ":" + ::sigabbrev_np(signal)}};
}

// What a run that is not stopped tells on standard error, for the folder it writes.
inline std::string finishedReport(const ScratchFolder &scratch, const std::string &left,
                                  const std::filesystem::path &folder)
{
    const auto finished = scratch / ("finished-" + left);
    std::string report = runCli(siteArgs(finished, left)).err;
    const auto at = report.find(finished.string());
    EXPECT_NE(at, std::string::npos) << report;
    if (at != std::string::npos)
        report.replace(at, finished.string().size(), folder.string());
    return report;
}

// A field of /proc/PID/status, "" once the process is gone.
inline std::string procStatusField(pid_t pid, const std::string &field)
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

// Waits until the run has stopped itself (at a stop point with SIGSTOP); false when it ended or never stopped.
inline bool stopsItself(CliProcess &run)
{
    for (int tries = 0; tries < 6000 && !run.ended(); ++tries) {
        if (procStatusField(run.processId(), "State").starts_with("T"))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace telvo::test
