// SPDX-License-Identifier: MIT
#include "pictures/MenuPictures.h"

#include "model/MenuPlace.h"
#include "pictures/DrawingLoader.h"
#include "pictures/PaletteGif.h"
#include "sections/Navigation.h"
#include "sections/PictureList.h"

#include <algorithm>
#include <map>
#include <utility>

namespace telvo {

std::vector<DrawnPicture> drawMenuPictures(const TMenuSettings &settings, const TMenuContent &content,
                                           const TMenuStyle &style, const std::string &fontFolder)
{
    const std::vector<PictureFile> files = menuPictureFiles(settings, content);

    // Each item's three pictures share one drawing of its label.
    DrawingJob job{labelFont(style, fontFolder), style.paddingLeft, style.scale, {}, true};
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

std::string drawSeparator(const TMenuStyle &style)
{
    PalettePicture line{SeparatorWidth, SeparatorHeight, {style.separator}, {}};
    line.pixels.assign(static_cast<std::size_t>(SeparatorWidth * SeparatorHeight), 0);
    return encodePaletteGif(line);
}

} // namespace telvo
