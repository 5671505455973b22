// SPDX-License-Identifier: MIT
#include "menu/LayerGenerators.h"

#include "html/AttributeText.h"
#include "html/TagBuilders.h"
#include "menu/MenuGeometry.h"
#include "model/MenuContent.h"

#include <array>
#include <span>
#include <string_view>

namespace telvo {
namespace {

// Clicking a toggle link must neither follow the link nor leave a focus frame
// in the old browsers that draw one.
constexpr auto afterToggle = fixed<";if(bw.ie5||bw.ie4)this.blur();return false">;

// What follows the position in the comment of the active entry.
constexpr auto activeText = fixed<" ACTIVE">;

constexpr auto activeMark(bool active)
{
    return when(active, activeText);
}

PictureState pictureState(bool active)
{
    return active ? PictureState::Open : PictureState::Closed;
}

// The style of a layer holds the top coordinate alone, with no trailing
// semicolon; pages rely on it exactly as written.
constexpr auto layerStyle(std::int64_t top)
{
    return parts(fixed<"top:">, Decimal{top}, fixed<"px">);
}

// The fixed text of each line in its longest form (toggle link, ACTIVE mark),
// its numbers and the texts from the content aside; and the room for a top
// coordinate, a width and a height at their longest.
constexpr std::size_t itemFixedText = 286;
constexpr std::size_t subItemFixedText = 285;
constexpr std::size_t blockFixedText = 127;
constexpr std::size_t rowFixedText = 70; // with the line break after it
constexpr std::size_t topAndSizeBound = 20 + 2 * 11;

// The length of n in decimal, a minus sign included.
constexpr std::size_t decimalSize(std::int64_t n)
{
    std::size_t size = n < 0 ? 2 : 1;
    for (; n <= -10 || n >= 10; n /= 10)
        ++size;
    return size;
}

// At most the length of a line without the texts from the content: main item n
// is written 7 times in its line; in a sub item's line the main item 6 times
// and the sub item 7 times; in a sub2 block's first and last lines each of the
// pair twice; in a sub2 row each of the three once.
constexpr std::size_t itemLineBound(std::int32_t n)
{
    return itemFixedText + 7 * decimalSize(n) + topAndSizeBound;
}

constexpr std::size_t subItemLineBound(std::int32_t n, std::int32_t m)
{
    return subItemFixedText + 6 * decimalSize(n) + 7 * decimalSize(m) + topAndSizeBound;
}

constexpr std::size_t blockLinesBound(std::int32_t i, std::int32_t j)
{
    return blockFixedText + 2 * decimalSize(i) + 2 * decimalSize(j) + topAndSizeBound;
}

constexpr std::size_t rowLineBound(std::int32_t i, std::int32_t j, std::int32_t k)
{
    return rowFixedText + decimalSize(i) + decimalSize(j) + decimalSize(k);
}

// Row k of a sub2 block: its comment with position, "i.j.", k and mark, and the row holding cell.
template <typename Position, typename Mark, typename Cell>
[[gnu::always_inline]] inline void putSub2Row(TextOut &out, const Position &position, std::int32_t k,
                                              const Mark &mark, const Cell &cell)
{
    out.append(commentParts(position, Decimal{k}, mark), trStartParts(), cell, endTagParts<"TD">(),
               endTagParts<"TR">());
}

// The cell of a sub2 row that links to href, showing title.
template <typename Class>
[[gnu::always_inline]] constexpr auto sub2LinkCell(std::string_view href, const Class &linkClass,
                                                   std::string_view title)
{
    return parts(tdStartParts(noText, noText, noText, noText, noText),
                 aStartParts(href, linkClass, noText, noText, noText), title, endTagParts<"A">());
}

// Row k of the sub2 block whose comment starts with position, "i.j."; forms are the link's texts, if any. Written
// in place in the loop over a block's links, so that a row passes nothing through the stack.
template <typename Position>
[[gnu::always_inline]] inline void appendSub2Row(TextOut &out, const Position &position, std::int32_t k,
                                                 std::string_view url, std::string_view title,
                                                 const EntryTexts *forms, bool marked, bool active)
{
    const AttributeText href(url, forms != nullptr ? &forms->urlAttribute : nullptr);
    // The active row stays a link only on the pages below it.
    if (!active)
        putSub2Row(out, position, k, noText, sub2LinkCell(href, fixed<"sub2link">, title));
    else if (marked)
        putSub2Row(out, position, k, activeText, sub2LinkCell(href, fixed<"sub2linkact">, title));
    else
        putSub2Row(out, position, k, activeText,
                   parts(tdStartParts(noText, noText, noText, noText, fixed<"class=\"sub2\"">), title));
}

// At most the length of the rows of links, the links of sub item (i, j), with the line breaks between them.
std::size_t rowsBound(std::int32_t i, std::int32_t j, std::span<const TSub2Link> links)
{
    // Every row as long as the last one's numbers.
    std::size_t bound = links.size() * rowLineBound(i, j, static_cast<std::int32_t>(links.size()));
    for (const TSub2Link &link : links)
        bound += link.url.size() + link.title.size();
    return bound;
}

// "i.j.", how the comments of the sub2 block of (i, j) begin.
class Sub2Position {
public:
    Sub2Position(std::int32_t i, std::int32_t j) noexcept
    {
        char *const last = text_.data() + text_.size();
        char *at = putDecimal(text_.data(), last, i);
        *at++ = '.';
        at = putDecimal(at, last, j);
        *at++ = '.';
        size_ = static_cast<std::size_t>(at - text_.data());
    }

