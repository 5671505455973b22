#include "model/ProjectFile.h"

#include <toml++/toml.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <utility>

namespace telvo {
namespace {

/// The kinds of text a project holds, each with its own rule.
enum class TextKind {
    Target, // a page name or address
    Folder, // the pictures' folder prefix, which may be empty
    PlainText, // shown as written, in element text and in attribute values alike
    Title, // may hold markup
};

std::string_view acceptedText(TextKind kind)
{
    switch (kind) {
    case TextKind::Target:
        return "a page name or address, not empty, without \", <, >, control characters or blanks at either end";
    case TextKind::Folder:
        return "a folder prefix such as \"img/menu_u/\" (or empty), without \", <, >, control characters or blanks "
               "at either end";
    case TextKind::PlainText:
        return "plain text, not empty, without <, >, &, \" or control characters (write quotes as « »)";
    case TextKind::Title:
        return "text, not empty, HTML markup such as <br> and &nbsp; allowed, without control characters";
    }
    return {};
}

std::string codePoint(unsigned value)
{
    char digits[8] = {};
    std::snprintf(digits, sizeof digits, "%04X", value);
    return std::string("U+") + digits;
}

/// What breaks the rule of kind in text, or nothing.
std::optional<std::string> textFault(std::string_view text, TextKind kind)
{
    if (text.empty())
        return kind == TextKind::Folder ? std::nullopt : std::optional<std::string>("is empty");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f)
            return "holds the control character " + codePoint(byte);
        // U+0080 to U+009F, the second block of control characters
        if (byte == 0xc2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9f)
                return "holds the control character " + codePoint(next);
        }
    }
    std::string_view forbidden;
    switch (kind) {
    case TextKind::Target:
    case TextKind::Folder:
        forbidden = "\"<>";
        break;
    case TextKind::PlainText:
        forbidden = "<>&\"";
        break;
    case TextKind::Title:
        break;
    }
    const std::size_t bad = text.find_first_of(forbidden);
    if (bad != std::string_view::npos)
        return std::string("holds ") + text[bad];
    if (kind == TextKind::Target || kind == TextKind::Folder) {
        if (text.front() == ' ')
            return "begins with a blank";
        if (text.back() == ' ')
            return "ends with a blank";
    }
    return std::nullopt;
}

std::string_view typeName(toml::node_type type)
{
    switch (type) {
    case toml::node_type::none:
        return "nothing";
    case toml::node_type::table:
        return "a table";
    case toml::node_type::array:
        return "an array";
    case toml::node_type::string:
        return "a string";
    case toml::node_type::integer:
        return "an integer";
    case toml::node_type::floating_point:
        return "a floating-point number";
    case toml::node_type::boolean:
        return "a boolean";
    case toml::node_type::date:
        return "a date";
    case toml::node_type::time:
        return "a time";
    case toml::node_type::date_time:
        return "a date and time";
    }
    return "a value";
}

std::string joined(std::initializer_list<std::string_view> words)
{
    std::string out;
    for (const std::string_view word : words) {
        if (!out.empty())
            out += ", ";
        out += word;
    }
    return out;
}

/// Collects the problems of one file, each at its place.
class Reader {
public:
    explicit Reader(std::string_view file) : file_(file) {}

    void add(const toml::source_position &at, std::string message)
    {
        // The document itself reports no place; its problems stand at its start.
        const bool placed = at.line > 0 && at.column > 0;
        problems_.push_back({file_, placed ? at.line : 1, placed ? at.column : 1, std::move(message)});
    }

    void add(const toml::node &node, std::string message) { add(node.source().begin, std::move(message)); }

