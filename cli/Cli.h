#pragma once

#include <iosfwd>

namespace telvo {

/// Runs the command line: parses argv, writes the chosen text to out, errors to err; gives the exit status.
int runCli(int argc, const char *const *argv, std::ostream &out, std::ostream &err);

} // namespace telvo
