// SPDX-License-Identifier: MIT
#include "site/SiteScan.h"

#include "model/TextRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace telvo {
namespace {

// Builds a menu from the pages found in a site's folder. scannedMenu sorts the files into a tree
// of folders, and MenuOfPages turns that tree into main items, sub items and sub2 links, worded
// from the headings or else from the file names. A page that finds no room, or lies too deep, goes
// into the leftOut list with the reason. pageHeading and declaredCharset work on a page's bytes
// alone, with a plain text search instead of an HTML parser.
constexpr std::string_view indexFile = "index.html";

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Only ASCII letters change and the length stays the same, so an offset found in the lowered copy
// fits the original page; elementText depends on that.
std::string lowered(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        out += lower(c);
    return out;
}

// Where the element's start tag begins in a page already lowered, outside comments, scripts and style sheets.
std::size_t findElement(std::string_view page, std::string_view name)
{
    for (std::size_t at = page.find('<'); at != std::string_view::npos; at = page.find('<', at + 1)) {
        const std::string_view rest = page.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = page.find("-->", at + 4);
            if (end == std::string_view::npos)
                return std::string_view::npos;
            // Leaves `at` on the ">" of "-->", and the loop goes on from the byte after it. A
            // comment that is not closed hides the rest of the page.
            at = end + 2;
            continue;
        }
        for (const std::string_view text : {std::string_view("script"), std::string_view("style")}) {
            // The byte after the name must be a blank or ">", so that "<scripted>" is not taken
            // for a script.
            if (rest.substr(1).starts_with(text) && rest.size() > text.size() + 1 &&
                (isSpace(rest[text.size() + 1]) || rest[text.size() + 1] == '>')) {
                const std::size_t end = page.find("</" + std::string(text), at);
                if (end == std::string_view::npos)
                    return std::string_view::npos;
                // Continues at the end tag, so a "<h1>" written in a script's string is passed
                // over. `rest` still views the start tag, which is what the name test below looks
                // at.
                at = end;
            }
        }
        if (rest.substr(1).starts_with(name) && rest.size() > name.size() + 1 &&
            (isSpace(rest[name.size() + 1]) || rest[name.size() + 1] == '>'))
            return at;
    }
    return std::string_view::npos;
}

// The text of the element's content: tags left out, blanks joined into one, markup characters kept as written.
std::string elementText(std::string_view page, std::string_view loweredPage, std::string_view name)
{
    const std::size_t start = findElement(loweredPage, name);
    if (start == std::string_view::npos)
        return {};
    const std::size_t open = page.find('>', start);
    if (open == std::string_view::npos)
        return {};
    // Searches the lowered copy, so "</H1>" closes "<h1>" as well. Without an end tag the text
    // runs to the end of the page.
    std::size_t close = loweredPage.find("</" + std::string(name), open);
    if (close == std::string_view::npos)
        close = page.size();
    std::string text;
    bool blank = false;
    for (std::size_t at = open + 1; at < close; ++at) {
        const char c = page[at];
        if (c == '<') {
            const std::size_t end = page.find('>', at);
            // Jumps to the tag's ">", or to the end of the element when the tag is cut off there.
            // The tag counts as a blank, so "Cakes<br>Pies" reads "Cakes Pies".
            at = end == std::string_view::npos || end > close ? close : end;
            blank = true;
            continue;
        }
        if (isSpace(c)) {
            blank = true;
            continue;
        }
        // A blank is written only once a further character follows, and not before the first one,
        // which trims both ends: " A \n B " gives "A B".
        if (blank && !text.empty())
            text += ' ';
        blank = false;
        text += c;
    }
    return text;
}

