// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

namespace telvo {

/// For the tests of an interrupted run: when the environment variable TELVO_TEST_STOP_AT is "POINT:SIGNAL"
/// (a signal's name without "SIG", such as "TERM") and POINT names this place, "renamed" with count 2 being
/// "renamed-2", the process sends itself that signal here, as a user's signal would come. Otherwise nothing.
void testStopPoint(std::string_view point, std::size_t count = 0);

/// For the tests of a file system without hard links: true when the environment variable
/// TELVO_TEST_NO_HARD_LINKS is "1", and the writer's link() calls then fail with EPERM as on such a file system.
[[nodiscard]] bool testWithoutHardLinks();

/// For the tests of a file system that ignores case: true when the environment variable TELVO_TEST_IGNORING_CASE
/// is "1", and the folder writer then takes every output folder to be on such a file system.
[[nodiscard]] bool testIgnoringCase();

} // namespace telvo
