// SPDX-License-Identifier: MIT
#include "menu/MenuGeometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace telvo {
namespace {

TEST(MenuGeometry, PicturesAreNamedByPlaceAndState)
{
    // A sub item of 0 means the main item itself, and its numbers are then turned round: item 3
    // gives m0-3, while sub item 1 of item 3 gives m3-1.
    EXPECT_EQ(geometry::pictureName(3, 0, PictureState::Closed), "m0-3-cl.gif");
    EXPECT_EQ(geometry::pictureName(3, 1, PictureState::Over), "m3-1-ov.gif");
    EXPECT_EQ(geometry::pictureName(6, 12, PictureState::Open), "m6-12-op.gif");
}

TEST(MenuGeometry, PictureTextAndPartsGiveTheIdItsNumbersAndTheName)
{
    // The lowest number has the longest text, 11 characters with its sign, so the last case needs
    // the most space: 23 characters for the id and 31 for the name.
    constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t item, subItem;
        const char *id, *head, *tail, *name;
    } cases[] = {
        {3, 0, "0-3", "0", "3", "m0-3-op.gif"},
        {6, 12, "6-12", "6", "12", "m6-12-op.gif"},
        {0, 0, "0-0", "0", "0", "m0-0-op.gif"},
        {-4, 7, "-4-7", "-4", "7", "m-4-7-op.gif"},
        {low, low, "-2147483648--2147483648", "-2147483648", "-2147483648", "m-2147483648--2147483648-op.gif"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const geometry::PictureText picture(c.item, c.subItem, PictureState::Open);
        EXPECT_EQ(picture.id(), c.id);
        EXPECT_EQ(picture.idHead(), c.head);
        EXPECT_EQ(picture.idTail(), c.tail);
        EXPECT_EQ(picture.name(), c.name);
        // The id can be had in three ways: from PictureText, as a string, and as parts for a
        // TextOut. They must agree, so a change to one has to be made in all.
        EXPECT_EQ(geometry::pictureId(c.item, c.subItem), c.id);
        std::string line;
        {
            TextOut out(line, 0);
            out.append(geometry::pictureIdParts(c.item, c.subItem));
        }
        EXPECT_EQ(line, c.id);
    }
}

TEST(MenuGeometry, TopsFollowThePitches)
{
    // One main item takes 12 + 3 = 15 and one sub item 10 + 2 = 12. Items count from 1, so item 4
    // stands three pitches down, at 100 + 45.
    const TMenuSettings s{.MenuTop = 100, .ItemHeight = 12, .SubItemHeight = 10, .ItemSpacing = 3,
                          .SubItemSpacing = 2};
    EXPECT_EQ(geometry::mainItemTop(s, 1), 100);
    EXPECT_EQ(geometry::mainItemTop(s, 4), 145);
    // The first sub item stands where the next main item would, a block where the next sub item would.
    EXPECT_EQ(geometry::subItemTop(s, 3, 1), geometry::mainItemTop(s, 4));
    // Sub item 4 is three pitches of 12 below the first, at 181.
    EXPECT_EQ(geometry::subItemTop(s, 3, 4), 145 + 36);
    EXPECT_EQ(geometry::sub2BlockTop(s, 3, 3), geometry::subItemTop(s, 3, 4));
}

TEST(MenuGeometry, TheHeightsAnOpenItemAddsComeFromTheContent)
{
    TMenuContent content;
    content.items = {{10, "", "Один", {{20, "", "Блок", 24, {{"a_u.html", "A"}, {"b_u.html", "B"}}},
                                       {30, "c_u.html", "Сторінка", 0, {}}}},
                     {40, "d_u.html", "Два", {}}};
    const TMenuSettings s{.SubItemHeight = 10, .SubItemSpacing = 2, .Sub2ItemSpacing = 4, .EndItemSpacing = 20};
    EXPECT_EQ(geometry::openItemHeight(s, content.items[0]), 2 * 12 + 2 * 2);
    // An item without sub items adds nothing at all, not even spacing; the same holds below for a
    // sub item without a block.
    EXPECT_EQ(geometry::openItemHeight(s, content.items[1]), 0);
    EXPECT_EQ(geometry::openBlockHeight(s, content.items[0].subItems[0]), 24 + 4);
    EXPECT_EQ(geometry::openBlockHeight(s, content.items[0].subItems[1]), 0);
    // Both main items count, plus the end spacing of 20. MenuTop and the item pitch keep their
    // defaults here, so they are read from s.
    EXPECT_EQ(geometry::navigationTop(s, content), s.MenuTop + 20 + 2 * geometry::mainItemPitch(s));
}

TEST(MenuGeometry, NoSettingOverflowsASum)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const TMenuSettings s{.MenuTop = most, .ItemHeight = most, .SubItemHeight = most, .ItemSpacing = most,
                          .SubItemSpacing = most};
    EXPECT_EQ(geometry::mainItemPitch(s), 2 * std::int64_t{most});
    // One part is MenuTop, 16 main pitches of two make 32 and 16 sub pitches another 32: 65 in
    // all. Widening most first keeps the expected value itself from overflowing.
    EXPECT_EQ(geometry::sub2BlockTop(s, 16, 16), std::int64_t{most} * 65);
}

} // namespace
} // namespace telvo
