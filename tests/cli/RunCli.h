#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace telvo::test {

/// What one run of the real telvo-menu binary gave.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs telvo-menu with these arguments (no shell), with standard input closed.
/// With fileSizeLimit, no file it writes may grow beyond that many bytes: a write
/// past it fails as on a full disk.
[[nodiscard]] CliResult runCli(const std::vector<std::string> &args, std::optional<rlim_t> fileSizeLimit = {});

/// Path of the telvo-menu binary under test.
[[nodiscard]] const char *cliPath();

} // namespace telvo::test
