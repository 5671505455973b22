// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <utility>

namespace telvo {

/// An open file descriptor, closed at the end.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) { }
    Descriptor(Descriptor &&other) noexcept : fd_(other.release()) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Descriptor() { reset(); }
    /// The descriptor, -1 when none is held.
    [[nodiscard]] int get() const { return fd_; }
    /// Gives the descriptor up without closing it.
    int release() { return std::exchange(fd_, -1); }
    /// Closes the descriptor held and holds fd.
    void reset(int fd = -1);

private:
    int fd_;
};

/// Writes all the bytes to fd, again after an interrupted write; 0, or the errno of the write that failed.
[[nodiscard]] int writeAll(int fd, std::string_view bytes);

} // namespace telvo