    /// Every problem in file order, at most MaxProblems and one line saying how many more there were.
    [[nodiscard]] std::vector<ProjectProblem> problems() &&
    {
        std::ranges::stable_sort(problems_, [](const ProjectProblem &a, const ProjectProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
        if (problems_.size() > MaxProblems) {
            const std::size_t more = problems_.size() - MaxProblems;
            ProjectProblem last = problems_[MaxProblems];
            last.message = std::to_string(more) + (more == 1 ? " more problem" : " more problems") +
                " from here on, not listed; mend the ones above and read the file again";
            problems_.resize(MaxProblems);
            problems_.push_back(std::move(last));
        }
        return std::move(problems_);
    }

    [[nodiscard]] bool clean() const { return problems_.empty(); }

private:
    std::string file_;
    std::vector<ProjectProblem> problems_;
};

/// Reports every key of table that is not one of allowed; in [layout], the active path's keys say where they belong.
void checkKeys(Reader &reader, const toml::table &table, std::initializer_list<std::string_view> allowed,
               std::string_view place, bool layout = false)
{
    for (const auto &[key, value] : table) {
        const std::string_view name = key.str();
        if (std::ranges::find(allowed, name) != allowed.end())
            continue;
        std::string message = std::string(place) + ": unknown key '" + std::string(name) + "'; ";
        if (layout && (name.starts_with("active-") || name == "sub3"))
            message += "the active path belongs to each page: give it on the command line (--" + std::string(name) +
                ")";
        else
            message += "the keys here are " + joined(allowed);
        reader.add(key.source().begin, std::move(message));
    }
}

std::string integerRange(std::int64_t minimum, std::int64_t maximum)
{
    return "an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum);
}

/// The integer under key, checked against its range; nothing when it is absent or bad.
std::optional<std::int32_t> readInteger(Reader &reader, const toml::table &table, std::string_view key,
                                        std::int32_t minimum, std::int32_t maximum, std::string_view place,
                                        bool required)
{
    const std::string start = std::string(place) + ": " + std::string(key);
    const std::string accepted = "; accepted: " + integerRange(minimum, maximum);
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, start + " is missing" + accepted);
        return std::nullopt;
    }
    const auto *integer = node->as_integer();
    if (integer == nullptr) {
        reader.add(*node, start + " is " + std::string(typeName(node->type())) + accepted);
        return std::nullopt;
    }
    const std::int64_t value = integer->get();
    if (value < minimum || value > maximum) {
        reader.add(*node, start + " is " + std::to_string(value) + accepted);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

/// The text under key, checked against the rule of kind; nothing when it is absent or bad.
std::optional<std::string> readText(Reader &reader, const toml::table &table, std::string_view key, TextKind kind,
                                    std::string_view place, bool required)
{
    const std::string start = std::string(place) + ": " + std::string(key);
    const std::string accepted = "; accepted: " + std::string(acceptedText(kind));
    const toml::node *node = table.get(key);
    if (node == nullptr) {
        if (required)
            reader.add(table, start + " is missing" + accepted);
        return std::nullopt;
    }
    const auto *text = node->as_string();
    if (text == nullptr) {
        reader.add(*node, start + " is " + std::string(typeName(node->type())) + accepted);
        return std::nullopt;
    }
    if (const auto fault = textFault(text->get(), kind)) {
        reader.add(*node, start + " " + *fault + accepted);
        return std::nullopt;
    }
    return text->get();
}

/// The boolean under key, false when it is absent or bad.
bool readBoolean(Reader &reader, const toml::table &table, std::string_view key, std::string_view place)
{
    const toml::node *node = table.get(key);
    if (node == nullptr)
        return false;
    if (const auto *flag = node->as_boolean())
        return flag->get();
    reader.add(*node, std::string(place) + ": " + std::string(key) + " is " + std::string(typeName(node->type())) +
                          "; accepted: true or false");
    return false;
}

/// The table under key, or nothing when it is absent or not a table.
const toml::table *readTable(Reader &reader, const toml::table &parent, std::string_view key)
{
    const toml::node *node = parent.get(key);
    if (node == nullptr)
        return nullptr;
    if (const auto *table = node->as_table())
        return table;
    reader.add(*node, "[" + std::string(key) + "] is " + std::string(typeName(node->type())) +
                          "; accepted: a table, written [" + std::string(key) + "]");
    return nullptr;
}

/// The tables listed under key (written [[header]]), at most maximum of them. An entry that is not a table, and
/// the first entry past maximum, is a problem; limit words what is accepted ("at most 16").
std::vector<const toml::table *> readTables(Reader &reader, const toml::table &parent, std::string_view key,
                                            std::string_view header, std::size_t maximum, std::string_view what,
                                            std::string_view limit)
{
    std::vector<const toml::table *> tables;
    const toml::node *node = parent.get(key);
    if (node == nullptr)
        return tables;
    const auto *array = node->as_array();
    if (array == nullptr) {
        reader.add(*node, std::string(key) + " is " + std::string(typeName(node->type())) + "; accepted: " +
                              std::string(what) + " written as [[" + std::string(header) + "]] tables");
        return tables;
    }
    for (std::size_t n = 0; n < array->size(); ++n) {
        const toml::node &entry = *array->get(n);
        if (n == maximum) {
            reader.add(entry, std::string(what) + ": this is number " + std::to_string(n + 1) + " of " +
                                  std::to_string(array->size()) + "; accepted: " + std::string(limit));
            break;
        }
        if (const auto *table = entry.as_table())
            tables.push_back(table);
        else
            reader.add(entry, std::string(what) + ": an entry is " + std::string(typeName(entry.type())) +
                                  "; accepted: tables written [[" + std::string(header) + "]]");
    }
    return tables;
}

void readLayout(Reader &reader, const toml::table &document, TProject &project)
{
    const toml::table *layout = readTable(reader, document, "layout");
    if (layout == nullptr)
        return;
    checkKeys(reader, *layout,
              {layoutKeys[0], layoutKeys[1], layoutKeys[2], layoutKeys[3], layoutKeys[4], layoutKeys[5],
               layoutKeys[6], layoutKeys[7], layoutKeys[8], layoutKeys[9]},
              "[layout]", true);
    for (const std::string_view key : layoutKeys) {
        const SettingField field = *findSettingField(key);
        if (const auto value = readInteger(reader, *layout, key, field.minimum, field.maximum, "[layout]", false)) {
            project.layout.*field.field = *value;
            project.layoutSet.push_back(key);
        }
    }
}

std::string placeName(std::string_view level, std::initializer_list<std::size_t> numbers)
{
    std::string name(level);
    char separator = ' ';
    for (const std::size_t number : numbers) {
        name += separator;
        name += std::to_string(number);
        separator = '.';
    }
    return name;
}

TSub2Link readLink(Reader &reader, const toml::table &table, const std::string &place)
{
    checkKeys(reader, table, {"title", "url", "sub3"}, place);
    TSub2Link link;
    link.title = readText(reader, table, "title", TextKind::Title, place, true).value_or("");
    link.url = readText(reader, table, "url", TextKind::Target, place, true).value_or("");
    link.sub3 = readBoolean(reader, table, "sub3", place);
    return link;
}

TSubItem readSubItem(Reader &reader, const toml::table &table, std::size_t i, std::size_t j)
{
    const std::string place = placeName("sub item", {i, j});
    checkKeys(reader, table, {"label", "width", "url", "block-height", "link"}, place);
    TSubItem sub;
    sub.label = readText(reader, table, "label", TextKind::PlainText, place, true).value_or("");
    sub.width = readInteger(reader, table, "width", 1, 1000, place, true).value_or(0);

    const auto tables = readTables(reader, table, "link", "item.sub-item.link", static_cast<std::size_t>(MaxEntries),
                                   "sub2 links of " + place, "at most " + std::to_string(MaxEntries));
    for (std::size_t k = 0; k < tables.size(); ++k)
        sub.links.push_back(readLink(reader, *tables[k], placeName("sub2 link", {i, j, k + 1})));
    const bool hasLinks = !tables.empty();

    if (const toml::node *url = table.get("url"); url != nullptr && hasLinks) {
        reader.add(*url, place + ": url is given, but the sub item opens its sub2 links; accepted: a url only "
                                 "for a sub item without [[item.sub-item.link]] tables");
    } else if (url == nullptr && !hasLinks) {
        reader.add(table, place + ": url is missing; accepted: a url for a sub item without sub2 links, or "
                                  "[[item.sub-item.link]] tables under it");
    } else if (url != nullptr) {
        sub.url = readText(reader, table, "url", TextKind::Target, place, true).value_or("");
    }

    if (const toml::node *height = table.get("block-height"); height != nullptr && !hasLinks) {
        reader.add(*height, place + ": block-height is given, but the sub item has no sub2 links; accepted: "
                                    "block-height only for a sub item with [[item.sub-item.link]] tables");
    } else if (hasLinks) {
        sub.blockHeight = readInteger(reader, table, "block-height", 1, 1000, place, true).value_or(0);
    }
    return sub;
}

TMainItem readMainItem(Reader &reader, const toml::table &table, std::size_t i)
{
    const std::string place = placeName("main item", {i});
    checkKeys(reader, table, {"label", "width", "url", "sub-item"}, place);
    TMainItem item;
    item.label = readText(reader, table, "label", TextKind::PlainText, place, true).value_or("");
    item.width = readInteger(reader, table, "width", 1, 1000, place, true).value_or(0);

    const auto tables = readTables(reader, table, "sub-item", "item.sub-item", static_cast<std::size_t>(MaxEntries),
                                   "sub items of " + place, "at most " + std::to_string(MaxEntries));
    for (std::size_t j = 0; j < tables.size(); ++j)
        item.subItems.push_back(readSubItem(reader, *tables[j], i, j + 1));
    const bool hasSubItems = !tables.empty();

    if (const toml::node *url = table.get("url"); url != nullptr && hasSubItems) {
        reader.add(*url, place + ": url is given, but the item opens its sub items; accepted: a url only for a "
                                 "main item without [[item.sub-item]] tables");
    } else if (url == nullptr && !hasSubItems) {
        reader.add(table, place + ": url is missing; accepted: a url for a main item without sub items, or "
                                  "[[item.sub-item]] tables under it");
    } else if (url != nullptr) {
        item.url = readText(reader, table, "url", TextKind::Target, place, true).value_or("");
    }
    return item;
}

void readMenu(Reader &reader, const toml::table &document, TMenuContent &content)
{
    if (const toml::table *menu = readTable(reader, document, "menu")) {
        checkKeys(reader, *menu, {"image-path"}, "[menu]");
        if (const auto folder = readText(reader, *menu, "image-path", TextKind::Folder, "[menu]", false))
            content.ImagePath = *folder;
    }

    const auto tables =
        readTables(reader, document, "item", "item", static_cast<std::size_t>(MaxMainItems), "main items",
                   "1 to " + std::to_string(MaxMainItems));
    const toml::node *items = document.get("item");
    if (items == nullptr || (items->is_array() && items->as_array()->empty())) {
        reader.add(items != nullptr ? *items : document, "main items: there are none; accepted: 1 to " +
                                                             std::to_string(MaxMainItems) + " [[item]] tables");
    }
    content.items.clear();
    for (std::size_t i = 0; i < tables.size(); ++i)
        content.items.push_back(readMainItem(reader, *tables[i], i + 1));
}

/// The entries listed under key, which must be exactly as many as out holds, when the file gives them.
template <typename Entry, std::size_t Count, typename ReadOne>
void readFixedList(Reader &reader, const toml::table &navigation, std::string_view key, std::string_view what,
                   std::array<Entry, Count> &out, ReadOne readOne)
{
    const std::string header = "navigation." + std::string(key);
    const std::string exactly = "exactly " + std::to_string(Count);
    const auto tables = readTables(reader, navigation, key, header, Count, what, exactly);
    const toml::node *node = navigation.get(key);
    if (node == nullptr || !node->is_array())
        return;
    if (const std::size_t given = node->as_array()->size(); given < Count)
        reader.add(*node, std::string(what) + ": there are " + std::to_string(given) + "; accepted: " + exactly +
                              " [[" + header + "]] tables");
    if (tables.size() != Count)
        return;
    for (std::size_t n = 0; n < Count; ++n)
        out[n] = readOne(*tables[n], n + 1);
}

void readNavigation(Reader &reader, const toml::table &document, TMenuContent &content)
{
    const toml::table *navigation = readTable(reader, document, "navigation");
    if (navigation == nullptr)
        return;
    checkKeys(reader, *navigation, {"quick-jump", "banner"}, "[navigation]");

    readFixedList(reader, *navigation, "quick-jump", "quick-jump options", content.quickJumps,
                  [&reader](const toml::table &table, std::size_t n) {
                      const std::string place = placeName("quick-jump option", {n});
                      checkKeys(reader, table, {"page", "title"}, place);
                      TQuickJump jump;
                      jump.page = readText(reader, table, "page", TextKind::Target, place, true).value_or("");
                      jump.title = readText(reader, table, "title", TextKind::PlainText, place, true).value_or("");
                      return jump;
                  });
    readFixedList(reader, *navigation, "banner", "partner banners", content.banners,
                  [&reader](const toml::table &table, std::size_t n) {
                      const std::string place = placeName("banner", {n});
                      checkKeys(reader, table, {"address", "image", "alt"}, place);
                      TBanner banner;
                      banner.address = readText(reader, table, "address", TextKind::Target, place, true).value_or("");
                      banner.image = readText(reader, table, "image", TextKind::Target, place, true).value_or("");
                      banner.alt = readText(reader, table, "alt", TextKind::PlainText, place, true).value_or("");
                      return banner;
                  });
}

struct IconvCloser {
    void operator()(iconv_t converter) const { iconv_close(converter); }
};

/// The offset of the first byte of text that does not belong to a UTF-8 character, or nothing.
std::optional<std::size_t> firstNonUtf8Byte(std::string_view text)
{
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt; // the parser still refuses what is not UTF-8, only without the offset
    const std::unique_ptr<void, IconvCloser> closer(converter);
    char *in = const_cast<char *>(text.data());
    std::size_t inLeft = text.size();
    char buffer[4096];
    while (inLeft > 0) {
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && errno != E2BIG)
            return static_cast<std::size_t>(in - text.data());
    }
    return std::nullopt;
}

/// The line and column (in characters) of offset, counted from 1, in text that is UTF-8 before it.
toml::source_position positionOf(std::string_view text, std::size_t offset)
{
    toml::source_position at{1, 1};
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
            ++at.column;
        }
    }
    return at;
}

