#pragma once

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
[[nodiscard]] CliResult runCli(const std::vector<std::string> &args);

/// Path of the telvo-menu binary under test.
[[nodiscard]] const char *cliPath();

} // namespace telvo::test
