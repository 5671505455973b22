// SPDX-License-Identifier: MIT
// The fields of the form, made from the project file's schema: each key's value by the codec of its kind.
#include "editor/SchemaForm.h"

#include "editor/FormWords.h"
#include "editor/QtText.h"
#include "model/SettingFields.h"
#include "model/ValueCodecs.h"

#include <QCoreApplication>

#include <utility>

namespace telvo::editor {

using namespace projectfile;

namespace {

// Turns the schema's tables into form fields that read, check and write values through functions
// taking a state. The public functions choose a table and say how to reach its record;
// appendFields goes through the keys and appendField picks each key's codec, going back to
// appendFields for a table within a table. valueField then ties the codec to the place of the
// value. The fields hold no state of their own, but the entries they stand for are fixed when they
// are made, so they must be made again when the menu's entries change.
template <typename Record>
using Reach = std::function<const Record &(const EditorState &)>;
// Apart from Reach because reading takes a const state, while reaching for a write may change it,
// as a missing style does.
template <typename Record>
using ReachForWrite = std::function<Record &(EditorState &)>;

// Declared ahead because appendField and appendFields call each other. The default of unused
// stands here alone, as a default argument may be given just once.
template <typename Record>
void appendFields(std::vector<FormField> &fields, const TableSchema<Record> &table, const std::string &place,
                  bool hasChildren, Reach<Record> at, ReachForWrite<Record> atForWrite, const QString &unused = {});

/// Gives the field its caption and help: the form's words for the key, else the key's name and its comment; an
/// integer's help ends in its range.
void describe(FormField &formField, std::string_view comment)
{
    // Looked up by the table's level and not by the entry's place, so "banner 1" and "banner 2"
    // share their words. The caller must have set table and key before.
    if (const auto words = keyWords(formField.table, formField.key)) {
        formField.caption = words->caption;
        formField.help = words->help;
    } else {
        formField.caption = fromUtf8(formField.key);
        // The comment's line breaks become spaces, so that the help runs on as one text.
        formField.help = fromUtf8(comment).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // Read from the shape, which also has to be filled in before this call.
    const ValueKind kind = formField.shape.kind;
    if (kind == ValueKind::Integer || kind == ValueKind::IntegerOrAuto)
        formField.help = QCoreApplication::translate("FormPage", "%1; from %2 to %3")
                             .arg(formField.help)
                             .arg(formField.shape.minimum)
                             .arg(formField.shape.maximum);
}

/// Why the keys that a rule on children rules out do not apply to this table's entry, or nothing.
template <typename Record>
QString unusedByChildren(const TableSchema<Record> &table, When when, bool hasChildren)
{
    // For a main item with sub items, a WithoutChildren key is idle; for one without them, a
    // WithChildren key is. With any other rule both flags are false and the result is empty.
    const bool opens = when == When::WithoutChildren && hasChildren;
    const bool lacks = when == When::WithChildren && !hasChildren;
    // The address of the table's list of children tells which level this is, and so which words
    // fit.
    if (table.children == &subItemList) {
        if (opens)
            return QCoreApplication::translate("FormPage", "Not used: the main item opens its sub items.");
        if (lacks)
            return QCoreApplication::translate("FormPage", "Not used: the main item has no sub items.");
    }
    if (table.children == &linkList) {
        if (opens)
            return QCoreApplication::translate("FormPage", "Not used: the sub item opens its links.");
        if (lacks)
            return QCoreApplication::translate("FormPage", "Not used: the sub item has no links.");
    }
    return {};
}

/// A field of a value of kind Codec in the member that reach gives; the codec says which field to show, how the
/// value is shown, how a text is checked and how it is stored.
template <typename Codec, typename Reach, typename ReachWrite>
FormField valueField(const std::string &place, std::string_view key, const ValueShape &shape, Reach reach,
                     ReachWrite reachForWrite)
{
    FormField formField;
    formField.place = place;
    formField.key = std::string(key);
    formField.shape = shape;
    // Keeps the way to the value and no pointer to it, so the field can read whichever state it is
    // handed, a copy as well.
    formField.read = [reach](const EditorState &s) { return Codec::shown(reach(s)); };
    // The text is parsed again here, and one that the codec refuses leaves the state as it was.
    formField.write = [reachForWrite, shape](EditorState &s, const std::string &v) {
        if (auto value = Codec::fromField(v, shape).value)
            reachForWrite(s) = std::move(*value);
    };
    // Holds its own copies of place, name and shape, so it stays valid when the FormField is moved
    // or copied.
    formField.check = [place, name = formField.key, shape](const std::string &v) {
        return fieldProblem<Codec>(place, name, shape, v);
    };
    // Compiled just for codecs that have choices(); for the others the list stays empty.
    if constexpr (requires { Codec::choices(); })
        formField.choices = Codec::choices();
    return formField;
}

/// The field (or, for a table of its own, the fields) of a schema key of Record, whose table the state gives
/// through at.
template <typename Record>
void appendField(std::vector<FormField> &fields, std::string_view table, const Key<Record> &key,
                 const std::string &place, Reach<Record> at, ReachForWrite<Record> atForWrite, const QString &unused)
{
    // The codec is passed for its type, which selects the code below at compile time; member is
    // the pointer to the key's member in Record.
    withCodec(key, [&](auto codec, auto member) {
        using Codec = decltype(codec);
        using Value = typename Codec::Value;
        // Each step down adds one member access to the accessors, at(s).*member, so a nested key
        // is still reached from the state. The reason in unused goes down with it.
        if constexpr (isTableCodec<Codec>) {
            // A table of its own: its keys, each a field, named as the reader names them.
            appendFields<Value>(
                fields, Codec::schema(), Codec::placeOf(place, key.key), false,
                [at, member](const EditorState &s) -> const Value & { return at(s).*member; },
                [atForWrite, member](EditorState &s) -> Value & { return atForWrite(s).*member; }, unused);
        } else {
            FormField formField = valueField<Codec>(
                place, key.key, {Codec::kind, key.minimum, key.maximum, key.text},
                [at, member](const EditorState &s) -> const Value & { return at(s).*member; },
                [atForWrite, member](EditorState &s) -> Value & { return atForWrite(s).*member; });
            formField.table = std::string(table);
            // A key tied to a rule on children counts as required too; unused tells where that
            // rule leaves it idle.
            formField.required = key.when != When::Optional;
            formField.unused = unused;
            // Comes after table and shape are set, as describe reads both.
            describe(formField, filled(key.comment, key.minimum, key.maximum));
            fields.push_back(std::move(formField));
        }
    });
}

/// The fields of every key of a table of the schema; unused says why none of them applies, when none does.
template <typename Record>
void appendFields(std::vector<FormField> &fields, const TableSchema<Record> &table, const std::string &place,
                  bool hasChildren, Reach<Record> at, ReachForWrite<Record> atForWrite, const QString &unused)
{
    for (const Key<Record> &key : table.keys) {
        // A reason given for the whole table wins over one drawn from the key's own rule, so all
        // keys of an absent style give the same reason.
        const QString reason = unused.isEmpty() ? unusedByChildren(table, key.when, hasChildren) : unused;
        appendField(fields, table.level, key, place, at, atForWrite, reason);
    }
}

// Callers name Record themselves, which lets their lambdas convert to the two std::function types.
template <typename Record>
std::vector<FormField> fieldsOf(const TableSchema<Record> &table, const std::string &place, bool hasChildren,
                                Reach<Record> at, ReachForWrite<Record> atForWrite)
{
    std::vector<FormField> fields;
    appendFields(fields, table, place, hasChildren, std::move(at), std::move(atForWrite));
    return fields;
}

/// The fields of each entry of a list of the navigation block, "banner 2" and so on.
template <typename Record>
void appendEntryFields(std::vector<FormField> &fields, const TableSchema<Record> &table, const TNavigation &navigation,
                       std::vector<Record> TNavigation::*list)
{
    const std::size_t count = (navigation.*list).size();
    for (std::size_t n = 0; n < count; ++n) {
        // Entries are named from 1: the one at n = 1 of the banners becomes "banner 2".
        const std::string place = std::string(table.level) + " " + std::to_string(n + 1);
        // Reached by list and index at each call, as a pointer to the entry would dangle once the
        // vector grows. The state handed in must still have more than n entries in this list.
        auto more = fieldsOf<Record>(
            table, place, false,
            [list, n](const EditorState &s) -> const Record & { return (s.content.navigation.*list)[n]; },
            [list, n](EditorState &s) -> Record & { return (s.content.navigation.*list)[n]; });
        for (FormField &formField : more)
            fields.push_back(std::move(formField));
    }
}

} // namespace

std::optional<std::string> FormField::problemOf(const std::string &value) const
{
    // A field without a check, such as the box of the style, takes every text.
    return check ? check(value) : std::nullopt;
}

std::vector<FormField> layoutFields()
{
    std::vector<FormField> fields;
    const std::string place = "[" + std::string(layoutKey()) + "]";
    for (const SettingField &setting : settingFields) {
        if (isActivePathField(setting))
            continue;
        // The pointer to the member is copied out, so the lambdas below capture it alone and not
        // the setting.
        const auto member = setting.field;
        // The settings come from a list of their own and not from a TableSchema, so the integer
        // codec is named here instead of being picked by key.
        FormField formField = valueField<IntegerCodec>(
            place, setting.key, {ValueKind::Integer, setting.minimum, setting.maximum},
            [member](const EditorState &s) -> const std::int32_t & { return s.layout.*member; },
            [member](EditorState &s) -> std::int32_t & { return s.layout.*member; });
        formField.table = place;
        describe(formField, setting.help);
        fields.push_back(std::move(formField));
    }
    return fields;
}

std::vector<FormField> menuFields()
{
    // The lambdas spell out their reference return types; without them they would return a copy of
    // the content, and a write would be lost.
    return fieldsOf<TMenuContent>(
        menuTable.table, std::string(menuTable.table.level), false,
        [](const EditorState &s) -> const TMenuContent & { return s.content; },
        [](EditorState &s) -> TMenuContent & { return s.content; });
}

std::vector<FormField> documentFields(const TMenuContent &)
{
    // The state holds the project's own choices under the keys' members, as the read project does.
    constexpr const TableSchema<EditorState> &document = documentTableOf<EditorState>;
    // The state is itself the record of this table, so both accessors hand it straight back.
    return fieldsOf<EditorState>(
        document, std::string(document.level), false, [](const EditorState &s) -> const EditorState & { return s; },
        [](EditorState &s) -> EditorState & { return s; });
}

std::vector<FormField> styleFields(const TMenuContent &content)
{
    // Made by hand, because this flag stands for whether the optional style exists and not for a
    // member of it.
    FormField drawn;
    drawn.place = std::string(styleTable.table.level);
    drawn.key = std::string(styleTable.key);
    drawn.table = drawn.place;
    drawn.shape = {ValueKind::Flag};
    describe(drawn, styleTable.comment);
    drawn.read = [](const EditorState &s) { return std::string(s.content.style ? "true" : "false"); };
    // Any text but "true" drops the style with all its values; ticking the box again starts from
    // the defaults. With a style already there, "true" changes nothing.
    drawn.write = [](EditorState &s, const std::string &v) {
        if (v != "true")
            s.content.style.reset();
        else if (!s.content.style)
            s.content.style.emplace();
    };
    std::vector<FormField> fields{drawn};
    // Without a style the keys show the values a new one starts with.
    static const TMenuStyle fresh;
    // Settled from content when the fields are made, whereas read and write follow the state they
    // are given later. After the style comes or goes, the fields must be made anew for the reason
    // to fit.
    const QString unused = content.style ? QString()
                                         : QCoreApplication::translate("FormPage", "Not used: the project draws no "
                                                                                   "pictures; tick the first box.");
    appendFields<TMenuStyle>(
        fields, styleTable.table, std::string(styleTable.table.level), false,
        [](const EditorState &s) -> const TMenuStyle & { return s.content.style ? *s.content.style : fresh; },
        [](EditorState &s) -> TMenuStyle & {
            // Writing a key where there is no style makes one first; its other keys then hold the
            // defaults that their fields showed.
            if (!s.content.style)
                s.content.style.emplace();
            return *s.content.style;
        },
        unused);
    return fields;
}

std::vector<FormField> navigationFields(const TMenuContent &content)
{
    std::vector<FormField> fields = fieldsOf<TNavigation>(
        navigationTable.table, std::string(navigationTable.table.level), false,
        [](const EditorState &s) -> const TNavigation & { return s.content.navigation; },
        [](EditorState &s) -> TNavigation & { return s.content.navigation; });
    // The entries are counted in content now, so an entry added later has no fields until this
    // runs again.
    appendEntryFields(fields, quickJumpTable, content.navigation, &TNavigation::quickJumps);
    appendEntryFields(fields, bannerTable, content.navigation, &TNavigation::banners);
    return fields;
}

std::vector<FormField> entryFields(const TMenuContent &content, const MenuPlace &place)
{
    // A place that the menu does not hold gives no fields; this also guards the indexing of
    // content below.
    if (!holds(content, place))
        return {};
    const std::string name = describePlace(place);
    // Places count from 1 and the vectors from 0: item 3, sub item 2 is items[2].subItems[1]. A
    // number that the place's level does not use gives a meaningless index, so each case below
    // uses just those of its own level.
    const auto i = static_cast<std::size_t>(place.item - 1);
    const auto j = static_cast<std::size_t>(place.subItem - 1);
    const auto k = static_cast<std::size_t>(place.sub2Item - 1);
    // Whether the entry has children is read here once and decides which keys are marked unused;
    // gaining a first child or losing the last one calls for new fields.
    switch (levelOf(place)) {
    case 1:
        return fieldsOf<TMainItem>(
            mainItemTable, name, !content.items[i].subItems.empty(),
            [i](const EditorState &s) -> const TMainItem & { return s.content.items[i]; },
            [i](EditorState &s) -> TMainItem & { return s.content.items[i]; });
    case 2:
        return fieldsOf<TSubItem>(
            subItemTable, name, !content.items[i].subItems[j].links.empty(),
            [i, j](const EditorState &s) -> const TSubItem & { return s.content.items[i].subItems[j]; },
            [i, j](EditorState &s) -> TSubItem & { return s.content.items[i].subItems[j]; });
    // Links are the lowest level and have no children, hence the plain false.
    default:
        return fieldsOf<TSub2Link>(
            linkTable, name, false,
            [i, j, k](const EditorState &s) -> const TSub2Link & { return s.content.items[i].subItems[j].links[k]; },
            [i, j, k](EditorState &s) -> TSub2Link & { return s.content.items[i].subItems[j].links[k]; });
    }
}

} // namespace telvo::editor
