// SPDX-License-Identifier: MIT
#include "files/DeferredSignals.h"

#include "files/Descriptor.h"
#include "files/FileOutput.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace telvo {
namespace {

// Every signal whose default action ends the process and that a user, a shell or a limit of the system may send
// to a run (SIGKILL and SIGSTOP cannot be held back).
constexpr std::array stopSignals{SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,
                                 SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ, SIGXCPU};

// A closed pipe ends a program silently, as it ends every filter of a shell's pipeline: SIGPIPE gets no line of
// its own until a writer holds it back.
constexpr bool reportedOutsideWriting(int signal)
{
    return signal != SIGPIPE;
}

bool ignored(int signal)
{
    struct sigaction action {};
    return ::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

std::string stoppedLine(int signal)
{
    return std::string("stopped by SIG") + ::sigabbrev_np(signal) + "; nothing was changed";
}

// The lines are made before any handler can run: a handler may only write what is already there.
struct ReportLine {
    int signal = 0;
    std::array<char, 64> text{};
    std::size_t size = 0;
};
std::array<ReportLine, stopSignals.size()> reportLines;

void reportAndEnd(int signal)
{
    for (const ReportLine &line : reportLines) {
        if (line.signal == signal)
            (void)!::write(STDERR_FILENO, line.text.data(), line.size);
    }
    // The files are as they were: a core image of this moment would tell nothing, and the status names the signal.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // The handler was reset on entry and the signal is blocked inside it: it ends the process on return.
    ::raise(signal);
}

} // namespace

DeferredSignals::DeferredSignals()
{
    sigemptyset(&deferred);
    for (const int signal : stopSignals)
        sigaddset(&deferred, signal);
    ::pthread_sigmask(SIG_BLOCK, &deferred, &saved);
}

DeferredSignals::~DeferredSignals()
{
    if (heldToTheEnd)
        return;
    struct sigaction action {};
    if (stoppedBy != 0 && ::sigaction(stoppedBy, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
        const std::string line = "telvo-menu: " + stoppedMessage() + "\n";
        (void)writeAll(STDERR_FILENO, line);
    }
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

void DeferredSignals::check() const
{
    sigset_t pending;
    sigemptyset(&pending);
    ::sigpending(&pending);
    for (const int signal : stopSignals) {
        // A signal the process ignores stops nothing: held back, it is still kept as pending until the mask returns.
        if (sigismember(&pending, signal) == 1 && sigismember(&saved, signal) == 0 && !ignored(signal)) {
            stoppedBy = signal;
            throw OutputError(stoppedMessage());
        }
    }
}

std::string DeferredSignals::stoppedMessage() const
{
    return stoppedLine(stoppedBy);
}

void reportStopSignals()
{
    for (std::size_t i = 0; i < stopSignals.size(); ++i) {
        const std::string text = "telvo-menu: " + stoppedLine(stopSignals[i]) + "\n";
        ReportLine &line = reportLines[i];
        line.signal = stopSignals[i];
        line.size = std::min(text.size(), line.text.size());
        std::memcpy(line.text.data(), text.data(), line.size);
    }
    struct sigaction action {};
    action.sa_handler = reportAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : stopSignals) {
        // A signal the caller's parent set to be ignored stays ignored, as a shell's `nohup` asks.
        if (reportedOutsideWriting(signal) && !ignored(signal))
            ::sigaction(signal, &action, nullptr);
    }
}

} // namespace telvo
