// SPDX-License-Identifier: MIT
#include "sections/Nav.h"

#include "html/TextPieces.h"
#include "model/LinkTarget.h"
#include "model/MenuTexts.h"
#include "model/TextEscapes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace telvo {
namespace {

// Plain text (a label, a link target) in element text or in a quoted attribute.
void escaped(TextOut &out, std::string_view text)
{
    markupEscapes.append(out, text);
}

// A sub2 title as link text.
void titleText(TextOut &out, std::string_view title)
{
    appendNavTitle(out, title);
}

using Escape = void (*)(TextOut &, std::string_view);

// A text as its form holds it, or made by escape where the menu holds no form of it.
void formed(TextOut &out, const std::string *form, std::string_view text, Escape escape)
{
    if (form != nullptr)
        out += *form;
    else
        escape(out, text);
}

// The form of an entry's text (a label or a title, form) or of its target (the URL, urlMarkup) when the menu's
// forms were made of that text, else nullptr.
const std::string *labelFormOf(const EntryTexts *forms, std::string_view text)
{
    return forms != nullptr ? formOf(&forms->labelMarkup, text) : nullptr;
}

const std::string *urlFormOf(const EntryTexts *forms, std::string_view target)
{
    return forms != nullptr ? formOf(&forms->urlMarkup, target) : nullptr;
}

// What goes before a link target: the escaped link base before a path from the page's folder, else nothing. Where
// the target's form was taken (urlForm), its forms know which it is.
[[gnu::always_inline]] inline std::string_view baseBefore(std::string_view base, std::string_view target,
                                                          const EntryTexts *forms, const std::string *urlForm)
{
    if (base.empty())
        return {};
    const bool folderRelative = urlForm != nullptr ? forms->urlFolderRelative : isFolderRelative(target);
    return folderRelative ? base : std::string_view();
}

// An entry's own link as linkEntry writes it, made piece by piece: where the menu holds no form of a text, and
// for the current page's link.
[[gnu::noinline]] void madeLinkEntry(TextOut &out, std::string_view before, std::string_view target,
                                     const std::string *urlForm, std::string_view text, const std::string *textForm,
                                     std::string_view current, Escape escape)
{
    out.append("<li><a href=\"", before);
    formed(out, urlForm, target, escaped);
    if (!current.empty())
        out.append("\" aria-current=\"", current, "\">");
    else
        out += std::string_view("\">");
    formed(out, textForm, text, escape);
    out += std::string_view("</a></li>\n");
}

// The link of an entry that is not the current page's, its target and text as the entry's forms hold them.
[[gnu::always_inline]] inline void linkLine(TextOut &out, std::string_view before, std::string_view urlForm,
                                            std::string_view textForm)
{
    out.append(fixed<"<li><a href=\"">, before, urlForm, fixed<"\">">, textForm, fixed<"</a></li>\n">);
}

// An entry's own link, <li><a href="TARGET">TEXT</a></li>, with aria-current="current" when current is not empty:
// the target and the text as the entry's forms hold them, else made here (the text by escape).
[[gnu::always_inline]] inline void linkEntry(TextOut &out, std::string_view base, std::string_view target,
                                             std::string_view text, const EntryTexts *forms, std::string_view current,
                                             Escape escape)
{
    const std::string *urlForm = urlFormOf(forms, target);
    const std::string *textForm = labelFormOf(forms, text);
    const std::string_view before = baseBefore(base, target, forms, urlForm);
    if (urlForm != nullptr && textForm != nullptr && current.empty()) [[likely]]
        // Nearly every entry of a menu: one run of parts.
        linkLine(out, before, *urlForm, *textForm);
    else
        madeLinkEntry(out, before, target, urlForm, text, textForm, current, escape);
}

// An entry of the upper two levels: without children, its own link (current as linkEntry takes it); with them, a
// branch, open on the active path (a native disclosure, so that it works without script), whose list of
// listClass the caller fills and closes, and whose own page, when it has one, is the first entry of that list (a
// disclosure's control opens it and links nowhere). Says whether it opened a branch.
[[gnu::always_inline]] inline bool openEntry(TextOut &out, std::string_view base, std::string_view label,
                                             std::string_view url, const EntryTexts *forms, bool leaf, bool onPath,
                                             std::string_view current, std::string_view listClass)
{
    if (leaf) {
        linkEntry(out, base, url, label, forms, current, escaped);
        return false;
    }
    out += std::string_view(onPath ? "<li><details open><summary>" : "<li><details><summary>");
    formed(out, labelFormOf(forms, label), label, escaped);
    out.append("</summary>\n<ul class=\"", listClass, "\">\n");
    if (!url.empty())
        linkEntry(out, base, url, label, forms, current, escaped);
    return true;
}

// The sub2 links of a list that holds no current page, from their forms side by side.
void linkRun(TextOut &out, std::string_view base, const NavLinkForms &forms)
{
    const char *at = forms.text.data();
    for (const NavLinkForms::Link &link : forms.links) {
        const std::string_view url(at, link.urlSize);
        at += link.urlSize;
        const std::string_view title(at, link.titleSize);
        at += link.titleSize;
        linkLine(out, link.urlFolderRelative ? base : std::string_view(), url, title);
    }
}

// The side-by-side forms of the sub2 links of sub item (i, j), where they may be taken as they are.
const NavLinkForms *checkedLinksOf(const MenuTexts *texts, std::int32_t i, std::int32_t j, const TSubItem &sub)
{
    return texts != nullptr ? texts->checkedNavLinks(i, j, sub.links) : nullptr;
}

// Room for the fragment: its texts, the markup around each entry and a little for escapes; a text that needs
// more only grows once more.
std::size_t roomFor(const TMenuContent &content, std::size_t linkBase)
{
    // The landmark, its fold and their ends with the names they carry, and the one aria-current.
    std::size_t room = 256 + (content.menuName ? content.menuName->size() : 0);
    // A link, <li><a href=""></a></li> and its line's end: 25 bytes; a branch adds its control, its list's
    // opening and its end (88 bytes) and its label once more.
    const auto entry = [&room, linkBase](std::string_view text, std::string_view url, bool branch) {
        room += 25 + linkBase + text.size() + url.size() + (text.size() + url.size()) / 8;
        if (branch)
            room += 88 + text.size() + text.size() / 8;
    };
    const MenuTexts *texts = content.textForms.get();
    std::int32_t i = 0;
    for (const TMainItem &item : content.items) {
        ++i;
        entry(item.label, item.url, !item.subItems.empty());
        std::int32_t j = 0;
        for (const TSubItem &sub : item.subItems) {
            entry(sub.label, sub.url, !sub.links.empty());
            if (const NavLinkForms *forms = checkedLinksOf(texts, i, ++j, sub)) {
                room += forms->text.size() + forms->links.size() * (25 + linkBase);
                continue;
            }
            for (const TSub2Link &link : sub.links)
                entry(link.title, link.url, false);
        }
    }
    return room;
}

void writeNav(TextOut &out, const TMenuSettings &s, const TMenuContent &content, std::string_view base)
{
    // Where the page lies: "page" on its own link; "true" on the sub2 link whose pages it lies below.
    const std::string_view page = s.Sub3Active ? "true" : "page";
    const Language language = siteLanguage(content);
    out += std::string_view("<nav class=\"telvo-nav\" aria-label=\"");
    escaped(out, content.menuName ? std::string_view(*content.menuName) : navLandmarkName(language));
    out.append("\">\n<details class=\"telvo-nav-fold\"><summary>", navFoldControlName(language),
               "</summary>\n<ul class=\"telvo-nav-main\">\n");
    const MenuTexts *texts = content.textForms.get();
    const auto formsOf = [texts](std::int32_t i, std::int32_t j, std::int32_t k) {
        return texts != nullptr ? texts->entry(i, j, k) : nullptr;
    };
    std::int32_t i = 0;
    for (const TMainItem &item : content.items) {
        const bool onPath = ++i == s.ActiveItem;
        if (!openEntry(out, base, item.label, item.url, formsOf(i, 0, 0), item.subItems.empty(), onPath,
                       onPath && s.ActiveSubItem == 0 ? page : "", "telvo-nav-sub"))
            continue;
        std::int32_t j = 0;
        for (const TSubItem &sub : item.subItems) {
            ++j;
            const bool subOnPath = onPath && j == s.ActiveSubItem;
            if (!openEntry(out, base, sub.label, sub.url, formsOf(i, j, 0), sub.links.empty(), subOnPath,
                           subOnPath && s.ActiveSub2Item == 0 ? page : "", "telvo-nav-sub2"))
                continue;
            if (const NavLinkForms *forms = subOnPath ? nullptr : checkedLinksOf(texts, i, j, sub)) {
                linkRun(out, base, *forms);
                out += std::string_view("</ul>\n</details></li>\n");
                continue;
            }
            const std::span<const EntryTexts> linkForms =
                texts != nullptr ? texts->links(i, j) : std::span<const EntryTexts>();
            std::size_t k = 0;
            for (const TSub2Link &entry : sub.links) {
                const EntryTexts *forms = k < linkForms.size() ? &linkForms[k] : nullptr;
                ++k;
                linkEntry(out, base, entry.url, entry.title, forms,
                          subOnPath && k == static_cast<std::size_t>(s.ActiveSub2Item) ? page : "", titleText);
            }
            out += std::string_view("</ul>\n</details></li>\n");
        }
        out += std::string_view("</ul>\n</details></li>\n");
    }
    out += std::string_view("</ul>\n</details>\n</nav>\n");
}

} // namespace

