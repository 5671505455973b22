// SPDX-License-Identifier: MIT
#pragma once

#include "model/FileReading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Labels drawn as anti-aliased text: what the drawing code is asked and what it gives. These records cross from
// the command line into the drawing module, which is loaded only when something is drawn or measured.
namespace telvo {

/// How a font file is read before the font library sees it: at most 64 MiB.
inline constexpr FileKind FontFileKind{64 * 1024 * 1024, "a font file", "the font"};

/// The font labels are drawn in.
struct LabelFont {
    std::string name;   // a fontconfig family name, or a font file
    std::string folder; // where a relative font file lies
    bool bold = false;
    std::int32_t size = 10; // pixels at scale 1
};

/// One label to draw into a picture of this size in page pixels.
struct LabelJob {
    std::string label;
    std::string place;      // how messages name it: "main item 3"
    std::int32_t width = 0; // page pixels; 0 for the label's auto width
    std::int32_t height = 0;
};

/// The share of text colour of each pixel, 0 (background) to 255 (text), row after row.
struct Coverage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> alpha;

    friend bool operator==(const Coverage &, const Coverage &) = default;
};

/// What to draw: every label in one font, at scale drawn pixels per page pixel.
struct DrawingJob {
    LabelFont font;
    std::int32_t paddingLeft = 3; // page pixels before the text
    std::int32_t scale = 1;
    std::vector<LabelJob> labels;
    bool draw = true; // false: only the widths
};

/// What was drawn: one coverage and one needed width per label in the job's order, or the problems found.
struct DrawingResult {
    std::vector<Coverage> pictures;
    std::vector<std::int32_t> neededWidths; // page pixels: the padding and the text's advance, rounded up
    std::string fontDescription;            // the family and the file the labels were drawn from
    std::vector<std::string> problems;      // one line each; nothing drawn when there are any
    std::vector<std::size_t> failedLabels;  // the labels (indexes into the job's) that problems name; none when
                                            // the problem is the font's, which no label can be drawn in
};

/// The width of a picture that is as wide as its label: the text's needed width and the padding once more after it.
[[nodiscard]] constexpr std::int32_t autoWidth(std::int32_t neededWidth, std::int32_t paddingLeft)
{
    return neededWidth + paddingLeft;
}

/// Changes whenever the records above change, so that a module of another build is refused.
inline constexpr std::int32_t DrawingInterfaceVersion = 2;

/// Draws or measures the job's labels; a missing font, a size the font refuses, a character the font lacks or
/// fails to draw and a label wider than its fixed width are problems of the result.
[[nodiscard]] DrawingResult drawLabels(const DrawingJob &job);

} // namespace telvo
