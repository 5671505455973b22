// SPDX-License-Identifier: MIT
#include "model/MenuPlace.h"

namespace telvo {

// Names a place by its deepest used level. The first 0 after the main item ends the name, so {5,
// 2, 0} gives "sub item 5.2" and {7, 0, 2} gives just "main item 7".
std::string describePlace(const MenuPlace &place)
{
    const std::string item = std::to_string(place.item);
    if (place.subItem == 0)
        return std::string(placeLevels[0]) + " " + item;
    const std::string subItem = item + "." + std::to_string(place.subItem);
    if (place.sub2Item == 0)
        return std::string(placeLevels[1]) + " " + subItem;
    return std::string(placeLevels[2]) + " " + subItem + "." + std::to_string(place.sub2Item);
}

} // namespace telvo
