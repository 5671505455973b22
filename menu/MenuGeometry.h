// SPDX-License-Identifier: MIT
#pragma once

#include "html/TextPieces.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Where the layers of the menu stand and what their pictures are called: the
// one home of these facts for the layers, the navigation block, the script,
// the site and the preview. Every sum is taken in 64 bits, so no setting can
// overflow it.
namespace telvo {

/// The three pictures of a menu item: normal, pointer over, open or active.
enum class PictureState { Closed, Over, Open };

} // namespace telvo

namespace telvo::geometry {

/// Distance from the top of one main item to the top of the next.
[[nodiscard]] constexpr std::int64_t mainItemPitch(const TMenuSettings &s)
{
    return std::int64_t{s.ItemHeight} + s.ItemSpacing;
}

/// Distance from the top of one sub item to the top of the next.
[[nodiscard]] constexpr std::int64_t subItemPitch(const TMenuSettings &s)
{
    return std::int64_t{s.SubItemHeight} + s.SubItemSpacing;
}

/// Top of main item n with every item closed.
[[nodiscard]] constexpr std::int64_t mainItemTop(const TMenuSettings &s, std::int32_t n)
{
    return s.MenuTop + (std::int64_t{n} - 1) * mainItemPitch(s);
}

/// Top of sub item m of main item n: below the main item, as the open item shows it.
[[nodiscard]] constexpr std::int64_t subItemTop(const TMenuSettings &s, std::int32_t n, std::int32_t m)
{
    return s.MenuTop + std::int64_t{n} * mainItemPitch(s) + (std::int64_t{m} - 1) * subItemPitch(s);
}

/// Top of the sub2 block of sub item (i, j): where the next sub item would stand.
[[nodiscard]] constexpr std::int64_t sub2BlockTop(const TMenuSettings &s, std::int32_t i, std::int32_t j)
{
    return s.MenuTop + std::int64_t{i} * mainItemPitch(s) + std::int64_t{j} * subItemPitch(s);
}

/// Top of the navigation block, below the last main item.
[[nodiscard]] inline std::int64_t navigationTop(const TMenuSettings &s, const TMenuContent &content)
{
    return s.MenuTop + std::int64_t{s.EndItemSpacing} + std::int64_t{content.MainItemCount()} * mainItemPitch(s);
}

/// Height that opening a main item adds below it: its sub items and two sub item gaps beyond their pitch.
[[nodiscard]] inline std::int64_t openItemHeight(const TMenuSettings &s, const TMainItem &item)
{
    const auto count = static_cast<std::int64_t>(item.subItems.size());
    return count >= 1 ? count * subItemPitch(s) + 2 * std::int64_t{s.SubItemSpacing} : 0;
}

/// Height that opening the sub2 block of a sub item adds: the block and, where it has links, the sub2 gap.
[[nodiscard]] inline std::int64_t openBlockHeight(const TMenuSettings &s, const TSubItem &sub)
{
    const std::int64_t height = sub.blockHeight;
    return !sub.links.empty() ? height + s.Sub2ItemSpacing : height;
}

/// The end of a picture's file name in a state.
[[nodiscard]] constexpr std::string_view pictureSuffix(PictureState state)
{
    switch (state) {
    case PictureState::Over:
        return "-ov.gif";
    case PictureState::Open:
        return "-op.gif";
    case PictureState::Closed:
        break;
    }
    return "-cl.gif";
}

/// The two numbers of a picture's id, either side of its "-": 0 and the item for a main item (subItem 0), the item
/// and the sub item for a sub item.
[[nodiscard]] constexpr std::array<std::int32_t, 2> pictureIdNumbers(std::int32_t item, std::int32_t subItem)
{
    if (subItem == 0)
        return {0, item};
    return {item, subItem};
}

/// How the page names the picture of a main item (subItem 0) or a sub item, as parts of a line: "0-3", "3-1".
[[nodiscard, gnu::always_inline]] inline auto pictureIdParts(std::int32_t item, std::int32_t subItem)
{
    const auto [head, tail] = pictureIdNumbers(item, subItem);
    return parts(Decimal{head}, '-', Decimal{tail});
}

/// A picture's id and file name in a state, held in place without an allocation.
class PictureText {
public:
    PictureText(std::int32_t item, std::int32_t subItem, PictureState state) noexcept
    {
        char *at = text_.data();
        char *const last = text_.data() + text_.size();
        const auto [head, tail] = pictureIdNumbers(item, subItem);
        *at++ = 'm';
        at = putDecimal(at, last, head);
        dash_ = static_cast<std::size_t>(at - text_.data());
        *at++ = '-';
        at = putDecimal(at, last, tail);
        idEnd_ = static_cast<std::size_t>(at - text_.data());
        const std::string_view suffix = pictureSuffix(state);
        suffix.copy(at, suffix.size());
        nameEnd_ = idEnd_ + suffix.size();
    }

    /// How the page names the picture of a main item (subItem 0) or a sub item: "0-3", "3-1".
    [[nodiscard]] std::string_view id() const noexcept { return {text_.data() + 1, idEnd_ - 1}; }
    /// The number before the "-" of the id: "0" for a main item, the item for a sub item.
    [[nodiscard]] std::string_view idHead() const noexcept { return {text_.data() + 1, dash_ - 1}; }
    /// The number after the "-" of the id: the main item, or the sub item.
    [[nodiscard]] std::string_view idTail() const noexcept { return {text_.data() + dash_ + 1, idEnd_ - dash_ - 1}; }
    /// The picture's file name: "m0-3-cl.gif", "m3-1-op.gif".
    [[nodiscard]] std::string_view name() const noexcept { return {text_.data(), nameEnd_}; }

private:
    // "m", two numbers of at most 11 characters, "-" and the 7 of the suffix
    std::array<char, 32> text_{};
    std::size_t dash_ = 0;
    std::size_t idEnd_ = 0;
    std::size_t nameEnd_ = 0;
};

/// What the page puts before a picture's id to name the layer that holds it: "mcont0-3".
inline constexpr auto layerIdPrefix = fixed<"mcont">;
/// What the page puts before a picture's id to name its IMG: "menuimg0-3".
inline constexpr auto imageNamePrefix = fixed<"menuimg">;

/// The style classes of the layers, which the style sheet places: the main items', the sub items', the sub2
/// blocks'.
inline constexpr auto mainLayerClass = fixed<"mcont1style">;
inline constexpr auto subLayerClass = fixed<"mcont2style">;
inline constexpr auto sub2LayerClass = fixed<"mcont3style">;

/// How the page names the picture of a main item (subItem 0) or a sub item: "0-3", "3-1".
[[nodiscard]] inline std::string pictureId(std::int32_t item, std::int32_t subItem)
{
    return std::string(PictureText(item, subItem, PictureState::Closed).id());
}

/// The name of the IMG of that picture in the page: "menuimg0-3", "menuimg3-1".
[[nodiscard]] inline std::string imageName(std::int32_t item, std::int32_t subItem)
{
    return std::string(imageNamePrefix) + pictureId(item, subItem);
}

/// File name of that picture in a state: "m0-3-cl.gif", "m3-1-op.gif".
[[nodiscard]] inline std::string pictureName(std::int32_t item, std::int32_t subItem, PictureState state)
{
    return std::string(PictureText(item, subItem, state).name());
}

} // namespace telvo::geometry
