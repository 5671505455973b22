#include "pictures/MenuPictures.h"

#include "pictures/DrawingLoader.h"
#include "pictures/PaletteGif.h"
#include "sections/PictureList.h"
#include "model/MenuPlace.h"

#include <algorithm>
#include <map>
#include <utility>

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
    DrawingJob job{{style.font, fontFolder, style.bold, style.fontSize}, style.paddingLeft, 1, {}, false};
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

std::vector<DrawnPicture> drawMenuPictures(const TMenuSettings &settings, const TMenuContent &content,
                                           const TMenuStyle &style, const std::string &fontFolder)
{
    const std::vector<PictureFile> files = menuPictureFiles(settings, content);

    // Each item's three pictures share one drawing of its label.
    DrawingJob job{{style.font, fontFolder, style.bold, style.fontSize}, style.paddingLeft, style.scale, {}, true};
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> labelOf;
    for (const PictureFile &file : files) {
        const auto key = std::make_pair(file.item, file.subItem);
        if (labelOf.contains(key))
            continue;
        labelOf.emplace(key, job.labels.size());
        const std::string_view label =
            file.subItem == 0 ? content.ItemLabel(file.item) : content.SubItemLabel(file.item, file.subItem);
        job.labels.push_back({std::string(label), describePlace({file.item, file.subItem, 0}),
                              std::max(file.width, 1), std::max(file.height, 1)});
    }
    const DrawingResult drawn = drawLabelsOnDemand(job);

    std::vector<DrawnPicture> pictures;
    pictures.reserve(files.size());
    for (const PictureFile &file : files) {
        const TLevelStyle &level = file.subItem == 0 ? style.main : style.sub;
        const TStateColours &colours = file.state == PictureState::Over ? level.over
                                       : file.state == PictureState::Open ? level.open
                                                                          : level.closed;
        const Coverage &coverage = drawn.pictures[labelOf.at({file.item, file.subItem})];
        pictures.push_back({file.path, encodePaletteGif(blendPicture(coverage, colours))});
    }
    return pictures;
}

} // namespace telvo
