// SPDX-License-Identifier: MIT
#include "model/FileReading.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace telvo {
namespace {

/// How long a FIFO without a writer is given to get one.
constexpr std::chrono::seconds WriterWait{1};

class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    OwnedDescriptor(const OwnedDescriptor &) = delete;
    OwnedDescriptor &operator=(const OwnedDescriptor &) = delete;
    ~OwnedDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

FileReading cannotRead(std::string why)
{
    return {std::nullopt, "cannot read the file: " + std::move(why)};
}

} // namespace

FileReading readWholeFile(const std::filesystem::path &path, const FileKind &kind)
{
    // Opened without waiting, so that a FIFO that nothing writes into cannot hold the reader; only a regular file
    // is then read as usual.
    const OwnedDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return cannotRead(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return cannotRead(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        return cannotRead("it is a folder; accepted: " + std::string(kind.noun));
    const bool pipe = S_ISFIFO(status.st_mode);
    if (S_ISREG(status.st_mode))
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    const auto tooLarge = [&kind] {
        return cannotRead("it is larger than " + std::to_string(kind.maximum / (1024 * 1024)) + " MiB; accepted: " +
                          std::string(kind.noun) + " of at most that size");
    };
    if (S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > kind.maximum)
        return tooLarge();

    using Clock = std::chrono::steady_clock;
    const auto writerDeadline = Clock::now() + WriterWait;
    bool writerSeen = false;
    std::string text;
    if (S_ISREG(status.st_mode))
        text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got > 0) {
            writerSeen = true;
            text.append(buffer, static_cast<std::size_t>(got));
            if (text.size() > kind.maximum)
                return tooLarge();
            continue;
        }
        if (got == 0) {
            // A FIFO reads as ended while no program has it open for writing; give one a moment to come.
            if (!pipe || writerSeen)
                break;
            if (Clock::now() >= writerDeadline)
                return cannotRead("it is a FIFO that nothing wrote into within 1 second; accepted: a file, or a pipe "
                                  "that a program writes " + std::string(kind.holds) + " into");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A writer is there: wait for its text as long as it takes, as any reader of a pipe does.
            writerSeen = true;
            pollfd ready{fd.get(), POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                return cannotRead(std::strerror(errno));
            continue;
        }
        return cannotRead(std::strerror(errno));
    }
    return {std::move(text), {}};
}

} // namespace telvo
