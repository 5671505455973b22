// SPDX-License-Identifier: MIT
#include "sections/PictureList.h"

#include "menu/MenuGeometry.h"
#include "model/LinkTarget.h"
#include "sections/Navigation.h"

namespace telvo {
namespace {

// The order the list gives a menu item's three pictures in.
constexpr PictureState listedStates[] = {PictureState::Closed, PictureState::Open, PictureState::Over};

void addItemFiles(std::vector<PictureFile> &files, const TMenuContent &content, std::int32_t item,
                  std::int32_t subItem, std::int32_t width, std::int32_t height)
{
    for (const PictureState state : listedStates)
        files.push_back({content.ImagePath + geometry::pictureName(item, subItem, state), width, height, item, subItem,
                         state});
}

} // namespace

std::vector<PictureFile> menuPictureFiles(const TMenuSettings &settings, const TMenuContent &content)
{
    // Sub item pictures share the main items' height, as the BODY text writes them.
    const std::int32_t height = settings.ItemHeight;
    std::vector<PictureFile> files;
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        addItemFiles(files, content, i, 0, content.ItemWidth(i), height);
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
            addItemFiles(files, content, i, j, content.SubItemWidth(i, j), height);
    }
    return files;
}

std::string GenPictureList(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string text;
    for (const PictureFile &file : menuPictureFiles(settings, content))
        text += file.path + "\t" + std::to_string(file.width) + "\t" + std::to_string(file.height) + "\n";
    // The navigation block's separator line, where the site serves it.
    const std::string &separator = content.navigation.separator;
    if (!siteFolderPath(separator).empty())
        text += separator + "\t" + std::to_string(SeparatorWidth) + "\t" + std::to_string(SeparatorHeight) + "\n";
    return text;
}

} // namespace telvo
