// SPDX-License-Identifier: MIT
#include "editor/TreeEdits.h"

#include "model/MenuContent.h"
#include "model/NewProject.h"
#include "model/ProjectFile.h"
#include "model/ProjectValues.h"
#include "model/SettingFields.h"
#include "model/Utf8.h"
#include "site/SitePlan.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

namespace telvo::editor {
namespace {

// What a new entry of each level, a new quick-jump option and a new banner are called until the author names
// them, and how a page named after a label ends, in the site's language.
struct NewTexts {
    std::string_view mainItem;
    std::string_view subItem;
    std::string_view link;
    std::string_view quickJumpTitle;
    std::string_view bannerAlt;
    std::string_view pageEnding;
};

constexpr NewTexts ukrainianTexts{"Новий розділ", "Новий підрозділ", "Нове посилання", "Нова сторінка", "Партнер",
                                  "_u.html"};
constexpr NewTexts englishTexts{"New section", "New subsection", "New link", "New page", "Partner", ".html"};

const NewTexts &newTexts(const TMenuContent &content)
{
    return siteLanguage(content) == Language::English ? englishTexts : ukrainianTexts;
}

// The picture width of a new entry with no sibling to take it from.
constexpr std::int32_t newWidth = 100;
// A new quick-jump option when the menu has no page it does not offer yet, and a new partner banner.
constexpr std::string_view newQuickJumpPage = "index.html";
constexpr std::string_view newBannerAddress = "https://www.example.com/";
constexpr std::string_view newBannerImage = "img/banner.gif";
constexpr std::int32_t newBannerWidth = 88;
constexpr std::int32_t newBannerHeight = 31;

// The Cyrillic letters from а (U+0430) to я (U+044F) in Latin ones, lower case, as Ukrainian names are spelt.
constexpr std::array<std::string_view, 32> latinLetters{
    "a", "b", "v", "h", "d", "e", "zh", "z", "y", "i", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "iu", "ia",
};

std::string_view latinOf(char32_t c)
{
    if (c >= U'А' && c <= U'Я')
        c += U'а' - U'А';
    if (c >= U'а' && c <= U'я')
        return latinLetters[static_cast<std::size_t>(c - U'а')];
    switch (c) {
    case U'є':
    case U'Є':
        return "ie";
    case U'і':
    case U'І':
    case U'ї':
    case U'Ї':
        return "i";
    case U'ґ':
    case U'Ґ':
        return "g";
    case U'\'':
    case U'’':
    case U'ʼ':
        return "";
    default:
        return "_";
    }
}

void collectTargets(const TMenuContent &content, std::set<std::string, std::less<>> &targets)
{
    for (const TMainItem &item : content.items) {
        targets.insert(item.url);
        for (const TSubItem &sub : item.subItems) {
            targets.insert(sub.url);
            for (const TSub2Link &link : sub.links)
                targets.insert(link.url);
        }
    }
}

/// The lines a sub2 link's title takes in its block: one, and one more for each <br>.
std::int32_t linesOf(std::string_view title)
{
    std::int32_t lines = 1;
    for (std::size_t at = title.find("<br"); at != std::string_view::npos; at = title.find("<br", at + 1))
        ++lines;
    return lines;
}

template <typename Entry>
std::int32_t widthBeside(const std::vector<Entry> &siblings, std::size_t at)
{
    return at < siblings.size() ? siblings[at].width : newWidth;
}

TSubItem newSubItemOf(const TMenuContent &content, std::int32_t width)
{
    TSubItem sub;
    sub.label = std::string(newTexts(content).subItem);
    sub.width = width;
    sub.url = pageNameFor(content, sub.label);
    return sub;
}

TMainItem newMainItemOf(const TMenuContent &content, std::int32_t width)
{
    TMainItem item;
    item.label = std::string(newTexts(content).mainItem);
    item.width = width;
    item.url = pageNameFor(content, item.label);
    return item;
}

TSub2Link newLinkOf(const TMenuContent &content)
{
    TSub2Link link;
    link.title = std::string(newTexts(content).link);
    link.url = pageNameFor(content, link.title);
    return link;
}

/// A link added to a sub item: the first one takes its page, and its block grows by one line.
void insertLink(const TMenuContent &content, TSubItem &sub, std::size_t at)
{
    TSub2Link link = newLinkOf(content);
    if (sub.links.empty()) {
        sub.url.clear();
        sub.blockHeight = 0;
    }
    sub.blockHeight = std::min(sub.blockHeight + Sub2LineHeight, 1000);
    sub.links.insert(sub.links.begin() + static_cast<std::ptrdiff_t>(at), std::move(link));
}

template <typename Entry>
void swapWithNext(std::vector<Entry> &siblings, std::size_t first)
{
    std::swap(siblings[first], siblings[first + 1]);
}

/// The page name's stem made from a label: its Ukrainian letters spelt in Latin ones, other signs and markup as
/// one "_".
std::string stemOf(std::string_view label)
{
    std::string stem;
    for (std::size_t at = 0; at < label.size();) {
        // A title's markup (<br>, &nbsp;) parts its words.
        const char first = label[at];
        const std::size_t end = first == '<' ? label.find('>', at) : first == '&' ? label.find(';', at) : label.npos;
        if (end != label.npos) {
            stem += '_';
            at = end + 1;
            continue;
        }
        const Utf8Char c = decodeUtf8(label, at);
        at += std::max<std::size_t>(c.length, 1);
        const char32_t value = c.length > 0 ? c.value : U'_';
        if ((value >= U'a' && value <= U'z') || (value >= U'0' && value <= U'9'))
            stem += static_cast<char>(value);
        else if (value >= U'A' && value <= U'Z')
            stem += static_cast<char>(value - U'A' + U'a');
        else
            stem += latinOf(value);
    }
    // One "_" between words, none at either end.
    std::string tidy;
    for (const char c : stem) {
        if (c == '_' && (tidy.empty() || tidy.back() == '_'))
            continue;
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == '_')
        tidy.pop_back();
    return tidy.empty() ? std::string("page") : tidy;
}

/// The place's position at a level (1 to 3), which may be written.
std::int32_t &part(MenuPlace &place, int level)
{
    return level == 1 ? place.item : level == 2 ? place.subItem : place.sub2Item;
}

std::int32_t part(const MenuPlace &place, int level)
{
    MenuPlace copy = place;
    return part(copy, level);
}

/// Whether the place is the entry at top or lies under it.
bool within(const MenuPlace &place, const MenuPlace &top)
{
    const int level = levelOf(top);
    if (levelOf(place) < level)
        return false;
    for (int at = 1; at <= level; ++at) {
        if (part(place, at) != part(top, at))
            return false;
    }
    return true;
}

/// The place of an entry once the entry at removed has gone: later siblings of removed, and what lies under them,
/// move up by one.
MenuPlace shiftedByRemoval(MenuPlace place, const MenuPlace &removed)
{
    const int level = levelOf(removed);
    if (levelOf(place) >= level && within(place, parentOf(removed)) && part(place, level) > part(removed, level))
        --part(place, level);
    return place;
}

/// The place of an entry once an entry has been put at inserted: it and its later siblings move down by one.
MenuPlace shiftedByInsertion(MenuPlace place, const MenuPlace &inserted)
{
    const int level = levelOf(inserted);
    if (levelOf(place) >= level && within(place, parentOf(inserted)) && part(place, level) >= part(inserted, level))
        ++part(place, level);
    return place;
}

TSubItem &subOf(TMenuContent &content, const MenuPlace &place)
{
    return content.items[static_cast<std::size_t>(place.item - 1)].subItems[static_cast<std::size_t>(place.subItem - 1)];
}

/// The page of a main item or sub item (empty while it has entries under it) or of a link.
std::string *urlOf(TMenuContent &content, const MenuPlace &place)
{
    TMainItem &item = content.items[static_cast<std::size_t>(place.item - 1)];
    if (levelOf(place) == 1)
        return &item.url;
    TSubItem &sub = item.subItems[static_cast<std::size_t>(place.subItem - 1)];
    if (levelOf(place) == 2)
        return &sub.url;
    return &sub.links[static_cast<std::size_t>(place.sub2Item - 1)].url;
}

/// An entry of any level, with what lies under it.
using Entry = MenuEntry;

template <typename Value>
Value takeAt(std::vector<Value> &values, std::int32_t position)
{
    const auto at = values.begin() + position - 1;
    Value value = std::move(*at);
    values.erase(at);
    return value;
}

/// Takes the entry at the place out of the menu, leaving its parent's other keys as they are.
Entry takeEntry(TMenuContent &content, const MenuPlace &place)
{
    TMainItem &item = content.items[static_cast<std::size_t>(place.item - 1)];
    switch (levelOf(place)) {
    case 1:
        return takeAt(content.items, place.item);
    case 2:
        return takeAt(item.subItems, place.subItem);
    default:
        return takeAt(item.subItems[static_cast<std::size_t>(place.subItem - 1)].links, place.sub2Item);
    }
}

/// A sub item's block once a link with this title has left it.
void shrinkBlock(TSubItem &sub, std::string_view title)
{
    sub.blockHeight = std::max(sub.blockHeight - linesOf(title) * Sub2LineHeight, 1);
}

/// The entry as one of the level: its label (or title), its page and, for a picture, its width or the width of the
/// entry beside where it goes.
Entry asLevel(const TMenuContent &content, Entry entry, int level, const MenuPlace &parent, std::int32_t row)
{
    if (static_cast<int>(entry.index()) + 1 == level)
        return entry;
    std::string label;
    std::string url;
    std::optional<std::int32_t> width; // none for a link, which has no picture
    std::visit(
        [&](auto &value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, TSub2Link>) {
                label = std::move(value.title);
            } else {
                label = std::move(value.label);
                width = value.width;
            }
            url = std::move(value.url);
        },
        entry);
    if (!width) {
        const MenuPlace neighbour = childOf(parent, std::max(row - 1, 0));
        width = !holds(content, neighbour) ? newWidth
            : level == 1                   ? content.ItemWidth(neighbour.item)
                                           : content.SubItemWidth(neighbour.item, neighbour.subItem);
    }
    switch (level) {
    case 1:
        return TMainItem{.width = *width, .url = std::move(url), .label = std::move(label), .subItems = {}};
    case 2:
        return TSubItem{.width = *width, .url = std::move(url), .label = std::move(label), .blockHeight = 0,
                        .links = {}};
    default:
        return TSub2Link{.url = std::move(url), .title = std::move(label), .sub3 = false};
    }
}

/// Puts the entry under parent as its row-th (from 0), with the rules of a parent that gets its first entry, and
/// gives its place.
MenuPlace insertEntry(TMenuContent &content, const MenuPlace &parent, std::int32_t row, Entry entry)
{
    const MenuPlace placed = childOf(parent, row);
    if (levelOf(parent) == 0) {
        content.items.insert(content.items.begin() + row, std::get<TMainItem>(std::move(entry)));
        return placed;
    }
    TMainItem &item = content.items[static_cast<std::size_t>(parent.item - 1)];
    if (levelOf(parent) == 1) {
        if (item.subItems.empty())
            item.url.clear();
        item.subItems.insert(item.subItems.begin() + row, std::get<TSubItem>(std::move(entry)));
        return placed;
    }
    TSubItem &sub = item.subItems[static_cast<std::size_t>(parent.subItem - 1)];
    TSub2Link link = std::get<TSub2Link>(std::move(entry));
    if (sub.links.empty()) {
        sub.url.clear();
        sub.blockHeight = 0;
    }
    sub.blockHeight = std::min(sub.blockHeight + linesOf(link.title) * Sub2LineHeight, 1000);
    sub.links.insert(sub.links.begin() + row, std::move(link));
    return placed;
}

/// A quick-jump option to the first page of the menu that the list does not offer yet, titled with its label.
TQuickJump newQuickJump(const TMenuContent &content)
{
    std::set<std::string_view> offered;
    for (const TQuickJump &jump : content.navigation.quickJumps)
        offered.insert(jump.page);
    for (const TMainItem &item : content.items) {
        if (!item.url.empty() && !isScriptCall(item.url) && !offered.contains(item.url))
            return {item.url, item.label};
        for (const TSubItem &sub : item.subItems) {
            if (!sub.url.empty() && !isScriptCall(sub.url) && !offered.contains(sub.url))
                return {sub.url, sub.label};
        }
    }
    return {std::string(newQuickJumpPage), std::string(newTexts(content).quickJumpTitle)};
}

template <typename Value, typename Make>
std::size_t editList(std::vector<Value> &values, std::size_t index, ListEdit edit, Make make)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(index, values.size()));
    switch (edit) {
    case ListEdit::Add:
        if (values.empty()) {
            values.push_back(make());
            return 0;
        }
        values.insert(at + 1, make());
        return index + 1;
    case ListEdit::Delete:
        values.erase(at);
        return values.empty() ? 0 : std::min(index, values.size() - 1);
    case ListEdit::MoveUp:
        std::iter_swap(at, at - 1);
        return index - 1;
    case ListEdit::MoveDown:
        std::iter_swap(at, at + 1);
        return index + 1;
    }
    return index;
}

} // namespace

