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
#include <memory>
#include <utility>

namespace telvo {
namespace {

OutputFile textFile(const std::string &name, const std::string &text, TextEncoding encoding, std::string what = {})
{
    try {
        return {name, encodeText(text, encoding), std::move(what)};
    } catch (const EncodingError &e) {
        throw EncodingError(name + ": " + e.what());
    }
}

// The bytes of a page's text that is made for them alone.
std::string pageBytes(const std::string &name, std::string text, TextEncoding encoding)
{
    try {
        return encodeText(std::move(text), encoding);
    } catch (const EncodingError &e) {
        throw EncodingError(name + ": " + e.what());
    }
}

bool holds(const std::vector<OutputFile> &files, std::string_view path)
{
    const std::filesystem::path wanted(path);
    return std::ranges::any_of(files, [&wanted](const OutputFile &file) { return file.path == wanted; });
}

// The menu's pictures drawn in its style. With problems to keep, a label that cannot be drawn gets its placeholders
// and its problems are added there; without, it throws DrawingError.
std::vector<OutputFile> drawnPictures(const RenderInput &input, std::string *problems)
{
    const TMenuSettings &settings = input.choices.settings;
    std::vector<OutputFile> files;
    if (problems == nullptr) {
        for (DrawnPicture &picture : drawMenuPictures(settings, input.content, *input.content.style,
                                                      input.origin.fontFolder))
            files.push_back({std::move(picture.path), std::move(picture.bytes)});
        return files;
    }
    MenuDrawing drawn = drawMenuPicturesWherePossible(settings, input.content, *input.content.style,
                                                      input.origin.fontFolder);
    if (drawn.problems.empty()) {
        for (DrawnPicture &picture : drawn.pictures)
            files.push_back({std::move(picture.path), std::move(picture.bytes)});
        return files;
    }
    *problems += (problems->empty() ? "" : "\n") + drawn.problems;
    // The preview's pictures list the menu's first, in the same order.
    const std::vector<PreviewPicture> preview = previewPictures(settings, input.content);
    for (std::size_t n = 0; n < drawn.pictures.size(); ++n) {
        DrawnPicture &picture = drawn.pictures[n];
        if (picture.bytes.empty() && n < preview.size())
            picture.bytes = placeholderGif(preview[n].width, preview[n].height, preview[n].label, preview[n].state);
        files.push_back({std::move(picture.path), std::move(picture.bytes)});
    }
    return files;
}

std::vector<OutputFile> picturesOf(const RenderInput &input, std::string *problems);
std::vector<OutputFile> previewPicturesOf(const RenderInput &input, std::string *problems);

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
            return drawnPictures(input, nullptr);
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

std::vector<OutputFile> siteFiles(const SitePlan &plan, const TMenuSettings &settings, const TMenuContent &content,
                                  TextEncoding encoding, const std::optional<std::string> &pageTemplate,
                                  bool pagesInPlace)
{
    for (const SitePage &page : plan.pages) {
        if (page.file.empty())
            throw OutputError(refusedPageName(page));
    }
    std::vector<OutputFile> files;
    for (const SiteText &text : classicSiteTexts({}, settings, content, pageTemplate, pagesInPlace))
        files.push_back(textFile(text.path, text.text, encoding, text.what));
    // Each page is made as it is written, so that the folder's pages are never all held at once; the caller
    // keeps the content until then.
    const auto shared = std::make_shared<const std::optional<std::string>>(pageTemplate);
    const auto menus = std::make_shared<FolderMenus>(content);
    for (const SitePage &page : plan.pages) {
        std::vector<SiteText> places = classicPageFiles(page, pageTemplate.has_value());
        for (std::size_t n = 0; n < places.size(); ++n) {
            OutputFile &file = files.emplace_back();
            file.path = places[n].path;
            file.what = std::move(places[n].what);
            file.make = [page, n, name = std::move(places[n].path), settings, menus, shared, encoding] {
                return pageBytes(name, classicPageText(page, n, settings, *menus, *shared), encoding);
            };
        }
    }
    return files;
}

std::vector<OutputFile> previewFiles(const TMenuSettings &settings, const TMenuContent &menu, TextEncoding encoding,
                                     bool quirks)
{
    // The page lies at the top of its folder and is opened from anywhere: it reaches its pictures from there.
    const TMenuContent content = picturesFromTop(menu);
    std::vector<OutputFile> files;
    const std::string page = previewPage(settings, content, encodingName(encoding), quirks);
    files.push_back(textFile("index.html", page, encoding, "the preview's page"));
    files.push_back(textFile("all.css", GenCss(settings, content), encoding, "the menu's style sheet"));
    files.push_back(textFile("menu_u.js", GenScript(withActivePath(settings, {}), content), encoding,
                             "the menu's script"));
    files.push_back(textFile("all.js", GenCompat(settings, content), encoding, "the compat script"));
    return files;
}

std::vector<OutputFile> pictureFiles(const RenderInput &input)
{
    return picturesOf(input, nullptr);
}

std::vector<OutputFile> previewPictureFiles(const RenderInput &input)
{
    return previewPicturesOf(input, nullptr);
}

PreviewPictures windowPictureFiles(const RenderInput &input)
{
    std::string problems;
    PreviewPictures pictures{previewPicturesOf(input, &problems), std::nullopt};
    if (!problems.empty())
        pictures.problem = std::move(problems);
    return pictures;
}

namespace {

std::vector<OutputFile> picturesOf(const RenderInput &input, std::string *problems)
{
    std::vector<OutputFile> files = input.content.style ? drawnPictures(input, problems) : PreviewList(input).ofMenu();
    if (input.content.style) {
        // The separator line where the site serves it, unless a menu picture has its name.
        const std::string_view separator = siteFolderPath(input.content.navigation.separator);
        if (!separator.empty() && !holds(files, separator))
            files.push_back({std::string(separator), drawSeparator(*input.content.style)});
    }
    // A folder from the site's root lies at the top of the folder written.
    for (OutputFile &file : files) {
        if (file.path.is_absolute())
            file.path = file.path.relative_path();
    }
    return files;
}

std::vector<OutputFile> previewPicturesOf(const RenderInput &input, std::string *problems)
{
    // The page lies at the top of its folder and is opened from anywhere: it reaches its pictures from there.
    const TMenuContent content = picturesFromTop(input.content);
    const RenderInput fromTop{content, input.origin, input.choices};
    const PreviewList pictures(fromTop);
    std::vector<OutputFile> files = picturesOf(fromTop, problems);
    for (std::size_t n = pictures.menuCount; n < pictures.preview.size(); ++n) {
        if (!holds(files, pictures.preview[n].path))
            pictures.addPlaceholders(files, n, n + 1);
    }
    return files;
}

} // namespace
} // namespace telvo
