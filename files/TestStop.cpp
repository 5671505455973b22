// SPDX-License-Identifier: MIT
#include "files/TestStop.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace telvo {
namespace {

// Lets environment variables make a run stop at a named point or act as if on another kind of file
// system. Each variable is read at the first call that needs it and kept in a static, so later
// changes to it have no effect.
struct StopAt {
    std::string point;
    // 0 means that no stop is set.
    int signal = 0;
};

// The variable is read once; a value that names no signal stops nothing.
StopAt readStopAt()
{
    const char *value = std::getenv("TELVO_TEST_STOP_AT");
    if (value == nullptr)
        return {};
    const std::string_view text = value;
    // The last colon splits, so "renamed-2:TERM" gives point "renamed-2" and the number of
    // SIGTERM.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return {};
    const std::string_view name = text.substr(colon + 1);
    for (int signal = 1; signal < NSIG; ++signal) {
        const char *abbreviation = ::sigabbrev_np(signal);
        if (abbreviation != nullptr && name == abbreviation)
            return {std::string(text.substr(0, colon)), signal};
    }
    return {};
}

} // namespace

void testStopPoint(std::string_view point, std::size_t count)
{
    static const StopAt stopAt = readStopAt();
    // The prefix test spares building the string below at places that cannot match.
    if (stopAt.signal == 0 || !stopAt.point.starts_with(point))
        return;
    // Point "renamed" with count 1 gives "renamed-1", which passes the prefix test for "renamed-2"
    // but not the comparison.
    const std::string here = count == 0 ? std::string(point) : std::string(point) + "-" + std::to_string(count);
    if (here == stopAt.point)
        ::kill(::getpid(), stopAt.signal);
}

bool testWithoutHardLinks()
{
    static const bool without = [] {
        const char *value = std::getenv("TELVO_TEST_NO_HARD_LINKS");
        return value != nullptr && std::string_view(value) == "1";
    }();
    return without;
}

bool testIgnoringCase()
{
    static const bool ignoring = [] {
        const char *value = std::getenv("TELVO_TEST_IGNORING_CASE");
        return value != nullptr && std::string_view(value) == "1";
    }();
    return ignoring;
}

} // namespace telvo
