#include "app/SelfTest.h"
// placeholder until it lands
namespace telvo {
std::string selfTestReport() { return {}; }
} // namespace telvo
