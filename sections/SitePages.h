#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pages of the site as the menu links to them, and the preview page that
// shows the menu with placeholder pictures.
namespace telvo {

/// A place in the menu tree, 1-based: main item, sub item and sub2 link, 0 where a level is not used.
struct MenuPlace {
    std::int32_t item = 0;
    std::int32_t subItem = 0;
    std::int32_t sub2Item = 0;

    friend bool operator==(const MenuPlace &, const MenuPlace &) = default;
};

/// One filled link target of the menu and the place that holds it.
struct MenuLink {
    MenuPlace place;
    std::string target;
};

/// A page the menu links to and the active path its BODY text is generated with.
struct SitePage {
    std::string name;
    MenuPlace activePath;
};

/// A page linked from a further place besides the one its BODY text was taken from.
struct RepeatedLink {
    std::string name;
    MenuPlace first;
    MenuPlace again;
};

/// The pages of the site, one per page name, and every further place that links to one of them.
struct SitePlan {
    std::vector<SitePage> pages;
    std::vector<RepeatedLink> repeats;
};

/// Every filled link target of the compiled menu, in the order the BODY text writes the layers.
[[nodiscard]] std::vector<MenuLink> menuLinks();

/// The pages behind these links: script calls are skipped, a page takes the first place that links to it.
[[nodiscard]] SitePlan planSitePages(const std::vector<MenuLink> &links);

/// Whether a page name is a plain file name: only letters, digits, ".", "_" and "-", and no "." first.
[[nodiscard]] bool isSafePageName(std::string_view name);

/// How messages name a place: "main item 7", "sub item 3.4" or "sub2 link 3.3.2".
[[nodiscard]] std::string describePlace(const MenuPlace &place);

/// A whole HTML page in Ukrainian declaring this charset, with the HEAD and the BODY text of the current settings;
/// a standards-mode page, or with quirks a page without a doctype.
[[nodiscard]] std::string previewPage(std::string_view charset, bool quirks = false);

/// The three pictures of a menu item: normal, pointer over, open or active.
enum class PictureState { Closed, Over, Open };

/// One picture that the BODY text or the script asks for: path relative to the page, size, label and state.
struct PreviewPicture {
    std::string path;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string label;
    PictureState state = PictureState::Closed;
};

/// Every picture of every main item and sub item in its three states, at the size of the current settings.
[[nodiscard]] std::vector<PreviewPicture> previewPictures();

} // namespace telvo
