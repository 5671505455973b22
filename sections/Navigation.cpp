#include "sections/Navigation.h"
// placeholder until it lands
namespace telvo {
std::string GenNavigation() { return {}; }
} // namespace telvo
