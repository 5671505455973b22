// SPDX-License-Identifier: MIT
#include "site/ClassicSite.h"

#include "model/LinkTarget.h"
#include "sections/Body.h"
#include "sections/Compat.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Nav.h"
#include "sections/Script.h"

namespace telvo {
namespace {

// Changes the target in place, and only where isFolderRelative accepts it: with "../",
// "cakes/a.html" becomes "../cakes/a.html".
void rebase(std::string &target, std::string_view linkBase)
{
    if (isFolderRelative(target))
        target.insert(0, linkBase);
}

// Takes off just the leading slash, and only where siteFolderPath gives a path that is not empty;
// other text stays as it is.
void fromTop(std::string &path)
{
    if (path.starts_with('/') && !siteFolderPath(path).empty())
        path.erase(0, 1);
}

// The script file is shared by every page: an open item in it would keep
// menuinit from opening the page's own item.
std::string sharedScript(const TMenuSettings &settings, const TMenuContent &content)
{
    // The empty place has 0 at all three levels. With openeditem=3 in the file, a page's
    // menuinit(3,1) would find item 3 already marked open and never show its layers.
    return GenScript(withActivePath(settings, {}), content);
}

// The BODY text without its BODY tag: the layers and the navigation block, for a page that keeps its own tag.
std::string menuLayers(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string body = GenBody(settings, content);
    // The BODY tag is the first line of the text, so the cut ends after the first line break.
    // Without a line break, npos + 1 wraps to 0 and nothing is removed.
    body.erase(0, body.find('\n') + 1);
    return body;
}

// The item and sub item that the BODY tag's menuinit call would open: the sub item only where it has a block.
std::string startLine(const TMenuSettings &settings, const TMenuContent &content)
{
    const std::int32_t item = settings.ActiveItem;
    if (item <= 0)
        return {};
    // Item 3 with active sub item 4 that has no sub2 links gives compatStartLine(3, 0), which
    // leaves only the main item to open.
    const std::int32_t subItem = content.Sub2ItemCount(item, settings.ActiveSubItem) != 0 ? settings.ActiveSubItem : 0;
    return compatStartLine(item, subItem);
}

} // namespace

TMenuContent contentFromFolder(const TMenuContent &content, std::string_view linkBase)
{
    TMenuContent seen = content;
    if (linkBase.empty())
        return seen;
    // An empty path gets linkBase too, since the pictures then lie in the top folder, which a page
    // in a folder reaches only through it.
    if (!seen.ImagePath.starts_with('/'))
        seen.ImagePath.insert(0, linkBase);
    for (TMainItem &item : seen.items) {
        rebase(item.url, linkBase);
        for (TSubItem &sub : item.subItems) {
            rebase(sub.url, linkBase);
            for (TSub2Link &link : sub.links)
                rebase(link.url, linkBase);
        }
    }
    TNavigation &navigation = seen.navigation;
    rebase(navigation.separator, linkBase);
    for (TQuickJump &jump : navigation.quickJumps)
        rebase(jump.page, linkBase);
    for (TBanner &banner : navigation.banners) {
        rebase(banner.address, linkBase);
        rebase(banner.image, linkBase);
    }
    return seen;
}

// All pages of one depth share one entry: cakes/a.html and bread/b.html both use "../". The
// returned reference stays good while further depths are added, because a std::map does not move
// its entries, but it must not outlive this object or the menu it refers to.
const TMenuContent &FolderMenus::seenFrom(std::string_view linkBase)
{
    if (linkBase.empty())
        return content_;
    // The map's std::less<> lets find take the string_view directly; a string is built only when a
    // new depth is added.
    auto found = rebased_.find(linkBase);
    if (found == rebased_.end())
        found = rebased_.try_emplace(std::string(linkBase), withTextForms(contentFromFolder(content_, linkBase))).first;
    return found->second.content();
}

TMenuContent picturesFromTop(const TMenuContent &content)
{
    TMenuContent seen = content;
    if (seen.ImagePath.starts_with('/'))
        seen.ImagePath.erase(0, 1);
    // A banner gives up the slash of its image only. Its address and the menu's links stay, since
    // they are followed and not loaded as pictures.
    fromTop(seen.navigation.separator);
    for (TBanner &banner : seen.navigation.banners)
        fromTop(banner.image);
    return seen;
}

// Expects the menu as the top folder sees it. One from contentFromFolder already has linkBase in
// its picture path, and it would be added a second time here.
std::string classicHeadLines(const TMenuSettings &settings, const TMenuContent &content, std::string_view linkBase)
{
    std::string lines = GenHead(settings, content, linkBase);
    // menu_u.js names the pictures' folder as a page at the top reaches it.
    if (!linkBase.empty() && !content.ImagePath.starts_with('/')) {
        // menu_u.js assigns imgpath itself, so this line has to come after the lines from GenHead
        // to take effect. With "../" and "img/menu/" it sets "../img/menu/"; a path from the
        // site's root fits every folder and needs no such line.
        lines += "<script language=\"JavaScript\">imgpath=\"";
        lines += linkBase;
        lines += content.ImagePath;
        lines += "\"</script>\n";
    }
    lines += "<script type=\"text/javascript\" src=\"";
    lines += linkBase;
    lines += "compat.js\"></script>\n";
    return lines;
}

std::vector<SiteText> classicPageFiles(const SitePage &page, bool fromTemplate)
{
    if (fromTemplate)
        return {{page.file, {}, describePage(page)}};
    // The order is fixed, as classicPageText picks the text by index: 0 is the BODY text or the
    // whole page, 1 the head's lines.
    std::vector<SiteText> files{{"body/" + page.file, {}, "the BODY text of " + describePage(page)}};
    // A page at the top has an empty link base and can use the shared head.html.
    if (!linkBaseOf(page.file).empty())
        files.push_back({"head/" + page.file, {}, "the head's lines of " + describePage(page)});
    return files;
}

std::string classicPageText(const SitePage &page, std::size_t n, const TMenuSettings &settings, FolderMenus &menus,
                            const std::optional<std::string> &pageTemplate)
{
    const TMenuContent &content = menus.top();
    const std::string base = linkBaseOf(page.file);
    // Index 1 exists only without a template, so pageTemplate need not be looked at first.
    if (n == 1)
        return classicHeadLines(settings, content, base);
    const TMenuSettings here = withActivePath(settings, page.activePath);
    // The layers need the rebased menu, while the head's lines and the start line take the top
    // one, because classicHeadLines adds the base itself.
    const TMenuContent &seen = menus.seenFrom(base);
    if (!pageTemplate)
        return GenBody(here, seen);
    const MenuPlace &place = page.activePath;
    return fillTemplatePage(*pageTemplate, startLine(here, content) + classicHeadLines(settings, content, base),
                            menuLayers(here, seen), navEntryText(content, place.item, place.subItem, place.sub2Item),
                            base);
}

// Takes the active path from the settings as they come, where classicPageText sets it from the
// page.
RegionTexts classicRegionTexts(const TMenuSettings &settings, FolderMenus &menus, std::string_view file)
{
    const TMenuContent &content = menus.top();
    const std::string base = linkBaseOf(file);
    return {startLine(settings, content) + classicHeadLines(settings, content, base),
            menuLayers(settings, menus.seenFrom(base))};
}

std::vector<SiteText> classicSiteTexts(const SitePlan &plan, const TMenuSettings &settings,
                                       const TMenuContent &content, const std::optional<std::string> &pageTemplate,
                                       bool pagesInPlace)
{
    std::vector<SiteText> texts;
    texts.push_back({"head.html", GenHead(settings, content), "the lines of the head"});
    texts.push_back({"all.css", GenCss(settings, content), "the menu's style sheet"});
    texts.push_back({"menu_u.js", sharedScript(settings, content), "the menu's script"});
    // A file of its own, so that a rebuild replaces it where appending to all.js would add a second copy.
    texts.push_back({"compat.js",
                     GenCompat(settings, content, pageTemplate || pagesInPlace ? MenuStart::Compat : MenuStart::BodyTag),
                     "the compat script"});
    // Template pages carry the head's lines themselves. This removes head.html by position, so it
    // must stay the first text pushed.
    if (pageTemplate)
        texts.erase(texts.begin());
    // One object serves the whole loop, so that each folder depth is rebased once and not again
    // for every page.
    FolderMenus menus(content);
    for (const SitePage &page : plan.pages) {
        std::vector<SiteText> files = classicPageFiles(page, pageTemplate.has_value());
        for (std::size_t n = 0; n < files.size(); ++n) {
            // The text has to be filled in before the move on the next line empties files[n].
            // Without a template, cakes/a.html adds body/cakes/a.html and then head/cakes/a.html.
            files[n].text = classicPageText(page, n, settings, menus, pageTemplate);
            texts.push_back(std::move(files[n]));
        }
    }
    return texts;
}

} // namespace telvo
