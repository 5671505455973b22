// SPDX-License-Identifier: MIT
#include "pictures/AutoWidths.h"

#include "model/MenuPlace.h"
#include "pictures/DrawingLoader.h"

#include <algorithm>
#include <vector>

namespace telvo {

// Finds the menu items whose width is AutoWidth and replaces each such width with one computed
// from the measured label. withAutoWidths gathers those labels into a single job, has the drawing
// module measure them, and writes the results back through pointers kept in the same order as the
// labels. A menu without such items comes back unchanged.
bool hasAutoWidths(const TMenuContent &content)
{
    return std::ranges::any_of(content.items, [](const TMainItem &item) {
        return item.width == AutoWidth ||
            std::ranges::any_of(item.subItems, [](const TSubItem &sub) { return sub.width == AutoWidth; });
    });
}

TMenuContent withAutoWidths(TMenuContent content, const std::string &fontFolder)
{
    const TMenuStyle style = content.style.value_or(TMenuStyle{});
    DrawingJob job{labelFont(style, fontFolder), style.paddingLeft, 1, {}, false};
    // These point into content's own vectors, so nothing may add or remove items until the widths
    // are written.
    std::vector<std::int32_t *> widths;
    for (std::size_t i = 0; i < content.items.size(); ++i) {
        TMainItem &item = content.items[i];
        // Places count from 1, and a main item has 0 as its sub item number.
        const auto n = static_cast<std::int32_t>(i + 1);
        if (item.width == AutoWidth) {
            job.labels.push_back({item.label, describePlace({n, 0, 0}), AutoWidth, 1});
            widths.push_back(&item.width);
        }
        for (std::size_t j = 0; j < item.subItems.size(); ++j) {
            TSubItem &sub = item.subItems[j];
            if (sub.width == AutoWidth) {
                job.labels.push_back({sub.label, describePlace({n, static_cast<std::int32_t>(j + 1), 0}), AutoWidth, 1});
                widths.push_back(&sub.width);
            }
        }
    }
    // Leaving here spares a menu of fixed widths from loading the drawing module.
    if (job.labels.empty())
        return content;
    // A label that cannot be shaped makes this throw, so on return neededWidths[n] belongs to
    // labels[n] and widths[n].
    const DrawingResult measured = drawLabelsOnDemand(job);
    std::string problems;
    for (std::size_t n = 0; n < widths.size(); ++n) {
        const std::int32_t width = autoWidth(measured.neededWidths[n], style.paddingLeft);
        // Too wide labels are collected so that one error names them all. With a padding of 10, a
        // width of 420 is reported as 400 of text.
        if (width > MaxItemWidth) {
            const LabelJob &label = job.labels[n];
            problems += (problems.empty() ? "" : "\n") + label.place + " '" + label.label +
                        "': width = \"auto\" needs a width of " + std::to_string(width) + " (" +
                        std::to_string(style.paddingLeft) + " padding on each side and " +
                        std::to_string(width - 2 * style.paddingLeft) + " of text in " + measured.fontDescription +
                        "); accepted: at most " + std::to_string(MaxItemWidth) +
                        ", as for a fixed width: a shorter label or a smaller font-size";
        }
        *widths[n] = width;
    }
    if (!problems.empty())
        throw LabelProblems(problems);
    return content;
}

} // namespace telvo
