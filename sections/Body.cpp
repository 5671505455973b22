#include "sections/Body.h"

#include "html/TagBuilders.h"
#include "menu/LayerGenerators.h"
#include "model/MenuContent.h"
#include "model/MenuSettings.h"
#include "sections/Navigation.h"

#include <cstdint>

namespace telvo {
namespace {

constexpr std::string_view bodyAttributes =
    "leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\" bgcolor=\"#FFFFFF\"";

std::string bodyTag(std::int32_t activeItem, std::int32_t activeSubItem)
{
    std::string attributes(bodyAttributes);
    if (activeItem > 0) {
        // The script opens a sub item at load time only where it has a block to show.
        const std::int32_t openSubItem =
            MenuContent::Sub2ItemCount(activeItem, activeSubItem) != 0 ? activeSubItem : 0;
        // The onload value stands unquoted and without a semicolon; pages rely on it as written.
        attributes += " onload=menuinit(" + std::to_string(activeItem) + "," + std::to_string(openSubItem) + ")";
    }
    return Gen_Tag("BODY", {}, attributes, false);
}

} // namespace

std::string GenBody()
{
    const std::int32_t activeItem = MenuSettings.ActiveItem;
    const std::int32_t activeSubItem = MenuSettings.ActiveSubItem;
    const std::int32_t activeSub2Item = MenuSettings.ActiveSub2Item;

    std::string out = bodyTag(activeItem, activeSubItem) + "\n";
    for (std::int32_t i = 1; i <= MenuContent::MainItemCount; ++i) {
        const std::int32_t subItemCount = MenuContent::SubItemCount(i);
        const bool hasSubItems = subItemCount >= 1 && subItemCount <= MenuContent::MaxEntries;
        out += GenItem(i, hasSubItems, i == activeItem);
        for (std::int32_t j = 1; j <= subItemCount; ++j) {
            const bool hasSub2Block = MenuContent::Sub2ItemCount(i, j) > 0;
            const bool active = i == activeItem && j == activeSubItem;
            out += GenSubItem(i, j, hasSub2Block, active);
            if (hasSub2Block)
                out += GenSub2Item(i, j, activeSub2Item, active);
        }
    }
    // No closing BODY tag: the page that receives this text supplies it.
    out += GenNavigation();
    return out;
}

} // namespace telvo