EditorState startingState()
{
    // The text that `telvo-menu project --new` prints, which always reads back.
    ProjectReading reading = readProject(newProjectText(), "new project", MenuContent);
    if (!reading.project)
        return {startSettings(), MenuContent};
    return {applyLayout(startSettings(), *reading.project), std::move(reading.project->content)};
}

int levelOf(const MenuPlace &place)
{
    if (place.item <= 0)
        return 0;
    if (place.subItem <= 0)
        return 1;
    return place.sub2Item <= 0 ? 2 : 3;
}

bool holds(const TMenuContent &content, const MenuPlace &place)
{
    switch (levelOf(place)) {
    case 1:
        return place.item <= content.MainItemCount();
    case 2:
        return place.subItem <= content.SubItemCount(place.item);
    case 3:
        return place.sub2Item <= content.Sub2ItemCount(place.item, place.subItem);
    default:
        return false;
    }
}

Refusal refusalOf(const TMenuContent &content, const MenuPlace &place, TreeEdit edit)
{
    if (!holds(content, place))
        return Refusal::NoPlace;
    const int level = levelOf(place);
    const std::int32_t siblings = level == 1 ? content.MainItemCount()
        : level == 2                         ? content.SubItemCount(place.item)
                                             : content.Sub2ItemCount(place.item, place.subItem);
    const std::int32_t at = level == 1 ? place.item : level == 2 ? place.subItem : place.sub2Item;
    const auto fullAt = [](int of) {
        return of == 1 ? Refusal::TooManyMainItems : of == 2 ? Refusal::TooManySubItems : Refusal::TooManyLinks;
    };
    switch (edit) {
    case TreeEdit::AddAfter:
        return siblings >= (level == 1 ? MaxMainItems : MaxEntries) ? fullAt(level) : Refusal::Fine;
    case TreeEdit::AddChild:
        if (level == 3)
            return Refusal::LinkHasNoChildren;
        if (level == 1)
            return content.SubItemCount(place.item) >= MaxEntries ? fullAt(2) : Refusal::Fine;
        return content.Sub2ItemCount(place.item, place.subItem) >= MaxEntries ? fullAt(3) : Refusal::Fine;
    case TreeEdit::Delete:
        return level == 1 && siblings <= 1 ? Refusal::LastMainItem : Refusal::Fine;
    case TreeEdit::MoveUp:
        return at <= 1 ? Refusal::FirstAmongSiblings : Refusal::Fine;
    case TreeEdit::MoveDown:
        return at >= siblings ? Refusal::LastAmongSiblings : Refusal::Fine;
    }
    return Refusal::Fine;
}

