// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace telvo::test {

/// The bytes of tests/data/<name>, the hand-written expected texts.
inline std::string golden(const std::string &name)
{
    std::ifstream in(std::string(TELVO_TEST_DATA) + "/" + name, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing golden file " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace telvo::test
