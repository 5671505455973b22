// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuTree.h"

namespace telvo {

/// The site's menu tree compiled into the program, built complete before main() runs.
extern const TMenuContent MenuContent;

/// The navigation block a site in this language starts from: the compiled-in site's for Ukrainian; for another
/// language the same block with its texts in that language and without the quick-jump list, whose pages are the
/// compiled-in site's own.
[[nodiscard]] TNavigation startNavigation(Language language);

} // namespace telvo
