// SPDX-License-Identifier: MIT
#include "sections/Nav.h"

#include "html/TextPieces.h"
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

using Escape = void (*)(TextOut &, std::string_view);

// A text as its form holds it, or made by escape where the menu holds no form of it.
void formed(TextOut &out, const std::string *form, std::string_view text, Escape escape)
{
    if (form != nullptr)
        out += *form;
    else
        escape(out, text);
}

// The form of an entry's text (a label or a title) when the menu's forms were made of that text, else nullptr.
const std::string *labelFormOf(const EntryTexts *forms, std::string_view text)
{
    return forms != nullptr ? formOf(&forms->labelMarkup, text) : nullptr;
}

// One entry's texts as the fragment writes them: what goes before its target (the escaped link base before a path
// from the page's folder, else nothing), its target and its label or title.
struct EntryText {
    std::string_view before;
    std::string_view url;
    std::string_view label;
};

// The entries of a menu's nav forms, taken one after the other in the fragment's order.
class NavEntries {
public:
    NavEntries(const NavForms &forms, std::string_view base)
        : at_(forms.text.data()), next_(forms.entries.data()), base_(base)
    {
    }

    [[gnu::always_inline]] EntryText next()
    {
        const NavForms::Entry &entry = *next_++;
        const std::string_view url(at_, entry.urlSize);
        at_ += entry.urlSize;
        const std::string_view label(at_, entry.labelSize);
        at_ += entry.labelSize;
        return {entry.urlFolderRelative ? base_ : std::string_view(), url, label};
    }

private:
    const char *at_;
    const NavForms::Entry *next_;
    std::string_view base_;
};

// An entry's own link, <li><a href="TARGET">TEXT</a></li>, with aria-current="current" when current is not empty.
[[gnu::always_inline]] inline void linkEntry(TextOut &out, const EntryText &entry, std::string_view current)
{
    if (current.empty()) [[likely]]
        out.append(fixed<"<li><a href=\"">, entry.before, entry.url, fixed<"\">">, entry.label,
                   fixed<"</a></li>\n">);
    else
        out.append(fixed<"<li><a href=\"">, entry.before, entry.url, fixed<"\" aria-current=\"">, current,
                   fixed<"\">">, entry.label, fixed<"</a></li>\n">);
}

// An entry of the upper two levels: without children, its own link (current as linkEntry takes it); with them, a
// branch, open on the active path (a native disclosure, so that it works without script), whose list of class
// ListClass the caller fills and closes, and whose own page, when it has one, is the first entry of that list (a
// disclosure's control opens it and links nowhere). Says whether it opened a branch.
template <FixedText ListClass>
[[gnu::always_inline]] inline bool openEntry(TextOut &out, const EntryText &entry, bool leaf, bool onPath,
                                             std::string_view current)
{
    if (leaf) {
        linkEntry(out, entry, current);
        return false;
    }
    out.append(onPath ? std::string_view("<li><details open><summary>") : std::string_view("<li><details><summary>"),
               entry.label, fixed<"</summary>\n<ul class=\"">, fixed<ListClass>, fixed<"\">\n">);
    if (!entry.url.empty())
        linkEntry(out, entry, current);
    return true;
}

// Room for the fragment: its texts in their forms and the markup around each entry.
std::size_t roomFor(const TMenuContent &content, const NavForms &forms, std::size_t linkBase)
{
    // The landmark, its fold and their ends with the names they carry, and the one aria-current.
    const std::size_t frame = 256 + (content.menuName ? content.menuName->size() : 0);
    // A link, <li><a href=""></a></li> and its line's end: 25 bytes; a branch adds its control, its list's opening
    // and its end (88 bytes) and its label once more.
    return frame + forms.text.size() + forms.entries.size() * (25 + linkBase) + forms.branches * 88 +
        forms.branchLabelBytes;
}

void writeNav(TextOut &out, const TMenuSettings &s, const TMenuContent &content, const NavForms &forms,
              std::string_view base)
{
    // Where the page lies: "page" on its own link; "true" on the sub2 link whose pages it lies below.
    const std::string_view page = s.Sub3Active ? "true" : "page";
    const Language language = siteLanguage(content);
    out += std::string_view("<nav class=\"telvo-nav\" aria-label=\"");
    escaped(out, content.menuName ? std::string_view(*content.menuName) : navLandmarkName(language));
    out.append("\">\n<details class=\"telvo-nav-fold\"><summary>", navFoldControlName(language),
               "</summary>\n<ul class=\"telvo-nav-main\">\n");
    // Held here, as the bytes written could otherwise be taken for changes of the settings and the tree.
    const std::int32_t activeItem = s.ActiveItem;
    const std::int32_t activeSubItem = s.ActiveSubItem;
    const std::int32_t activeSub2Item = s.ActiveSub2Item;
    NavEntries entries(forms, base);
    std::int32_t i = 0;
    for (const TMainItem &item : content.items) {
        const bool onPath = ++i == activeItem;
        if (!openEntry<"telvo-nav-sub">(out, entries.next(), item.subItems.empty(), onPath,
                                        onPath && activeSubItem == 0 ? page : ""))
            continue;
        std::int32_t j = 0;
        for (const TSubItem &sub : item.subItems) {
            const bool subOnPath = onPath && ++j == activeSubItem;
            const std::size_t links = sub.links.size();
            if (!openEntry<"telvo-nav-sub2">(out, entries.next(), links == 0, subOnPath,
                                             subOnPath && activeSub2Item == 0 ? page : ""))
                continue;
            const std::size_t current = subOnPath ? static_cast<std::size_t>(activeSub2Item) : 0;
            for (std::size_t k = 1; k <= links; ++k)
                linkEntry(out, entries.next(), k == current ? page : "");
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
    // A menu checked once as a whole is written from its forms as they are; any other from its texts as they are now.
    const MenuTexts *texts = content.textForms.get();
    const NavForms *checked = texts != nullptr ? texts->checkedNavForms(content) : nullptr;
    const NavForms madeNow = checked != nullptr ? NavForms() : navFormsOf(content);
    const NavForms &forms = checked != nullptr ? *checked : madeNow;
    TextOut text(out, roomFor(content, forms, base.size()));
    writeNav(text, settings, content, forms, base);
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
