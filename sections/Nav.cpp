// SPDX-License-Identifier: MIT
#include "sections/Nav.h"

#include "html/TextPieces.h"
#include "model/LinkTarget.h"

#include <cstddef>
#include <cstring>
#include <cstdint>

namespace telvo {
namespace {

// Whether any of the eight bytes of word is one of bytes: each byte of word XOR c is zero exactly where it
// matches, and a zero byte is what (x - 0x01...) & ~x & 0x80... finds.
template <char... Bytes>
constexpr bool holdsAny(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    const auto zeros = [word](char c) {
        const std::uint64_t x = word ^ (ones * static_cast<unsigned char>(c));
        return (x - ones) & ~x;
    };
    return ((zeros(Bytes) | ...) & highs) != 0;
}

// Where the first of bytes stands in text from at on, or text.size(); eight bytes at a time while none is there.
template <char... Bytes>
std::size_t findAny(std::string_view text, std::size_t at)
{
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        if (holdsAny<Bytes...>(word))
            break;
    }
    for (; at < text.size(); ++at) {
        if (((text[at] == Bytes) || ...))
            return at;
    }
    return at;
}

// Plain text (a label, a link target) in element text or in a quoted attribute, appended in runs.
void escaped(TextOut &out, std::string_view text)
{
    std::size_t begin = 0;
    for (std::size_t at = findAny<'&', '<', '>', '"'>(text, 0); at < text.size();
         at = findAny<'&', '<', '>', '"'>(text, begin)) {
        const char c = text[at];
        out.append(text.substr(begin, at - begin));
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;";
        begin = at + 1;
    }
    out.append(text.substr(begin));
}

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Length of the character reference at the start of text ("&amp;", "&#39;", "&#x2014;"), 0 when there is none.
std::size_t referenceLength(std::string_view text)
{
    std::size_t at = 1;
    const bool numeric = text.size() > 1 && text[1] == '#';
    if (numeric)
        at = text.size() > 2 && (text[2] == 'x' || text[2] == 'X') ? 3 : 2;
    const std::size_t first = at;
    while (at < text.size() && isAsciiLetterOrDigit(text[at]) && at - first < 32)
        ++at;
    return at > first && at < text.size() && text[at] == ';' ? at + 1 : 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t at = 0; at < prefix.size(); ++at) {
        const char c = text[at];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[at])
            return false;
    }
    return true;
}

// Length of a line break tag at the start of text ("<br>", "<BR/>", "<br />"), 0 when there is none.
std::size_t lineBreakLength(std::string_view text)
{
    for (const std::string_view tag : {"<br>", "<br/>", "<br />"}) {
        if (startsWithNoCase(text, tag))
            return tag.size();
    }
    return 0;
}

// A sub2 title as link text: its line breaks and non-breaking spaces, which place the classic block's lines,
// become single spaces, its character references stay, and any other markup is shown as text.
void titleText(TextOut &out, std::string_view title)
{
    // Most titles are plain words between single spaces, and stand as they are.
    if (!title.empty() && title.front() != ' ' && title.back() != ' ' &&
        findAny<'<', '>', '&', '\t', '\n', '\r'>(title, 0) == title.size() &&
        title.find("  ") == std::string_view::npos) {
        out += title;
        return;
    }
    bool wrote = false;
    bool space = false;
    std::size_t at = 0;
    const auto put = [&](std::string_view piece) {
        if (space && wrote)
            out += ' ';
        out += piece;
        wrote = true;
        space = false;
    };
    const auto ordinary = [](char c) {
        return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '<' && c != '>' && c != '&';
    };
    while (at < title.size()) {
        const std::string_view rest = title.substr(at);
        const char c = rest.front();
        if (ordinary(c)) {
            const std::size_t end = findAny<' ', '\t', '\n', '\r', '<', '>', '&'>(title, at);
            put(title.substr(at, end - at));
            at = end;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = true;
            ++at;
        } else if (const std::size_t tag = c == '<' ? lineBreakLength(rest) : 0) {
            space = true;
            at += tag;
        } else if (c == '&' && startsWithNoCase(rest, "&nbsp;")) {
            space = true;
            at += 6;
        } else if (const std::size_t reference = c == '&' ? referenceLength(rest) : 0) {
            put(rest.substr(0, reference));
            at += reference;
        } else {
            put(c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;");
            ++at;
        }
    }
}

void link(TextOut &out, std::string_view linkBase, std::string_view target, std::string_view current)
{
    out += "<a href=\"";
    if (isFolderRelative(target))
        escaped(out, linkBase);
    escaped(out, target);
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
bool openEntry(TextOut &out, std::string_view linkBase, std::string_view label, std::string_view url, bool leaf,
               bool onPath, std::string_view current, std::string_view listClass)
{
    const auto ownLink = [&] {
        out += "<li>";
        link(out, linkBase, url, current);
        escaped(out, label);
        out += "</a></li>\n";
    };
    if (leaf) {
        ownLink();
        return false;
    }
    openBranch(out, onPath);
    escaped(out, label);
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
    std::int32_t i = 0;
    for (const TMainItem &item : content.items) {
        const bool onPath = ++i == s.ActiveItem;
        if (!openEntry(out, linkBase, item.label, item.url, item.subItems.empty(), onPath,
                       onPath && s.ActiveSubItem == 0 ? page : "", "telvo-nav-sub"))
            continue;
        std::int32_t j = 0;
        for (const TSubItem &sub : item.subItems) {
            const bool subOnPath = onPath && ++j == s.ActiveSubItem;
            if (!openEntry(out, linkBase, sub.label, sub.url, sub.links.empty(), subOnPath,
                           subOnPath && s.ActiveSub2Item == 0 ? page : "", "telvo-nav-sub2"))
                continue;
            std::int32_t k = 0;
            for (const TSub2Link &entry : sub.links) {
                out += "<li>";
                link(out, linkBase, entry.url, subOnPath && ++k == s.ActiveSub2Item ? page : "");
                titleText(out, entry.title);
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
        if (sub2Item != 0)
            titleText(out, entry);
        else
            escaped(out, entry);
    }
    return text;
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
