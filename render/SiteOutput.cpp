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

// The script file is shared by every page: an open item in it would keep
// menuinit from opening the page's own item.
std::string sharedScript(const TMenuSettings &settings, const TMenuContent &content)
{
    return GenScript(withActivePath(settings, {}), content);
}

std::vector<OutputFile> drawnPictures(const RenderInput &input)
{
    std::vector<OutputFile> files;
    for (DrawnPicture &picture : drawMenuPictures(input.choices.settings, input.content, *input.content.style,
                                                  input.origin.fontFolder))
        files.push_back({std::move(picture.path), std::move(picture.bytes)});
    return files;
}

// The pictures of one preview, listed once: the menu's own first, then the navigation block's.
struct PreviewList {
    explicit PreviewList(const RenderInput &of)
        : input(of), preview(previewPictures(of.choices.settings, of.content)),
          menuCount(std::min(menuPictureFiles(of.choices.settings, of.content).size(), preview.size()))
    {
    }

    void addPlaceholders(std::vector<OutputFile> &files, std::size_t from, std::size_t to) const
    {
        for (std::size_t n = from; n < to; ++n) {
            const PreviewPicture &picture = preview[n];
            files.push_back(
                {picture.path, placeholderGif(picture.width, picture.height, picture.label, picture.state)});
        }
    }

    // The menu's own pictures: drawn in the project's style, or its placeholders.
    [[nodiscard]] std::vector<OutputFile> ofMenu() const
    {
        std::vector<OutputFile> files;
        if (input.content.style)
            return drawnPictures(input);
        addPlaceholders(files, 0, menuCount);
        return files;
    }

    const RenderInput &input;
    const std::vector<PreviewPicture> preview;
    const std::size_t menuCount;
};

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
    // Each page is made as it is written, so that the folder's pages are never all held at once; the caller
    // keeps the content until then.
    for (const SitePage &page : plan.pages) {
        OutputFile &file = files.emplace_back();
        file.path = "body/" + page.file;
        file.make = [name = file.path.string(), here = withActivePath(settings, page.activePath), &content,
                     encoding] { return textFile(name, GenBody(here, content), encoding).bytes; };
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

std::vector<OutputFile> pictureFiles(const RenderInput &input)
{
    if (input.content.style)
        return drawnPictures(input);
    return PreviewList(input).ofMenu();
}

std::vector<OutputFile> previewPictureFiles(const RenderInput &input)
{
    const PreviewList pictures(input);
    std::vector<OutputFile> files = pictures.ofMenu();
    pictures.addPlaceholders(files, pictures.menuCount, pictures.preview.size());
    return files;
}

} // namespace telvo
