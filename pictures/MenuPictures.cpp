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

namespace {

/// The labels of the menu's pictures as one drawing job: each item's three pictures share one drawing of its label.
struct MenuJob {
    std::vector<PictureFile> files;
    DrawingJob job;
    std::vector<std::size_t> labelOf; // the job's label of each file
};

MenuJob menuJob(const TMenuSettings &settings, const TMenuContent &content, const TMenuStyle &style,
                const std::string &fontFolder)
{
    MenuJob menu{menuPictureFiles(settings, content),
                 {labelFont(style, fontFolder), style.paddingLeft, style.scale, {}, true},
                 {}};
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> labels;
    for (const PictureFile &file : menu.files) {
        const auto key = std::make_pair(file.item, file.subItem);
        const auto [known, isNew] = labels.try_emplace(key, menu.job.labels.size());
        menu.labelOf.push_back(known->second);
        if (!isNew)
            continue;
        const std::string_view label =
            file.subItem == 0 ? content.ItemLabel(file.item) : content.SubItemLabel(file.item, file.subItem);
        menu.job.labels.push_back({std::string(label), describePlace({file.item, file.subItem, 0}),
                                   std::max(file.width, 1), std::max(file.height, 1)});
    }
    return menu;
}

/// The picture of a file from its label's drawing, in the colours of its level and state.
DrawnPicture blended(const PictureFile &file, const TMenuStyle &style, const Coverage &coverage)
{
    const TLevelStyle &level = file.subItem == 0 ? style.main : style.sub;
    const TStateColours &colours = file.state == PictureState::Over ? level.over
                                   : file.state == PictureState::Open ? level.open
                                                                      : level.closed;
    return {file.path, encodePaletteGif(blendPicture(coverage, colours))};
}

} // namespace

std::vector<DrawnPicture> drawMenuPictures(const TMenuSettings &settings, const TMenuContent &content,
                                           const TMenuStyle &style, const std::string &fontFolder)
{
    const MenuJob menu = menuJob(settings, content, style, fontFolder);
    const DrawingResult drawn = drawLabelsOnDemand(menu.job);
    std::vector<DrawnPicture> pictures;
    pictures.reserve(menu.files.size());
    for (std::size_t n = 0; n < menu.files.size(); ++n)
        pictures.push_back(blended(menu.files[n], style, drawn.pictures[menu.labelOf[n]]));
    return pictures;
}

MenuDrawing drawMenuPicturesWherePossible(const TMenuSettings &settings, const TMenuContent &content,
                                          const TMenuStyle &style, const std::string &fontFolder)
{
    const MenuJob menu = menuJob(settings, content, style, fontFolder);
    // The labels still to draw, as indexes into the menu's job; each round leaves out those that failed in it (a
    // label can fail only once its neighbours' shapes let the drawing go on).
    std::vector<std::size_t> drawing(menu.job.labels.size());
    for (std::size_t n = 0; n < drawing.size(); ++n)
        drawing[n] = n;
    MenuDrawing result;
    DrawingResult drawn;
    while (!drawing.empty()) {
        DrawingJob job = menu.job;
        job.labels.clear();
        for (const std::size_t n : drawing)
            job.labels.push_back(menu.job.labels[n]);
        drawn = drawLabelsKeepingProblems(job);
        if (drawn.problems.empty())
            break;
        if (drawn.failedLabels.empty())
            throw LabelProblems(problemText(drawn));
        result.problems += (result.problems.empty() ? "" : "\n") + problemText(drawn);
        std::vector<std::size_t> left;
        for (std::size_t k = 0; k < drawing.size(); ++k) {
            if (std::ranges::find(drawn.failedLabels, k) == drawn.failedLabels.end())
                left.push_back(drawing[k]);
        }
        drawing = std::move(left);
        drawn = {};
    }
    // The drawing of each label of the menu's job, where it has one.
    std::vector<const Coverage *> coverageOf(menu.job.labels.size(), nullptr);
    for (std::size_t k = 0; k < drawing.size() && k < drawn.pictures.size(); ++k)
        coverageOf[drawing[k]] = &drawn.pictures[k];
    result.pictures.reserve(menu.files.size());
    for (std::size_t n = 0; n < menu.files.size(); ++n) {
        const Coverage *coverage = coverageOf[menu.labelOf[n]];
        result.pictures.push_back(coverage != nullptr ? blended(menu.files[n], style, *coverage)
                                                      : DrawnPicture{menu.files[n].path, {}});
    }
    return result;
}

std::string drawSeparator(const TMenuStyle &style)
{
    PalettePicture line{SeparatorWidth, SeparatorHeight, {style.separator}, {}};
    line.pixels.assign(static_cast<std::size_t>(SeparatorWidth * SeparatorHeight), 0);
    return encodePaletteGif(line);
}

} // namespace telvo
