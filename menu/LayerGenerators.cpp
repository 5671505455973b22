#include "menu/LayerGenerators.h"
// placeholder until the layers land
namespace telvo {
std::string GenItem(std::int32_t, bool, bool) { return {}; }
std::string GenSubItem(std::int32_t, std::int32_t, bool, bool) { return {}; }
std::string GenSub2SubItem(std::int32_t, std::int32_t, std::int32_t, bool, bool) { return {}; }
std::string GenSub2SubItems(std::int32_t, std::int32_t, std::int32_t, bool) { return {}; }
std::string GenSub2Item(std::int32_t, std::int32_t, std::int32_t, bool) { return {}; }
} // namespace telvo
