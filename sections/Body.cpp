// SPDX-License-Identifier: MIT
#include "sections/Body.h"

#include "html/TagBuilders.h"
#include "menu/LayerGenerators.h"
#include "model/MenuContent.h"
#include "sections/Navigation.h"

#include <cstddef>
#include <cstdint>

namespace telvo {
namespace {

constexpr std::string_view bodyAttributes =
    "leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\" bgcolor=\"#FFFFFF\"";

void appendBodyTag(TextOut &out, const TMenuContent &content, std::int32_t activeItem, std::int32_t activeSubItem)
{
    if (activeItem <= 0) {
        openTag(out, "BODY", {bodyAttributes});
        return;
    }
    // The script opens a sub item at load time only where it has a block to show.
    const std::int32_t openSubItem = content.Sub2ItemCount(activeItem, activeSubItem) != 0 ? activeSubItem : 0;
    // The onload value stands unquoted and without a semicolon; pages rely on it as written.
    openTag(out, "BODY",
            {bodyAttributes, " onload=menuinit(", DecimalText(activeItem), ",", DecimalText(openSubItem), ")"});
}

// At most the length of the whole text, so that it is written into one allocation.
std::size_t bodyTextBound(const TMenuContent &content)
{
    return bodyAttributes.size() + 64 + allLayersTextBound(content) + navigationTextBound(content);
}

} // namespace

std::string GenBody(const TMenuSettings &settings, const TMenuContent &content)
{
    const std::int32_t activeItem = settings.ActiveItem;
    const std::int32_t activeSubItem = settings.ActiveSubItem;
    const std::int32_t activeSub2Item = settings.ActiveSub2Item;

    std::string text;
    {
        TextOut out(text, bodyTextBound(content));
        appendBodyTag(out, content, activeItem, activeSubItem);
        out += '\n';
        for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
            const std::int32_t subItemCount = content.SubItemCount(i);
            const bool hasSubItems = subItemCount >= 1 && subItemCount <= MaxEntries;
            GenItem(out, settings, content, i, hasSubItems, i == activeItem);
            for (std::int32_t j = 1; j <= subItemCount; ++j) {
                const bool hasSub2Block = content.Sub2ItemCount(i, j) > 0;
                const bool active = i == activeItem && j == activeSubItem;
                GenSubItem(out, settings, content, i, j, hasSub2Block, active);
                if (hasSub2Block)
                    GenSub2Item(out, settings, content, i, j, activeSub2Item, active);
            }
        }
        // No closing BODY tag: the page that receives this text supplies it.
        GenNavigation(out, settings, content);
    }
    return text;
}

std::string GenBody()
{
    return GenBody(MenuSettings, MenuContent);
}

} // namespace telvo
