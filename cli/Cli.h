// SPDX-License-Identifier: MIT
#pragma once

#include "cli/Request.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace telvo {

/// Runs a parsed request: the chosen text to out (or to its file), messages to err; gives the exit status.
int runRequest(const Request &request, std::ostream &out, std::ostream &err);

/// Runs the command line in process: parses the arguments (without the program name), then runs them.
/// Standard output that cannot be written is reported on err; gives the exit status.
int run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace telvo
