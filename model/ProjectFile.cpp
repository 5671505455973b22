#include "model/ProjectFile.h"

#include "model/ProjectReader.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

// Reading a project file: its layout, its menu tree and its navigation texts, every problem of them at once.
namespace telvo {

using namespace projectfile;

namespace {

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
template <typename Entry, typename ReadOne>
void readFixedList(Reader &reader, const toml::table &navigation, std::string_view key, std::string_view what,
                   std::vector<Entry> &out, ReadOne readOne)
{
    const std::size_t Count = out.size();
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

    readFixedList(reader, *navigation, "quick-jump", "quick-jump options", content.navigation.quickJumps,
                  [&reader](const toml::table &table, std::size_t n) {
                      const std::string place = placeName("quick-jump option", {n});
                      checkKeys(reader, table, {"page", "title"}, place);
                      TQuickJump jump;
                      jump.page = readText(reader, table, "page", TextKind::Target, place, true).value_or("");
                      jump.title = readText(reader, table, "title", TextKind::PlainText, place, true).value_or("");
                      return jump;
                  });
    const std::vector<TBanner> sizes = content.navigation.banners;
    readFixedList(reader, *navigation, "banner", "partner banners", content.navigation.banners,
                  [&reader, &sizes](const toml::table &table, std::size_t n) {
                      const std::string place = placeName("banner", {n});
                      checkKeys(reader, table, {"address", "image", "alt"}, place);
                      TBanner banner = sizes[n - 1];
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
    project.content.navigation = base.navigation;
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

} // namespace telvo
