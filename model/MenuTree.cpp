// SPDX-License-Identifier: MIT
#include "model/MenuTree.h"

#include <cstddef>

namespace telvo {
namespace {

// Answers questions about the menu tree by 1-based position, without ever failing on a place that
// does not exist. Each query goes down the tree level by level through entry, subItemAt and
// linkAt, which give nullptr as soon as a level is missing, and then reads one field or falls back
// to 0, an empty view or false. The views returned point into the tree's own strings, so they last
// only as long as the tree and that text stay unchanged.
template <typename Table>
const typename Table::value_type *entry(const Table &table, std::int32_t position)
{
    // Position 0 has to be stopped by the first test: it would pass the size test and then index
    // the table at -1. In an empty table every position gives nullptr.
    if (position < 1 || static_cast<std::size_t>(position) > table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(position - 1)];
}

} // namespace

std::int32_t TMenuContent::MainItemCount() const
{
    return static_cast<std::int32_t>(items.size());
}

std::int32_t TMenuContent::ItemWidth(std::int32_t i) const
{
    const TMainItem *item = entry(items, i);
    return item != nullptr ? item->width : 0;
}

// An empty view means either no such item or an item without a page, such as one that opens sub
// items; MainItemCount tells the two apart.
std::string_view TMenuContent::ItemUrl(std::int32_t i) const
{
    const TMainItem *item = entry(items, i);
    return item != nullptr ? std::string_view(item->url) : std::string_view{};
}

std::string_view TMenuContent::ItemLabel(std::int32_t i) const
{
    const TMainItem *item = entry(items, i);
    return item != nullptr ? std::string_view(item->label) : std::string_view{};
}

std::int32_t TMenuContent::SubItemCount(std::int32_t i) const
{
    const TMainItem *item = entry(items, i);
    return item != nullptr ? static_cast<std::int32_t>(item->subItems.size()) : 0;
}

namespace {

// Stops at the main item when i is out of range, so j is looked up only in a list that exists.
const TSubItem *subItemAt(const TMenuContent &content, std::int32_t i, std::int32_t j)
{
    const TMainItem *item = entry(content.items, i);
    return item != nullptr ? entry(item->subItems, j) : nullptr;
}

// The third step down, resting on subItemAt for the first two. A sub item without a block has no
// links, so every k gives nullptr there.
const TSub2Link *linkAt(const TMenuContent &content, std::int32_t i, std::int32_t j, std::int32_t k)
{
    const TSubItem *sub = subItemAt(content, i, j);
    return sub != nullptr ? entry(sub->links, k) : nullptr;
}

} // namespace

std::int32_t TMenuContent::SubItemWidth(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = subItemAt(*this, i, j);
    return sub != nullptr ? sub->width : 0;
}

std::string_view TMenuContent::SubItemUrl(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = subItemAt(*this, i, j);
    return sub != nullptr ? std::string_view(sub->url) : std::string_view{};
}

std::string_view TMenuContent::SubItemLabel(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = subItemAt(*this, i, j);
    return sub != nullptr ? std::string_view(sub->label) : std::string_view{};
}

// In the compiled-in menu, 3.3 gives 4 and 3.4, which has a page instead of a block, gives 0, just
// as a missing place does.
std::int32_t TMenuContent::Sub2ItemCount(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = subItemAt(*this, i, j);
    return sub != nullptr ? static_cast<std::int32_t>(sub->links.size()) : 0;
}

// Gives the stored height and does not work it out from the links, so whoever changes the links
// must set it too.
std::int32_t TMenuContent::Sub2BlockHeight(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = subItemAt(*this, i, j);
    return sub != nullptr ? sub->blockHeight : 0;
}

std::string_view TMenuContent::Sub2ItemUrl(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    const TSub2Link *link = linkAt(*this, i, j, k);
    return link != nullptr ? std::string_view(link->url) : std::string_view{};
}

std::string_view TMenuContent::Sub2ItemTitle(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    const TSub2Link *link = linkAt(*this, i, j, k);
    return link != nullptr ? std::string_view(link->title) : std::string_view{};
}

bool TMenuContent::Sub3Marks(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    const TSub2Link *link = linkAt(*this, i, j, k);
    return link != nullptr && link->sub3;
}

} // namespace telvo
