#pragma once

#include <signal.h>

#include <string>

namespace telvo {

/// Stops SIGINT, SIGTERM and SIGHUP from ending the process while files are being replaced. check() turns
/// a signal that came into an error, so that the earlier files are put back; once they are, the signal is
/// delivered when the old mask returns. A signal that then ends the process leaves no time to report the
/// error, so its line goes to standard error first.
class DeferredSignals {
public:
    DeferredSignals();
    DeferredSignals(const DeferredSignals &) = delete;
    DeferredSignals &operator=(const DeferredSignals &) = delete;
    ~DeferredSignals();

    /// Throws OutputError "stopped by SIGNAL; nothing was changed" when one of the signals is waiting.
    void check() const;

private:
    [[nodiscard]] std::string stoppedMessage() const;

    mutable int stoppedBy = 0;
    sigset_t deferred{};
    sigset_t saved{};
};

} // namespace telvo
