#include "sections/PictureList.h"

#include "model/MenuContent.h"

#include <string_view>

namespace telvo {
namespace {

// The endings of a menu item's three pictures, in the order the list gives them.
constexpr std::string_view stateEndings[] = {"-cl.gif", "-op.gif", "-ov.gif"};

void addItemFiles(std::vector<PictureFile> &files, const std::string &stem, std::int32_t width, std::int32_t height)
{
    for (const std::string_view ending : stateEndings)
        files.push_back({stem + std::string(ending), width, height});
}

// The compiled-in menu as a value, as far as its pictures go.
TMenuContent compiledPictureContent()
{
    TMenuContent content;
    content.ImagePath = std::string(MenuContent::ImagePath);
    for (std::int32_t i = 1; i <= MenuContent::MainItemCount; ++i) {
        TMainItem item;
        item.width = MenuContent::ItemWidth(i);
        for (std::int32_t j = 1; j <= MenuContent::SubItemCount(i); ++j) {
            TSubItem sub;
            sub.width = MenuContent::SubItemWidth(i, j);
            item.subItems.push_back(std::move(sub));
        }
        content.items.push_back(std::move(item));
    }
    return content;
}

} // namespace

std::vector<PictureFile> menuPictureFiles(const TMenuSettings &settings, const TMenuContent &content)
{
    // Sub item pictures share the main items' height, as the BODY text writes them.
    const std::int32_t height = settings.ItemHeight;
    std::vector<PictureFile> files;
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        const std::string item = std::to_string(i);
        addItemFiles(files, content.ImagePath + "m0-" + item, content.ItemWidth(i), height);
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
            addItemFiles(files, content.ImagePath + "m" + item + "-" + std::to_string(j), content.SubItemWidth(i, j),
                         height);
    }
    return files;
}

std::string GenPictureList(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string text;
    for (const PictureFile &file : menuPictureFiles(settings, content))
        text += file.path + "\t" + std::to_string(file.width) + "\t" + std::to_string(file.height) + "\n";
    return text;
}

std::string GenPictureList()
{
    return GenPictureList(MenuSettings, compiledPictureContent());
}

} // namespace telvo
