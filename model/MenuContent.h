// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"

namespace telvo {

/// The site's menu tree compiled into the program, built complete before main() runs.
extern const TMenuContent MenuContent;

} // namespace telvo