MenuPlace applyEdit(TMenuContent &content, const MenuPlace &place, TreeEdit edit)
{
    const auto i = static_cast<std::size_t>(place.item - 1);
    const auto j = static_cast<std::size_t>(place.subItem - 1);
    const auto k = static_cast<std::size_t>(place.sub2Item - 1);
    const int level = levelOf(place);
    switch (edit) {
    case TreeEdit::AddAfter:
        if (level == 1) {
            content.items.insert(content.items.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                 newMainItemOf(content, widthBeside(content.items, i)));
            return {place.item + 1, 0, 0};
        }
        if (level == 2) {
            auto &subs = content.items[i].subItems;
            subs.insert(subs.begin() + static_cast<std::ptrdiff_t>(j + 1), newSubItemOf(content, widthBeside(subs, j)));
            return {place.item, place.subItem + 1, 0};
        }
        insertLink(content, content.items[i].subItems[j], k + 1);
        return {place.item, place.subItem, place.sub2Item + 1};
    case TreeEdit::AddChild:
        if (level == 1) {
            TMainItem &item = content.items[i];
            TSubItem sub = newSubItemOf(content, widthBeside(item.subItems, 0));
            if (item.subItems.empty())
                item.url.clear();
            item.subItems.push_back(std::move(sub));
            return {place.item, static_cast<std::int32_t>(item.subItems.size()), 0};
        } else {
            TSubItem &sub = content.items[i].subItems[j];
            insertLink(content, sub, sub.links.size());
            return {place.item, place.subItem, static_cast<std::int32_t>(sub.links.size())};
        }
    case TreeEdit::Delete:
        if (level == 1) {
            content.items.erase(content.items.begin() + static_cast<std::ptrdiff_t>(i));
            return {std::min<std::int32_t>(place.item, content.MainItemCount()), 0, 0};
        }
        if (level == 2) {
            TMainItem &item = content.items[i];
            item.subItems.erase(item.subItems.begin() + static_cast<std::ptrdiff_t>(j));
            if (item.subItems.empty()) {
                item.url = pageNameFor(content, item.label);
                return {place.item, 0, 0};
            }
            return {place.item, std::min<std::int32_t>(place.subItem, content.SubItemCount(place.item)), 0};
        } else {
            TSubItem &sub = content.items[i].subItems[j];
            const std::int32_t lines = linesOf(sub.links[k].title);
            sub.links.erase(sub.links.begin() + static_cast<std::ptrdiff_t>(k));
            if (sub.links.empty()) {
                sub.blockHeight = 0;
                sub.url = pageNameFor(content, sub.label);
                return {place.item, place.subItem, 0};
            }
            sub.blockHeight = std::max(sub.blockHeight - lines * Sub2LineHeight, 1);
            return {place.item, place.subItem,
                    std::min<std::int32_t>(place.sub2Item, content.Sub2ItemCount(place.item, place.subItem))};
        }
    case TreeEdit::MoveUp:
    case TreeEdit::MoveDown: {
        const int step = edit == TreeEdit::MoveUp ? -1 : 1;
        if (level == 1) {
            swapWithNext(content.items, step < 0 ? i - 1 : i);
            return {place.item + step, 0, 0};
        }
        if (level == 2) {
            swapWithNext(content.items[i].subItems, step < 0 ? j - 1 : j);
            return {place.item, place.subItem + step, 0};
        }
        swapWithNext(content.items[i].subItems[j].links, step < 0 ? k - 1 : k);
        return {place.item, place.subItem, place.sub2Item + step};
    }
    }
    return place;
}

