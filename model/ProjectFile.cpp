// SPDX-License-Identifier: MIT
#include "model/ProjectFile.h"

#include "model/FileReading.h"
#include "model/MenuContent.h"
#include "model/MenuPlace.h"
#include "model/MenuTexts.h"
#include "model/ProjectReader.h"
#include "model/Utf8.h"

#include "model/TomlGuard.h"

#include <array>
#include <type_traits>
#include <variant>

// Reading a project file: its layout, its menu tree and its navigation texts, every problem of them at once.
// What each table holds comes from the schema; this file only walks it.
namespace telvo {

using namespace projectfile;

namespace {

// Turns the text of a project file into a TProject, or into a list of problems with their
// positions. readProject refuses bad bytes, hazards and syntax errors one at a time, since nothing
// can be walked before the parse; after it, one Reader goes through the layout, the top-level keys
// and the content and gathers the problems of them all. The schema-driven templates do the reading
// of keys, while the functions for items and sub items add the nesting. The top-level keys have to
// be read before the content, because the markup decides which missing keys count as problems.
void readLayout(Reader &reader, const toml::table &document, TProject &project)
{
    const toml::table *layout = readTable(reader, document, layoutKey());
    // A file without the table sets no bit in layoutGiven, so applyLayout can tell it from a file
    // that spells out the default values.
    if (layout == nullptr)
        return;
    const std::string place = "[" + std::string(layoutKey()) + "]";
    checkKeys(reader, *layout, layoutKeys(), place, true);
    for (const SettingField &field : settingFields) {
        // The fields picked out here are passed over, so this loop records neither a value nor a
        // given bit for them.
        if (isActivePathField(field))
            continue;
        const ValueShape shape{ValueKind::Integer, field.minimum, field.maximum};
        if (const auto value = readValue<IntegerCodec>(reader, *layout, field.key, shape, place, false)) {
            // The value and its bit are written together. A setting that gave no value gets
            // neither, and the project keeps its initial one.
            project.layout.*field.field = *value;
            project.layoutGiven.set(settingIndex(field));
        }
    }
}

// Declared ahead because the templates call each other in a ring: readKeys calls readKey, which
// hands a table-valued key to readInnerTable, which calls readKeys again with the inner schema.
template <typename Record>
void readKeys(Reader &reader, const toml::table &table, const TableSchema<Record> &schema, const std::string &place,
              bool hasChildren, Record &record);

/// The table under key of table, its keys checked and read by schema and named innerPlace in messages; accepted
/// says how it is written.
template <typename Record>
void readInnerTable(Reader &reader, const toml::table &table, std::string_view key, const TableSchema<Record> &schema,
                    const std::string &place, const std::string &innerPlace, const std::string &accepted,
                    Record &record)
{
    const toml::node *node = table.get(key);
    // An inner table that is left out is no problem here, even for a required key: readKey does
    // not pass its required flag on, and record keeps what it held.
    if (node == nullptr)
        return;
    const toml::table *inner = node->as_table();
    if (inner == nullptr) {
        reader.add(*node, place + ": " + std::string(key) + " is not a table; accepted: " + accepted);
        return;
    }
    checkKeys(reader, *inner, keysOf(schema), innerPlace);
    readKeys(reader, *inner, schema, innerPlace, false, record);
}

/// The value under key into its member of record, by the codec of its kind; required says whether a missing key
/// is a problem.
template <typename Record>
void readKey(Reader &reader, const toml::table &table, const Key<Record> &key, const std::string &place,
             bool required, Record &record)
{
    // The codec's type is known only inside this generic lambda. The choice must be made with if
    // constexpr, since a table codec is asked for schema() and placeOf() and the others for kind,
    // and the branch not taken is never instantiated.
    withCodec(key, [&](auto codec, auto member) {
        using Codec = decltype(codec);
        if constexpr (isTableCodec<Codec>) {
            const std::string innerPlace = Codec::placeOf(place, key.key);
            readInnerTable(reader, table, key.key, Codec::schema(), place, innerPlace, Codec::accepted(innerPlace),
                           record.*member);
        } else {
            const ValueShape shape{Codec::kind, key.minimum, key.maximum, key.text};
            // When no value comes back, the member keeps what it held. That is how initial values,
            // and the entries readEntries copies as a start, survive a key that is left out.
            if (auto value = readValue<Codec>(reader, table, key.key, shape, place, required))
                record.*member = std::move(*value);
        }
    });
}

/// Every key of schema from table into record, each by its rule; hasChildren says whether table lists children.
template <typename Record>
void readKeys(Reader &reader, const toml::table &table, const TableSchema<Record> &schema, const std::string &place,
              bool hasChildren, Record &record)
{
    // The rules that hang on children name the list in their messages.
    const ListSchema *children = schema.children;
    const std::string header = children != nullptr ? "[[" + std::string(children->header) + "]]" : "";
    const std::string what = children != nullptr ? std::string(children->what) : "";
    const std::string level(schema.level);
    const std::string noun(schema.noun);
    for (const Key<Record> &key : schema.keys) {
        const toml::node *node = table.get(key.key);
        const std::string name(key.key);
        const std::string start = place + ": " + name;
        if (key.classicOnly && node == nullptr && reader.leavesClassicOut() &&
            (key.when != When::WithChildren || hasChildren)) {
            // The problem it would be in a classic file waits for a classic text to be asked of the project.
            Reader gap(reader.file());
            // Read with required set and a Reader of its own, so the missing key leaves its
            // problem in gap and not among those that make readProject refuse the file.
            readKey(gap, table, key, place, true, record);
            reader.addClassicGap(std::move(gap), key.orAuto);
            // Only 32-bit integer members can hold the mark. NotGiven is -1, which keeps a width
            // left out apart from AutoWidth, 0. The first star opens the pointer into the variant,
            // the second applies the member pointer to record.
            if (const auto *member = std::get_if<std::int32_t Record::*>(&key.member))
                record.**member = NotGiven;
            continue;
        }
        switch (key.when) {
        case When::Optional:
        case When::Always:
            readKey(reader, table, key, place, key.when == When::Always, record);
            break;
        // Exactly one of key and children must be there. Both together is a problem at the key,
        // neither is a problem at the table, as there is no key to point to; children without the
        // key pass silently.
        case When::WithoutChildren:
            if (node != nullptr && hasChildren) {
                reader.add(*node, start + " is given, but the " + noun + " opens its " + what + "; accepted: a " +
                                      name + " only for a " + level + " without " + header + " tables");
            } else if (node == nullptr && !hasChildren) {
                reader.add(table, start + " is missing; accepted: a " + name + " for a " + level + " without " +
                                      what + ", or " + header + " tables under it");
            } else if (node != nullptr) {
                readKey(reader, table, key, place, true, record);
            }
            break;
        // Unlike WithoutChildren, the key may stand beside children and is then read as usual.
        // Only the lack of both is a problem.
        case When::UnlessChildren:
            if (node == nullptr && !hasChildren) {
                reader.add(table, start + " is missing; accepted: a " + name + " for a " + level + " without " +
                                      what + ", or " + header + " tables under it");
            } else if (node != nullptr) {
                readKey(reader, table, key, place, true, record);
            }
            break;
        // Needed with children and refused without them. readKey reports a missing key itself,
        // because it is called with required set.
        case When::WithChildren:
            if (node != nullptr && !hasChildren) {
                reader.add(*node, start + " is given, but the " + noun + " has no " + what + "; accepted: " + name +
                                      " only for a " + level + " with " + header + " tables");
            } else if (hasChildren) {
                readKey(reader, table, key, place, true, record);
            }
            break;
        }
    }
}

/// The tables of list under parent, with the problems of the list as a whole; what names the list in them.
/// A list shorter than its minimum gives no tables to read.
std::vector<const toml::table *> readList(Reader &reader, const toml::table &parent, const ListSchema &list,
                                          const std::string &what)
{
    auto tables = readTables(reader, parent, list.key, list.header, list.maximum, what, limitText(list));
    const toml::node *node = parent.get(list.key);
    // A node that is no array leaves given at 0, but isList keeps it from being reported below as
    // an empty list.
    const bool isList = node != nullptr && node->is_array();
    const std::size_t given = isList ? node->as_array()->size() : 0;
    const std::string accepted = "; accepted: " + countText(list) + " [[" + std::string(list.header) + "]] tables";
    if (list.required && (node == nullptr || (isList && given == 0)))
        reader.add(node != nullptr ? *node : parent, what + ": there are none" + accepted);
    else if (isList && given < list.minimum)
        reader.add(*node, what + ": there are " + std::to_string(given) + accepted);
    // Counts the tables handed back, not the entries given. With a minimum of 2 and one table, the
    // caller gets none, and readMainItem or readSubItem then treats its entry as one without
    // children.
    if (tables.size() < list.minimum)
        tables.clear();
    return tables;
}

/// The keys of one table of schema, checked and read into a new record.
template <typename Record>
Record readEntry(Reader &reader, const toml::table &table, const TableSchema<Record> &schema, const std::string &place,
                 bool hasChildren)
{
    checkKeys(reader, table, keysOf(schema), place);
    // Starts from the type's initial values, so a key left out here takes nothing from a
    // neighbouring entry, unlike in readEntries.
    Record record;
    readKeys(reader, table, schema, place, hasChildren, record);
    return record;
}

TSubItem readSubItem(Reader &reader, const toml::table &table, const MenuPlace &at)
{
    const std::string place = describePlace(at);
    // The list is read before the sub item's own keys, because whether it has links decides which
    // of those keys are needed or refused.
    const auto tables = readList(reader, table, linkList, std::string(linkList.what) + " of " + place);
    TSubItem sub = readEntry(reader, table, subItemTable, place, !tables.empty());
    for (std::size_t k = 0; k < tables.size(); ++k) {
        // Places count from 1, with 0 for a level not reached: the first link of sub item 3 under
        // item 2 is {2, 3, 1}.
        const MenuPlace link{at.item, at.subItem, static_cast<std::int32_t>(k + 1)};
        sub.links.push_back(readEntry(reader, *tables[k], linkTable, describePlace(link), false));
    }
    return sub;
}

TMainItem readMainItem(Reader &reader, const toml::table &table, const MenuPlace &at)
{
    const std::string place = describePlace(at);
    // As in readSubItem, the children come first so that readEntry knows whether there are any;
    // they are read in full only after the item's own keys.
    const auto tables = readList(reader, table, subItemList, std::string(subItemList.what) + " of " + place);
    TMainItem item = readEntry(reader, table, mainItemTable, place, !tables.empty());
    for (std::size_t j = 0; j < tables.size(); ++j)
        item.subItems.push_back(readSubItem(reader, *tables[j], {at.item, static_cast<std::int32_t>(j + 1), 0}));
    return item;
}

/// The table that stands once under its key, read into record; nothing when the file leaves it out.
template <typename Record>
const toml::table *readNamedTable(Reader &reader, const toml::table &document, const NamedTable<Record> &named,
                                  Record &record)
{
    const toml::table *table = readTable(reader, document, named.key);
    if (table == nullptr)
        return nullptr;
    const std::string place(named.table.level);
    // The keys of the table's lists are passed along as known ones, since readContent reads those
    // lists only after this function has returned the table.
    checkKeys(reader, *table, keysOf(named.table, named.lists), place);
    // Record is not reset first: what the caller put there stays as the value of each key the file
    // leaves out.
    readKeys(reader, *table, named.table, place, false, record);
    return table;
}

/// The entries of a list, when the file gives the list: they take the place of what out holds. The keys that an
/// entry leaves out keep the values of the entry at its place in out, or of out's last one beyond it.
template <typename Entry>
void readEntries(Reader &reader, const toml::table &parent, const ListSchema &list, const TableSchema<Entry> &schema,
                 std::vector<Entry> &out)
{
    // A list left out keeps what out holds, whereas a list given without entries replaces it with
    // an empty one.
    if (parent.get(list.key) == nullptr)
        return;
    const auto tables = readList(reader, parent, list, std::string(list.what));
    std::vector<Entry> entries;
    for (std::size_t n = 0; n < tables.size(); ++n) {
        const std::string place = std::string(schema.level) + " " + std::to_string(n + 1);
        checkKeys(reader, *tables[n], keysOf(schema), place);
        // With two entries in out and three tables in the file, the first two start from out[0]
        // and out[1] and the third from out[1] again. With out empty, each starts from a new
        // Entry.
        Entry entry = n < out.size() ? out[n] : out.empty() ? Entry{} : out.back();
        readKeys(reader, *tables[n], schema, place, false, entry);
        entries.push_back(std::move(entry));
    }
    // Replaced only after the loop, which still needs the old entries as starting values.
    out = std::move(entries);
}

void readContent(Reader &reader, const toml::table &document, TMenuContent &content)
{
    // Has to come first: the language read here picks the navigation block that the file's own
    // navigation keys are then laid over. Swapped, the new block would wipe those keys out.
    readNamedTable(reader, document, menuTable, content);
    // A site in another language starts from that language's navigation block.
    if (content.language && *content.language != DefaultLanguage)
        content.navigation = startNavigation(*content.language);

    const auto tables = readList(reader, document, mainItemList, std::string(mainItemList.what));
    content.items.clear();
    for (std::size_t i = 0; i < tables.size(); ++i)
        content.items.push_back(readMainItem(reader, *tables[i], {static_cast<std::int32_t>(i + 1), 0, 0}));

    if (const toml::table *navigation = readNamedTable(reader, document, navigationTable, content.navigation)) {
        readEntries(reader, *navigation, quickJumpList, quickJumpTable, content.navigation.quickJumps);
        readEntries(reader, *navigation, bannerList, bannerTable, content.navigation.banners);
    }

    TMenuStyle style;
    // The style is set only when the table is there, so an empty optional keeps meaning that the
    // project gives no look. Keys left out of the table keep the initial values of TMenuStyle.
    if (readNamedTable(reader, document, styleTable, style) != nullptr)
        content.style = std::move(style);
}

// Where the file gives each url of the tree, for the messages about its pages that come after reading.
std::vector<TargetSource> targetSources(const toml::table &document)
{
    std::vector<TargetSource> sources;
    const auto tablesOf = [](const toml::table &parent, std::string_view key) {
        std::vector<const toml::table *> tables;
        if (const toml::array *list = parent.get_as<toml::array>(key)) {
            // An entry that is no table is kept as a null pointer, so the entries after it keep
            // their positions.
            for (const toml::node &node : *list)
                tables.push_back(node.as_table());
        }
        return tables;
    };
    const auto add = [&sources](const toml::table *table, MenuPlace place) {
        // An entry without a url adds no source, yet the loops below have already counted it.
        if (const toml::node *url = table != nullptr ? table->get("url") : nullptr)
            sources.push_back({place, url->source().begin.line, url->source().begin.column});
    };
    // The counters go up before use and start again under each parent, giving the same places,
    // counted from 1, as readContent does. A link under the second sub item of item 1 gets {1, 2,
    // k}.
    std::int32_t i = 0;
    for (const toml::table *item : tablesOf(document, mainItemList.key)) {
        add(item, {++i, 0, 0});
        std::int32_t j = 0;
        for (const toml::table *sub : item != nullptr ? tablesOf(*item, subItemList.key) : std::vector<const toml::table *>{}) {
            add(sub, {i, ++j, 0});
            std::int32_t k = 0;
            for (const toml::table *link : sub != nullptr ? tablesOf(*sub, linkList.key) : std::vector<const toml::table *>{})
                add(link, {i, j, ++k});
        }
    }
    return sources;
}

} // namespace

std::string ProjectProblem::text() const
{
    const std::string name = oneLineText(file);
    if (line == 0)
        return name + ": " + message;
    return name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

ProjectReading readProject(std::string_view text, std::string_view fileName, const TMenuContent &base)
{
    Reader reader(fileName);
    // Comes before the hazard check and the parser, so that both work on UTF-8 text only. The
    // first bad byte is the one problem reported.
    if (const auto offset = firstNonUtf8Byte(text)) {
        const TextPosition at = positionOf(text, *offset);
        reader.add(toml::source_position{at.line, at.column},
                   "the byte " + byteName(static_cast<unsigned char>(text[*offset])) + " at offset " +
                       std::to_string(*offset) + " (counted from 0) is not UTF-8; accepted: UTF-8 text");
        return {std::nullopt, std::move(reader).problems()};
    }

    // Must run before toml::parse, so that a text with a hazard never reaches the parser.
    if (const auto hazard = findTomlHazard(text)) {
        const TextPosition at = positionOf(text, hazard->offset);
        reader.add(toml::source_position{at.line, at.column}, hazard->message);
        return {std::nullopt, std::move(reader).problems()};
    }

    // Declared outside the try block because the walk and targetSources read it after the parse.
    toml::table document;
    try {
        document = toml::parse(text, fileName);
    } catch (const toml::parse_error &error) {
        reader.add(error.source().begin, std::string(error.description()) + "; accepted: TOML 1.0 syntax");
        return {std::nullopt, std::move(reader).problems()};
    }

    TProject project;
    // Only the picture folder and the navigation block come from base. Its items, style and
    // language are not taken over.
    project.content.ImagePath = base.ImagePath;
    project.content.navigation = base.navigation;
    checkKeys(reader, document, documentKeys(), "the file");
    readLayout(reader, document, project);
    readKeys(reader, document, documentTable, "the file", false, project);
    // Belongs between these two calls: the markup is known only once the top-level keys are read,
    // and readKeys consults the flag for each missing classic key of the content.
    reader.setLeavesClassicOut(project.markup == Markup::Nav);
    readContent(reader, document, project.content);
    // One problem anywhere means no project at all, so a caller never gets a half-read one.
    if (!reader.clean())
        return {std::nullopt, std::move(reader).problems()};
    project.classicGaps = std::move(reader).classicGaps();
    // Done last, when the content is complete, because the forms are made from its texts.
    project.content = withTextForms(std::move(project.content));
    return {std::move(project), {}, targetSources(document)};
}

std::string fontFolderOf(const std::filesystem::path &projectFile)
{
    // Empty for a bare file name: "site.toml" gives "", "sites/site.toml" gives "sites".
    return projectFile.parent_path().string();
}

ProjectReading readProjectFile(const std::filesystem::path &path, const TMenuContent &base)
{
    const std::string name = path.string();
    FileReading file = readWholeFile(path, ProjectFileKind);
    // Line and column 0 make ProjectProblem::text() leave the position out, as there is no text to
    // point into.
    if (!file.text)
        return ProjectReading{std::nullopt, {{name, 0, 0, std::move(file.problem)}}};
    ProjectReading reading = readProject(*file.text, name, base);
    // Set here because readProject gets only a text and a name for messages, not the path. A
    // failed reading has no project to set it on.
    if (reading.project)
        reading.project->fontFolder = fontFolderOf(path);
    return reading;
}

TMenuSettings applyLayout(TMenuSettings base, const TProject &project)
{
    // Takes base by value, so the caller's settings stay as they are. The given bits go along
    // because the layout alone cannot show which values the file wrote.
    return mergeSettings(base, project.layout, project.layoutGiven);
}

} // namespace telvo
