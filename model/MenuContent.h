#pragma once

#include <cstdint>
#include <string_view>

// The site's menu tree, compiled in. Every lookup takes 1-based positions and
// gives 0, "" or false outside its table.
namespace telvo::MenuContent {

/// Number of main items.
inline constexpr std::int32_t MainItemCount = 7;
/// Most sub items under one main item, and most sub2 links under one sub item.
inline constexpr std::int32_t MaxEntries = 16;
/// Folder prefix of every menu image, relative to the page.
inline constexpr std::string_view ImagePath = "img/menu_u/";

/// Width in pixels of main item i's image.
[[nodiscard]] std::int32_t ItemWidth(std::int32_t i);
/// Link target of main item i; empty when the item opens its sub items instead.
[[nodiscard]] std::string_view ItemUrl(std::int32_t i);
/// Number of sub items of main item i.
[[nodiscard]] std::int32_t SubItemCount(std::int32_t i);
/// Width in pixels of the image of sub item (i, j).
[[nodiscard]] std::int32_t SubItemWidth(std::int32_t i, std::int32_t j);
/// Link target of sub item (i, j); empty when it opens a sub2 block instead.
[[nodiscard]] std::string_view SubItemUrl(std::int32_t i, std::int32_t j);
/// Number of sub2 links under sub item (i, j); 0 when it has no sub2 block.
[[nodiscard]] std::int32_t Sub2ItemCount(std::int32_t i, std::int32_t j);
/// Height in pixels of the sub2 block of sub item (i, j).
[[nodiscard]] std::int32_t Sub2BlockHeight(std::int32_t i, std::int32_t j);
/// Link target of sub2 link (i, j, k).
[[nodiscard]] std::string_view Sub2ItemUrl(std::int32_t i, std::int32_t j, std::int32_t k);
/// Visible title of sub2 link (i, j, k), HTML markup included.
[[nodiscard]] std::string_view Sub2ItemTitle(std::int32_t i, std::int32_t j, std::int32_t k);
/// Whether sub2 link (i, j, k) owns pages one level further down (main items 1 to 6 only).
[[nodiscard]] bool Sub3Marks(std::int32_t i, std::int32_t j, std::int32_t k);

} // namespace telvo::MenuContent
