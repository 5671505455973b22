#include "site/Preview.h"

#include "sections/Body.h"
#include "sections/Head.h"

namespace telvo {
namespace {

constexpr PictureState pictureStates[] = {PictureState::Closed, PictureState::Over, PictureState::Open};

// The label is the picture's place, "3" or "3-1": the words of the site's own pictures are not drawn.
void addPictures(std::vector<PreviewPicture> &pictures, const TMenuSettings &settings, const TMenuContent &content,
                 std::int32_t item, std::int32_t subItem, std::int32_t width)
{
    const std::string label = subItem == 0 ? std::to_string(item) : geometry::pictureId(item, subItem);
    for (const PictureState state : pictureStates) {
        const std::string path = content.ImagePath + geometry::pictureName(item, subItem, state);
        pictures.push_back({path, width, settings.ItemHeight, label, state});
    }
}

} // namespace

std::string previewPage(const TMenuSettings &settings, const TMenuContent &content, std::string_view charset,
                        bool quirks)
{
    // Old pages of the site have no doctype and put the browser in quirks mode.
    std::string page = quirks ? "" : "<!DOCTYPE html>\n";
    page += "<html lang=\"uk\"><head>\n<meta charset=\"";
    page += charset;
    page += "\">\n<title>Меню сайту: перегляд</title>\n";
    page += GenHead(settings, content);
    page += "</head>\n";
    page += GenBody(settings, content);
    // The BODY text leaves its element open for the page to close.
    page += "</BODY></html>\n";
    return page;
}

std::vector<PreviewPicture> previewPictures(const TMenuSettings &settings, const TMenuContent &content)
{
    std::vector<PreviewPicture> pictures;
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        addPictures(pictures, settings, content, i, 0, content.ItemWidth(i));
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j)
            addPictures(pictures, settings, content, i, j, content.SubItemWidth(i, j));
    }
    return pictures;
}

} // namespace telvo
