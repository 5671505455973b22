// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace telvo {

/// Which texts a site's pages get: the classic picture layers, or the semantic nav fragment.
enum class Markup { Classic, Nav };

/// Every markup, in the order a choice offers them.
inline constexpr std::array<Markup, 2> allMarkups{Markup::Classic, Markup::Nav};

/// The markup's name, as the command line and the project file spell it.
[[nodiscard]] constexpr std::string_view markupName(Markup markup)
{
    return markup == Markup::Nav ? "nav" : "classic";
}

/// The markup of that name ("classic" or "nav", exactly), or none.
[[nodiscard]] constexpr std::optional<Markup> findMarkup(std::string_view name)
{
    for (const Markup markup : allMarkups) {
        if (name == markupName(markup))
            return markup;
    }
    return std::nullopt;
}

} // namespace telvo
