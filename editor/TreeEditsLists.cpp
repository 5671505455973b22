// SPDX-License-Identifier: MIT
#include "editor/TreeEdits.h"
#include "editor/TreeEditsDetail.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace telvo::editor {

using detail::newTexts;

namespace {

// A new quick-jump option when the menu has no page it does not offer yet, and a new partner banner.
constexpr std::string_view newQuickJumpPage = "index.html";
constexpr std::string_view newBannerAddress = "https://www.example.com/";
constexpr std::string_view newBannerImage = "img/banner.gif";
// Every new banner starts with this width and height; they are not measured from its image.
constexpr std::int32_t newBannerWidth = 88;
constexpr std::int32_t newBannerHeight = 31;

/// A quick-jump option to the first page of the menu that the list does not offer yet, titled with its label.
TQuickJump newQuickJump(const TMenuContent &content)
{
    // The set holds views into the pages of the quick jumps, so the list must not change while it
    // is in use.
    std::set<std::string_view> offered;
    for (const TQuickJump &jump : content.navigation.quickJumps)
        offered.insert(jump.page);
    for (const TMainItem &item : content.items) {
        // An empty page marks an item with sub items under it, and a script call is no page to
        // offer; both are passed over. Each main item is tried before its own sub items, so the
        // result follows menu order. Links under sub items are not searched.
        if (!item.url.empty() && !isScriptCall(item.url) && !offered.contains(item.url))
            return {item.url, item.label};
        for (const TSubItem &sub : item.subItems) {
            if (!sub.url.empty() && !isScriptCall(sub.url) && !offered.contains(sub.url))
                return {sub.url, sub.label};
        }
    }
    return {std::string(newQuickJumpPage), std::string(newTexts(content).quickJumpTitle)};
}

// Does one edit on either list. make is called only for Add, and before the vector changes, so it
// may read the very list being edited. For the other edits the index must already have passed
// listEditAllowed: both moves swap with a neighbour that has to exist.
template <typename Value, typename Make>
std::size_t editList(std::vector<Value> &values, std::size_t index, ListEdit edit, Make make)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(index, values.size()));
    switch (edit) {
    case ListEdit::Add:
        // An empty list has no entry to stand after, so the new one becomes index 0 whatever index
        // was given.
        if (values.empty()) {
            values.push_back(make());
            return 0;
        }
        values.insert(at + 1, make());
        return index + 1;
    case ListEdit::Delete:
        values.erase(at);
        // Selects the entry that moved into the gap, or the new last one: deleting index 2 of 3
        // leaves two entries and gives 1. The empty case is split off because size() - 1 would
        // wrap around.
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
        // Index 0 has nothing before it to change places with.
        return index >= 1 && index < size;
    case ListEdit::MoveDown:
        // Written as index + 1 < size because size - 1 would wrap around for an empty list.
        return index + 1 < size;
    }
    return false;
}

std::size_t applyListEdit(TMenuContent &content, NavigationList list, std::size_t index, ListEdit edit)
{
    TNavigation &navigation = content.navigation;
    // The maker captures the whole menu, since a new option is picked from the pages of its items.
    if (list == NavigationList::QuickJumps)
        return editList(navigation.quickJumps, index, edit, [&content] { return newQuickJump(content); });
    return editList(navigation.banners, index, edit, [&content] {
        return TBanner{.address = std::string(newBannerAddress), .image = std::string(newBannerImage),
                       .alt = std::string(newTexts(content).bannerAlt), .width = newBannerWidth, .height = newBannerHeight};
    });
}

} // namespace telvo::editor
