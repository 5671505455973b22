// SPDX-License-Identifier: MIT
#include "sections/NavJs.h"

#include <string_view>

namespace telvo {
namespace {

// The defaultPrevented test leaves Escape alone once another handler has used it. The loop climbs
// through the enclosing open details elements, since a summary without client rectangles is not
// rendered and could not take the focus. The menu.contains tests keep it from closing a details
// element that wraps the whole menu.
constexpr std::string_view script = R"(// The site menu in the nav markup works without this script; with it, Escape
// closes the innermost open branch around the focus and focuses its control
// (a branch whose control is not shown, as the whole menu's on a wide screen,
// is passed over).
(function () {
  'use strict';
  document.addEventListener('keydown', function (event) {
    if (event.key !== 'Escape' || event.defaultPrevented)
      return;
    var focused = document.activeElement;
    var menu = focused && focused.closest ? focused.closest('.telvo-nav') : null;
    var branch = menu ? focused.closest('details[open]') : null;
    while (branch && menu.contains(branch) && branch.querySelector('summary').getClientRects().length === 0)
      branch = branch.parentElement.closest('details[open]');
    if (!branch || !menu.contains(branch))
      return;
    branch.open = false;
    branch.querySelector('summary').focus();
    event.preventDefault();
  });
})();
)";

} // namespace

// The text is the same for every menu, so neither parameter is used.
std::string navScript(const TMenuSettings &, const TMenuContent &)
{
    return std::string(script);
}

} // namespace telvo
