// SPDX-License-Identifier: MIT
#include "model/MenuSettings.h"

namespace telvo {

TMenuSettings MenuSettings;

} // namespace telvo
