// SPDX-License-Identifier: MIT
#include "model/ProjectSchema.h"

#include "model/MenuPlace.h"
#include "model/ProjectFile.h"

#include <algorithm>
#include <array>

// The one place where the project file's keys are spelled.
namespace telvo::projectfile {
namespace {

// Describes the project file as constant data: rows of keys tie a TOML name to a member pointer, a
// range or text kind, a rule on when it must be given, and the words printed about it. Table and
// list schemas wrap those rows with the names used in problems and link a level of the menu tree
// to the list of its children. The rows stay private to this unit and are reached through spans in
// the schemas that the header declares. Compile-time checks then test these tables for slips, and
// the functions at the end supply key lists, fixed comments and the filling of placeholders such
// as {range}.
constexpr std::array<Key<TMainItem>, 3> mainItemKeys{{
    {.key = "label", .member = &TMainItem::label, .text = TextKind::Label,
     // The printed file's words stay those of the files written before labels could hold more.
     .comment = "the words on its picture: plain text without < > & \"\n(write quotes as « »)"},
    {.key = "width", .member = &TMainItem::width, .minimum = 1, .maximum = MaxItemWidth, .orAuto = true,
     .classicOnly = true, .comment = "width of its picture in pixels, {range}"},
    {.key = "url", .member = &TMainItem::url, .text = TextKind::Target, .when = When::UnlessChildren,
     .comment = "its page; only for an item without sub items"},
}};

// The two rules on children differ: url must be given without sub2 links and may be given with
// them, while block-height must be given with links and is refused without them. Unlike width,
// block-height does not set orAuto, so a file cannot write "auto" for it.
constexpr std::array<Key<TSubItem>, 4> subItemKeys{{
    {.key = "label", .member = &TSubItem::label, .text = TextKind::Label, .comment = "as for a main item"},
    {.key = "width", .member = &TSubItem::width, .minimum = 1, .maximum = MaxItemWidth, .orAuto = true,
     .classicOnly = true, .comment = "as for a main item"},
    {.key = "url", .member = &TSubItem::url, .text = TextKind::Target, .when = When::UnlessChildren,
     .comment = "its page; only for a sub item without sub2 links"},
    {.key = "block-height", .member = &TSubItem::blockHeight, .minimum = 1, .maximum = 1000,
     .classicOnly = true, .when = When::WithChildren,
     .comment = "height of its open sub2 block in pixels, {range} ({line-height} per\ntext line); only for a sub "
                "item with sub2 links"},
}};

// title and url set no When and so fall under the default, Always; a link that leaves out sub3
// keeps the value its record started with.
constexpr std::array<Key<TSub2Link>, 3> linkKeys{{
    {.key = "title", .member = &TSub2Link::title, .text = TextKind::Title,
     .comment = "its text; its only markup is <br> and character references\nsuch as &nbsp;"},
    {.key = "url", .member = &TSub2Link::url, .text = TextKind::Target, .comment = "its target"},
    {.key = "sub3", .member = &TSub2Link::sub3, .when = When::Optional,
     .comment = "true when it owns pages one level further down (default false)"},
}};

// With each row optional, a [menu] that leaves a key out keeps what the record already held. The
// range of fold-width starts at 0, not 1, because 0 is a setting of its own: the menu does not
// fold.
constexpr std::array<Key<TMenuContent>, 4> menuKeys{{
    {.key = "image-path", .member = &TMenuContent::ImagePath, .text = TextKind::Folder, .when = When::Optional,
     .comment = "the folder of the menu pictures, relative to the page or from\nthe site's root (/img/menu/)"},
    {.key = "language", .member = &TMenuContent::language, .when = When::Optional,
     .comment = "\"uk\" or \"en\": the language of the texts the program writes by itself (default \"uk\")"},
    {.key = "label", .member = &TMenuContent::menuName, .text = TextKind::Label, .when = When::Optional,
     .comment = "the name of the nav markup's menu landmark (default: the language's)"},
    {.key = "fold-width", .member = &TMenuContent::foldWidth, .minimum = 0, .maximum = 10000, .when = When::Optional,
     .comment = "below this width of the window in pixels the nav menu folds behind one\ncontrol, {range}; 0 never "
                "folds (default 640)"},
}};

// Neither row sets when, so an option that is listed must give both its page and its title.
constexpr std::array<Key<TQuickJump>, 2> quickJumpKeys{{
    {.key = "page", .member = &TQuickJump::page, .text = TextKind::Target, .comment = "a url"},
    {.key = "title", .member = &TQuickJump::title, .text = TextKind::PlainText, .comment = "plain text"},
}};

// address, image and alt are required by default; the size may be left out, but a given width or
// height must lie between 1 and 1000.
constexpr std::array<Key<TBanner>, 5> bannerKeys{{
    {.key = "address", .member = &TBanner::address, .text = TextKind::Target,
     .comment = "the partner's web address"},
    {.key = "image", .member = &TBanner::image, .text = TextKind::Target,
     .comment = "the banner's picture, relative to the page"},
    {.key = "alt", .member = &TBanner::alt, .text = TextKind::PlainText, .comment = "plain text"},
    {.key = "width", .member = &TBanner::width, .minimum = 1, .maximum = 1000, .when = When::Optional,
     .comment = "its picture's width in pixels, {range}"},
    {.key = "height", .member = &TBanner::height, .minimum = 1, .maximum = 1000, .when = When::Optional,
     .comment = "its height"},
}};

// separator names a picture here and is checked as a Target; the key of the same name in [style]
// holds the colour that picture is drawn in.
constexpr std::array<Key<TNavigation>, 5> navigationKeys{{
    {.key = "search", .member = &TNavigation::search, .when = When::Optional,
     .comment = "false leaves the search form out"},
    {.key = "search-text", .member = &TNavigation::searchText, .text = TextKind::PlainText, .when = When::Optional,
     .comment = "the search field's hint, shown until the visitor types"},
    {.key = "search-button", .member = &TNavigation::searchButton, .text = TextKind::PlainText,
     .when = When::Optional, .comment = "the link under the field that sends the search"},
    {.key = "quick-jump-caption", .member = &TNavigation::quickJumpCaption, .text = TextKind::PlainText,
     .when = When::Optional, .comment = "the quick-jump list's first option, which leads nowhere"},
    {.key = "separator", .member = &TNavigation::separator, .text = TextKind::Target, .when = When::Optional,
     .comment = "the picture of the line above the block, 80 by 4 pixels, relative to the page"},
}};

// The kind of value follows from the type of the member, so a row names no kind: main and sub lead
// to a TLevelStyle and are tables of their own, described by levelStyleKeys.
constexpr std::array<Key<TMenuStyle>, 8> styleKeys{{
    {.key = "font", .member = &TMenuStyle::font, .text = TextKind::FontName, .when = When::Optional,
     .comment = "a font family (fc-list : family), or a font file relative to this file"},
    {.key = "font-size", .member = &TMenuStyle::fontSize, .minimum = 4, .maximum = 200, .when = When::Optional,
     .comment = "size of the labels in pixels, {range}"},
    {.key = "bold", .member = &TMenuStyle::bold, .when = When::Optional,
     .comment = "true for the family's bold face (default false)"},
    {.key = "padding-left", .member = &TMenuStyle::paddingLeft, .minimum = 0, .maximum = 100,
     .when = When::Optional, .comment = "pixels before the text, {range}"},
    {.key = "scale", .member = &TMenuStyle::scale, .minimum = 1, .maximum = 4, .when = When::Optional,
     .comment = "pixels drawn per pixel of the page, {range}: 2 for high-density screens"},
    {.key = "separator", .member = &TMenuStyle::separator, .when = When::Optional,
     .comment = "the colour of the line above the navigation block, drawn\nat [navigation] separator"},
    {.key = "main", .member = &TMenuStyle::main, .when = When::Optional, .comment = "the main items' colours"},
    {.key = "sub", .member = &TMenuStyle::sub, .when = When::Optional, .comment = "the sub items' colours"},
}};

constexpr std::array<Key<TLevelStyle>, 3> levelStyleKeys{{
    {.key = "closed", .member = &TLevelStyle::closed, .when = When::Optional, .comment = "the normal picture"},
    {.key = "over", .member = &TLevelStyle::over, .when = When::Optional, .comment = "while the pointer is over it"},
    {.key = "open", .member = &TLevelStyle::open, .when = When::Optional, .comment = "the open or active item"},
}};

// Both colours are required once a state is given, although levelStyleKeys lets the state itself
// be left out: a file may omit over, but may not give over with a text colour alone.
constexpr std::array<Key<TStateColours>, 2> stateColoursKeys{{
    {.key = "text", .member = &TStateColours::text, .comment = "the label's colour"},
    {.key = "background", .member = &TStateColours::background, .comment = "the picture's colour"},
}};

// Holds addresses of lists defined further down; the header's extern declarations make that
// possible. keysOf adds their keys in this order, after the table's own.
constexpr std::array<const ListSchema *, 2> navigationLists{&quickJumpList, &bannerList};

// "layout" must stay first, because layoutKey returns topKeys[0]. The names are repeated by hand
// from the schemas and documentOwnKeys, and the static_asserts below do not compare them, so a new
// key at the top of the file has to be added here as well.
constexpr std::array<std::string_view, 7> topKeys{"layout", "menu", "item", "navigation", "style", "markup",
                                                 "template"};

} // namespace

// Needs the complete TProject for its member pointers, which the header only declares; this is
// what ProjectFile.h is included for. The extern declaration there gives this constexpr object
// external linkage, which it would otherwise lack.
constexpr TableSchema<TProject> documentTable = documentTableOf<TProject>;

// The one list marked required, with a minimum of 1: a project without a main item has no menu to
// build.
constexpr ListSchema mainItemList{"item", "item", "main items", 1, static_cast<std::size_t>(MaxMainItems), true,
                                  Legend::Columns, "Main items: {count} [[{header}]] tables, in menu order, each with"};
// subItemList as the children is what the UnlessChildren rule of url looks at: an item with no
// sub-item tables must give its url.
constexpr TableSchema<TMainItem> mainItemTable{placeLevels[0], "item", mainItemKeys, &subItemList};

constexpr ListSchema subItemList{"sub-item", "item.sub-item", "sub items", 0, static_cast<std::size_t>(MaxEntries),
                                 false, Legend::Columns,
                                 "Sub items: {count} [[{header}]] tables under their main item, each with"};
// Its children are the sub2 links, so their presence decides both url and block-height for a sub
// item.
constexpr TableSchema<TSubItem> subItemTable{placeLevels[1], "sub item", subItemKeys, &linkList};

constexpr ListSchema linkList{"link", "item.sub-item.link", "sub2 links", 0, static_cast<std::size_t>(MaxEntries),
                              false, Legend::Columns,
                              "Sub2 links: {count} [[{header}]] tables under their sub item, each with"};
// The tree ends here: without a list of children, a link key with the rule WithChildren or
// WithoutChildren would fail isSound.
constexpr TableSchema<TSub2Link> linkTable{placeLevels[2], "sub2 link", linkKeys, nullptr};

// This text brings its own "# " marks and line ends, unlike the comments of the keys, which hold
// bare words.
constexpr NamedTable<TMenuContent> menuTable{
    "menu",
    "# The menu tree. Main items and sub items are pictures named after their\n"
    "# place (m0-2-cl.gif for main item 2, m2-5-cl.gif for sub item 2.5, ...);\n"
    "# image-path is the folder that holds them, relative to the page or from the\n"
    "# site's root, and the file names are appended to it as written.\n",
    {"[menu]", "[menu]", menuKeys, nullptr}};

// Leaving the list out and writing it empty differ: without quick-jump the record keeps the
// options it held, while quick-jump = [] is a given list of none.
constexpr ListSchema quickJumpList{"quick-jump", "navigation.quick-jump", "quick-jump options", 0, MaxQuickJumps,
                                   false, Legend::Sentence,
                                   "The quick-jump list: {count} [[{header}]] options (quick-jump = [] for no list)"};
constexpr TableSchema<TQuickJump> quickJumpTable{"quick-jump option", "quick-jump option", quickJumpKeys, nullptr};

constexpr ListSchema bannerList{
    "banner", "navigation.banner", "partner banners", 0, MaxBanners, false, Legend::Sentence,
    "The partner banners, side by side: {count} [[{header}]] tables (banner = [] for none)"};
constexpr TableSchema<TBanner> bannerTable{"banner", "banner", bannerKeys, nullptr};

// The printed file names its keys in one sentence that this comment opens.
constexpr NamedTable<TNavigation> navigationTable{
    "navigation", "The navigation block below the menu, with ",
    {"[navigation]", "[navigation]", navigationKeys, nullptr}, navigationLists};

// main and sub are ordinary keys of this table and not lists, since each stands once; the lists
// member therefore stays empty.
constexpr NamedTable<TMenuStyle> styleTable{
    "style",
    "# How the pictures of the main items and sub items are drawn from their labels:\n"
    "# three GIFs for each (closed, pointer over, open), and the navigation block's\n"
    "# separator line, written by site, pictures --out and preview. Without [style]\n"
    "# nothing is drawn. Each key is optional;\n"
    "# a colour is written #RRGGBB, each state as { text = ..., background = ... }.\n"
    "# An item's or sub item's width = \"auto\" makes its picture as wide as its label.\n",
    {"[style]", "style", styleKeys, nullptr}};
constexpr TableSchema<TLevelStyle> levelStyleTable{"style level", "style level", levelStyleKeys, nullptr};
constexpr TableSchema<TStateColours> stateColoursTable{"state", "state", stateColoursKeys, nullptr};

namespace {

/// Whether a table's keys are distinct, its ranges whole and its rules on children backed by a list of children.
template <typename Record>
constexpr bool isSound(const TableSchema<Record> &table)
{
    // Runs at compile time only, so comparing each key with those before it costs nothing when the
    // program runs.
    for (std::size_t k = 0; k < table.keys.size(); ++k) {
        const Key<Record> &key = table.keys[k];
        // Equal bounds pass, which text, flag and colour keys need: they leave the range at its
        // default of 0 to 0.
        if (key.key.empty() || key.minimum > key.maximum)
            return false;
        // A list of children sits in the same TOML table as the keys. An item key named "sub-item"
        // would collide with its [[item.sub-item]] tables.
        if (table.children != nullptr && key.key == table.children->key)
            return false;
        // UnlessChildren is left out on purpose of this test: on a table without a list of
        // children it still has a meaning, that the key must be given.
        const bool onChildren = key.when == When::WithoutChildren || key.when == When::WithChildren;
        if (onChildren && table.children == nullptr)
            return false;
        for (std::size_t other = 0; other < k; ++other) {
            if (table.keys[other].key == key.key)
                return false;
        }
    }
    return true;
}

constexpr bool isSound(const ListSchema &list)
{
    // The header must end in the key, as "item.sub-item" ends in "sub-item", because lookups use
    // the key while messages and the printed file show the header. Equal bounds are allowed and
    // stand for a fixed number of tables.
    return !list.key.empty() && list.header.ends_with(list.key) && list.minimum <= list.maximum && list.maximum > 0;
}

// A slip in a schema stops the build here instead of showing up as a wrong message or a misread
// file. A new table is checked only once it is named in this list.
static_assert(isSound(mainItemTable) && isSound(subItemTable) && isSound(linkTable) && isSound(menuTable.table) &&
              isSound(quickJumpTable) && isSound(bannerTable) && isSound(navigationTable.table) &&
              isSound(styleTable.table) && isSound(levelStyleTable) && isSound(stateColoursTable));
static_assert(isSound(mainItemList) && isSound(subItemList) && isSound(linkList) && isSound(quickJumpList) &&
              isSound(bannerList));

} // namespace

// The span refers to a constant array of static storage, so a caller may keep it.
std::span<const std::string_view> documentKeys()
{
    return topKeys;
}

std::string_view fileComment()
{
    return "# Telvo menu project: the layout and the menu of one site, in TOML.\n"
           "#\n"
           "# Build the site's menu files with\n"
           "#     telvo-menu site --project THIS-FILE --out DIR\n"
           "# Every key is optional except the main items themselves; texts are UTF-8.\n"
           "# A line from \"#\" on is a comment.\n";
}

std::string_view layoutKey()
{
    return topKeys[0];
}

std::string_view layoutComment()
{
    return "# Where the menu stands and how tall its rows are, in pixels. A missing key\n"
           "# takes the window's start value; an option on the command line overrides the\n"
           "# value here. The active path (--active-item and the like) belongs to each\n"
           "# page and is given on the command line, not here.\n";
}

// The views point at the keys of settingFields, so just the vector is built anew. It filters with
// isActivePathField, the test isPageKey also uses, so a setting field is either accepted in
// [layout] or refused as a page key, not both.
std::vector<std::string_view> layoutKeys()
{
    std::vector<std::string_view> keys;
    for (const SettingField &field : settingFields) {
        if (!isActivePathField(field))
            keys.push_back(field.key);
    }
    return keys;
}

bool isPageKey(std::string_view key)
{
    // --sub3 is the one option of the active path that is no setting field.
    const auto *found = std::ranges::find(settingFields, key, &SettingField::key);
    // The comparison with end() must come first, as a name that is no setting field leaves found
    // with nothing to dereference. Such a name gives false unless it is "sub3", and checkKeys then
    // lists the accepted keys instead.
    return (found != settingFields.end() && isActivePathField(*found)) || key == "sub3";
}

std::string_view treeNote()
{
    return "# A url is a page name, a relative path, an http:, https:, mailto: or tel:\n"
           "# address or a call javascript:NAME(), without \" < > or blanks at either end.\n"
           "# The numbers in the comments are the places that --active-item,\n"
           "# --active-sub-item and --active-sub2-item name.\n";
}

std::string countText(const ListSchema &list)
{
    // Bounds of 3 and 3 give "exactly 3"; bounds of 0 and 5 give "0 to 5", which limitText turns
    // into "at most 5".
    if (list.minimum == list.maximum)
        return "exactly " + std::to_string(list.maximum);
    return std::to_string(list.minimum) + " to " + std::to_string(list.maximum);
}

std::string limitText(const ListSchema &list)
{
    // The test of the maximum leaves bounds of 0 and 0 to countText, which says "exactly 0".
    if (list.minimum == 0 && list.maximum > 0)
        return "at most " + std::to_string(list.maximum);
    return countText(list);
}

// Makes one pass over text, replacing placeholders and copying the rest. For fold-width, with 0
// and 10000, "{range}" becomes "0 to 10000".
std::string filled(std::string_view text, std::int32_t minimum, std::int32_t maximum, const ListSchema *list)
{
    // Without a list, "{count}" and "{header}" turn into nothing, so text that uses them needs the
    // list passed in.
    const std::pair<std::string_view, std::string> fields[] = {
        {"{range}", std::to_string(minimum) + " to " + std::to_string(maximum)},
        {"{line-height}", std::to_string(Sub2LineHeight)},
        {"{count}", list != nullptr ? countText(*list) : std::string()},
        {"{header}", list != nullptr ? std::string(list->header) : std::string()},
    };
    std::string out;
    // The loop header has no step because the branches advance by different amounts: a whole
    // placeholder or a single byte.
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const auto *field = std::ranges::find_if(fields, [rest](const auto &f) { return rest.starts_with(f.first); });
        if (field != std::end(fields)) {
            // The value goes to out and is not scanned again, so braces inside it would stay as
            // they are.
            out += field->second;
            at += field->first.size();
        } else {
            // Copies byte by byte, which keeps multi-byte UTF-8 such as « whole, and leaves a
            // brace that opens no known placeholder untouched.
            out += text[at++];
        }
    }
    return out;
}

} // namespace telvo::projectfile
