#include "model/ProjectFile.h"

#include "model/ProjectReader.h"

#include <algorithm>
#include <sstream>

// Printing a project in the canonical, commented form that reading takes back.
namespace telvo {

using projectfile::placeName;

namespace {

std::string tomlString(std::string_view text)
{
    // A literal string spares the reader the escapes of the quotes that titles hold.
    toml::format_flags flags = toml::format_flags::allow_unicode_strings;
    if (text.find('"') != std::string_view::npos)
        flags = flags | toml::format_flags::allow_literal_strings;
    std::ostringstream out;
    out << toml::toml_formatter{toml::value<std::string>(std::string(text)), flags};
    return std::move(out).str();
}

void appendPadded(std::string &out, const std::string &statement, std::string_view comment, std::size_t width)
{
    out += statement;
    if (comment.empty()) {
        out += '\n';
        return;
    }
    out.append(statement.size() < width ? width - statement.size() : 1, ' ');
    out += "# ";
    out += comment;
    out += '\n';
}

// The layout keys are the settings outside the active path, in their order; the comments show their ranges and help.
static_assert([] {
    std::size_t next = 0;
    for (const SettingField &f : settingFields) {
        if (isActivePathField(f))
            continue;
        if (next == layoutKeys.size() || layoutKeys[next] != f.key)
            return false;
        ++next;
    }
    return next == layoutKeys.size();
}());

constexpr std::string_view fileHeading = R"(# Telvo menu project: the layout and the menu of one site, in TOML.
#
# Build the site's menu files with
#     telvo-menu site --project THIS-FILE --out DIR
# Every key is optional except the main items themselves; texts are UTF-8.
# A line from "#" on is a comment.

# Where the menu stands and how tall its rows are, in pixels. A missing key
# takes the window's start value; an option on the command line overrides the
# value here. The active path (--active-item and the like) belongs to each
# page and is given on the command line, not here.
[layout]
)";

constexpr std::string_view menuHeading = R"(
# The menu tree. Main items and sub items are pictures named after their
# place (m0-2-cl.gif for main item 2, m2-5-cl.gif for sub item 2.5, ...);
# image-path is the folder that holds them, relative to the page, and the file
# names are appended to it as written.
[menu]
)";

constexpr std::string_view treeHeading = R"(
# Main items: 1 to 8 [[item]] tables, in menu order, each with
#   label          the words on its picture: plain text without < > & "
#                  (write quotes as « »)
#   width          width of its picture in pixels, 1 to 1000
#   url            its page; only for an item without sub items
# Sub items: 0 to 16 [[item.sub-item]] tables under their main item, each with
#   label, width   as for a main item
#   url            its page; only for a sub item without sub2 links
#   block-height   height of its open sub2 block in pixels, 1 to 1000 (12 per
#                  text line); only for a sub item with sub2 links
# Sub2 links: 0 to 16 [[item.sub-item.link]] tables under their sub item, each with
#   title          its text; HTML markup such as <br> and &nbsp; is allowed
#   url            its target
#   sub3           true when it owns pages one level further down (default false)
# A url is a page name or an address, without " < > or blanks at either end.
# The numbers in the comments are the places that --active-item,
# --active-sub-item and --active-sub2-item name.
)";

constexpr std::string_view navigationHeading = R"(
# The site texts of the navigation block below the menu.
[navigation]

# The quick-jump list: exactly 10 [[navigation.quick-jump]] options, each with
# page (a url) and title (plain text).
)";

constexpr std::string_view bannerHeading = R"(
# The two partner banners, each with address (the partner's web address),
# image (the banner's picture, relative to the page) and alt (plain text).
)";

} // namespace

std::string projectText(const TMenuSettings &layout, const TMenuContent &content)
{
    std::string out;
    out.reserve(16384);
    out += fileHeading;
    for (const std::string_view key : layoutKeys) {
        const SettingField field = *findSettingField(key);
        const std::string statement = std::string(key) + " = " + std::to_string(layout.*field.field);
        const std::string comment = std::to_string(field.minimum) + " to " + std::to_string(field.maximum) + ": " +
            std::string(field.help);
        appendPadded(out, statement, comment, 26);
    }

    out += menuHeading;
    out += "image-path = " + tomlString(content.ImagePath) + "\n";
    out += treeHeading;
    for (std::size_t i = 0; i < content.items.size(); ++i) {
        const TMainItem &item = content.items[i];
        out += "\n[[item]] # " + placeName("main item", {i + 1}) + "\n";
        out += "label = " + tomlString(item.label) + "\n";
        out += "width = " + std::to_string(item.width) + "\n";
        if (item.subItems.empty())
            out += "url = " + tomlString(item.url) + "\n";
        for (std::size_t j = 0; j < item.subItems.size(); ++j) {
            const TSubItem &sub = item.subItems[j];
            out += "\n[[item.sub-item]] # " + placeName("sub item", {i + 1, j + 1}) + "\n";
            out += "label = " + tomlString(sub.label) + "\n";
            out += "width = " + std::to_string(sub.width) + "\n";
            if (sub.links.empty())
                out += "url = " + tomlString(sub.url) + "\n";
            else
                out += "block-height = " + std::to_string(sub.blockHeight) + "\n";
            for (std::size_t k = 0; k < sub.links.size(); ++k) {
                const TSub2Link &link = sub.links[k];
                out += "\n[[item.sub-item.link]] # " + placeName("sub2 link", {i + 1, j + 1, k + 1}) + "\n";
                out += "title = " + tomlString(link.title) + "\n";
                out += "url = " + tomlString(link.url) + "\n";
                if (link.sub3)
                    out += "sub3 = true\n";
            }
        }
    }

    out += navigationHeading;
    for (std::size_t n = 0; n < content.navigation.quickJumps.size(); ++n) {
        const TQuickJump &jump = content.navigation.quickJumps[n];
        if (n > 0)
            out += '\n';
        out += "[[navigation.quick-jump]]\n";
        out += "page = " + tomlString(jump.page) + "\n";
        out += "title = " + tomlString(jump.title) + "\n";
    }
    out += bannerHeading;
    for (std::size_t n = 0; n < content.navigation.banners.size(); ++n) {
        const TBanner &banner = content.navigation.banners[n];
        if (n > 0)
            out += '\n';
        out += "[[navigation.banner]]\n";
        out += "address = " + tomlString(banner.address) + "\n";
        out += "image = " + tomlString(banner.image) + "\n";
        out += "alt = " + tomlString(banner.alt) + "\n";
    }
    return out;
}

} // namespace telvo
