// SPDX-License-Identifier: MIT
#include "model/MenuContent.h"
#include "sections/Body.h"
#include "sections/Head.h"
#include "site/Preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>
#include <string>

namespace telvo {
namespace {

// Builds the expected page from GenHead and GenBody with the same settings, so the test pins down
// the frame around them and not what they write.
TEST(PreviewPage, HeadAndBodyOfTheSettingsInOnePage)
{
    const TMenuSettings settings{.MenuTop = 40, .ActiveItem = 3, .ActiveSubItem = 3, .ActiveSub2Item = 2};
    const std::string page = "<html lang=\"uk\"><head>\n<meta charset=\"windows-1251\">\n"
                             "<title>Меню сайту: перегляд</title>\n" +
        GenHead(settings, MenuContent) + "</head>\n" + GenBody(settings, MenuContent) + "</BODY></html>\n";
    // The charset argument ends up in the meta tag. With true as the last argument the doctype
    // line is left out and the rest stays the same.
    EXPECT_EQ(previewPage(settings, MenuContent, "windows-1251"), "<!DOCTYPE html>\n" + page);
    EXPECT_EQ(previewPage(settings, MenuContent, "windows-1251", true), page);
}

TEST(PreviewPictures, ThreeStatesOfEveryItemAtTheImageSizeOfTheLayers)
{
    // The two heights differ on purpose: the check for 20 in the loop below would tell nothing if
    // sub items were 20 high as well.
    const TMenuSettings settings{.ItemHeight = 20, .SubItemHeight = 30};
    const auto pictures = previewPictures(settings, MenuContent);
    // Counts main items and their sub items; the links below a sub item have no pictures. A main
    // item with 4 sub items adds 5 here, and so 15 pictures in three states.
    std::size_t items = 0;
    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i)
        items += 1 + static_cast<std::size_t>(MenuContent.SubItemCount(i));
    // And the navigation block's separator and two banners.
    EXPECT_EQ(pictures.size(), 3U * items + 3U);

