// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace telvo::test {

/// What one run of the real telvo-menu binary gave.
struct CliResult {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

/// How the binary is started.
struct RunOptions {
    /// No file it writes may grow beyond this many bytes, as under `ulimit -f`; SIGXFSZ keeps its default action.
    std::optional<rlim_t> fileSizeLimit = {};
    /// Runs in the child just before the binary starts, after its standard streams are set up.
    std::function<void()> inChild = {};
    /// Variables set in the binary's environment over the test's own, each "NAME=VALUE".
    std::vector<std::string> environment = {};
};

/// A running telvo-menu binary, standard input closed, its output going to files.
class CliProcess {
public:
    explicit CliProcess(const std::vector<std::string> &args, const RunOptions &options = {});
    CliProcess(const CliProcess &) = delete;
    CliProcess &operator=(const CliProcess &) = delete;
    ~CliProcess();

    /// Sends the signal to it.
    void kill(int signal) const;
    /// Its process id.
    [[nodiscard]] pid_t processId() const { return pid; }
    /// Whether it has ended, without waiting.
    [[nodiscard]] bool ended();
    /// What it has printed on standard error so far.
    [[nodiscard]] std::string errSoFar() const;
    /// Waits for it to end and gives what it printed.
    CliResult finish();

private:
    pid_t pid = -1;
    std::optional<int> status;
    std::string outName;
    std::string errName;
};

/// Runs telvo-menu with these arguments (no shell) and waits for it.
[[nodiscard]] CliResult runCli(const std::vector<std::string> &args, const RunOptions &options = {});

/// Path of the telvo-menu binary under test.
[[nodiscard]] const char *cliPath();

} // namespace telvo::test
