#include "sections/Nav.h"

#include "model/LinkTarget.h"

#include <cstddef>
#include <cstdint>

namespace telvo {
namespace {

// The fragment is written twice by the same code: once to count its size, once into the text reserved to it.
struct Measure {
    std::size_t size = 0;
    void operator+=(std::string_view text) { size += text.size(); }
    void operator+=(char) { ++size; }
};

struct Append {
    std::string &out;
    void operator+=(std::string_view text) { out.append(text); }
    void operator+=(char c) { out.push_back(c); }
};

// Plain text (a label, a link target) in element text or in a quoted attribute.
template <typename Out>
void escaped(Out &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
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
template <typename Out>
void titleText(Out &out, std::string_view title)
{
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
    while (at < title.size()) {
        const std::string_view rest = title.substr(at);
        const char c = rest.front();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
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
            put(c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : rest.substr(0, 1));
            ++at;
        }
    }
}

template <typename Out>
void link(Out &out, std::string_view linkBase, std::string_view target, std::string_view current)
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
template <typename Out>
void openBranch(Out &out, bool open)
{
    out += open ? "<li><details open><summary>" : "<li><details><summary>";
}

template <typename Out>
void writeNav(Out &out, const TMenuSettings &s, const TMenuContent &content, std::string_view linkBase)
{
    // Where the page lies: "page" on its own link; "true" on the sub2 link whose pages it lies below.
    const std::string_view page = s.Sub3Active ? "true" : "page";
    out += "<nav class=\"telvo-nav\" aria-label=\"";
    out += NavLandmarkName;
    out += "\">\n<ul class=\"telvo-nav-main\">\n";
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        const bool onPath = i == s.ActiveItem;
        if (content.SubItemCount(i) == 0) {
            out += "<li>";
            link(out, linkBase, content.ItemUrl(i), onPath && s.ActiveSubItem == 0 ? page : "");
            escaped(out, content.ItemLabel(i));
            out += "</a></li>\n";
            continue;
        }
        openBranch(out, onPath);
        escaped(out, content.ItemLabel(i));
        out += "</summary>\n<ul class=\"telvo-nav-sub\">\n";
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j) {
            const bool subOnPath = onPath && j == s.ActiveSubItem;
            if (content.Sub2ItemCount(i, j) == 0) {
                out += "<li>";
                link(out, linkBase, content.SubItemUrl(i, j), subOnPath && s.ActiveSub2Item == 0 ? page : "");
                escaped(out, content.SubItemLabel(i, j));
                out += "</a></li>\n";
                continue;
            }
            openBranch(out, subOnPath);
            escaped(out, content.SubItemLabel(i, j));
            out += "</summary>\n<ul class=\"telvo-nav-sub2\">\n";
            for (std::int32_t k = 1; k <= content.Sub2ItemCount(i, j); ++k) {
                out += "<li>";
                link(out, linkBase, content.Sub2ItemUrl(i, j, k), subOnPath && k == s.ActiveSub2Item ? page : "");
                titleText(out, content.Sub2ItemTitle(i, j, k));
                out += "</a></li>\n";
            }
            out += "</ul>\n</details></li>\n";
        }
        out += "</ul>\n</details></li>\n";
    }
    out += "</ul>\n</nav>\n";
}

} // namespace

void appendNavMarkup(std::string &out, const TMenuSettings &settings, const TMenuContent &content,
                     std::string_view linkBase)
{
    Measure measure;
    writeNav(measure, settings, content, linkBase);
    out.reserve(out.size() + measure.size);
    Append append{out};
    writeNav(append, settings, content, linkBase);
}

std::string navMarkup(const TMenuSettings &settings, const TMenuContent &content)
{
    std::string out;
    appendNavMarkup(out, settings, content, "");
    return out;
}

std::string navEntryText(const TMenuContent &content, std::int32_t item, std::int32_t subItem, std::int32_t sub2Item)
{
    std::string text;
    Append out{text};
    if (sub2Item != 0)
        titleText(out, content.Sub2ItemTitle(item, subItem, sub2Item));
    else if (subItem != 0)
        escaped(out, content.SubItemLabel(item, subItem));
    else
        escaped(out, content.ItemLabel(item));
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
