#pragma once

#include "model/MenuSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace telvo::test {

/// The lines of a text without their "\n"; a final "\n" opens no further line.
inline std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// Starts every test from the compiled defaults and gives the settings back afterwards.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = MenuSettings;
        MenuSettings = TMenuSettings{};
    }
    void TearDown() override { MenuSettings = saved; }

private:
    TMenuSettings saved;
};

} // namespace telvo::test