    struct Case {
        std::string path;
        std::int32_t width;
        std::string label;
        PictureState state;
    };
    // A main item's picture is named m0 and its number, a sub item's m with the main item's number
    // and then its own, so m3-11 is the eleventh sub item of item 3. The labels leave out the 0:
    // "3" against "3-11".
    const Case cases[] = {
        {"img/menu_u/m0-1-cl.gif", MenuContent.ItemWidth(1), "1", PictureState::Closed},
        {"img/menu_u/m0-3-ov.gif", MenuContent.ItemWidth(3), "3", PictureState::Over},
        {"img/menu_u/m0-7-op.gif", MenuContent.ItemWidth(7), "7", PictureState::Open},
        {"img/menu_u/m3-1-cl.gif", MenuContent.SubItemWidth(3, 1), "3-1", PictureState::Closed},
        {"img/menu_u/m3-11-op.gif", MenuContent.SubItemWidth(3, 11), "3-11", PictureState::Open},
        {"img/menu_u/m6-9-ov.gif", MenuContent.SubItemWidth(6, 9), "6-9", PictureState::Over},
    };
    for (const Case &c : cases) {
        const auto found = std::ranges::find(pictures, c.path, &PreviewPicture::path);
        // Stops the test before the end iterator would be read.
        ASSERT_NE(found, pictures.end()) << c.path;
        // Without this, a width of 0 on both sides would pass as equal.
        EXPECT_GT(c.width, 0) << c.path;
        EXPECT_EQ(found->width, c.width) << c.path;
        // Sub item images have the main items' height, as their layers write it.
        EXPECT_EQ(found->height, 20) << c.path;
        EXPECT_EQ(found->label, c.label) << c.path;
        EXPECT_EQ(found->state, c.state) << c.path;
    }
    // insert reports false for a path already in the set, so a picture listed twice fails with its
    // path.
    std::set<std::string> paths;
    for (const auto &picture : pictures)
        EXPECT_TRUE(paths.insert(picture.path).second) << picture.path;
}

TEST(PreviewPictures, TheBodyAsksForEveryClosedPicture)
{
    const TMenuSettings settings;
    const std::string body = GenBody(settings, MenuContent);
    for (const auto &picture : previewPictures(settings, MenuContent)) {
        // The Over and Open pictures are passed over, as the test asks nothing of the body about
        // them.
        if (picture.state == PictureState::Closed) {
            // The quotes on both sides make the whole attribute value match, not just a part of a
            // longer path.
            EXPECT_NE(body.find("src=\"" + picture.path + "\""), std::string::npos) << picture.path;
        }
    }
}

TEST(PreviewPictures, TheNavigationBlocksSeparatorAndBannersThatLieBesideThePage)
{
    // Drops the pictures whose path starts with the content's ImagePath, which are the menu items'
    // own, and so leaves the separator and the banners in their order.
    const auto navigationPictures = [](const TMenuContent &content) {
        std::vector<PreviewPicture> pictures = previewPictures(TMenuSettings{}, content);
        std::erase_if(pictures,
                      [&content](const PreviewPicture &p) { return p.path.starts_with(content.ImagePath); });
        return pictures;
    };
    const auto sites = navigationPictures(MenuContent);
    // The indexing below needs all three entries.
    ASSERT_EQ(sites.size(), 3U);
    EXPECT_EQ(sites[0].path, "img/menu_line_u.gif");
    EXPECT_EQ(std::pair(sites[0].width, sites[0].height), std::pair(80, 4));
    EXPECT_EQ(sites[0].label, "");
    // A banner's label is its size, 53 by 40 giving "53x40", while the separator has an empty one.
    EXPECT_EQ(sites[1].path, "img/partner1.gif");
    EXPECT_EQ(std::pair(sites[1].width, sites[1].height), std::pair(53, 40));
    EXPECT_EQ(sites[1].label, "53x40");
    EXPECT_EQ(sites[2].path, "img/partner2.gif");
    EXPECT_EQ(sites[2].label, "102x40");
    // Side by side, the two tell apart.
    EXPECT_NE(sites[1].state, sites[2].state);

    // Works on a copy, since other tests read MenuContent too.
    TMenuContent content = MenuContent;
    content.navigation.separator = "lines/blue.gif";
    const auto banner = [](std::string image) {
        return TBanner{"https://partner.example/", std::move(image), "Партнер", 88, 31};
    };
    // One banner beside the page, one with a full address, one from the site's root, and a last
    // one whose image the loop below replaces.
    content.navigation.banners = {banner("banners/one.gif"), banner("https://cdn.example.org/two.gif"),
                                  banner("/img/three.gif"), banner("banners/one.gif")};
    // written tells whether the path should come out as a picture. Dot segments, empty segments, a
    // percent sign, a query and a backslash each keep a path out.
    const struct {
        const char *path;
        bool written;
    } cases[] = {
        {"banners/../up.gif", false}, {"./here.gif", false}, {"banners//two.gif", false},
        {"banners/my%20banner.gif", false}, {"banner.gif?v=2", false}, {"img\\banner.gif", false},
        {"partners/banner-4_u.gif", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // Only the last banner changes from case to case, so the other paths expected stay the
        // same.
        content.navigation.banners.back().image = c.path;
        std::vector<std::string> paths;
        for (const PreviewPicture &picture : navigationPictures(content))
            paths.push_back(picture.path);
        // Each path once; an address or a path from the site's root the browser fetches from where it points.
        std::vector<std::string> expected = {"lines/blue.gif", "banners/one.gif"};
        // An accepted path comes last, because the pictures follow the order of the banners.
        if (c.written)
            expected.emplace_back(c.path);
        EXPECT_EQ(paths, expected);
    }
}

TEST(PreviewPictures, EveryPictureThePageAsksForBesideItIsThere)
{
    const TMenuSettings settings{.ActiveItem = 3, .ActiveSubItem = 3};
    TMenuContent content = MenuContent;
    // Adds a banner beyond those of the compiled menu, so the page and the picture list both have
    // to take it from the content passed in.
    content.navigation.banners.push_back(
        {"https://three.example/", "img/partner3.gif", "Партнер три", 88, 31});
    const std::string page = previewPage(settings, content, "utf-8");
    const auto pictures = previewPictures(settings, content);
    std::size_t asked = 0;
    // Walks through the src attributes of the page. The path starts 5 characters after the match,
    // the length of src=" with its quote, and runs to the next quote.
    for (std::size_t at = page.find("src=\""); at != std::string::npos; at = page.find("src=\"", at + 1)) {
        const std::size_t begin = at + 5;
        const std::string path = page.substr(begin, page.find('"', begin) - begin);
        // Script files are named by src as well but are no pictures.
        if (path.ends_with(".js"))
            continue;
        ++asked;
        EXPECT_NE(std::ranges::find(pictures, path, &PreviewPicture::path), pictures.end()) << path;
    }
    // Keeps the test from passing on a page where the loop found little or nothing to check.
    EXPECT_GT(asked, 3U);
}

} // namespace
} // namespace telvo
