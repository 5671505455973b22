// SPDX-License-Identifier: MIT
#pragma once

#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace telvo {

/// The words on one menu picture, for its text alternative: the image's name in the BODY text and its label.
struct PictureLabel {
    std::string image; // the IMG's name, geometry::imageName: "menuimg0-3", "menuimg3-1"
    std::string label; // plain text, UTF-8

    friend bool operator==(const PictureLabel &, const PictureLabel &) = default;
};

/// The label of every main item and sub item picture of this menu, in tree order; items without a label are left out.
[[nodiscard]] std::vector<PictureLabel> pictureLabels(const TMenuContent &content);

/// A script for the site's all.js that lets a current browser run the menu script unchanged, in quirks and in
/// standards mode, and makes the menu usable with the keyboard and a screen reader, naming each picture by its
/// label. Reads ItemsLeft from the settings and the labels from the content. The text is plain ASCII whatever the
/// labels hold.
[[nodiscard]] std::string GenCompat(const TMenuSettings &settings, const TMenuContent &content);

/// How a page opens its active path once it has loaded.
enum class MenuStart {
    BodyTag, // the BODY text's own tag calls menuinit from its onload attribute
    Compat, // the page keeps a body tag of its own and names its open item and sub item in the variable
            // menucompatopen (compatStartLine); the compat script calls menuinit with them once the page has loaded
};
/// The compat script for pages that open their active path so.
[[nodiscard]] std::string GenCompat(const TMenuSettings &settings, const TMenuContent &content, MenuStart start);
/// The line of a page's head that names the item and the sub item menuinit opens, for MenuStart::Compat.
[[nodiscard]] std::string compatStartLine(std::int32_t item, std::int32_t subItem);

/// The same with the process-wide MenuSettings and MenuContent.
[[nodiscard]] std::string GenCompat();

} // namespace telvo
