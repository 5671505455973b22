// SPDX-License-Identifier: MIT
#pragma once

#include "Golden.h"
#include "model/ContentChecks.h"
#include "model/MenuSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace telvo::test {

/// The text with every "{NAME}" token replaced by its value.
inline std::string fillIn(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    for (const auto &[token, value] : values) {
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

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

/// Number of non-overlapping occurrences of piece in text, counted as the content checks count them.
inline std::size_t countOf(std::string_view text, std::string_view piece)
{
    return static_cast<std::size_t>(compiled::occurrences(text, piece));
}

/// Settings unlike the record's defaults in every field, the active path at sub2 link 4.1.3, so that a text read
/// with the defaults in place of these shows it.
inline TMenuSettings unlikeTheDefaults()
{
    return {.MenuTop = 7, .ItemsLeft = 11, .SubItemsLeft = 222, .Sub2ItemsLeft = 333, .ItemHeight = 20,
            .SubItemHeight = 15, .ActiveItem = 4, .ActiveSubItem = 1, .ActiveSub2Item = 3, .Sub3Active = true,
            .ItemSpacing = 5, .SubItemSpacing = 6, .Sub2ItemSpacing = 7, .EndItemSpacing = 30};
}

/// Gives the process-wide MenuSettings these values for its lifetime, and the earlier ones again after.
class ProcessSettings {
public:
    explicit ProcessSettings(const TMenuSettings &settings) : saved(MenuSettings) { MenuSettings = settings; }
    ProcessSettings(const ProcessSettings &) = delete;
    ProcessSettings &operator=(const ProcessSettings &) = delete;
    ~ProcessSettings() { MenuSettings = saved; }

private:
    TMenuSettings saved;
};

} // namespace telvo::test
