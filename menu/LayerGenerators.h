// SPDX-License-Identifier: MIT
#pragma once

#include "html/TextPieces.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The HTML of single menu layers, placed by the settings and filled from the content passed in.
namespace telvo {

/// Comment and layer of main item n, one line ending in "\n".
[[nodiscard]] std::string GenItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
                                  bool hasSubItems, bool active);
/// Comment and layer of sub item m of main item n, one line ending in "\n".
[[nodiscard]] std::string GenSubItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
                                     std::int32_t m, bool hasSub2Block, bool active);
/// Comment and table row of sub2 link (i, j, k), without a line break.
[[nodiscard]] std::string GenSub2SubItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                                         std::int32_t j, std::int32_t k, bool marked, bool active);
/// Every row of the sub2 block of (i, j), separated by "\n", none after the last.
[[nodiscard]] std::string GenSub2SubItems(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                                          std::int32_t j, std::int32_t activeSub2, bool blockActive);
/// Comment, layer and table of the sub2 block of (i, j), ending in "\n".
[[nodiscard]] std::string GenSub2Item(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                                      std::int32_t j, std::int32_t activeSub2, bool blockActive);

// The same appended to out, keeping what out already holds.

void GenItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
             bool hasSubItems, bool active);
void GenSubItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
                std::int32_t m, bool hasSub2Block, bool active);
void GenSub2SubItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                    std::int32_t j, std::int32_t k, bool marked, bool active);
void GenSub2SubItems(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                     std::int32_t j, std::int32_t activeSub2, bool blockActive);
void GenSub2Item(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                 std::int32_t j, std::int32_t activeSub2, bool blockActive);

// Lengths that the texts above never exceed, whatever the settings and flags, to reserve a buffer once.

/// At most the length of GenItem's text for main item n.
[[nodiscard]] std::size_t itemTextBound(const TMenuContent &content, std::int32_t n);
/// At most the length of GenSubItem's text for sub item (n, m).
[[nodiscard]] std::size_t subItemTextBound(const TMenuContent &content, std::int32_t n, std::int32_t m);
/// At most the length of GenSub2SubItem's text for sub2 link (i, j, k).
[[nodiscard]] std::size_t sub2SubItemTextBound(const TMenuContent &content, std::int32_t i, std::int32_t j,
                                               std::int32_t k);
/// At most the length of GenSub2Item's text for the sub2 block of (i, j).
[[nodiscard]] std::size_t sub2ItemTextBound(const TMenuContent &content, std::int32_t i, std::int32_t j);

/// At most the length of every layer of the menu together: each item, sub item and sub2 block once.
[[nodiscard]] std::size_t allLayersTextBound(const TMenuContent &content);

// The same with the process-wide MenuSettings and MenuContent.

[[nodiscard]] std::string GenItem(std::int32_t n, bool hasSubItems, bool active);
[[nodiscard]] std::string GenSubItem(std::int32_t n, std::int32_t m, bool hasSub2Block, bool active);
[[nodiscard]] std::string GenSub2SubItem(std::int32_t i, std::int32_t j, std::int32_t k, bool marked, bool active);
[[nodiscard]] std::string GenSub2SubItems(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive);
[[nodiscard]] std::string GenSub2Item(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive);

} // namespace telvo
