// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"

#include <signal.h>

#include <string>

namespace telvo {

/// Stops the signals that end a process (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE,
/// SIGXFSZ and SIGXCPU) from ending it while files are being replaced. check() turns a signal that came into an
/// error, so that the earlier files are put back; once they are, the signal is delivered when the old mask returns.
/// A signal the process ignores stops nothing. A signal that then ends the process leaves no time to report the
/// error, so its line goes to standard error first, unless reportStopSignals() already tells it.
class DeferredSignals {
public:
    DeferredSignals();
    DeferredSignals(const DeferredSignals &) = delete;
    DeferredSignals &operator=(const DeferredSignals &) = delete;
    ~DeferredSignals();

    /// Throws OutputError "stopped by SIGNAL; nothing was changed" when one of the signals is waiting.
    void check() const;

    /// Runs wait (a wait for another process that a user must be able to cut short) with the signals let through.
    template <typename Wait>
    void letThrough(const Wait &wait) const
    {
        check();
        struct HeldAgain {
            const sigset_t &signals;
            ~HeldAgain() { ::pthread_sigmask(SIG_BLOCK, &signals, nullptr); }
        };
        ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
        const HeldAgain heldAgain{deferred};
        wait();
    }

    /// The run is complete: with HoldStopSignals the signals stay held back until the process ends, so that it
    /// ends with its report; with RestoreSignalMask the mask found is given back at the end as after a failure.
    void committed(OnceWritten once) { heldToTheEnd = once == OnceWritten::HoldStopSignals; }

private:
    [[nodiscard]] std::string stoppedMessage() const;

    mutable int stoppedBy = 0;
    bool heldToTheEnd = false;
    sigset_t deferred{};
    sigset_t saved{};
};

/// For the command line: a run that one of those signals ends says so on one line of standard error,
/// "telvo-menu: stopped by SIGNAL; nothing was changed", and then ends by that signal, without a core image.
/// SIGPIPE says so only while a writer holds it back: elsewhere a closed pipe ends the run silently. Until a folder or file
/// writer holds them back, nothing has been changed yet; after a complete run they stay held to the end
/// (OnceWritten::HoldStopSignals).
void reportStopSignals();

} // namespace telvo
