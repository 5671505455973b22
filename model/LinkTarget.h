// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// What a link target of the menu points at, read from its text alone.
namespace telvo {

/// Whether a target starts with a URL scheme ("https:", "mailto:", "javascript:"): letters, digits, '+', '-' or
/// '.' after a first letter, then ':', before any '/', '?' or '#'.
[[nodiscard]] constexpr bool hasUrlScheme(std::string_view target)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (target.empty() || !letter(target.front()))
        return false;
    for (const char c : target.substr(1)) {
        if (c == ':')
            return true;
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

/// Whether a target leads off the site: it names a scheme or a host ("//example.com/").
[[nodiscard]] constexpr bool isOffSite(std::string_view target)
{
    return hasUrlScheme(target) || target.starts_with("//");
}

/// Whether a target leads from the site's folder to the folder above it ("../shop/index_u.html", ".."): a page
/// that is not the site's to write.
[[nodiscard]] constexpr bool leavesSiteFolder(std::string_view target)
{
    return target == ".." || target.starts_with("../");
}

/// Whether a target is a path from the page's own folder ("cakes/", "about_u.html"), which a page in a
/// subfolder must reach through "../".
[[nodiscard]] constexpr bool isFolderRelative(std::string_view target)
{
    return !target.empty() && !isOffSite(target) && target.front() != '/' && target.front() != '#' &&
           target.front() != '?';
}

} // namespace telvo
