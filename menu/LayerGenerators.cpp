#include "menu/LayerGenerators.h"

#include "html/TagBuilders.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"

namespace telvo {
namespace {

// Clicking a toggle link must neither follow the link nor leave a focus frame
// in the old browsers that draw one.
constexpr std::string_view afterToggle = ";if(bw.ie5||bw.ie4)this.blur();return false";

std::string topStyle(std::int64_t top)
{
    // The style holds the top coordinate alone, with no trailing semicolon;
    // pages rely on it exactly as written.
    return "top:" + std::to_string(top) + "px";
}

std::string pictureFile(const TMenuContent &content, std::int32_t item, std::int32_t subItem, bool active)
{
    return content.ImagePath
        + geometry::pictureName(item, subItem, active ? PictureState::Open : PictureState::Closed);
}

std::string commentText(std::string name, bool active)
{
    if (active)
        name += " ACTIVE";
    return name;
}

} // namespace

std::string GenItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t n, bool hasSubItems,
                    bool active)
{
    const std::string number = std::to_string(n);
    const std::string image = Gen_Img(settings.ItemHeight, content.ItemWidth(n), pictureFile(content, n, 0, active),
                                      "menuimg" + geometry::pictureId(n, 0), {}, false);
    const std::string click = hasSubItems ? "toggleitem(" + number + ")" + std::string(afterToggle) : std::string();
    const std::string link = Gen_A(content.ItemUrl(n), {}, image, click, "mouseoveritem(0," + number + ")",
                                   "mouseoutitem(0," + number + ")");

    return Gen_Comment(commentText(number, active))
        + Gen_Div("mcont" + geometry::pictureId(n, 0), "mcont1style", topStyle(geometry::mainItemTop(settings, n)),
                  link)
        + "\n";
}

std::string GenSubItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t n, std::int32_t m,
                       bool hasSub2Block, bool active)
{
    const std::string position = geometry::pictureId(n, m);
    const std::string level = std::to_string(n) + "," + std::to_string(m);

    // Sub item images share the main items' height, whatever the sub item height.
    const std::string image = Gen_Img(settings.ItemHeight, content.SubItemWidth(n, m),
                                      pictureFile(content, n, m, active), "menuimg" + position, {}, false);

    std::string inner;
    if (active && !hasSub2Block) {
        // The entry of the page being built is not a link.
        inner = image;
    } else {
        const std::string click =
            hasSub2Block ? "togglesubitem(" + std::to_string(m) + ")" + std::string(afterToggle) : std::string();
        inner = Gen_A(content.SubItemUrl(n, m), {}, image, click, "mouseoveritem(" + level + ")",
                      "mouseoutitem(" + level + ")");
    }

    const std::string name = std::to_string(n) + "." + std::to_string(m);
    return Gen_Comment(commentText(name, active))
        + Gen_Div("mcont" + position, "mcont2style", topStyle(geometry::subItemTop(settings, n, m)), inner) + "\n";
}

// The row reads no setting: whether it is marked is decided by the caller.
std::string GenSub2SubItem(const TMenuSettings & /*settings*/, const TMenuContent &content, std::int32_t i,
                           std::int32_t j, std::int32_t k, bool marked, bool active)
{
    const std::string_view url = content.Sub2ItemUrl(i, j, k);
    const std::string_view title = content.Sub2ItemTitle(i, j, k);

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

std::string GenSub2SubItems(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i, std::int32_t j,
                            std::int32_t activeSub2, bool blockActive)
{
    const std::int32_t count = content.Sub2ItemCount(i, j);
    std::string rows;
    for (std::int32_t k = 1; k <= count; ++k) {
        const bool active = blockActive && k == activeSub2;
        const bool marked = content.Sub3Marks(i, j, k) && settings.Sub3Active;
        rows += GenSub2SubItem(settings, content, i, j, k, marked, active);
        if (k < count)
            rows += '\n';
    }
    return rows;
}

std::string GenSub2Item(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i, std::int32_t j,
                        std::int32_t activeSub2, bool blockActive)
{
    const std::string position = geometry::pictureId(i, j);
    const std::string table =
        Gen_Table("\n" + GenSub2SubItems(settings, content, i, j, activeSub2, blockActive), {}, {}, "0", "0");
    const std::string name = std::to_string(i) + "." + std::to_string(j) + ".c";
    return Gen_Comment(commentText(name, blockActive))
        + Gen_Div("mcont" + position + "-1", "mcont3style", topStyle(geometry::sub2BlockTop(settings, i, j)), table)
        + "\n";
}

std::string GenItem(std::int32_t n, bool hasSubItems, bool active)
{
    return GenItem(MenuSettings, MenuContent, n, hasSubItems, active);
}

std::string GenSubItem(std::int32_t n, std::int32_t m, bool hasSub2Block, bool active)
{
    return GenSubItem(MenuSettings, MenuContent, n, m, hasSub2Block, active);
}

std::string GenSub2SubItem(std::int32_t i, std::int32_t j, std::int32_t k, bool marked, bool active)
{
    return GenSub2SubItem(MenuSettings, MenuContent, i, j, k, marked, active);
}

std::string GenSub2SubItems(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    return GenSub2SubItems(MenuSettings, MenuContent, i, j, activeSub2, blockActive);
}

std::string GenSub2Item(std::int32_t i, std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    return GenSub2Item(MenuSettings, MenuContent, i, j, activeSub2, blockActive);
}

} // namespace telvo
