#include "sections/Body.h"

#include "html/TagBuilders.h"
#include "menu/LayerGenerators.h"
#include "model/MenuContent.h"
#include "sections/Navigation.h"

#include <cstdint>

namespace telvo {
namespace {

constexpr std::string_view bodyAttributes =
    "leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\" bgcolor=\"#FFFFFF\"";

std::string bodyTag(const TMenuContent &content, std::int32_t activeItem, std::int32_t activeSubItem)
{
    std::string attributes(bodyAttributes);
    if (activeItem > 0) {
        // The script opens a sub item at load time only where it has a block to show.
        const std::int32_t openSubItem =
            content.Sub2ItemCount(activeItem, activeSubItem) != 0 ? activeSubItem : 0;
        // The onload value stands unquoted and without a semicolon; pages rely on it as written.
        attributes += " onload=menuinit(" + std::to_string(activeItem) + "," + std::to_string(openSubItem) + ")";
    }
    return Gen_Tag("BODY", {}, attributes, false);
}

} // namespace

std::string GenBody(const TMenuSettings &settings, const TMenuContent &content)
{
    const std::int32_t activeItem = settings.ActiveItem;
    const std::int32_t activeSubItem = settings.ActiveSubItem;
    const std::int32_t activeSub2Item = settings.ActiveSub2Item;

    std::string out = bodyTag(content, activeItem, activeSubItem) + "\n";
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        const std::int32_t subItemCount = content.SubItemCount(i);
        const bool hasSubItems = subItemCount >= 1 && subItemCount <= MaxEntries;
        out += GenItem(settings, content, i, hasSubItems, i == activeItem);
        for (std::int32_t j = 1; j <= subItemCount; ++j) {
            const bool hasSub2Block = content.Sub2ItemCount(i, j) > 0;
            const bool active = i == activeItem && j == activeSubItem;
            out += GenSubItem(settings, content, i, j, hasSub2Block, active);
            if (hasSub2Block)
                out += GenSub2Item(settings, content, i, j, activeSub2Item, active);
        }
    }
    // No closing BODY tag: the page that receives this text supplies it.
    out += GenNavigation(settings, content);
    return out;
}

std::string GenBody()
{
    return GenBody(MenuSettings, MenuContent);
}

} // namespace telvo