std::string hexByte(unsigned char byte)
{
    char digits[3] = {};
    std::snprintf(digits, sizeof digits, "%02X", byte);
    return std::string("0x") + digits;
}

// ---- writing ----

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

struct LayoutComment {
    std::string_view key;
    std::string_view meaning;
};

constexpr LayoutComment layoutComments[] = {
    {"top", "top of the first main item"},
    {"items-left", "left edge of the main items and of the navigation block"},
    {"sub-items-left", "left edge of the sub items"},
    {"sub2-items-left", "left edge of the sub2 blocks"},
    {"item-height", "height of a main item"},
    {"sub-item-height", "height of a sub item"},
    {"item-spacing", "gap below each main item"},
    {"sub-item-spacing", "gap below each sub item"},
    {"sub2-item-spacing", "extra height of an open sub2 block"},
    {"end-item-spacing", "gap between the last main item and the navigation block"},
};
static_assert(std::size(layoutComments) == layoutKeys.size());
static_assert(std::ranges::all_of(layoutKeys, [](std::string_view key) {
    return std::ranges::find(settingFields, key, &SettingField::key) != settingFields.end();
}));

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

std::string ProjectProblem::text() const
{
    if (line == 0)
        return file + ": " + message;
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

ProjectReading readProject(std::string_view text, std::string_view fileName, const TMenuContent &base)
{
    Reader reader(fileName);
    if (const auto offset = firstNonUtf8Byte(text)) {
        const auto byte = static_cast<unsigned char>(text[*offset]);
        reader.add(positionOf(text, *offset), "the byte " + hexByte(byte) + " at offset " + std::to_string(*offset) +
                                                  " (counted from 0) is not UTF-8; accepted: UTF-8 text");
        return {std::nullopt, std::move(reader).problems()};
    }

    toml::table document;
    try {
        document = toml::parse(text, fileName);
    } catch (const toml::parse_error &error) {
        reader.add(error.source().begin, std::string(error.description()) + "; accepted: TOML 1.0 syntax");
        return {std::nullopt, std::move(reader).problems()};
    }

    TProject project;
    project.content.ImagePath = base.ImagePath;
    project.content.quickJumps = base.quickJumps;
    project.content.banners = base.banners;
    checkKeys(reader, document, {"layout", "menu", "item", "navigation"}, "the file");
    readLayout(reader, document, project);
    readMenu(reader, document, project.content);
    readNavigation(reader, document, project.content);
    if (!reader.clean())
        return {std::nullopt, std::move(reader).problems()};
    return {std::move(project), {}};
}

ProjectReading readProjectFile(const std::filesystem::path &path, const TMenuContent &base)
{
    const std::string name = path.string();
    auto cannotRead = [&name](std::string why) {
        return ProjectReading{std::nullopt, {{name, 0, 0, "cannot read the file: " + std::move(why)}}};
    };
    struct Closer {
        void operator()(std::FILE *file) const { std::fclose(file); }
    };
    errno = 0;
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(name.c_str(), "rb"));
    if (!file)
        return cannotRead(std::strerror(errno));

    std::string text;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, got);
        if (text.size() > MaxProjectFileSize) {
            return cannotRead("it is larger than " + std::to_string(MaxProjectFileSize / (1024 * 1024)) +
                              " MiB; accepted: a project file of at most that size");
        }
        if (got < sizeof buffer) {
            if (std::ferror(file.get()) != 0)
                return cannotRead(std::strerror(errno));
            break;
        }
    }
    return readProject(text, name, base);
}

TMenuSettings applyLayout(TMenuSettings base, const TProject &project)
{
    for (const std::string_view key : project.layoutSet) {
        const SettingField field = *findSettingField(key);
        base.*field.field = project.layout.*field.field;
    }
    return base;
}

std::string projectText(const TMenuSettings &layout, const TMenuContent &content)
{
    std::string out;
    out.reserve(16384);
    out += fileHeading;
    for (const LayoutComment &line : layoutComments) {
        const SettingField field = *findSettingField(line.key);
        const std::string statement = std::string(line.key) + " = " + std::to_string(layout.*field.field);
        const std::string comment = std::to_string(field.minimum) + " to " + std::to_string(field.maximum) + ": " +
            std::string(line.meaning);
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
    for (std::size_t n = 0; n < content.quickJumps.size(); ++n) {
        const TQuickJump &jump = content.quickJumps[n];
        if (n > 0)
            out += '\n';
        out += "[[navigation.quick-jump]]\n";
        out += "page = " + tomlString(jump.page) + "\n";
        out += "title = " + tomlString(jump.title) + "\n";
    }
    out += bannerHeading;
    for (std::size_t n = 0; n < content.banners.size(); ++n) {
        const TBanner &banner = content.banners[n];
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