    [[nodiscard]] operator std::string_view() const noexcept { return {text_.data(), size_}; }

private:
    std::array<char, 24> text_{}; // two numbers of at most 11 characters and two dots
    std::size_t size_ = 0;
};

} // namespace

void GenItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
             bool hasSubItems, bool active)
{
    const geometry::PictureText picture(n, 0, pictureState(active));
    const std::string_view number = picture.idTail();

    const MenuTexts *texts = content.textForms.get();
    const EntryTexts *forms = texts != nullptr ? texts->entry(n) : nullptr;
    const AttributeText url(content.ItemUrl(n), forms != nullptr ? &forms->urlAttribute : nullptr);
    const AttributeText folder(content.ImagePath, texts != nullptr ? &texts->imagePathAttribute() : nullptr);

    // One line for both forms, with or without the toggle: a caller that writes both, as the self-test does, runs
    // one copy of the code, not two.
    out.append(commentParts(number, activeMark(active)),
               divStartParts(parts(geometry::layerIdPrefix, picture.id()), geometry::mainLayerClass,
                             layerStyle(geometry::mainItemTop(settings, n))),
               aStartParts(url, noText, when(hasSubItems, fixed<"toggleitem(">, number, fixed<")">, afterToggle),
                           parts(fixed<"mouseoveritem(0,">, number, fixed<")">),
                           parts(fixed<"mouseoutitem(0,">, number, fixed<")">)),
               imgParts<false>(settings.ItemHeight, content.ItemWidth(n), parts(folder, picture.name()),
                               parts(geometry::imageNamePrefix, picture.id()), noText),
               endTagParts<"A">(), endTagParts<"DIV">(), fixed<"\n">);
}

void GenSubItem(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t n,
                std::int32_t m, bool hasSub2Block, bool active)
{
    const geometry::PictureText picture(n, m, pictureState(active));
    // The id holds both numbers as text already; sub item 0 is named like main item n ("0-n").
    const std::string_view item = m == 0 ? picture.idTail() : picture.idHead();
    const std::string_view subItem = m == 0 ? picture.idHead() : picture.idTail();

    const MenuTexts *texts = content.textForms.get();
    const EntryTexts *forms = texts != nullptr ? texts->entry(n, m) : nullptr;
    const AttributeText url(content.SubItemUrl(n, m), forms != nullptr ? &forms->urlAttribute : nullptr);
    const AttributeText folder(content.ImagePath, texts != nullptr ? &texts->imagePathAttribute() : nullptr);

    // The entry of the page being built is not a link, unless it opens a sub2 block. One line for every form, as
    // for a main item.
    const bool link = hasSub2Block || !active;
    out.append(commentParts(item, fixed<".">, subItem, activeMark(active)),
               divStartParts(parts(geometry::layerIdPrefix, picture.id()), geometry::subLayerClass,
                             layerStyle(geometry::subItemTop(settings, n, m))),
               when(link, aStartParts(url, noText,
                                      when(hasSub2Block, fixed<"togglesubitem(">, subItem, fixed<")">, afterToggle),
                                      parts(fixed<"mouseoveritem(">, item, fixed<",">, subItem, fixed<")">),
                                      parts(fixed<"mouseoutitem(">, item, fixed<",">, subItem, fixed<")">))),
               // Sub item images share the main items' height, whatever the sub item height.
               imgParts<false>(settings.ItemHeight, content.SubItemWidth(n, m), parts(folder, picture.name()),
                               parts(geometry::imageNamePrefix, picture.id()), noText),
               when(link, endTagParts<"A">()), endTagParts<"DIV">(), fixed<"\n">);
}

