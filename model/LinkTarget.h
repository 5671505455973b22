// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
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

/// Where below the site's folder a file that a page at the site's top names lies, when the site serves it from
/// there: a path of plain names from the page's folder as it stands, one from the site's root without its first
/// '/'; "" for an address, a path with an empty, "." or ".." part, and one with a query, a fragment or an escape.
[[nodiscard]] constexpr std::string_view siteFolderPath(std::string_view path)
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.empty() || isOffSite(path) || path.find_first_of(":?#%\\") != std::string_view::npos)
        return {};
    for (std::size_t begin = 0; begin <= path.size();) {
        std::size_t end = path.find('/', begin);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..")
            return {};
        begin = end + 1;
    }
    return path;
}

} // namespace telvo