void appendNavMarkup(std::string &out, const TMenuSettings &settings, const TMenuContent &content,
                     std::string_view linkBase)
{
    // The base is the same before every target it goes before: escaped once.
    std::string base;
    markupEscapes.append(base, linkBase);
    TextOut text(out, roomFor(content, base.size()));
    writeNav(text, settings, content, base);
}

std::string navMarkup(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string out;
    appendNavMarkup(out, settings, content, "");
    return out;
}

std::string navEntryText(const TMenuContent &content, std::int32_t item, std::int32_t subItem, std::int32_t sub2Item)
{
    const std::string_view entry = sub2Item != 0 ? content.Sub2ItemTitle(item, subItem, sub2Item)
                                   : subItem != 0 ? content.SubItemLabel(item, subItem)
                                                  : content.ItemLabel(item);
    std::string text;
    {
        TextOut out(text, entry.size() + entry.size() / 2 + 16);
        formed(out, labelFormOf(entryTexts(content, item, subItem, sub2Item), entry), entry,
               sub2Item != 0 ? titleText : escaped);
    }
    // A template may take the text in either quoting of an attribute or in a string of a script.
    if (templateTextEscapes.firstReplaced(text) == text.size())
        return text;
    std::string safe;
    safe.reserve(text.size() + 16);
    templateTextEscapes.append(safe, text);
    return safe;
}

std::string navHeadLines(std::string_view linkBase)
{
    std::string lines = "<link rel=\"stylesheet\" href=\"";
    lines += linkBase;
    lines += NavStyleSheetFile;
    lines += "\">\n<script src=\"";
    lines += linkBase;
    lines += NavScriptFile;
    lines += "\" defer></script>\n";
    return lines;
}

} // namespace telvo
