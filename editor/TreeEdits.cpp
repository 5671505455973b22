// SPDX-License-Identifier: MIT
#include "editor/TreeEdits.h"

#include "model/Utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <utility>

namespace telvo::editor {
namespace {

// What a new entry of each level is called until the author names it.
constexpr std::string_view newMainItem = "Новий розділ";
constexpr std::string_view newSubItem = "Новий підрозділ";
constexpr std::string_view newLink = "Нове посилання";
// The picture width of a new entry with no sibling to take it from.
constexpr std::int32_t newWidth = 100;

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
    sub.label = std::string(newSubItem);
    sub.width = width;
    sub.url = pageNameFor(content, newSubItem);
    return sub;
}

TMainItem newMainItemOf(const TMenuContent &content, std::int32_t width)
{
    TMainItem item;
    item.label = std::string(newMainItem);
    item.width = width;
    item.url = pageNameFor(content, newMainItem);
    return item;
}

TSub2Link newLinkOf(const TMenuContent &content)
{
    TSub2Link link;
    link.title = std::string(newLink);
    link.url = pageNameFor(content, newLink);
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

} // namespace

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
    std::string stem;
    for (std::size_t at = 0; at < label.size();) {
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
    if (tidy.empty())
        tidy = "page";

    std::set<std::string, std::less<>> targets;
    collectTargets(content, targets);
    std::string name = tidy + "_u.html";
    for (int n = 2; targets.contains(name); ++n)
        name = tidy + "_" + std::to_string(n) + "_u.html";
    return name;
}

} // namespace telvo::editor
