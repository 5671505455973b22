#include "site/Preview.h"

#include "sections/Body.h"
#include "sections/Head.h"
#include "sections/PictureList.h"

namespace telvo {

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
    for (PictureFile &file : menuPictureFiles(settings, content)) {
        // The label is the picture's place, "3" or "3-1": the words of the site's own pictures are not drawn.
        std::string label =
            file.subItem == 0 ? std::to_string(file.item) : geometry::pictureId(file.item, file.subItem);
        pictures.push_back({std::move(file.path), file.width, file.height, std::move(label), file.state});
    }
    return pictures;
}

} // namespace telvo
