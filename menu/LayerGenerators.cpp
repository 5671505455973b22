#include "menu/LayerGenerators.h"

#include "html/TagBuilders.h"
#include "model/MenuContent.h"
#include "model/MenuSettings.h"

namespace telvo {
namespace {

// Clicking a toggle link must neither follow the link nor leave a focus frame
// in the old browsers that draw one.
constexpr std::string_view afterToggle = ";if(bw.ie5||bw.ie4)this.blur();return false";

// Positions are summed in 64 bits so that no setting can overflow them.
std::string topStyle(std::int64_t top)
{
    // The style holds the top coordinate alone, with no trailing semicolon;
    // pages rely on it exactly as written.
    return "top:" + std::to_string(top) + "px";
}

std::int64_t mainItemPitch()
{
    return std::int64_t{MenuSettings.ItemHeight} + MenuSettings.ItemSpacing;
}

std::int64_t subItemPitch()
{
    return std::int64_t{MenuSettings.SubItemHeight} + MenuSettings.SubItemSpacing;
}

std::string imageSuffix(bool active)
{
    return active ? "-op.gif" : "-cl.gif";
}

std::string commentText(std::string name, bool active)
{
    if (active)
        name += " ACTIVE";
    return name;
}

} // namespace

std::string GenItem(std::int32_t n, bool hasSubItems, bool active)
{
    const std::string number = std::to_string(n);
    const std::int64_t top = MenuSettings.MenuTop + (std::int64_t{n} - 1) * mainItemPitch();

    const std::string image =
        Gen_Img(MenuSettings.ItemHeight, MenuContent::ItemWidth(n),
                std::string(MenuContent::ImagePath) + "m0-" + number + imageSuffix(active), "menuimg0-" + number, {},
                false);
    const std::string click = hasSubItems ? "toggleitem(" + number + ")" + std::string(afterToggle) : std::string();
    const std::string link = Gen_A(MenuContent::ItemUrl(n), {}, image, click, "mouseoveritem(0," + number + ")",
                                   "mouseoutitem(0," + number + ")");

    return Gen_Comment(commentText(number, active)) + Gen_Div("mcont0-" + number, "mcont1style", topStyle(top), link)
        + "\n";
}

std::string GenSubItem(std::int32_t n, std::int32_t m, bool hasSub2Block, bool active)
{
    const std::string position = std::to_string(n) + "-" + std::to_string(m);
    const std::string level = std::to_string(n) + "," + std::to_string(m);
    const std::int64_t top =
        MenuSettings.MenuTop + std::int64_t{n} * mainItemPitch() + (std::int64_t{m} - 1) * subItemPitch();

    // Sub item images share the main items' height, whatever the sub item height.
    const std::string image =
        Gen_Img(MenuSettings.ItemHeight, MenuContent::SubItemWidth(n, m),
                std::string(MenuContent::ImagePath) + "m" + position + imageSuffix(active), "menuimg" + position, {},
                false);

    std::string content;
    if (active && !hasSub2Block) {
        // The entry of the page being built is not a link.
        content = image;
    } else {
        const std::string click =
            hasSub2Block ? "togglesubitem(" + std::to_string(m) + ")" + std::string(afterToggle) : std::string();
        content = Gen_A(MenuContent::SubItemUrl(n, m), {}, image, click, "mouseoveritem(" + level + ")",
                        "mouseoutitem(" + level + ")");
    }

    const std::string name = std::to_string(n) + "." + std::to_string(m);
    return Gen_Comment(commentText(name, active)) + Gen_Div("mcont" + position, "mcont2style", topStyle(top), content)
        + "\n";
}

std::string GenSub2SubItem(std::int32_t i, std::int32_t j, std::int32_t k, bool marked, bool active)
{
    const std::string_view url = MenuContent::Sub2ItemUrl(i, j, k);
    const std::string_view title = MenuContent::Sub2ItemTitle(i, j, k);

    std::string row;
    if (!active)
        row = Gen_Tr(Gen_Td(Gen_A(url, "sub2link", title)));
    else if (marked)
        row = Gen_Tr(Gen_Td(Gen_A(url, "sub2linkact", title)));
    else
        row = Gen_Tr(Gen_Td(title, {}, {}, {}, {}, "class=\"sub2\""));

    const std::string name = std::to_string(i) + "." + std::to_string(j) + "." + std::to_string(k);
    return Gen_Comment(commentText(name, active)) + row;
}

std::string GenSub2SubItems(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    const std::int32_t count = MenuContent::Sub2ItemCount(i, j);
    std::string rows;
    for (std::int32_t k = 1; k <= count; ++k) {
        const bool active = blockActive && k == activeSub2;
        const bool marked = MenuContent::Sub3Marks(i, j, k) && MenuSettings.Sub3Active;
        rows += GenSub2SubItem(i, j, k, marked, active);
        if (k < count)
            rows += '\n';
    }
    return rows;
}

std::string GenSub2Item(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    const std::int64_t top =
        MenuSettings.MenuTop + std::int64_t{i} * mainItemPitch() + std::int64_t{j} * subItemPitch();
    const std::string position = std::to_string(i) + "-" + std::to_string(j);

    const std::string table = Gen_Table("\n" + GenSub2SubItems(i, j, activeSub2, blockActive), {}, {}, "0", "0");
    const std::string name = std::to_string(i) + "." + std::to_string(j) + ".c";
    return Gen_Comment(commentText(name, blockActive))
        + Gen_Div("mcont" + position + "-1", "mcont3style", topStyle(top), table) + "\n";
}

} // namespace telvo
