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
#include "site/ClassicSite.h"
#include "site/Preview.h"

#include "model/LinkTarget.h"

#include <algorithm>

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

bool holds(const std::vector<OutputFile> &files, std::string_view path)
{
    const std::filesystem::path wanted(path);
    return std::ranges::any_of(files, [&wanted](const OutputFile &file) { return file.path == wanted; });
}

} // namespace

std::string refusedPageName(const SitePage &page)
{
    return "refusing the page name '" + page.name + "' of " + describePlace(page.activePath) +
           ": a page name may hold only letters, digits, '.', '_' and '-', and may not start with '.'; "
           "folders are parted by '/', and a name ending in '/' is the folder's index.html";
}

std::vector<OutputFile> siteFiles(const SitePlan &plan, const TMenuSettings &settings, const TMenuContent &content,
                                  TextEncoding encoding, const std::optional<std::string> &pageTemplate)
{
    for (const SitePage &page : plan.pages) {
        if (page.file.empty())
            throw OutputError(refusedPageName(page));
    }
    std::vector<OutputFile> files;
    for (const SiteText &text : classicSiteTexts(plan, settings, content, pageTemplate))
        files.push_back(textFile(text.path, text.text, encoding));
    return files;
}

std::vector<OutputFile> previewFiles(const TMenuSettings &settings, const TMenuContent &menu, TextEncoding encoding,
                                     bool quirks)
{
    // The page lies at the top of its folder and is opened from anywhere: it reaches its pictures from there.
    const TMenuContent content = picturesFromTop(menu);
    std::vector<OutputFile> files;
    const std::string page = previewPage(settings, content, encodingName(encoding), quirks);
    files.push_back(textFile("index.html", page, encoding));
    files.push_back(textFile("all.css", GenCss(settings, content), encoding));
    files.push_back(textFile("menu_u.js", GenScript(withActivePath(settings, {}), content), encoding));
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
    } else {
        const std::string folder = request.projectFile ? fontFolder(*request.projectFile) : std::string();
        for (DrawnPicture &picture : drawMenuPictures(request.settings, content, *content.style, folder))
            files.push_back({std::move(picture.path), std::move(picture.bytes)});
        // The separator line where the site serves it, unless a menu picture has its name.
        const std::string_view separator = siteFolderPath(content.navigation.separator);
        if (!separator.empty() && !holds(files, separator))
            files.push_back({std::string(separator), drawSeparator(*content.style)});
    }
    // A folder from the site's root lies at the top of the folder written.
    for (OutputFile &file : files) {
        if (file.path.is_absolute())
            file.path = file.path.relative_path();
    }
    return files;
}

std::vector<OutputFile> previewPictureFiles(const Request &request, const TMenuContent &menu)
{
    const TMenuContent content = picturesFromTop(menu);
    std::vector<OutputFile> files = pictureFiles(request, content);
    const std::vector<PreviewPicture> pictures = previewPictures(request.settings, content);
    for (std::size_t n = menuPictureFiles(request.settings, content).size(); n < pictures.size(); ++n) {
        const PreviewPicture &picture = pictures[n];
        if (!holds(files, picture.path))
            files.push_back({picture.path, placeholderGif(picture.width, picture.height, picture.label, picture.state)});
    }
    return files;
}

std::string fontFolder(const std::string &projectFile)
{
    return std::filesystem::path(projectFile).parent_path().string();
}

} // namespace telvo
