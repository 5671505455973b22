#include "files/DeferredSignals.h"

#include "files/Descriptor.h"
#include "files/FileOutput.h"

#include <unistd.h>

#include <cstring>

namespace telvo {

DeferredSignals::DeferredSignals()
{
    sigemptyset(&deferred);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&deferred, signal);
    ::pthread_sigmask(SIG_BLOCK, &deferred, &saved);
}

DeferredSignals::~DeferredSignals()
{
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
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        if (sigismember(&pending, signal) == 1 && sigismember(&saved, signal) == 0) {
            stoppedBy = signal;
            throw OutputError(stoppedMessage());
        }
    }
}

std::string DeferredSignals::stoppedMessage() const
{
    return std::string("stopped by SIG") + ::sigabbrev_np(stoppedBy) + "; nothing was changed";
}

} // namespace telvo
