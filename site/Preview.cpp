// SPDX-License-Identifier: MIT
#include "site/Preview.h"

#include "sections/Body.h"
#include "sections/Head.h"
#include "sections/Navigation.h"
#include "sections/PictureList.h"

#include <algorithm>
#include <string_view>

namespace telvo {
namespace {

// Whether the page finds a picture at this path below its own folder, so that the preview can put one
// there: a relative path of plain names, with no scheme, query, fragment or escapes. Any other (an
// address of a partner's server, a path from the site's root) the browser fetches from where it points.
bool besideThePage(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find_first_of(":?#%\\") != std::string_view::npos)
        return false;
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..")
            return false;
        begin = end + 1;
    }
    return true;
}

void addNavigationPicture(std::vector<PreviewPicture> &pictures, PreviewPicture picture)
{
    const bool known = std::ranges::find(pictures, picture.path, &PreviewPicture::path) != pictures.end();
    if (besideThePage(picture.path) && !known)
        pictures.push_back(std::move(picture));
}

} // namespace

std::string_view previewTitle(Language language)
{
    return language == Language::English ? "Site menu: preview" : "Меню сайту: перегляд";
}

std::string previewPage(const TMenuSettings &settings, const TMenuContent &content, std::string_view charset,
                        bool quirks)
{
    // Old pages of the site have no doctype and put the browser in quirks mode.
    std::string page = quirks ? "" : "<!DOCTYPE html>\n";
    const Language language = siteLanguage(content);
    page += "<html lang=\"";
    page += languageCode(language);
    page += "\"><head>\n<meta charset=\"";
    page += charset;
    page += "\">\n<title>";
    page += previewTitle(language);
    page += "</title>\n";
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
    // The navigation block's separator line and banners, each banner labelled with its size; neighbouring
    // banners take turns in colour, so that each shows where it ends.
    const TNavigation &navigation = content.navigation;
    addNavigationPicture(pictures, {navigation.separator, SeparatorWidth, SeparatorHeight, "", PictureState::Closed});
    for (std::size_t n = 0; n < navigation.banners.size(); ++n) {
        const TBanner &banner = navigation.banners[n];
        addNavigationPicture(pictures, {banner.image, banner.width, banner.height,
                                        std::to_string(banner.width) + "x" + std::to_string(banner.height),
                                        n % 2 == 0 ? PictureState::Closed : PictureState::Over});
    }
    return pictures;
}

} // namespace telvo
