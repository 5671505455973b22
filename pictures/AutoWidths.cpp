// SPDX-License-Identifier: MIT
#include "pictures/AutoWidths.h"

#include "model/MenuPlace.h"
#include "pictures/DrawingLoader.h"

#include <algorithm>
#include <vector>

namespace telvo {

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
    std::vector<std::int32_t *> widths;
    for (std::size_t i = 0; i < content.items.size(); ++i) {
        TMainItem &item = content.items[i];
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
    if (job.labels.empty())
        return content;
    const DrawingResult measured = drawLabelsOnDemand(job);
    for (std::size_t n = 0; n < widths.size(); ++n)
        *widths[n] = autoWidth(measured.neededWidths[n], style.paddingLeft);
    return content;
}

} // namespace telvo
