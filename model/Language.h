// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace telvo {

/// The language of a site: of every text the program writes into it by itself (the menu landmark's name, its fold
/// control, the demo pages, the navigation block's defaults, the editor's new entries).
enum class Language { Ukrainian, English };

/// The language a site speaks when its project does not say: the compiled-in site's.
inline constexpr Language DefaultLanguage = Language::Ukrainian;

/// Every language, in the order a choice offers them.
inline constexpr std::array<Language, 2> allLanguages{Language::Ukrainian, Language::English};

/// The language's code, as the project file and the pages' lang attribute spell it.
[[nodiscard]] constexpr std::string_view languageCode(Language language)
{
    return language == Language::English ? "en" : "uk";
}

/// The language of that code ("uk" or "en", exactly), or none.
[[nodiscard]] constexpr std::optional<Language> findLanguage(std::string_view code)
{
    for (const Language language : allLanguages) {
        if (code == languageCode(language))
            return language;
    }
    return std::nullopt;
}

} // namespace telvo
