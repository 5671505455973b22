// SPDX-License-Identifier: MIT
#include "sections/Nav.h"

#include "html/TextPieces.h"
#include "model/LinkTarget.h"
#include "model/MenuTexts.h"
#include "model/TextEscapes.h"

#include <cstddef>
#include <cstdint>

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

// The same two, taken from the menu's forms where they were made of the text.
void escaped(TextOut &out, const FormedText *formed, std::string_view text)
{
    appendFormed(out, formed, text, [](TextOut &to, std::string_view plain) { escaped(to, plain); });
}

void titleText(TextOut &out, const FormedText *formed, std::string_view title)
{
    appendFormed(out, formed, title, [](TextOut &to, std::string_view plain) { titleText(to, plain); });
}

void link(TextOut &out, std::string_view linkBase, std::string_view target, const EntryTexts *forms,
          std::string_view current)
{
    out += "<a href=\"";
    if (isFolderRelative(target))
        escaped(out, linkBase);
    escaped(out, forms != nullptr ? &forms->urlMarkup : nullptr, target);
    out += '"';
    if (!current.empty()) {
        out += " aria-current=\"";
        out += current;
        out += '"';
    }
    out += '>';
}

// A branch that opens: a native disclosure, so that it works without script; open on the active path.
void openBranch(TextOut &out, bool open)
{
    out += open ? "<li><details open><summary>" : "<li><details><summary>";
}

// An entry of the upper two levels: without children, its own link (current as link takes it); with them, a
// branch, open on the active path, whose list of listClass the caller fills and closes, and whose own page, when
// it has one, is the first entry of that list (a disclosure's control opens it and links nowhere). Says whether
// it opened a branch.
bool openEntry(TextOut &out, std::string_view linkBase, std::string_view label, std::string_view url,
               const EntryTexts *forms, bool leaf, bool onPath, std::string_view current, std::string_view listClass)
{
    const FormedText *labelForm = forms != nullptr ? &forms->labelMarkup : nullptr;
    const auto ownLink = [&] {
        out += "<li>";
        link(out, linkBase, url, forms, current);
        escaped(out, labelForm, label);
        out += "</a></li>\n";
    };
    if (leaf) {
        ownLink();
        return false;
    }
    openBranch(out, onPath);
    escaped(out, labelForm, label);
    out.append("</summary>\n<ul class=\"", listClass, "\">\n");
    if (!url.empty())
        ownLink();
    return true;
}

// Room for the fragment: its texts, a bound of the markup around each entry, and a little for escapes; a text
// that needs more only grows once more.
std::size_t roomFor(const TMenuContent &content, std::size_t linkBase)
{
    std::size_t room = 320 + (content.menuName ? content.menuName->size() : 0);
    const auto entry = [&room, linkBase](std::string_view text, std::string_view url) {
        room += 96 + linkBase + text.size() + url.size() + (text.size() + url.size()) / 8;
    };
    for (const TMainItem &item : content.items) {
        entry(item.label, item.url);
        for (const TSubItem &sub : item.subItems) {
            entry(sub.label, sub.url);
            for (const TSub2Link &link : sub.links)
                entry(link.title, link.url);
        }
    }
    return room;
}

void writeNav(TextOut &out, const TMenuSettings &s, const TMenuContent &content, std::string_view linkBase)
{
    // Where the page lies: "page" on its own link; "true" on the sub2 link whose pages it lies below.
    const std::string_view page = s.Sub3Active ? "true" : "page";
    const Language language = siteLanguage(content);
    out += "<nav class=\"telvo-nav\" aria-label=\"";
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
        if (!openEntry(out, linkBase, item.label, item.url, formsOf(i, 0, 0), item.subItems.empty(), onPath,
                       onPath && s.ActiveSubItem == 0 ? page : "", "telvo-nav-sub"))
            continue;
        std::int32_t j = 0;
        for (const TSubItem &sub : item.subItems) {
            ++j;
            const bool subOnPath = onPath && j == s.ActiveSubItem;
            if (!openEntry(out, linkBase, sub.label, sub.url, formsOf(i, j, 0), sub.links.empty(), subOnPath,
                           subOnPath && s.ActiveSub2Item == 0 ? page : "", "telvo-nav-sub2"))
                continue;
            std::int32_t k = 0;
            for (const TSub2Link &entry : sub.links) {
                const EntryTexts *forms = formsOf(i, j, ++k);
                out += "<li>";
                link(out, linkBase, entry.url, forms, subOnPath && k == s.ActiveSub2Item ? page : "");
                titleText(out, forms != nullptr ? &forms->labelMarkup : nullptr, entry.title);
                out += "</a></li>\n";
            }
            out += "</ul>\n</details></li>\n";
        }
        out += "</ul>\n</details></li>\n";
    }
    out += "</ul>\n</details>\n</nav>\n";
}

} // namespace

void appendNavMarkup(std::string &out, const TMenuSettings &settings, const TMenuContent &content,
                     std::string_view linkBase)
{
    TextOut text(out, roomFor(content, linkBase.size()));
    writeNav(text, settings, content, linkBase);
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
        const EntryTexts *forms = entryTexts(content, item, subItem, sub2Item);
        const FormedText *formed = forms != nullptr ? &forms->labelMarkup : nullptr;
        if (sub2Item != 0)
            titleText(out, formed, entry);
        else
            escaped(out, formed, entry);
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