std::string entryText(const TMenuContent &content, const MenuPlace &place)
{
    switch (levelOf(place)) {
    case 1:
        return std::string(content.ItemLabel(place.item));
    case 2:
        return std::string(content.SubItemLabel(place.item, place.subItem));
    case 3:
        return std::string(content.Sub2ItemTitle(place.item, place.subItem, place.sub2Item));
    default:
        return {};
    }
}

void setEntryText(TMenuContent &content, const MenuPlace &place, std::string text)
{
    if (!holds(content, place))
        return;
    TMainItem &item = content.items[static_cast<std::size_t>(place.item - 1)];
    if (levelOf(place) == 1) {
        item.label = std::move(text);
        return;
    }
    TSubItem &sub = item.subItems[static_cast<std::size_t>(place.subItem - 1)];
    if (levelOf(place) == 2)
        sub.label = std::move(text);
    else
        sub.links[static_cast<std::size_t>(place.sub2Item - 1)].title = std::move(text);
}

std::string pageNameFor(const TMenuContent &content, std::string_view label)
{
    const std::string stem = stemOf(label);
    std::set<std::string, std::less<>> targets;
    collectTargets(content, targets);
    const std::string_view ending = newTexts(content).pageEnding;
    std::string name = stem + std::string(ending);
    for (int n = 2; targets.contains(name); ++n)
        name = stem + "_" + std::to_string(n) + std::string(ending);
    return name;
}

