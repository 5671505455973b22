// SPDX-License-Identifier: MIT
#include "files/Descriptor.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace telvo {
namespace {

// A write past the file size limit fails with EFBIG and raises SIGXFSZ, which the writers hold back: the failure
// is told as the write's error, so the signal that only repeats it is taken away before it could stop the run.
void forgetFileSizeSignal()
{
    sigset_t pending;
    sigemptyset(&pending);
    if (::sigpending(&pending) != 0 || sigismember(&pending, SIGXFSZ) != 1)
        return;
    sigset_t fileSize;
    sigemptyset(&fileSize);
    sigaddset(&fileSize, SIGXFSZ);
    const timespec now{};
    (void)::sigtimedwait(&fileSize, nullptr, &now);
}

} // namespace

void Descriptor::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            if (error == EFBIG)
                forgetFileSizeSignal();
            return error;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace telvo
