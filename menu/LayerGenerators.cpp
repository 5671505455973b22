// SPDX-License-Identifier: MIT
#include "menu/LayerGenerators.h"

#include "html/AttributeText.h"
#include "html/TagBuilders.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"

namespace telvo {
namespace {

// Clicking a toggle link must neither follow the link nor leave a focus frame
// in the old browsers that draw one.
constexpr std::string_view afterToggle = ";if(bw.ie5||bw.ie4)this.blur();return false";

// What follows the position in the comment of the active entry.
constexpr std::string_view activeMark(bool active)
{
    // The space belongs to the mark, so an inactive entry's comment ends right after its number:
    // "3 ACTIVE" for an active entry 3, "3" otherwise.
    return active ? " ACTIVE" : "";
}

PictureState pictureState(bool active)
{
    return active ? PictureState::Open : PictureState::Closed;
}

// The fixed text of one layer line and of one sub2 row, with room for every
// number at its longest; the texts from the content come on top.
constexpr std::size_t layerFixedBound = 512;
// Counted once per row, on top of the link's url and title. If the fixed markup of a row grows,
// this has to grow with it, or the bounds promised in the header no longer hold; the text itself
// would still come out whole, because TextOut grows when its room runs out.
constexpr std::size_t rowFixedBound = 160;

} // namespace

void GenItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
             bool hasSubItems, bool active)
{
    // Sub number 0 stands for the main item itself, giving an id of the form "0-n". For n = 3 the
    // tail is "3", which serves the comment and the scripts, and the mouse handlers pass the same
    // pair as (0,3).
    const geometry::PictureText picture(n, 0, pictureState(active));
    const std::string_view number = picture.idTail();
    const DecimalText top(geometry::mainItemTop(settings, n));

    // The prepared texts may be missing altogether or just for this entry. In both cases a null
    // pointer goes along with the raw text, so the raw url and folder are handed over either way.
    // The pointer is borrowed: content keeps ownership and must stay unchanged until the layer is
    // written.
    const MenuTexts *texts = content.textForms.get();
    const EntryTexts *forms = texts != nullptr ? texts->entry(n) : nullptr;
    const AttributeText url(content.ItemUrl(n), forms != nullptr ? &forms->urlAttribute : nullptr);
    const AttributeText folder(content.ImagePath, texts != nullptr ? &texts->imagePathAttribute() : nullptr);

    appendComment(out, {number, activeMark(active)});
    // The style holds the top coordinate alone, with no trailing semicolon;
    // pages rely on it exactly as written.
    openDiv(out, {geometry::layerIdPrefix, picture.id()}, geometry::mainLayerClass, {"top:", top, "px"});
    // Only an entry with sub items gets a toggle script: for n = 3 it begins toggleitem(3) and
    // goes on with afterToggle. Otherwise that argument stays empty, while the mouse handlers are
    // the same in both branches.
    if (hasSubItems)
        openA(out, url, {}, {"toggleitem(", number, ")", afterToggle}, {"mouseoveritem(0,", number, ")"},
              {"mouseoutitem(0,", number, ")"});
    else
        openA(out, url, {}, {}, {"mouseoveritem(0,", number, ")"}, {"mouseoutitem(0,", number, ")"});
    appendImg(out, settings.ItemHeight, content.ItemWidth(n), {folder, picture.name()},
              {geometry::imageNamePrefix, picture.id()}, {}, false);
    // Both branches above open the link, so it can be closed here without a condition, unlike in
    // GenSubItem.
    appendEndTag(out, "A");
    appendEndTag(out, "DIV");
    out += '\n';
}

void GenSubItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
                std::int32_t m, bool hasSub2Block, bool active)
{
    const geometry::PictureText picture(n, m, pictureState(active));
    // The id holds both numbers as text already; sub item 0 is named like main item n ("0-n").
    const std::string_view item = m == 0 ? picture.idTail() : picture.idHead();
    // The counterpart of the choice above. For (2, 5) the head is "2" and the tail "5"; for (2, 0)
    // the id is "0-2", so the two are swapped and the comment still reads 2.0. Changing one choice
    // without the other would give the scripts wrong numbers.
    const std::string_view subItem = m == 0 ? picture.idHead() : picture.idTail();
    const DecimalText top(geometry::subItemTop(settings, n, m));

    const MenuTexts *texts = content.textForms.get();
    const EntryTexts *forms = texts != nullptr ? texts->entry(n, m) : nullptr;
    const AttributeText url(content.SubItemUrl(n, m), forms != nullptr ? &forms->urlAttribute : nullptr);
    const AttributeText folder(content.ImagePath, texts != nullptr ? &texts->imagePathAttribute() : nullptr);

    appendComment(out, {item, ".", subItem, activeMark(active)});
    openDiv(out, {geometry::layerIdPrefix, picture.id()}, geometry::subLayerClass, {"top:", top, "px"});
    // The entry of the page being built is not a link.
    const bool linked = !active || hasSub2Block;
    // A sub item with a sub2 block stays a link even when active, since the link is what toggles
    // the block. For (2, 5) the toggle gets only the 5, the mouse handlers get 2 and 5. An active
    // sub item without a block enters neither branch, and its image stands alone.
    if (hasSub2Block)
        openA(out, url, {}, {"togglesubitem(", subItem, ")", afterToggle}, {"mouseoveritem(", item, ",", subItem, ")"},
              {"mouseoutitem(", item, ",", subItem, ")"});
    else if (linked)
        openA(out, url, {}, {}, {"mouseoveritem(", item, ",", subItem, ")"}, {"mouseoutitem(", item, ",", subItem, ")"});
    // Sub item images share the main items' height, whatever the sub item height.
    appendImg(out, settings.ItemHeight, content.SubItemWidth(n, m), {folder, picture.name()},
              {geometry::imageNamePrefix, picture.id()}, {}, false);
    // Has to be the same condition that opened the link, or the layer would hold an end tag
    // without its start, or the reverse.
    if (linked)
        appendEndTag(out, "A");
    appendEndTag(out, "DIV");
    out += '\n';
}

// The row reads no setting: whether it is marked is decided by the caller.
void GenSub2SubItem(TextOut &out, const TMenuSettings & /*settings*/, const TMenuContent &content,
                    std::int32_t i, std::int32_t j, std::int32_t k, bool marked, bool active)
{
    const EntryTexts *forms = entryTexts(content, i, j, k);
    const AttributeText url(content.Sub2ItemUrl(i, j, k), forms != nullptr ? &forms->urlAttribute : nullptr);
    const std::string_view title = content.Sub2ItemTitle(i, j, k);

    // The DecimalText temporaries live until the end of this statement, long enough for the views
    // into them to be written. Link (2, 5, 1) gives 2.5.1, followed by the mark when active.
    appendComment(out, {DecimalText(i), ".", DecimalText(j), ".", DecimalText(k), activeMark(active)});
    openTr(out);
    // Only an active row that is not marked becomes plain text. An active row that is marked stays
    // a link, with the class sub2linkact.
    if (!active || marked) {
        openTd(out);
        appendA(out, url, active ? "sub2linkact" : "sub2link", title);
    } else {
        // There is no link here to carry a class, so the cell carries it.
        openTd(out, {}, {}, {}, {}, "class=\"sub2\"");
        out += title;
    }
    appendEndTag(out, "TD");
    appendEndTag(out, "TR");
}

void GenSub2SubItems(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                     std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    // Links count from 1, so an activeSub2 of 0 matches no row, and a count of 0 writes nothing.
    const std::int32_t count = content.Sub2ItemCount(i, j);
    for (std::int32_t k = 1; k <= count; ++k) {
        // The number alone is not enough: the same k exists in other blocks, so a row is active
        // only inside the active block.
        const bool active = blockActive && k == activeSub2;
        // With Sub3Active off no row is marked, and the active row then turns into plain text.
        const bool marked = content.Sub3Marks(i, j, k) && settings.Sub3Active;
        GenSub2SubItem(out, settings, content, i, j, k, marked, active);
        if (k < count)
            out += '\n';
    }
}

void GenSub2Item(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                 std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    // No image is drawn for the block; the picture supplies only the id, so its state has no
    // bearing on the layer.
    const geometry::PictureText picture(i, j, PictureState::Closed);
    const DecimalText top(geometry::sub2BlockTop(settings, i, j));

    appendComment(out, {DecimalText(i), ".", DecimalText(j), ".c", activeMark(blockActive)});
    // The "-1" keeps this id apart from the layer of sub item (i, j), which is built from the same
    // prefix and numbers.
    openDiv(out, {geometry::layerIdPrefix, picture.id(), "-1"}, geometry::sub2LayerClass, {"top:", top, "px"});
    openTable(out, {}, {}, "0", "0");
    out += '\n';
    // The rows leave no line break after the last one, so the table's end tag follows it on the
    // same line.
    GenSub2SubItems(out, settings, content, i, j, activeSub2, blockActive);
    appendEndTag(out, "TABLE");
    appendEndTag(out, "DIV");
    out += '\n';
}

