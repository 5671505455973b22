#pragma once

#include <cstdint>
#include <string>

// The HTML of single menu layers, placed by the settings current at the call.
namespace telvo {

/// Comment and layer of main item n, one line ending in "\n".
[[nodiscard]] std::string GenItem(std::int32_t n, bool hasSubItems, bool active);
/// Comment and layer of sub item m of main item n, one line ending in "\n".
[[nodiscard]] std::string GenSubItem(std::int32_t n, std::int32_t m, bool hasSub2Block, bool active);
/// Comment and table row of sub2 link (i, j, k), without a line break.
[[nodiscard]] std::string GenSub2SubItem(std::int32_t i, std::int32_t j, std::int32_t k, bool marked, bool active);
/// Every row of the sub2 block of (i, j), separated by "\n", none after the last.
[[nodiscard]] std::string GenSub2SubItems(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive);
/// Comment, layer and table of the sub2 block of (i, j), ending in "\n".
[[nodiscard]] std::string GenSub2Item(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive);

} // namespace telvo
