// SPDX-License-Identifier: MIT
#pragma once

#include "model/Language.h"
#include "model/MenuStyle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The menu tree of one site as plain values: what the generators read, what a
// project file holds. Every lookup takes 1-based positions and gives 0, "" or
// false outside its table.
namespace telvo {

/// One text link of a sub2 block.
struct TSub2Link {
    std::string url;
    std::string title; // may hold markup such as <br> and &nbsp;
    bool sub3 = false; // the link owns pages one level further down

    friend bool operator==(const TSub2Link &, const TSub2Link &) = default;
};

/// A width of 0 in a menu read from a project stands for width = "auto": as wide as the label drawn in its style.
inline constexpr std::int32_t AutoWidth = 0;
/// The widest picture of a main item or a sub item, in page pixels, whether its width is given or measured.
inline constexpr std::int32_t MaxItemWidth = 1000;
/// A width or block height that a project in the nav markup leaves out: no text of that markup needs it, and the
/// classic texts refuse the project until it is given (or, for a width, measure it as "auto" in the [style]).
inline constexpr std::int32_t NotGiven = -1;

/// One image button of the second level, with the sub2 block that unfolds under it.
struct TSubItem {
    std::int32_t width = 0; // pixels, or AutoWidth until the label is measured
    std::string url; // empty when the sub item opens its sub2 block instead
    std::string label; // the words on its picture, plain text
    std::int32_t blockHeight = 0; // pixels; 0 without a block
    std::vector<TSub2Link> links;

    friend bool operator==(const TSubItem &, const TSubItem &) = default;
};

/// One image button of the first level with its sub items.
struct TMainItem {
    std::int32_t width = 0; // pixels, or AutoWidth until the label is measured
    std::string url; // only an item without sub items has a page of its own
    std::string label;
    std::vector<TSubItem> subItems;

    friend bool operator==(const TMainItem &, const TMainItem &) = default;
};

/// One option of the navigation block's quick-jump list.
struct TQuickJump {
    std::string page;
    std::string title;

    friend bool operator==(const TQuickJump &, const TQuickJump &) = default;
};

/// One partner banner of the navigation block.
struct TBanner {
    std::string address;
    std::string image; // its picture, relative to the page
    std::string alt;
    std::int32_t width = 0; // pixels of its picture
    std::int32_t height = 0;

    friend bool operator==(const TBanner &, const TBanner &) = default;
};

/// Most options of the quick-jump list.
inline constexpr std::size_t MaxQuickJumps = 30;
/// Most partner banners of the navigation block.
inline constexpr std::size_t MaxBanners = 4;

/// The navigation block below the menu: which of its parts it shows, its texts and its pictures.
struct TNavigation {
    bool search = true; // the search form, its field and the link that sends it
    std::string searchText; // the search field's hint, shown until the visitor types
    std::string searchButton; // the link that sends the search
    std::string quickJumpCaption; // the quick-jump list's first option, which leads nowhere
    std::string separator; // the picture of the line above the block, relative to the page
    std::vector<TQuickJump> quickJumps; // none: no quick-jump list
    std::vector<TBanner> banners; // none: no row of banners

    friend bool operator==(const TNavigation &, const TNavigation &) = default;
};

/// Whether a link target runs a script of the page instead of opening one ("javascript:", in any case).
[[nodiscard]] constexpr bool isScriptCall(std::string_view target)
{
    constexpr std::string_view scheme = "javascript:";
    if (target.size() < scheme.size())
        return false;
    for (std::size_t at = 0; at < scheme.size(); ++at) {
        const char c = target[at];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != scheme[at])
            return false;
    }
    return true;
}

/// The width of the window in pixels below which the nav menu folds behind its control, unless a project says.
inline constexpr std::int32_t NavFoldWidth = 640;

/// Height in pixels of one text line of a sub2 block: block heights count lines at this pitch.
inline constexpr std::int32_t Sub2LineHeight = 12;
/// Most main items a site may have: the window's "Item" field reaches 8.
inline constexpr std::int32_t MaxMainItems = 8;
/// Most sub items under one main item, and most sub2 links under one sub item.
inline constexpr std::int32_t MaxEntries = 16;

class MenuTexts;

