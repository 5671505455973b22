// SPDX-License-Identifier: MIT
// A page with the regions that findRegions found filled in anew, every byte outside them kept.
#include "site/PageRegions.h"

namespace telvo {
namespace {

// Rebuilds a page from left to right with one offset: the bytes before a region are copied or
// handed to `outside`, then come the opening marker, a line break, the new text and the closing
// marker. Regions must therefore stand in page order without overlapping. New text takes the line
// break of the page's first line.
void appendWithBreaks(std::string &out, std::string_view text, std::string_view lineBreak)
{
    if (lineBreak == "\n") {
        out += text;
        return;
    }
    // Each "\n" is swapped for the given break, so "a\nb" becomes "a\r\nb"; the text must come
    // with bare "\n", or its "\r" would be doubled.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t newline = text.find('\n', at);
        if (newline == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, newline - at);
        out += lineBreak;
        at = newline + 1;
    }
}

} // namespace

std::string_view pageLineBreak(std::string_view page)
{
    const std::size_t newline = page.find('\n');
    return newline != std::string_view::npos && newline > 0 && page[newline - 1] == '\r' ? "\r\n" : "\n";
}

std::string refillRegions(std::string_view page, const PageRegions &found, std::string_view head,
                          std::string_view menu, const OutsideRegions &outside)
{
    const auto copy = [&outside](std::string &to, std::string_view piece) {
        if (outside)
            outside(to, piece);
        else
            to += piece;
    };
    const std::string_view lineBreak = pageLineBreak(page);
    std::string out;
    out.reserve(page.size() + head.size() + menu.size() + 64);
    std::size_t at = 0;
    for (const PageRegion &region : found.regions) {
        copy(out, page.substr(at, region.begin - at));
        out += page.substr(region.begin, region.innerBegin - region.begin);
        out += lineBreak;
        appendWithBreaks(out, region.kind == RegionKind::Menu ? menu : head, lineBreak);
        // An opening marker alone has end equal to innerBegin, so the text that followed it is
        // kept after the added closing marker.
        if (region.closed)
            out += page.substr(region.innerEnd, region.end - region.innerEnd);
        else
            out += closingOf(region.kind);
        at = region.end;
    }
    copy(out, page.substr(at));
    return out;
}

} // namespace telvo
