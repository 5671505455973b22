#include "model/MenuContent.h"
// placeholder until the tables land
namespace telvo::MenuContent {
std::int32_t ItemWidth(std::int32_t) { return 0; }
std::string_view ItemUrl(std::int32_t) { return {}; }
std::int32_t SubItemCount(std::int32_t) { return 0; }
std::int32_t SubItemWidth(std::int32_t, std::int32_t) { return 0; }
std::string_view SubItemUrl(std::int32_t, std::int32_t) { return {}; }
std::int32_t Sub2ItemCount(std::int32_t, std::int32_t) { return 0; }
std::int32_t Sub2BlockHeight(std::int32_t, std::int32_t) { return 0; }
std::string_view Sub2ItemUrl(std::int32_t, std::int32_t, std::int32_t) { return {}; }
std::string_view Sub2ItemTitle(std::int32_t, std::int32_t, std::int32_t) { return {}; }
bool Sub3Marks(std::int32_t, std::int32_t, std::int32_t) { return false; }
} // namespace telvo::MenuContent