/// The forms of a menu's texts made once (model/MenuTexts.h), shared by the copies of the menu. Not part of the
/// menu's value: two menus with the same texts are equal whatever forms they carry.
class TextForms {
public:
    TextForms() = default;
    explicit TextForms(std::shared_ptr<const MenuTexts> texts) : texts_(std::move(texts)) {}
    // A copy, or a menu moved, carries the forms as they were made, never those checked against the place of
    // one menu's texts (see CheckedMenu), which another menu's texts could come to occupy.
    TextForms(const TextForms &other) : texts_(other.texts_) {}
    TextForms(TextForms &&other) noexcept : texts_(std::move(other.texts_)) { other.checked_.reset(); }
    TextForms &operator=(const TextForms &other)
    {
        texts_ = other.texts_;
        checked_.reset();
        return *this;
    }
    TextForms &operator=(TextForms &&other) noexcept
    {
        texts_ = std::move(other.texts_);
        checked_.reset();
        other.checked_.reset();
        return *this;
    }
    ~TextForms() = default;

    /// The forms, or nullptr when none were made.
    [[nodiscard]] const MenuTexts *get() const noexcept { return checked_ ? checked_.get() : texts_.get(); }

    friend bool operator==(const TextForms &, const TextForms &) noexcept { return true; }

private:
    friend class CheckedMenu;

    std::shared_ptr<const MenuTexts> texts_;
    std::shared_ptr<const MenuTexts> checked_; // the forms marked with the places of this menu's texts
};

/// A whole menu: its pictures' folder, its tree and the navigation block below it.
struct TMenuContent {
    std::string ImagePath; // folder prefix of every menu picture, relative to the page
    std::vector<TMainItem> items;
    TNavigation navigation;
    std::optional<TMenuStyle> style; // the look a project gives; none for the compiled-in site
    std::optional<Language> language; // the language of the texts the program writes; none: DefaultLanguage
    std::optional<std::string> menuName; // the nav landmark's name; none: the language's own
    std::optional<std::int32_t> foldWidth; // pixels below which the nav menu folds; none: NavFoldWidth
    TextForms textForms; // its texts as the pages write them, made when it was read or built (withTextForms)

    /// Number of main items.
    [[nodiscard]] std::int32_t MainItemCount() const;
    /// Width in pixels of main item i's image.
    [[nodiscard]] std::int32_t ItemWidth(std::int32_t i) const;
    /// Link target of main item i; empty when the item opens its sub items instead.
    [[nodiscard]] std::string_view ItemUrl(std::int32_t i) const;
    /// The words on main item i's picture.
    [[nodiscard]] std::string_view ItemLabel(std::int32_t i) const;
    /// Number of sub items of main item i.
    [[nodiscard]] std::int32_t SubItemCount(std::int32_t i) const;
    /// Width in pixels of the image of sub item (i, j).
    [[nodiscard]] std::int32_t SubItemWidth(std::int32_t i, std::int32_t j) const;
    /// Link target of sub item (i, j); empty when it opens a sub2 block instead.
    [[nodiscard]] std::string_view SubItemUrl(std::int32_t i, std::int32_t j) const;
    /// The words on the picture of sub item (i, j).
    [[nodiscard]] std::string_view SubItemLabel(std::int32_t i, std::int32_t j) const;
    /// Number of sub2 links under sub item (i, j); 0 when it has no sub2 block.
    [[nodiscard]] std::int32_t Sub2ItemCount(std::int32_t i, std::int32_t j) const;
    /// The sub2 links under sub item (i, j) in order, link k at k - 1; none outside the tree.
    [[nodiscard]] std::span<const TSub2Link> sub2Links(std::int32_t i, std::int32_t j) const;
    /// Height in pixels of the sub2 block of sub item (i, j).
    [[nodiscard]] std::int32_t Sub2BlockHeight(std::int32_t i, std::int32_t j) const;
    /// Link target of sub2 link (i, j, k).
    [[nodiscard]] std::string_view Sub2ItemUrl(std::int32_t i, std::int32_t j, std::int32_t k) const;
    /// Visible title of sub2 link (i, j, k), HTML markup included.
    [[nodiscard]] std::string_view Sub2ItemTitle(std::int32_t i, std::int32_t j, std::int32_t k) const;
    /// Whether sub2 link (i, j, k) owns pages one level further down.
    [[nodiscard]] bool Sub3Marks(std::int32_t i, std::int32_t j, std::int32_t k) const;

