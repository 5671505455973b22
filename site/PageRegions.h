// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The regions of a page that the menu owns: the menu between its two markers and the head's lines between theirs.
// Everything outside them is the author's and is kept byte for byte.
namespace telvo {

/// Where a page takes the menu; its region ends at MenuEndMarker.
inline constexpr std::string_view MenuMarker = "<!-- telvo-menu -->";
/// Where the menu's region of a page ends.
inline constexpr std::string_view MenuEndMarker = "<!-- /telvo-menu -->";
/// Where a page takes the lines of the head; its region ends at HeadEndMarker.
inline constexpr std::string_view HeadMarker = "<!-- telvo-menu-head -->";
/// Where the head's region of a page ends.
inline constexpr std::string_view HeadEndMarker = "<!-- /telvo-menu-head -->";

/// Where a template takes the page's own title, the words of its entry in the menu: any number of times.
inline constexpr std::string_view TitleMarker = "<!-- telvo-menu-title -->";

/// Where a template takes the way from the page back to the site's folder ("../" per folder, "" at the top), so
/// that its own files are reached from every page: href="<!-- telvo-menu-root -->site.css".
inline constexpr std::string_view RootMarker = "<!-- telvo-menu-root -->";

/// The two regions a page may hold.
enum class RegionKind { Head, Menu };

/// The marker that ends a region of this kind.
inline std::string_view closingOf(RegionKind kind)
{
    return kind == RegionKind::Menu ? MenuEndMarker : HeadEndMarker;
}

/// One region of a page, as byte offsets into it.
struct PageRegion {
    RegionKind kind = RegionKind::Menu;
    std::size_t begin = 0;      // where the opening marker starts
    std::size_t innerBegin = 0; // just after the opening marker
    std::size_t innerEnd = 0;   // where the closing marker starts; innerBegin when there is none
    std::size_t end = 0;        // just after the closing marker; innerBegin when there is none
    bool closed = true;         // false for an opening marker alone, which only a template may hold

    friend bool operator==(const PageRegion &, const PageRegion &) = default;
};

/// What is wrong with a page's markers, and where: the line and column (from 1, in bytes) of the marker at fault.
struct PageProblem {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string what;

    friend bool operator==(const PageProblem &, const PageProblem &) = default;
};

/// Whether the opening markers alone stand for their regions, as in a template, or every region must be closed,
/// as in a page that a run refreshes.
enum class RegionMarkers { Paired, OpeningMayStandAlone };

/// The regions of a page in the order they stand, or the first problem of its markers.
struct PageRegions {
    std::vector<PageRegion> regions;
    std::optional<PageProblem> problem;

    /// The region of this kind, or none.
    [[nodiscard]] const PageRegion *find(RegionKind kind) const;
};

/// The regions of a page. A marker counts only as a comment of the markup itself: one inside another comment, a
/// tag, a script, a style sheet, a title, a text area or an attribute's value is a problem, and so is a closing
/// marker without its opening one, a region inside another, a second region of a kind, and (when paired) an opening
/// marker without its closing one. In a template (OpeningMayStandAlone) a title or root marker, which is filled in
/// as text, is a problem inside another comment, a declaration or a tag outside its quoted values: there its "-->"
/// ends what began before it, which once filled in would run on over the markup after it. The page's bytes are read as any encoding that keeps ASCII as it is (UTF-8,
/// windows-1251, ...).
[[nodiscard]] PageRegions findRegions(std::string_view page, RegionMarkers markers = RegionMarkers::Paired);

/// The line break the page's lines end with: "\r\n" when its first line ends so, else "\n".
[[nodiscard]] std::string_view pageLineBreak(std::string_view page);

/// Appends a piece of a page that lies outside its regions to out.
using OutsideRegions = std::function<void(std::string &out, std::string_view piece)>;

/// The page with the inside of each of its regions (findRegions gave no problem) replaced by a line break and the
/// region's text, which ends with "\n"; the text's line breaks become the page's own. A region that was an opening
/// marker alone gets its closing marker. Every byte outside the regions stays, or goes through `outside` when given.
[[nodiscard]] std::string refillRegions(std::string_view page, const PageRegions &found, std::string_view head,
                                        std::string_view menu, const OutsideRegions &outside = {});

} // namespace telvo
