// SPDX-License-Identifier: MIT
#pragma once

#include "RunCli.h"
#include "ScratchFolder.h"
#include "model/MenuContent.h"
#include "site/SitePlan.h"

#include <iconv.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace telvo::test {

/// Windows-1251 bytes decoded back to UTF-8 by iconv.
inline std::string decodeWindows1251(const std::string &bytes)
{
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
    std::string input = bytes;
    std::string output(bytes.size() * 3 + 1, '\0');
    char *in = input.data();
    char *out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        throw std::runtime_error("not Windows-1251 text");
    output.resize(output.size() - outLeft);
    return output;
}

/// The link target that the menu holds at a place, "" where it holds none.
inline std::string targetAt(const MenuPlace &place)
{
    if (place.sub2Item != 0)
        return std::string(MenuContent.Sub2ItemUrl(place.item, place.subItem, place.sub2Item));
    if (place.subItem != 0)
        return std::string(MenuContent.SubItemUrl(place.item, place.subItem));
    return std::string(MenuContent.ItemUrl(place.item));
}

/// The arguments that set the active path of a place.
inline std::vector<std::string> activePathArgs(const MenuPlace &place)
{
    return {"--active-item",      std::to_string(place.item),    "--active-sub-item", std::to_string(place.subItem),
            "--active-sub2-item", std::to_string(place.sub2Item)};
}

/// What a run printed when it ends within the time given; otherwise it is killed and the result says so in err, with
/// the status -1.
inline CliResult finishWithin(CliProcess &run, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!run.ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!run.ended()) {
        run.kill(SIGKILL);
        CliResult killed = run.finish();
        return {-1, killed.out, "still running after " + std::to_string(limit.count()) + " ms: " + killed.err};
    }
    return run.finish();
}

/// The arguments joined into one vector.
inline std::vector<std::string> join(std::vector<std::string> first, const std::vector<std::string> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace telvo::test