// The row reads no setting: whether it is marked is decided by the caller.
void GenSub2SubItem(TextOut &out, const TMenuSettings & /*settings*/, const TMenuContent &content,
                    std::int32_t i, std::int32_t j, std::int32_t k, bool marked, bool active)
{
    // A row alone is written with its numbers in place, not copied from a position made first.
    const std::span<const TSub2Link> links = content.sub2Links(i, j);
    const TSub2Link *link =
        k >= 1 && static_cast<std::size_t>(k) <= links.size() ? &links[static_cast<std::size_t>(k - 1)] : nullptr;
    appendSub2Row(out, parts(Decimal{i}, fixed<".">, Decimal{j}, fixed<".">), k,
                  link != nullptr ? std::string_view(link->url) : std::string_view(),
                  link != nullptr ? std::string_view(link->title) : std::string_view(),
                  link != nullptr ? entryTexts(content, i, j, k) : nullptr, marked, active);
}

void GenSub2SubItems(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                     std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    const Sub2Position position(i, j);
    // The links and their texts are taken in step, so that no row looks its link up in the tree again.
    const std::span<const TSub2Link> links = content.sub2Links(i, j);
    const MenuTexts *texts = content.textForms.get();
    const std::span<const EntryTexts> forms = texts != nullptr ? texts->links(i, j) : std::span<const EntryTexts>();
    for (std::size_t n = 0; n < links.size(); ++n) {
        const TSub2Link &link = links[n];
        const auto k = static_cast<std::int32_t>(n + 1);
        const bool active = blockActive && k == activeSub2;
        const bool marked = link.sub3 && settings.Sub3Active;
        appendSub2Row(out, position, k, link.url, link.title, n < forms.size() ? &forms[n] : nullptr, marked,
                      active);
        if (n + 1 < links.size())
            out += '\n';
    }
}

void GenSub2Item(TextOut &out, const TMenuSettings &settings, const TMenuContent &content, std::int32_t i,
                 std::int32_t j, std::int32_t activeSub2, bool blockActive)
{
    const geometry::PictureText picture(i, j, PictureState::Closed);

    out.append(commentParts(Decimal{i}, fixed<".">, Decimal{j}, fixed<".c">, activeMark(blockActive)),
               divStartParts(parts(geometry::layerIdPrefix, picture.id(), fixed<"-1">), geometry::sub2LayerClass,
                             layerStyle(geometry::sub2BlockTop(settings, i, j))),
               tableStartParts(noText, noText, fixed<"0">, fixed<"0">), fixed<"\n">);
    GenSub2SubItems(out, settings, content, i, j, activeSub2, blockActive);
    out.append(endTagParts<"TABLE">(), endTagParts<"DIV">(), fixed<"\n">);
}

std::size_t itemTextBound(const TMenuContent &content, std::int32_t n)
{
    return itemLineBound(n) + content.ImagePath.size() + content.ItemUrl(n).size();
}

std::size_t subItemTextBound(const TMenuContent &content, std::int32_t n, std::int32_t m)
{
    return subItemLineBound(n, m) + content.ImagePath.size() + content.SubItemUrl(n, m).size();
}

std::size_t sub2SubItemTextBound(const TMenuContent &content, std::int32_t i, std::int32_t j, std::int32_t k)
{
    return rowLineBound(i, j, k) + content.Sub2ItemUrl(i, j, k).size() + content.Sub2ItemTitle(i, j, k).size();
}

std::size_t sub2ItemTextBound(const TMenuContent &content, std::int32_t i, std::int32_t j)
{
    return blockLinesBound(i, j) + rowsBound(i, j, content.sub2Links(i, j));
}

std::size_t allLayersTextBound(const TMenuContent &content)
{
    // Straight over the tree: every entry it holds counts, so the sum covers
    // whatever part of it the layers show.
    std::size_t bound = 0;
    std::int32_t i = 0;
    for (const TMainItem &item : content.items) {
        ++i;
        bound += itemLineBound(i) + content.ImagePath.size() + item.url.size();
        std::int32_t j = 0;
        for (const TSubItem &subItem : item.subItems) {
            ++j;
            bound += subItemLineBound(i, j) + content.ImagePath.size() + subItem.url.size();
            if (!subItem.links.empty())
                bound += blockLinesBound(i, j);
            bound += rowsBound(i, j, subItem.links);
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
