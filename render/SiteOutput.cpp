// SPDX-License-Identifier: MIT
#include "render/SiteOutput.h"

#include "pictures/MenuPictures.h"
#include "pictures/PlaceholderGif.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/PictureList.h"
#include "sections/Script.h"
#include "site/Preview.h"

namespace telvo {
namespace {

OutputFile textFile(const std::string &name, const std::string &text,
                    TextEncoding encoding)
{
    try {
        return {name, encodeText(text, encoding)};
    } catch (const EncodingError &e) {
        throw EncodingError(name + ": " + e.what());
    }
}

// The script file is shared by every page: an open item in it would keep
// menuinit from opening the page's own item.
std::string sharedScript(const TMenuSettings &settings, const TMenuContent &content)
{
    return GenScript(withActivePath(settings, {}), content);
}

} // namespace

std::string refusedPageName(const SitePage &page)
{
    return "refusing the page name '" + page.name + "' of " + describePlace(page.activePath) +
           ": a page name may hold only letters, digits, '.', '_' and '-', and may not start with '.'; "
           "folders are parted by '/', and a name ending in '/' is the folder's index.html";
}

std::vector<OutputFile> siteFiles(const SitePlan &plan,
                                  const TMenuSettings &settings, const TMenuContent &content, TextEncoding encoding)
{
    for (const SitePage &page : plan.pages) {
        if (page.file.empty())
            throw OutputError(refusedPageName(page));
    }

    std::vector<OutputFile> files;
    files.push_back(textFile("head.html", GenHead(settings, content), encoding));
    files.push_back(textFile("all.css", GenCss(settings, content), encoding));
    files.push_back(textFile("menu_u.js", sharedScript(settings, content), encoding));
    // A file of its own, so that a rebuild replaces it where appending to all.js would add a second copy.
    files.push_back(textFile("compat.js", GenCompat(settings, content), encoding));
    for (const SitePage &page : plan.pages) {
        const std::string body = GenBody(withActivePath(settings, page.activePath), content);
        files.push_back(textFile("body/" + page.file, body, encoding));
    }
    return files;
}

std::vector<OutputFile> previewFiles(const TMenuSettings &settings,
                                     const TMenuContent &content, TextEncoding encoding, bool quirks)
{
    std::vector<OutputFile> files;
    const std::string page = previewPage(settings, content, encodingName(encoding), quirks);
    files.push_back(textFile("index.html", page, encoding));
    files.push_back(textFile("all.css", GenCss(settings, content), encoding));
    files.push_back(textFile("menu_u.js", sharedScript(settings, content), encoding));
    files.push_back(textFile("all.js", GenCompat(settings, content), encoding));
    return files;
}

std::vector<OutputFile> pictureFiles(const Request &request, const TMenuContent &content)
{
    std::vector<OutputFile> files;
    if (!content.style) {
        // The preview lists the menu's own pictures first, then the navigation block's.
        const std::vector<PreviewPicture> pictures = previewPictures(request.settings, content);
        const std::size_t menuPictures = menuPictureFiles(request.settings, content).size();
        for (std::size_t n = 0; n < menuPictures && n < pictures.size(); ++n) {
            const PreviewPicture &picture = pictures[n];
            files.push_back(
                {picture.path, placeholderGif(picture.width, picture.height, picture.label, picture.state)});
        }
        return files;
    }
    const std::string folder = request.projectFile ? fontFolder(*request.projectFile) : std::string();
    for (DrawnPicture &picture : drawMenuPictures(request.settings, content, *content.style, folder))
        files.push_back({std::move(picture.path), std::move(picture.bytes)});
    return files;
}

std::vector<OutputFile> previewPictureFiles(const Request &request, const TMenuContent &content)
{
    std::vector<OutputFile> files = pictureFiles(request, content);
    const std::vector<PreviewPicture> pictures = previewPictures(request.settings, content);
    for (std::size_t n = menuPictureFiles(request.settings, content).size(); n < pictures.size(); ++n) {
        const PreviewPicture &picture = pictures[n];
        files.push_back({picture.path, placeholderGif(picture.width, picture.height, picture.label, picture.state)});
    }
    return files;
}

std::string fontFolder(const std::string &projectFile)
{
    return std::filesystem::path(projectFile).parent_path().string();
}

} // namespace telvo
