// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"
#include "model/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What the compiled-in menu tables are made of, and the rules they keep. The
// tables themselves stand in model/MenuContent.cpp, where each rule is a
// static_assert: a broken table stops the build.
namespace telvo::compiled {

/// One image button of the second level: its image width, its page and the words on its picture.
struct SubItem {
    std::int32_t width = 0;
    std::string_view url; // empty when the sub item opens a sub2 block instead
    std::string_view label;
};

/// One image button of the first level with its sub items.
struct MainItem {
    std::int32_t width = 0;
    std::string_view url; // only an item without sub items has a page of its own
    std::string_view label;
    std::array<SubItem, MaxEntries> subItems{};
};

/// One text link of a sub2 block.
struct Sub2Link {
    std::string_view url;
    std::string_view title;
    bool sub3 = false;
};

/// The block of text links that unfolds under sub item (item, subItem).
struct Sub2Block {
    std::int32_t item = 0;
    std::int32_t subItem = 0;
    std::int32_t height = 0; // pixels: one text line per title line
    std::array<Sub2Link, MaxEntries> links{};
};

struct QuickJump {
    std::string_view page;
    std::string_view title;
};

struct Banner {
    std::string_view address;
    std::string_view image;
    std::string_view alt;
    std::int32_t width;
    std::int32_t height;
};

/// Most characters of a sub2 title, markup included.
inline constexpr std::int32_t maxTitleLength = 39;

using MainItems = std::span<const MainItem>;
using Sub2Blocks = std::span<const Sub2Block>;

/// Number of non-overlapping occurrences of piece in text.
constexpr std::int32_t occurrences(std::string_view text, std::string_view piece)
{
    std::int32_t count = 0;
    for (std::size_t pos = text.find(piece); pos != std::string_view::npos; pos = text.find(piece, pos + piece.size()))
        ++count;
    return count;
}

constexpr bool isPageWithSuffix(std::string_view url, std::string_view suffix)
{
    if (url.size() <= suffix.size() || !url.ends_with(suffix))
        return false;
    for (const char c : url.substr(0, url.size() - suffix.size())) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    }
    return true;
}

/// A page of the site: lower-case letters, digits, "_" and "-", then "_u.html" or "_u.php".
constexpr bool isSitePage(std::string_view url)
{
    return isPageWithSuffix(url, "_u.html") || isPageWithSuffix(url, "_u.php");
}

/// Number of sub items filled from position 1, a filled one having a positive width.
constexpr std::int32_t filledSubItems(const MainItem &item)
{
    std::int32_t count = 0;
    while (count < MaxEntries && item.subItems[static_cast<std::size_t>(count)].width > 0)
        ++count;
    return count;
}

/// Number of links filled from position 1.
constexpr std::int32_t filledLinks(const Sub2Block &block)
{
    std::int32_t count = 0;
    while (count < MaxEntries && !block.links[static_cast<std::size_t>(count)].url.empty())
        ++count;
    return count;
}

/// The block under sub item (i, j), or nullptr.
constexpr const Sub2Block *blockOf(Sub2Blocks blocks, std::int32_t i, std::int32_t j)
{
    for (const Sub2Block &block : blocks) {
        if (block.item == i && block.subItem == j)
            return &block;
    }
    return nullptr;
}

constexpr bool mainItemsLinkExactlyWithoutSubItems(MainItems items)
{
    for (const MainItem &item : items) {
        const bool hasPage = !item.url.empty();
        if (hasPage != (filledSubItems(item) == 0) || (hasPage && !isSitePage(item.url)))
            return false;
    }
    return true;
}

constexpr bool subItemsFilledFromTheStart(MainItems items)
{
    for (const MainItem &item : items) {
        const std::int32_t count = filledSubItems(item);
        for (std::int32_t j = 0; j < MaxEntries; ++j) {
            const SubItem &sub = item.subItems[static_cast<std::size_t>(j)];
            const bool filled = j < count;
            if (sub.width < 0 || (!filled && (sub.width != 0 || !sub.url.empty() || !sub.label.empty())))
                return false;
        }
    }
    return true;
}

constexpr bool everyItemHasALabel(MainItems items)
{
    for (const MainItem &item : items) {
        if (item.label.empty())
            return false;
        for (std::int32_t j = 0; j < filledSubItems(item); ++j) {
            if (item.subItems[static_cast<std::size_t>(j)].label.empty())
                return false;
        }
    }
    return true;
}

constexpr bool blocksSitUnderExistingSubItemsOnce(MainItems items, Sub2Blocks blocks)
{
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Sub2Block &block = blocks[b];
        if (block.item < 1 || static_cast<std::size_t>(block.item) > items.size())
            return false;
        if (block.subItem < 1 || block.subItem > filledSubItems(items[static_cast<std::size_t>(block.item - 1)]))
            return false;
        if (blockOf(blocks.first(b), block.item, block.subItem) != nullptr)
            return false;
    }
    return true;
}

constexpr bool subItemsLinkExactlyWithoutBlock(MainItems items, Sub2Blocks blocks)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::int32_t j = 1; j <= filledSubItems(items[i]); ++j) {
            const bool hasBlock = blockOf(blocks, static_cast<std::int32_t>(i + 1), j) != nullptr;
            if (items[i].subItems[static_cast<std::size_t>(j - 1)].url.empty() != hasBlock)
                return false;
        }
    }
    return true;
}

constexpr bool linksFilledFromTheStart(Sub2Blocks blocks)
{
    for (const Sub2Block &block : blocks) {
        const std::int32_t count = filledLinks(block);
        if (count == 0)
            return false;
        for (std::int32_t k = 0; k < MaxEntries; ++k) {
            const Sub2Link &link = block.links[static_cast<std::size_t>(k)];
            const bool filled = k < count;
            if (link.url.empty() == filled || link.title.empty() == filled || (!filled && link.sub3))
                return false;
        }
    }
    return true;
}

constexpr bool blockHeightsFollowTextLines(Sub2Blocks blocks)
{
    for (const Sub2Block &block : blocks) {
        std::int32_t lines = 0;
        for (const Sub2Link &link : block.links) {
            if (!link.title.empty())
                lines += 1 + occurrences(link.title, "<br>");
        }
        if (block.height != Sub2LineHeight * lines)
            return false;
    }
    return true;
}

constexpr bool titlesAreShort(Sub2Blocks blocks)
{
    for (const Sub2Block &block : blocks) {
        for (const Sub2Link &link : block.links) {
            if (codePoints(link.title) > maxTitleLength)
                return false;
        }
    }
    return true;
}

/// Every filled link target is a page of the site or a script call.
constexpr bool targetsArePagesOrScriptCalls(MainItems items, Sub2Blocks blocks)
{
    const auto fits = [](std::string_view url) { return url.empty() || isSitePage(url) || isScriptCall(url); };
    for (const MainItem &item : items) {
        if (!fits(item.url))
            return false;
        for (const SubItem &sub : item.subItems) {
            if (!fits(sub.url))
                return false;
        }
    }
    for (const Sub2Block &block : blocks) {
        for (const Sub2Link &link : block.links) {
            if (!fits(link.url))
                return false;
        }
    }
    return true;
}

constexpr bool quickJumpsArePages(std::span<const QuickJump> jumps)
{
    for (const QuickJump &jump : jumps) {
        if (!isSitePage(jump.page) || jump.title.empty())
            return false;
    }
    return true;
}

} // namespace telvo::compiled
