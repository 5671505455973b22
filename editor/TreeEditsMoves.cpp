// SPDX-License-Identifier: MIT
#include "editor/TreeEdits.h"
#include "editor/TreeEditsDetail.h"

#include "model/MenuContent.h"
#include "model/ProjectValues.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

namespace telvo::editor {

using detail::linesOf;
using detail::newWidth;
using detail::urlOf;

namespace {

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

} // namespace

namespace detail {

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

} // namespace detail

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

} // namespace telvo::editor