    friend bool operator==(const TMenuContent &, const TMenuContent &) = default;
};

/// The language of the texts the program writes into this menu's pages by itself.
[[nodiscard]] inline Language siteLanguage(const TMenuContent &content)
{
    return content.language.value_or(DefaultLanguage);
}

// The accessors are defined here, so that the generators' loops over the tree pay no call for each.
namespace menutree_detail {

template <typename Table>
inline const typename Table::value_type *entry(const Table &table, std::int32_t position)
{
    if (position < 1 || static_cast<std::size_t>(position) > table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(position - 1)];
}

} // namespace menutree_detail

inline std::int32_t TMenuContent::MainItemCount() const
{
    return static_cast<std::int32_t>(items.size());
}

inline std::int32_t TMenuContent::ItemWidth(std::int32_t i) const
{
    const TMainItem *item = menutree_detail::entry(items, i);
    return item != nullptr ? item->width : 0;
}

inline std::string_view TMenuContent::ItemUrl(std::int32_t i) const
{
    const TMainItem *item = menutree_detail::entry(items, i);
    return item != nullptr ? std::string_view(item->url) : std::string_view{};
}

inline std::string_view TMenuContent::ItemLabel(std::int32_t i) const
{
    const TMainItem *item = menutree_detail::entry(items, i);
    return item != nullptr ? std::string_view(item->label) : std::string_view{};
}

inline std::int32_t TMenuContent::SubItemCount(std::int32_t i) const
{
    const TMainItem *item = menutree_detail::entry(items, i);
    return item != nullptr ? static_cast<std::int32_t>(item->subItems.size()) : 0;
}

namespace menutree_detail {

inline const TSubItem *subItemAt(const TMenuContent &content, std::int32_t i, std::int32_t j)
{
    const TMainItem *item = entry(content.items, i);
    return item != nullptr ? entry(item->subItems, j) : nullptr;
}

inline const TSub2Link *linkAt(const TMenuContent &content, std::int32_t i, std::int32_t j, std::int32_t k)
{
    const TSubItem *sub = subItemAt(content, i, j);
    return sub != nullptr ? entry(sub->links, k) : nullptr;
}

} // namespace menutree_detail

inline std::int32_t TMenuContent::SubItemWidth(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = menutree_detail::subItemAt(*this, i, j);
    return sub != nullptr ? sub->width : 0;
}

inline std::string_view TMenuContent::SubItemUrl(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = menutree_detail::subItemAt(*this, i, j);
    return sub != nullptr ? std::string_view(sub->url) : std::string_view{};
}

inline std::string_view TMenuContent::SubItemLabel(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = menutree_detail::subItemAt(*this, i, j);
    return sub != nullptr ? std::string_view(sub->label) : std::string_view{};
}

inline std::int32_t TMenuContent::Sub2ItemCount(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = menutree_detail::subItemAt(*this, i, j);
    return sub != nullptr ? static_cast<std::int32_t>(sub->links.size()) : 0;
}

inline std::span<const TSub2Link> TMenuContent::sub2Links(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = menutree_detail::subItemAt(*this, i, j);
    return sub != nullptr ? std::span<const TSub2Link>(sub->links) : std::span<const TSub2Link>();
}

inline std::int32_t TMenuContent::Sub2BlockHeight(std::int32_t i, std::int32_t j) const
{
    const TSubItem *sub = menutree_detail::subItemAt(*this, i, j);
    return sub != nullptr ? sub->blockHeight : 0;
}

inline std::string_view TMenuContent::Sub2ItemUrl(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    const TSub2Link *link = menutree_detail::linkAt(*this, i, j, k);
    return link != nullptr ? std::string_view(link->url) : std::string_view{};
}

inline std::string_view TMenuContent::Sub2ItemTitle(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    const TSub2Link *link = menutree_detail::linkAt(*this, i, j, k);
    return link != nullptr ? std::string_view(link->title) : std::string_view{};
}

inline bool TMenuContent::Sub3Marks(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    const TSub2Link *link = menutree_detail::linkAt(*this, i, j, k);
    return link != nullptr && link->sub3;
}

} // namespace telvo
