// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// What a style's font names: a font file or a family. The drawing module opens the one and asks fontconfig for
// the other; the nav style sheet gives the browser a family and never a file.
namespace telvo {

/// Whether a font name names a file rather than a family: it holds a folder ('/', or '\' as a path from another
/// system writes it) or ends in a font file's extension, in any case.
[[nodiscard]] constexpr bool namesFontFile(std::string_view name)
{
    if (name.find_first_of("/\\") != std::string_view::npos)
        return true;
    constexpr std::array<std::string_view, 8> endings{".ttf", ".otf", ".ttc", ".otc", ".pfb", ".pfa", ".woff", ".woff2"};
    for (const std::string_view ending : endings) {
        if (name.size() < ending.size())
            continue;
        const std::string_view tail = name.substr(name.size() - ending.size());
        bool same = true;
        for (std::size_t n = 0; n < ending.size(); ++n) {
            const char c = tail[n];
            same = same && (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == ending[n];
        }
        if (same)
            return true;
    }
    return false;
}

} // namespace telvo
