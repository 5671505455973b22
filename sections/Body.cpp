#include "sections/Body.h"
// placeholder until it lands
namespace telvo {
std::string GenBody() { return {}; }
} // namespace telvo