// The plain text of a heading for a label: character references read, the quotes as « », no markup characters.
std::string labelOf(std::string_view heading)
{
    static const std::map<std::string, std::string, std::less<>> named{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}, {"shy", ""}};
    std::string text;
    for (std::size_t at = 0; at < heading.size(); ++at) {
        if (heading[at] == '&') {
            const std::size_t end = heading.find(';', at);
            // The distance includes the "&", so names of up to seven characters are looked up: for
            // "&nbsp;" it is 5. Anything not in the table is kept as written.
            if (end != std::string_view::npos && end - at <= 8) {
                const auto found = named.find(heading.substr(at + 1, end - at - 1));
                if (found != named.end()) {
                    text += found->second;
                    at = end;
                    continue;
                }
            }
        }
        text += heading[at];
    }
    std::string label;
    // References were read in the pass before, so a "&quot;" takes part in the pairing like a
    // written quote: "&quot;Tea&quot; &amp; cakes" becomes "«Tea» + cakes". Quotes simply
    // alternate, the first one opening.
    bool opening = true;
    for (const char c : text) {
        if (c == '"') {
            label += opening ? "«" : "»";
            opening = !opening;
        } else if (c == '&') {
            label += '+';
        } else if (c != '<' && c != '>') {
            label += c;
        }
    }
    // Dropped characters can leave two blanks side by side: "a < b" is "a  b" at this point and
    // ends as "a b".
    while (label.find("  ") != std::string::npos)
        label.replace(label.find("  "), 2, " ");
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    while (!label.empty() && label.front() == ' ')
        label.erase(0, 1);
    return label;
}

// A sub2 link's title: the heading's text, with a bare & and the markup characters written as references.
std::string titleOf(std::string_view heading)
{
    std::string title;
    for (const char c : heading) {
        if (c == '<')
            title += "&lt;";
        else if (c == '>')
            title += "&gt;";
        else
            title += c;
    }
    // References in the heading stay as written while the title passes the check. Once it fails,
    // each "&" in it is escaped, not just the one at fault.
    if (projectfile::textFault(title, projectfile::TextKind::Title)) {
        std::string escaped;
        for (const char c : title)
            escaped += c == '&' ? std::string("&amp;") : std::string(1, c);
        title = std::move(escaped);
    }
    return title;
}

