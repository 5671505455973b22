// SPDX-License-Identifier: MIT
#include "site/NavSite.h"

#include "site/Preview.h"

#include "sections/Nav.h"
#include "sections/NavCss.h"
#include "sections/NavJs.h"

#include "model/Utf8.h"

namespace telvo {
namespace {

// Counts places that do not overlap: after a hit the search goes on behind it, so "aaaa" holds
// "aa" twice. The piece must not be empty, or the search would find the same place forever.
std::size_t occurrences(std::string_view text, std::string_view piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// Takes off one break at most, so a text ending in two keeps one. The result is a view into the
// argument, which must outlive it.
std::string_view withoutLastBreak(std::string_view text)
{
    return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

// The demo page: a header, the menu beside the main text (below it on a narrow screen), a footer.
constexpr std::string_view previewTemplate = R"(<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="{charset}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title><!-- telvo-menu-title --></title>
<!-- telvo-menu-head -->
<style>
body { margin: 0; font-family: sans-serif; line-height: 1.5; color: #1a1a1a; background: #ffffff; overflow-wrap: anywhere; }
.page-header, .page-footer { padding: 0.5rem 1rem; background: #e8eef4; }
.page-header p { margin: 0; font-size: 1.25rem; font-weight: bold; }
.page-columns { display: flex; flex-wrap: wrap; gap: 1rem; padding: 1rem; }
.page-columns > .telvo-nav { flex: 0 1 16rem; min-inline-size: 0; }
.page-columns > main { flex: 1 1 20rem; min-inline-size: 0; }
</style>
</head>
<body>
<header class="page-header"><p>{header}</p></header>
<div class="page-columns">
<!-- telvo-menu -->
<main>
<h1><!-- telvo-menu-title --></h1>
<p>{about}</p>
</main>
</div>
<footer class="page-footer"><p>{footer}</p></footer>
</body>
</html>
)";

// The demo page's own words in each language: its header, its text and its footer.
struct DemoTexts {
    // These texts go into the page as they stand, with no escaping, so each must already be valid
    // as the content of a <p>.
    std::string_view header;
    std::string_view about;
    std::string_view footer;
};

constexpr DemoTexts demoTexts(Language language)
{
    if (language == Language::English)
        return {"Site menu",
                "A preview of the site menu in the nav markup: lists, text links and sections that open without "
                "script.\nThe current page is marked in the menu, and its section is open.",
                "A page to preview the menu."};
    // Every language but English ends up here, so a language added later shows these texts until
    // it gets a branch of its own.
    return {"Меню сайту",
            "Перегляд меню сайту в розмітці nav: списки, текстові посилання і розділи, що розгортаються без "
            "скрипту.\nПоточна сторінка позначена в меню, її розділ відкритий.",
            "Сторінка для перегляду меню."};
}

// The program's own plain page, for a site that has none of its own yet: the page's title as its heading, a short
// text, and the menu beside it (below it on a narrow screen).
constexpr std::string_view builtInPage = R"(<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="{charset}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title><!-- telvo-menu-title --></title>
<!-- telvo-menu-head -->
<style>
body { margin: 0; padding: 1rem; font-family: sans-serif; line-height: 1.5; color: #1a1a1a; background: #ffffff; overflow-wrap: anywhere; }
.page-columns { display: flex; flex-wrap: wrap; gap: 1rem; }
.page-columns > .telvo-nav { flex: 0 1 16rem; min-inline-size: 0; }
.page-columns > main { flex: 1 1 20rem; min-inline-size: 0; }
</style>
</head>
<body>
<div class="page-columns">
<!-- telvo-menu -->
<main>
<h1><!-- telvo-menu-title --></h1>
<p>{text}</p>
</main>
</div>
</body>
</html>
)";

constexpr std::string_view builtInText(Language language)
{
    if (language == Language::English)
        return "This page is telvo-menu's own plain page. To give every page the look of your site, name a page "
               "of your own as the template in the project file.";
    return "Це власна проста сторінка telvo-menu. Щоб кожна сторінка мала вигляд вашого сайту, назвіть власну "
           "сторінку шаблоном (template) у файлі проєкту.";
}

// Replaces the first occurrence only. The page must hold the token: without it, find gives npos
// and replace throws std::out_of_range. Since each call searches the whole page again, a value
// placed earlier must not contain a token that is still to be filled.
void replaceToken(std::string &page, std::string_view token, std::string_view value)
{
    page.replace(page.find(token), token.size(), value);
}

} // namespace

// The checks run in a fixed order and the first one that fails gives the whole answer, so a
// template with several problems shows them one at a time.
std::string templateProblem(std::string_view page)
{
    // The pages are written in UTF-8, or converted from it to the run's code page, and say so in their head.
    if (const auto offset = firstNonUtf8Byte(page)) {
        const TextPosition at = positionOf(page, *offset);
        return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column) + ": the byte " +
               byteName(static_cast<unsigned char>(page[*offset])) + " is not UTF-8; accepted: a template in UTF-8 "
               "(site writes each page in the code page of --encoding)";
    }
    // This counts the marker's exact text wherever it stands, so a copy inside a script counts
    // too: one real marker and one such copy make 2 and are refused.
    const std::size_t menus = occurrences(page, MenuMarker);
    if (menus != 1) {
        return "it holds " + std::string(MenuMarker) + " " + (menus == 0 ? "nowhere" : std::to_string(menus) + " times") +
               "; a template takes the menu at exactly one place";
    }
    // No head marker at all is accepted; only a second one is refused.
    if (const std::size_t heads = occurrences(page, HeadMarker); heads > 1) {
        return "it holds " + std::string(HeadMarker) + " " + std::to_string(heads) +
               " times; a template takes the head's lines at most once";
    }
    // The counts say nothing about where a marker stands. This scan refuses one inside an
    // attribute's value or a script, or a closing marker before its opening one. An opening marker
    // without its closing one passes, as the rule's name says.
    if (const PageRegions found = findRegions(page, RegionMarkers::OpeningMayStandAlone); found.problem) {
        return "line " + std::to_string(found.problem->line) + ", column " + std::to_string(found.problem->column) +
               ": " + found.problem->what;
    }
    return {};
}

std::string fillTemplate(std::string_view page, std::string_view head, std::string_view menu, std::string_view title,
                         std::string_view root)
{
    std::string filled;
    // Only a first estimate: the root is left out and a title may be placed several times, so the
    // string may still grow.
    filled.reserve(page.size() + head.size() + menu.size() + title.size());
    while (!page.empty()) {
        // The beginning that the markers tested below must share; a marker that began otherwise
        // would be copied through unfilled. Replacements go to the output and never back into the
        // searched text, so a marker inside the menu or title is not filled in turn.
        const std::size_t at = page.find("<!-- telvo-menu");
        if (at == std::string_view::npos) {
            filled += page;
            break;
        }
        filled += page.substr(0, at);
        page.remove_prefix(at);
        if (page.starts_with(MenuMarker)) {
            filled += withoutLastBreak(menu);
            page.remove_prefix(MenuMarker.size());
        } else if (page.starts_with(HeadMarker)) {
            filled += withoutLastBreak(head);
            page.remove_prefix(HeadMarker.size());
        } else if (page.starts_with(TitleMarker)) {
            // The title goes in unchanged at each of its markers, so it must already be fit for
            // markup.
            filled += title;
            page.remove_prefix(TitleMarker.size());
        } else if (page.starts_with(RootMarker)) {
            filled += root;
            page.remove_prefix(RootMarker.size());
        } else {
            // A comment that only begins like a marker stays in the page. Copying its '<' alone
            // moves the search past this place, so the loop always advances, and the rest follows
            // with the next piece.
            filled += page.front();
            page.remove_prefix(1);
        }
    }
    return filled;
}

std::string fillTemplatePage(std::string_view page, std::string_view head, std::string_view menu,
                             std::string_view title, std::string_view root)
{
    // Scans with the same rule as templateProblem, so a page that passed there brings no problem
    // here. The head and menu are handed to refillRegions, while the callback fills only titles
    // and roots and passes empty texts for the other two.
    return refillRegions(page, findRegions(page, RegionMarkers::OpeningMayStandAlone), head, menu,
                         [title, root](std::string &out, std::string_view piece) {
                             out += fillTemplate(piece, {}, {}, title, root);
                         });
}

RegionTexts navRegionTexts(const TMenuSettings &settings, const TMenuContent &content, std::string_view file)
{
    // The settings are used with the active path they carry; the caller sets it for this file
    // beforehand.
    const std::string base = linkBaseOf(file);
    RegionTexts texts{navHeadLines(base), {}};
    appendNavMarkup(texts.menu, settings, content, base);
    return texts;
}

SiteText navSitePageFile(const SitePage &page, bool fromTemplate)
{
    if (fromTemplate)
        return {page.file, {}, describePage(page)};
    // A page "cakes/index.html" gets the fragment "nav/cakes/index.html".
    return {"nav/" + page.file, {}, "the menu of " + describePage(page)};
}

SiteText navSitePage(const SitePage &page, const TMenuSettings &settings, const TMenuContent &content,
                     const std::optional<std::string> &pageTemplate)
{
    SiteText file = navSitePageFile(page, pageTemplate.has_value());
    // Taken from the page's own file, not from the fragment's path under nav/, because the links
    // must work in the page that receives the fragment.
    const std::string base = linkBaseOf(page.file);
    // The shared settings stay untouched; only this copy marks the page's own entry as active.
    const TMenuSettings here = withActivePath(settings, page.activePath);
    std::string menu;
    appendNavMarkup(menu, here, content, base);
    if (!pageTemplate) {
        file.text = std::move(menu);
        return file;
    }
    const MenuPlace &place = page.activePath;
    file.text = fillTemplatePage(*pageTemplate, navHeadLines(base), menu,
                                 navEntryText(content, place.item, place.subItem, place.sub2Item), base);
    return file;
}

std::vector<SiteText> navSiteTexts(const SitePlan &plan, const TMenuSettings &settings, const TMenuContent &content,
                                   const std::optional<std::string> &pageTemplate)
{
    std::vector<SiteText> texts;
    texts.push_back({std::string(NavStyleSheetFile), navStyleSheet(settings, content), "the menu's style sheet"});
    texts.push_back({std::string(NavScriptFile), navScript(settings, content), "the menu's script"});
    // With a template each page carries its own head lines, so this file is left out. Its empty
    // base suits a page at the top folder.
    if (!pageTemplate)
        texts.push_back({"head.html", navHeadLines(""), "the lines of the head"});
    for (const SitePage &page : plan.pages)
        texts.push_back(navSitePage(page, settings, content, pageTemplate));
    return texts;
}

std::string builtInTemplate(const TMenuContent &content, std::string_view charset)
{
    // Only the tokens in braces are filled here. The markers stay, so the result is still a
    // template to be filled for each page.
    std::string page(builtInPage);
    const Language language = siteLanguage(content);
    replaceToken(page, "{lang}", languageCode(language));
    replaceToken(page, "{charset}", charset);
    replaceToken(page, "{text}", builtInText(language));
    return page;
}

std::string navPreviewPage(const TMenuSettings &settings, const TMenuContent &content, std::string_view charset)
{
    std::string page(previewTemplate);
    const Language language = siteLanguage(content);
    const DemoTexts texts = demoTexts(language);
    replaceToken(page, "{lang}", languageCode(language));
    replaceToken(page, "{charset}", charset);
    replaceToken(page, "{header}", texts.header);
    replaceToken(page, "{about}", texts.about);
    replaceToken(page, "{footer}", texts.footer);
    std::string title(previewTitle(language));
    // Item 0 means that no entry is active, and the title is then the preview's alone.
    if (settings.ActiveItem != 0) {
        const std::string entry =
            navEntryText(content, settings.ActiveItem, settings.ActiveSubItem, settings.ActiveSub2Item);
        // An entry "Cakes" before a title "Menu" gives "Cakes — Menu"; an empty entry adds no
        // dash.
        if (!entry.empty())
            title = entry + " — " + title;
    }
    // The entry's text comes in after the tokens are filled, so a "{about}" in it stays as
    // written. Unlike fillTemplatePage, this leaves no region markers in the page.
    return fillTemplate(page, navHeadLines(""), navMarkup(settings, content), title, "");
}

} // namespace telvo