namespace {

bool isPageNameOf(std::string_view page, std::string_view label, std::string_view ending)
{
    const std::string stem = stemOf(label);
    if (!page.starts_with(stem) || !page.ends_with(ending) || page.size() < stem.size() + ending.size())
        return false;
    std::string_view number = page.substr(stem.size(), page.size() - stem.size() - ending.size());
    if (number.empty())
        return true;
    if (!number.starts_with('_'))
        return false;
    number.remove_prefix(1);
    return !number.empty() && number.front() != '0' &&
        std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool isPageNameOf(std::string_view page, std::string_view label)
{
    return isPageNameOf(page, label, ukrainianTexts.pageEnding) || isPageNameOf(page, label, englishTexts.pageEnding);
}

std::optional<std::string> renameProblem(const MenuPlace &place, std::string_view text)
{
    const bool link = levelOf(place) == 3;
    return projectfile::textProblem(describePlace(place), link ? "title" : "label",
                                    link ? projectfile::TextKind::Title : projectfile::TextKind::Label, text);
}

void renameEntry(TMenuContent &content, const MenuPlace &place, std::string text)
{
    if (!holds(content, place))
        return;
    std::string *url = urlOf(content, place);
    const bool follows = !url->empty() && isPageNameOf(*url, entryText(content, place));
    setEntryText(content, place, std::move(text));
    if (follows) {
        url->clear(); // its own page is free for the new name
        *url = pageNameFor(content, entryText(content, place));
    }
}

std::optional<std::string> repeatedPageNote(const TMenuContent &content, const MenuPlace &place)
{
    const SitePlan plan = planSitePages(menuLinks(content));
    const std::string_view what = content.markup == Markup::Nav ? "menu" : "BODY text";
    for (const RepeatedLink &repeat : plan.repeats) {
        if (repeat.first == place || repeat.again == place)
            return repeatedLinkNote(repeat, what);
    }
    return std::nullopt;
}

MenuPlace parentOf(const MenuPlace &place)
{
    switch (levelOf(place)) {
    case 2:
        return {place.item, 0, 0};
    case 3:
        return {place.item, place.subItem, 0};
    default:
        return {};
    }
}

std::int32_t childCount(const TMenuContent &content, const MenuPlace &parent)
{
    switch (levelOf(parent)) {
    case 0:
        return content.MainItemCount();
    case 1:
        return content.SubItemCount(parent.item);
    case 2:
        return content.Sub2ItemCount(parent.item, parent.subItem);
    default:
        return 0;
    }
}

MenuPlace childOf(const MenuPlace &parent, std::int32_t row)
{
    MenuPlace child = parent;
    part(child, levelOf(parent) + 1) = row + 1;
    return child;
}

Refusal moveRefusal(const TMenuContent &content, const MenuPlace &from, const MenuPlace &parent, std::int32_t row)
{
    const int level = levelOf(from);
    const int toLevel = levelOf(parent) + 1;
    if (!holds(content, from) || (toLevel > 1 && !holds(content, parent)))
        return Refusal::NoPlace;
    if (toLevel > 3)
        return Refusal::LinkHasNoChildren;
    if (toLevel > level && within(parent, from))
        return Refusal::IntoItself;
    const std::int32_t count = childCount(content, parent);
    if (row < 0 || row > count)
        row = count;
    const MenuPlace source = parentOf(from);
    if (source == parent) {
        const std::int32_t at = part(from, level) - 1;
        return row == at || row == at + 1 ? Refusal::NoMove : Refusal::Fine;
    }
    if (toLevel != level && childCount(content, from) > 0)
        return Refusal::KeepsItsChildren;
    if (level == 3 && toLevel < 3 && projectfile::textProblem("", "", projectfile::TextKind::PlainText,
                                                              entryText(content, from)))
        return Refusal::TitleIsNoLabel;
    if (level == 1 && content.MainItemCount() <= 1)
        return Refusal::LastMainItem;
    if (count >= (toLevel == 1 ? MaxMainItems : MaxEntries))
        return toLevel == 1 ? Refusal::TooManyMainItems : toLevel == 2 ? Refusal::TooManySubItems : Refusal::TooManyLinks;
    return Refusal::Fine;
}

MenuPlace moveEntry(TMenuContent &content, const MenuPlace &from, const MenuPlace &parent, std::int32_t row)
{
    const int level = levelOf(from);
    const int toLevel = levelOf(parent) + 1;
    const std::int32_t count = childCount(content, parent);
    if (row < 0 || row > count)
        row = count;
    MenuPlace source = parentOf(from);
    MenuPlace target = parent;
    if (source == target && row > part(from, level) - 1)
        --row;

    Entry entry = takeEntry(content, from);
    target = shiftedByRemoval(target, from);
    if (level == 3 && source != target)
        shrinkBlock(subOf(content, source), std::get<TSub2Link>(entry).title);
    const MenuPlace placed = insertEntry(content, target, row, asLevel(content, std::move(entry), toLevel, target, row));
    source = shiftedByInsertion(source, placed);
    if (source != target && levelOf(source) > 0 && childCount(content, source) == 0) {
        // The parent left without entries opens a page of its own again.
        if (levelOf(source) == 2)
            subOf(content, source).blockHeight = 0;
        std::string *url = urlOf(content, source);
        *url = pageNameFor(content, entryText(content, source));
    }
    return placed;
}

MenuEntry copyEntry(const TMenuContent &content, const MenuPlace &place)
{
    const TMainItem &item = content.items[static_cast<std::size_t>(place.item - 1)];
    switch (levelOf(place)) {
    case 1:
        return item;
    case 2:
        return item.subItems[static_cast<std::size_t>(place.subItem - 1)];
    default:
        return item.subItems[static_cast<std::size_t>(place.subItem - 1)]
            .links[static_cast<std::size_t>(place.sub2Item - 1)];
    }
}

Refusal pasteRefusal(const TMenuContent &content, const MenuPlace &place, const MenuEntry &entry)
{
    if (!holds(content, place))
        return Refusal::NoPlace;
    const int level = levelOf(place);
    const int entryLevel = static_cast<int>(entry.index()) + 1;
    const auto full = [](int of) {
        return of == 1 ? Refusal::TooManyMainItems : of == 2 ? Refusal::TooManySubItems : Refusal::TooManyLinks;
    };
    if (entryLevel == level + 1)
        return childCount(content, place) >= MaxEntries ? full(entryLevel) : Refusal::Fine;
    const bool hasChildren = std::visit(
        [](const auto &value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, TMainItem>)
                return !value.subItems.empty();
            else if constexpr (std::is_same_v<Value, TSubItem>)
                return !value.links.empty();
            else
                return false;
        },
        entry);
    if (entryLevel != level && hasChildren)
        return Refusal::KeepsItsChildren;
    if (entryLevel == 3 && level < 3 &&
        projectfile::textProblem("", "", projectfile::TextKind::PlainText, std::get<TSub2Link>(entry).title))
        return Refusal::TitleIsNoLabel;
    return childCount(content, parentOf(place)) >= (level == 1 ? MaxMainItems : MaxEntries) ? full(level)
                                                                                           : Refusal::Fine;
}

MenuPlace pasteEntry(TMenuContent &content, const MenuPlace &place, MenuEntry entry)
{
    const int level = levelOf(place);
    const bool under = static_cast<int>(entry.index()) == level;
    const MenuPlace parent = under ? place : parentOf(place);
    const std::int32_t row = under ? childCount(content, place) : part(place, level);
    const int toLevel = levelOf(parent) + 1;
    const MenuPlace placed = insertEntry(content, parent, row, asLevel(content, std::move(entry), toLevel, parent, row));
    // The copy's own pages: each page the editor made of a label gets a name of its own.
    const auto renamePage = [&content](const MenuPlace &at) {
        std::string *url = urlOf(content, at);
        const std::string text = entryText(content, at);
        if (!url->empty() && isPageNameOf(*url, text))
            *url = pageNameFor(content, text);
    };
    renamePage(placed);
    for (std::int32_t j = 0; j < childCount(content, placed); ++j) {
        const MenuPlace child = childOf(placed, j);
        renamePage(child);
        for (std::int32_t k = 0; k < childCount(content, child); ++k)
            renamePage(childOf(child, k));
    }
    return placed;
}

std::size_t listSize(const TNavigation &navigation, NavigationList list)
{
    return list == NavigationList::QuickJumps ? navigation.quickJumps.size() : navigation.banners.size();
}

bool listEditAllowed(const TNavigation &navigation, NavigationList list, std::size_t index, ListEdit edit)
{
    const std::size_t size = listSize(navigation, list);
    switch (edit) {
    case ListEdit::Add:
        return size < (list == NavigationList::QuickJumps ? MaxQuickJumps : MaxBanners);
    case ListEdit::Delete:
        return index < size;
    case ListEdit::MoveUp:
        return index >= 1 && index < size;
    case ListEdit::MoveDown:
        return index + 1 < size;
    }
    return false;
}

std::size_t applyListEdit(TMenuContent &content, NavigationList list, std::size_t index, ListEdit edit)
{
    TNavigation &navigation = content.navigation;
    if (list == NavigationList::QuickJumps)
        return editList(navigation.quickJumps, index, edit, [&content] { return newQuickJump(content); });
    return editList(navigation.banners, index, edit, [&content] {
        return TBanner{.address = std::string(newBannerAddress), .image = std::string(newBannerImage),
                       .alt = std::string(newTexts(content).bannerAlt), .width = newBannerWidth, .height = newBannerHeight};
    });
}

} // namespace telvo::editor
