// SPDX-License-Identifier: MIT
#include "model/NewProject.h"

namespace telvo {

// Returns one fixed TOML document, held in the program as a raw string literal, so the view stays
// valid for the whole run and the caller frees nothing. The text goes out exactly as it stands
// here: its "#" lines are part of the result, and a change to any of them changes what users get.
std::string_view newProjectText()
{
    // The text starts right after the opening parenthesis, so there is no blank first line, and
    // its last setting ends in a line break. A closing parenthesis directly followed by a quote
    // would end the literal early; other quotes need no escape.
    return R"(# A new site's menu for telvo-menu, in TOML. Edit the items, then write the site:
#     telvo-menu site --project site.toml --out site/
# gives nav.css, nav.js and every page whole, made from the page that
# template names below.
# A line from "#" on is a comment; docs/project-file.md has every key.

# The pages get the nav markup: one list of text links that opens without
# script and folds behind a "Menu" control on a narrow screen. "classic" gives
# the picture menu instead, which needs a width for every item.
markup = "nav"

# The page every page is made from: "built-in" is the program's own plain
# page. Name a page of your own instead ("page.html", found beside this file)
# with <!-- telvo-menu --> where the menu goes; docs/nav-markup.md tells how.
template = "built-in"

[menu]
# The language of the texts the program writes by itself: "en" or "uk".
language = "en"
# The name a screen reader announces for the menu.
label = "Site menu"

# The main items, in menu order, each an [[item]] table. An item with a url is
# a page; an item with [[item.sub-item]] tables under it opens them, and may
# have a page of its own as well. A url ending in "/" is a folder's index.html.
[[item]]
label = "Home"
url = "index.html"

[[item]]
label = "Services"
url = "services/"

[[item.sub-item]]
label = "Design"
url = "services/design/"

[[item.sub-item]]
label = "Development"
url = "services/development/"

[[item.sub-item]]
label = "Support & care"
url = "services/support/"

[[item]]
label = "About us"

[[item.sub-item]]
label = "Our team"
url = "about/team/"

[[item.sub-item]]
label = "Contact"
url = "about/contact/"

# The look: nav.css takes the font from here, and the classic markup draws its
# pictures in it. DejaVu Sans comes with every Debian system (fonts-dejavu-core).
[style]
font = "DejaVu Sans"
font-size = 16
)";
}

} // namespace telvo
