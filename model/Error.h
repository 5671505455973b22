// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace telvo {

/// What the exit status of a run says: done, the work failed, or the command line (or its project file) was wrong.
enum class ExitStatus { Done = 0, Failed = 1, Usage = 2 };

/// An error of the program: its message says what went wrong, and it carries the exit status that it means.
/// Every error of ours derives from it; the place that catches it reads the status instead of choosing one.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string &what, ExitStatus status = ExitStatus::Failed)
        : std::runtime_error(what), status_(status)
    {
    }

    /// The exit status the error means, as a process returns it.
    [[nodiscard]] int exitStatus() const noexcept { return static_cast<int>(status_); }

private:
    ExitStatus status_;
};

} // namespace telvo