// The file name without its folder and its extension: the words of a page without a heading.
std::string nameOf(std::string_view file)
{
    std::string_view name = file;
    // A folder's index page is named after the folder: "concerts/spring/index.html" gives
    // "spring". A bare "index.html" has no slash to match and gives "index".
    if (name.ends_with("/" + std::string(indexFile)))
        name.remove_suffix(indexFile.size() + 1);
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Only the last dot counts, so "a.b.html" gives "a.b"; a dot in front is part of the name and
    // is not cut at.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

// A folder of the site with the pages and folders below it.
struct Folder {
    std::string path; // "" for the site's own, else "concerts/" or "a/b/"
    // Set whenever the folder has an index.html, even if its heading is empty; no value means
    // there is no such page to link to.
    std::optional<std::string> indexHeading;
    std::map<std::string, std::string> pages; // file name -> heading, index.html left out
    std::map<std::string, Folder> folders;
};

// One entry of a level: a page of the folder or a folder below it, in the order of their names.
struct Entry {
    std::string name;
    const std::string *heading = nullptr; // a page's
    const Folder *folder = nullptr;       // a folder's
};

// The entries point into the folder's own maps, so the folder must outlive them and stay unchanged
// meanwhile.
std::vector<Entry> entriesOf(const Folder &folder)
{
    std::vector<Entry> entries;
    for (const auto &[name, heading] : folder.pages)
        entries.push_back({name, &heading, nullptr});
    for (const auto &[name, below] : folder.folders)
        entries.push_back({name, nullptr, &below});
    // Each map is sorted already, but pages and folders have to be mixed: "about.html", "cakes",
    // "news.html". The order is by bytes, so capitals come before small letters.
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

// Such a folder becomes one direct link, with no level of its own below it.
bool holdsIndexAlone(const Folder &folder)
{
    return folder.indexHeading && folder.pages.empty() && folder.folders.empty();
}

// One object builds one menu, because build moves the result out of it.
class MenuOfPages {
public:
    // Only the items are replaced; the rest of the base content, such as its navigation, carries
    // over.
    explicit MenuOfPages(const TMenuContent &base) { menu_.content = base; menu_.content.items.clear(); }

    ScannedMenu build(const Folder &root)
    {
        // Added before the sorted entries, so the site's own index page comes first whatever the
        // other names are.
        if (root.indexHeading)
            addMainItem(TMainItem{AutoWidth, std::string(indexFile), label(*root.indexHeading, "index.html"), {}},
                        std::string(indexFile));
        for (const Entry &entry : entriesOf(root)) {
            if (entry.heading) {
                addMainItem(TMainItem{AutoWidth, entry.name, label(*entry.heading, entry.name), {}}, entry.name);
                continue;
            }
            const Folder &folder = *entry.folder;
            if (holdsIndexAlone(folder)) {
                addMainItem(TMainItem{AutoWidth, folder.path, folderLabel(folder), {}}, folder.path + "index.html");
                continue;
            }
            // Asked before the item is built, so that a folder without room has all its pages
            // listed as left out, not only its own entry.
            if (!room(menu_.content.items.size(), static_cast<std::size_t>(MaxMainItems), folder,
                      "the menu holds at most 8 main items"))
                continue;
            // An item with sub items has no target itself, so the folder's index page becomes its
            // first sub item. "concerts/" with index.html and spring.html gives the sub items
            // "concerts/" and "concerts/spring.html".
            TMainItem item{AutoWidth, "", folderLabel(folder), {}};
            if (folder.indexHeading)
                item.subItems.push_back(TSubItem{AutoWidth, folder.path, folderLabel(folder), 0, {}});
            for (const Entry &below : entriesOf(folder))
                addSubItem(item, folder, below);
            menu_.content.items.push_back(std::move(item));
        }
        return std::move(menu_);
    }

private:
    // Takes the first wording that serves: the cleaned heading, then the file's name, then "index"
    // when that name cleans to nothing too.
    static std::string label(const std::string &heading, std::string_view file)
    {
        std::string text = labelOf(heading);
        if (text.empty() || projectfile::textFault(text, projectfile::TextKind::PlainText))
            text = labelOf(nameOf(file));
        return text.empty() ? std::string("index") : text;
    }

    static std::string folderLabel(const Folder &folder)
    {
        // The path ends in "/", which is cut first: "a/b/" becomes "a/b" and then "b". This is
        // meant for folders below the site's own, whose path is not empty.
        std::string name = folder.path.substr(0, folder.path.size() - 1);
        if (const std::size_t slash = name.rfind('/'); slash != std::string::npos)
            name.erase(0, slash + 1);
        return label(folder.indexHeading.value_or(std::string()), name);
    }

    static std::string title(const std::string &heading, std::string_view file)
    {
        std::string text = titleOf(heading);
        // The fallback goes through label with an empty heading, which leads straight to the
        // file's name.
        return text.empty() || projectfile::textFault(text, projectfile::TextKind::Title) ? label("", file) : text;
    }

    void addMainItem(TMainItem item, const std::string &file)
    {
        // `file` serves only for the note; the item itself may carry a folder's path as its
        // target.
        if (menu_.content.items.size() >= static_cast<std::size_t>(MaxMainItems)) {
            leaveOut(file, "the menu holds at most 8 main items");
            return;
        }
        menu_.content.items.push_back(std::move(item));
    }

    void addSubItem(TMainItem &item, const Folder &folder, const Entry &entry)
    {
        constexpr std::string_view full = "a main item holds at most 16 sub items";
        if (entry.heading) {
            if (item.subItems.size() >= static_cast<std::size_t>(MaxEntries))
                leaveOut(folder.path + entry.name, full);
            else
                item.subItems.push_back(
                    TSubItem{AutoWidth, folder.path + entry.name, label(*entry.heading, entry.name), 0, {}});
            return;
        }
        const Folder &below = *entry.folder;
        if (!room(item.subItems.size(), static_cast<std::size_t>(MaxEntries), below, full))
            return;
        if (holdsIndexAlone(below)) {
            item.subItems.push_back(TSubItem{AutoWidth, below.path, folderLabel(below), 0, {}});
            return;
        }
        // The same pattern one level down: no target of its own, and the folder's index page as
        // the first link.
        TSubItem sub{AutoWidth, "", folderLabel(below), 0, {}};
        if (below.indexHeading)
            sub.links.push_back(TSub2Link{below.path, title(*below.indexHeading, entry.name), false});
        for (const Entry &link : entriesOf(below))
            addLink(sub, below, link);
        // With no links, what the folder held was already noted by addLink, so dropping the sub
        // item loses no page silently.
        if (sub.links.empty())
            return;
        // The block's height follows from the number of links: three links take 3 *
        // Sub2LineHeight.
        sub.blockHeight = static_cast<std::int32_t>(sub.links.size()) * Sub2LineHeight;
        item.subItems.push_back(std::move(sub));
    }

    void addLink(TSubItem &sub, const Folder &folder, const Entry &entry)
    {
        constexpr std::string_view full = "a sub item holds at most 16 sub2 links";
        const bool roomLeft = sub.links.size() < static_cast<std::size_t>(MaxEntries);
        if (entry.heading) {
            if (roomLeft)
                sub.links.push_back(TSub2Link{folder.path + entry.name, title(*entry.heading, entry.name), false});
            else
                leaveOut(folder.path + entry.name, full);
            return;
        }
        const Folder &below = *entry.folder;
        // At the last level a folder can only be shown by its index page; without one there is
        // nothing to link to, and all its pages are left out.
        if (!roomLeft || !below.indexHeading) {
            leaveAllOut(below, roomLeft ? "the menu has three levels" : full);
            return;
        }
        sub.links.push_back(TSub2Link{below.path, title(*below.indexHeading, entry.name), false});
        // The index page has just been linked, so the copy drops it, and only the other pages of
        // the folder are noted as left out.
        Folder rest = below;
        rest.indexHeading.reset();
        leaveAllOut(rest, "the menu has three levels");
    }

    // Whether a level with `used` entries of `limit` has room for the folder; its pages are left out when not.
    bool room(std::size_t used, std::size_t limit, const Folder &folder, std::string_view why)
    {
        if (used < limit)
            return true;
        leaveAllOut(folder, why);
        return false;
    }

    // Goes down through the folders below as well, so each page gets its own note, a folder's
    // index page before the rest.
    void leaveAllOut(const Folder &folder, std::string_view why)
    {
        if (folder.indexHeading)
            leaveOut(folder.path + "index.html", why);
        for (const Entry &entry : entriesOf(folder)) {
            if (entry.heading)
                leaveOut(folder.path + entry.name, why);
            else
                leaveAllOut(*entry.folder, why);
        }
    }

    void leaveOut(const std::string &file, std::string_view why)
    {
        menu_.leftOut.push_back(file + ": " + std::string(why));
    }

    ScannedMenu menu_;
};

} // namespace

// An h1 with no text, such as one that holds only an image, counts as missing and the title is
// used. References stay as written here; labelOf and titleOf deal with them.
std::string pageHeading(std::string_view page)
{
    const std::string lowerPage = lowered(page);
    std::string heading = elementText(page, lowerPage, "h1");
    return heading.empty() ? elementText(page, lowerPage, "title") : heading;
}

std::string declaredCharset(std::string_view page)
{
    // Only the first 4096 bytes are searched. As they are lowered, the name comes back in small
    // letters: charset="UTF-8" gives "utf-8".
    const std::string lowerPage = lowered(page.substr(0, std::min<std::size_t>(page.size(), 4096)));
    const std::size_t at = lowerPage.find("charset=");
    if (at == std::string::npos)
        return {};
    // 8 is the length of "charset=". The value may stand in quotes of its own or, as in
    // content="text/html; charset=windows-1251", without any.
    std::size_t begin = at + 8;
    while (begin < lowerPage.size() && (lowerPage[begin] == '"' || lowerPage[begin] == '\''))
        ++begin;
    std::size_t end = begin;
    // The cast matters, since isalnum is undefined for negative values, which bytes above 127 can
    // have as plain char.
    while (end < lowerPage.size() && (std::isalnum(static_cast<unsigned char>(lowerPage[end])) ||
                                      lowerPage[end] == '-' || lowerPage[end] == '_'))
        ++end;
    return lowerPage.substr(begin, end - begin);
}

ScannedMenu scannedMenu(std::vector<ScannedPage> pages, const TMenuContent &base)
{
    Folder root;
    for (ScannedPage &page : pages) {
        Folder *folder = &root;
        std::string_view rest = page.file;
        // Takes one folder off the front per turn: "a/b/c.html" passes "a/" and "a/b/" and leaves
        // "c.html". Folders are created when first met and found again afterwards.
        for (std::size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
            const std::string name(rest.substr(0, slash));
            Folder &below = folder->folders[name];
            below.path = folder->path + name + "/";
            // Stays valid while more folders are added, as a std::map does not move its elements.
            folder = &below;
            rest.remove_prefix(slash + 1);
        }
        // `rest` still views page.file, so only the heading may be moved out of the page here.
        if (rest == indexFile)
            folder->indexHeading = std::move(page.heading);
        else
            folder->pages[std::string(rest)] = std::move(page.heading);
    }
    return MenuOfPages(base).build(root);
}

} // namespace telvo
