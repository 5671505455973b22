#include "model/MenuContent.h"
#include "sections/Body.h"
#include "sections/Head.h"
#include "site/Preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace telvo {
namespace {

TEST(PreviewPage, HeadAndBodyOfTheSettingsInOnePage)
{
    const TMenuSettings settings{.MenuTop = 40, .ActiveItem = 3, .ActiveSubItem = 3, .ActiveSub2Item = 2};
    const std::string page = "<html lang=\"uk\"><head>\n<meta charset=\"windows-1251\">\n"
                             "<title>Меню сайту: перегляд</title>\n" +
        GenHead(settings, MenuContent) + "</head>\n" + GenBody(settings, MenuContent) + "</BODY></html>\n";
    EXPECT_EQ(previewPage(settings, MenuContent, "windows-1251"), "<!DOCTYPE html>\n" + page);
    EXPECT_EQ(previewPage(settings, MenuContent, "windows-1251", true), page);
}

TEST(PreviewPictures, ThreeStatesOfEveryItemAtTheImageSizeOfTheLayers)
{
    const TMenuSettings settings{.ItemHeight = 20, .SubItemHeight = 30};
    const auto pictures = previewPictures(settings, MenuContent);
    std::size_t items = 0;
    for (std::int32_t i = 1; i <= MenuContent.MainItemCount(); ++i)
        items += 1 + static_cast<std::size_t>(MenuContent.SubItemCount(i));
    EXPECT_EQ(pictures.size(), 3U * items);

    struct Case {
        std::string path;
        std::int32_t width;
        std::string label;
        PictureState state;
    };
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
        ASSERT_NE(found, pictures.end()) << c.path;
        EXPECT_GT(c.width, 0) << c.path;
        EXPECT_EQ(found->width, c.width) << c.path;
        // Sub item images have the main items' height, as their layers write it.
        EXPECT_EQ(found->height, 20) << c.path;
        EXPECT_EQ(found->label, c.label) << c.path;
        EXPECT_EQ(found->state, c.state) << c.path;
    }
    std::set<std::string> paths;
    for (const auto &picture : pictures)
        EXPECT_TRUE(paths.insert(picture.path).second) << picture.path;
}

TEST(PreviewPictures, TheBodyAsksForEveryClosedPicture)
{
    const TMenuSettings settings;
    const std::string body = GenBody(settings, MenuContent);
    for (const auto &picture : previewPictures(settings, MenuContent)) {
        if (picture.state == PictureState::Closed) {
            EXPECT_NE(body.find("src=\"" + picture.path + "\""), std::string::npos) << picture.path;
        }
    }
}

} // namespace
} // namespace telvo