std::size_t itemTextBound(const TMenuContent &content, std::int32_t n)
{
    return layerFixedBound + content.ImagePath.size() + content.ItemUrl(n).size();
}

std::size_t subItemTextBound(const TMenuContent &content, std::int32_t n, std::int32_t m)
{
    return layerFixedBound + content.ImagePath.size() + content.SubItemUrl(n, m).size();
}

std::size_t sub2SubItemTextBound(const TMenuContent &content, std::int32_t i, std::int32_t j, std::int32_t k)
{
    return rowFixedBound + content.Sub2ItemUrl(i, j, k).size() + content.Sub2ItemTitle(i, j, k).size();
}

// One layer plus its rows, whose separating line breaks count as part of each row's fixed room.
// Two links with urls of 30 and titles of 10 characters give 512 + 2 * (160 + 40) = 912.
std::size_t sub2ItemTextBound(const TMenuContent &content, std::int32_t i, std::int32_t j)
{
    std::size_t bound = layerFixedBound;
    const std::int32_t count = content.Sub2ItemCount(i, j);
    for (std::int32_t k = 1; k <= count; ++k)
        bound += sub2SubItemTextBound(content, i, j, k);
    return bound;
}

std::size_t allLayersTextBound(const TMenuContent &content)
{
    // Straight over the tree: every entry it holds counts, so the sum covers
    // whatever part of it the layers show.
    std::size_t bound = 0;
    for (const TMainItem &item : content.items) {
        bound += layerFixedBound + content.ImagePath.size() + item.url.size();
        for (const TSubItem &subItem : item.subItems) {
            bound += layerFixedBound + content.ImagePath.size() + subItem.url.size();
            // A sub item without links adds no block. With an image path of 20 and urls of 30
            // characters, an item with one sub item holding one link titled in 10 characters gives
            // 562 + 562 + 512 + 200 = 1836.
            if (!subItem.links.empty())
                bound += layerFixedBound;
            for (const TSub2Link &link : subItem.links)
                bound += rowFixedBound + link.url.size() + link.title.size();
        }
    }
    return bound;
}

std::string GenItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t n, bool hasSubItems,
                    bool active)
{
    // Capturing by reference is fine because writtenText calls the lambda before it returns. The
    // string is cut to the written length when the writer ends, so a generous bound never shows in
    // the result.
    return writtenText(itemTextBound(content, n),
                     [&](TextOut &out) { GenItem(out, settings, content, n, hasSubItems, active); });
}

std::string GenSubItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t n, std::int32_t m,
                       bool hasSub2Block, bool active)
{
    return writtenText(subItemTextBound(content, n, m),
                     [&](TextOut &out) { GenSubItem(out, settings, content, n, m, hasSub2Block, active); });
}

std::string GenSub2SubItem(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                           std::int32_t j, std::int32_t k, bool marked, bool active)
{
    return writtenText(sub2SubItemTextBound(content, i, j, k),
                     [&](TextOut &out) { GenSub2SubItem(out, settings, content, i, j, k, marked, active); });
}

std::string GenSub2SubItems(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i, std::int32_t j,
                            std::int32_t activeSub2, bool blockActive)
{
    // Takes the bound of the whole block, which includes room for a layer that is not written
    // here.
    return writtenText(sub2ItemTextBound(content, i, j), [&](TextOut &out) {
        GenSub2SubItems(out, settings, content, i, j, activeSub2, blockActive);
    });
}

std::string GenSub2Item(const TMenuSettings &settings, const TMenuContent &content, std::int32_t i, std::int32_t j,
                        std::int32_t activeSub2, bool blockActive)
{
    return writtenText(sub2ItemTextBound(content, i, j), [&](TextOut &out) {
        GenSub2Item(out, settings, content, i, j, activeSub2, blockActive);
    });
}

// The forms without settings and content read the process-wide objects at the time of the call, so
// both must be filled before.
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
