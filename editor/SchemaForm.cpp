// SPDX-License-Identifier: MIT
#include "editor/SchemaForm.h"

#include "model/IntegerText.h"
#include "model/ProjectValues.h"
#include "model/SettingFields.h"

#include <QCheckBox>

#include <cstdio>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace telvo::editor {

using namespace projectfile;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Record>
using Reach = std::function<const Record &(const EditorState &)>;
template <typename Record>
using ReachForWrite = std::function<Record &(EditorState &)>;

template <typename Record>
void appendFields(std::vector<FormField> &fields, const TableSchema<Record> &table, const std::string &place,
                  bool hasChildren, Reach<Record> at, ReachForWrite<Record> atForWrite, const QString &unused = {});

/// The field (or, for a table of its own, the fields) of a schema key of Record, whose table the state gives
/// through at.
template <typename Record>
void appendField(std::vector<FormField> &fields, const Key<Record> &key, const std::string &place, Reach<Record> at,
                 ReachForWrite<Record> atForWrite, const QString &unused)
{
    FormField formField;
    formField.place = place;
    formField.key = std::string(key.key);
    formField.minimum = key.minimum;
    formField.maximum = key.maximum;
    formField.text = key.text;
    formField.orAuto = key.orAuto;
    formField.required = key.when != When::Optional;
    formField.unused = unused;
    formField.help = filled(key.comment, key.minimum, key.maximum);
    for (char &c : formField.help) {
        if (c == '\n')
            c = ' ';
    }
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
            if constexpr (std::is_same_v<Value, std::int32_t>) {
                formField.kind = FormField::Kind::Integer;
                const bool orAuto = key.orAuto;
                formField.read = [at, member, orAuto](const EditorState &s) {
                    const std::int32_t value = at(s).*member;
                    if (value == NotGiven)
                        return std::string();
                    return orAuto && value == AutoWidth ? std::string("auto") : std::to_string(value);
                };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) {
                    atForWrite(s).*member = v == "auto" ? AutoWidth : toInt32(v);
                };
            } else if constexpr (std::is_same_v<Value, std::string>) {
                formField.kind = FormField::Kind::Text;
                formField.read = [at, member](const EditorState &s) { return at(s).*member; };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) { atForWrite(s).*member = v; };
            } else if constexpr (std::is_same_v<Value, bool>) {
                formField.kind = FormField::Kind::Flag;
                formField.read = [at, member](const EditorState &s) { return std::string(at(s).*member ? "true" : "false"); };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) {
                    atForWrite(s).*member = v == "true";
                };
            } else if constexpr (std::is_same_v<Value, TColour>) {
                formField.kind = FormField::Kind::Colour;
                formField.read = [at, member](const EditorState &s) {
                    const TColour &c = at(s).*member;
                    char text[8];
                    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
                    return std::string(text);
                };
                formField.write = [atForWrite, member, place, name = formField.key](EditorState &s, const std::string &v) {
                    (void)colourProblem(place, name, v, &(atForWrite(s).*member));
                };
            } else if constexpr (std::is_same_v<Value, std::optional<Markup>>) {
                // Left empty, the file does not say, and the pages get the classic texts.
                formField.kind = FormField::Kind::Markup;
                formField.required = false;
                formField.read = [at, member](const EditorState &s) {
                    const auto &markup = at(s).*member;
                    return markup ? std::string(markupName(*markup)) : std::string();
                };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) {
                    atForWrite(s).*member = findMarkup(v);
                };
            } else if constexpr (std::is_same_v<Value, std::optional<Language>>) {
                formField.kind = FormField::Kind::Language;
                formField.clearable = true;
                formField.read = [at, member](const EditorState &s) {
                    const auto &language = at(s).*member;
                    return language ? std::string(languageCode(*language)) : std::string();
                };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) {
                    atForWrite(s).*member = findLanguage(v);
                };
            } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
                formField.kind = FormField::Kind::Text;
                formField.clearable = true;
                formField.read = [at, member](const EditorState &s) { return (at(s).*member).value_or(""); };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) {
                    atForWrite(s).*member = v.empty() ? std::nullopt : std::optional<std::string>(v);
                };
            } else if constexpr (std::is_same_v<Value, std::optional<std::int32_t>>) {
                formField.kind = FormField::Kind::Integer;
                formField.clearable = true;
                formField.read = [at, member](const EditorState &s) {
                    const auto &value = at(s).*member;
                    return value ? std::to_string(*value) : std::string();
                };
                formField.write = [atForWrite, member](EditorState &s, const std::string &v) {
                    atForWrite(s).*member = v.empty() ? std::nullopt : std::optional<std::int32_t>(toInt32(v));
                };
            } else if constexpr (std::is_same_v<Value, TStateColours> || std::is_same_v<Value, TLevelStyle>) {
                // A table of its own: its keys, each a field, named as the reader names them.
                const TableSchema<Value> &inner = [] () -> const TableSchema<Value> & {
                    if constexpr (std::is_same_v<Value, TStateColours>)
                        return stateColoursTable;
                    else
                        return levelStyleTable;
                }();
                const std::string innerPlace = std::is_same_v<Value, TLevelStyle>
                    ? "[" + place.substr(1, place.size() - 2) + "." + formField.key + "]"
                    : place + " " + formField.key;
                appendFields<Value>(
                    fields, inner, innerPlace, false, [at, member](const EditorState &s) -> const Value & { return at(s).*member; },
                    [atForWrite, member](EditorState &s) -> Value & { return atForWrite(s).*member; }, unused);
                formField.read = nullptr;
            } else {
                static_assert(sizeof(Value) == 0, "a new kind of value needs its field here, as the reader needs "
                                                  "its branch in readKey");
            }
        },
        key.member);
    if (formField.read)
        fields.push_back(std::move(formField));
}

/// The fields of every key of a table of the schema; unused says why none of them applies, when none does.
template <typename Record>
void appendFields(std::vector<FormField> &fields, const TableSchema<Record> &table, const std::string &place,
                  bool hasChildren, Reach<Record> at, ReachForWrite<Record> atForWrite, const QString &unused)
{
    for (const Key<Record> &key : table.keys) {
        QString reason = unused;
        if (table.children != nullptr && reason.isEmpty()) {
            const QString noun = fromUtf8(table.noun);
            const QString what = fromUtf8(table.children->what);
            if (key.when == When::WithoutChildren && hasChildren)
                reason = QCoreApplication::translate("FormPage", "Not used: the %1 opens its %2.").arg(noun, what);
            if (key.when == When::WithChildren && !hasChildren)
                reason = QCoreApplication::translate("FormPage", "Not used: the %1 has no %2.").arg(noun, what);
        }
        appendField(fields, key, place, at, atForWrite, reason);
    }
}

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
        const std::string place = std::string(table.level) + " " + std::to_string(n + 1);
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
    if (clearable && value.empty())
        return std::nullopt;
    switch (kind) {
    case Kind::Integer:
        return integerProblem(place, key, value, minimum, maximum, orAuto);
    case Kind::Text:
        return textProblem(place, key, text, value);
    case Kind::Colour:
        return colourProblem(place, key, value);
    case Kind::Markup:
        return value.empty() ? std::nullopt : markupProblem(place, key, value);
    case Kind::Language:
        return value.empty() ? std::nullopt : languageProblem(place, key, value);
    case Kind::Flag:
        return std::nullopt;
    }
    return std::nullopt;
}

QString captionOf(std::string_view key)
{
    QString caption = fromUtf8(key);
    caption.replace(QLatin1Char('-'), QLatin1Char(' '));
    if (!caption.isEmpty())
        caption[0] = caption[0].toUpper();
    return QCoreApplication::translate("ProjectKeys", caption.toUtf8().constData());
}

std::vector<FormField> layoutFields()
{
    std::vector<FormField> fields;
    const std::string place = "[" + std::string(layoutKey()) + "]";
    for (const SettingField &setting : settingFields) {
        if (isActivePathField(setting))
            continue;
        FormField formField;
        formField.place = place;
        formField.key = std::string(setting.key);
        formField.kind = FormField::Kind::Integer;
        formField.minimum = setting.minimum;
        formField.maximum = setting.maximum;
        formField.help = std::string(setting.help) + ", " + std::to_string(setting.minimum) + " to " +
            std::to_string(setting.maximum);
        const auto member = setting.field;
        formField.read = [member](const EditorState &s) { return std::to_string(s.layout.*member); };
        formField.write = [member](EditorState &s, const std::string &v) { s.layout.*member = toInt32(v); };
        fields.push_back(std::move(formField));
    }
    return fields;
}

std::vector<FormField> menuFields()
{
    return fieldsOf<TMenuContent>(
        menuTable.table, std::string(menuTable.table.level), false,
        [](const EditorState &s) -> const TMenuContent & { return s.content; },
        [](EditorState &s) -> TMenuContent & { return s.content; });
}

std::vector<FormField> documentFields(const TMenuContent &)
{
    return fieldsOf<TMenuContent>(
        documentTable, std::string(documentTable.level), false,
        [](const EditorState &s) -> const TMenuContent & { return s.content; },
        [](EditorState &s) -> TMenuContent & { return s.content; });
}

std::vector<FormField> styleFields(const TMenuContent &content)
{
    FormField drawn;
    drawn.place = std::string(styleTable.table.level);
    drawn.key = std::string(styleTable.key);
    drawn.kind = FormField::Kind::Flag;
    drawn.caption = QCoreApplication::translate("FormPage", "Draw the pictures");
    drawn.help = std::string(styleTable.comment);
    for (char &c : drawn.help) {
        if (c == '\n' || c == '#')
            c = ' ';
    }
    drawn.read = [](const EditorState &s) { return std::string(s.content.style ? "true" : "false"); };
    drawn.write = [](EditorState &s, const std::string &v) {
        if (v != "true")
            s.content.style.reset();
        else if (!s.content.style)
            s.content.style.emplace();
    };
    std::vector<FormField> fields{drawn};
    // Without a style the keys show the values a new one starts with.
    static const TMenuStyle fresh;
    const QString unused = content.style ? QString()
                                         : QCoreApplication::translate("FormPage", "Not used: the project draws no "
                                                                                   "pictures; tick the first box.");
    appendFields<TMenuStyle>(
        fields, styleTable.table, std::string(styleTable.table.level), false,
        [](const EditorState &s) -> const TMenuStyle & { return s.content.style ? *s.content.style : fresh; },
        [](EditorState &s) -> TMenuStyle & {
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
    appendEntryFields(fields, quickJumpTable, content.navigation, &TNavigation::quickJumps);
    appendEntryFields(fields, bannerTable, content.navigation, &TNavigation::banners);
    return fields;
}

std::vector<FormField> entryFields(const TMenuContent &content, const MenuPlace &place)
{
    if (!holds(content, place))
        return {};
    const std::string name = describePlace(place);
    const auto i = static_cast<std::size_t>(place.item - 1);
    const auto j = static_cast<std::size_t>(place.subItem - 1);
    const auto k = static_cast<std::size_t>(place.sub2Item - 1);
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
    default:
        return fieldsOf<TSub2Link>(
            linkTable, name, false,
            [i, j, k](const EditorState &s) -> const TSub2Link & { return s.content.items[i].subItems[j].links[k]; },
            [i, j, k](EditorState &s) -> TSub2Link & { return s.content.items[i].subItems[j].links[k]; });
    }
}

FormPage::FormPage(std::vector<FormField> fields, const QString &name, QWidget *parent)
    : QWidget(parent), fields_(std::move(fields))
{
    setAccessibleName(name);
    auto *layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    std::string group;
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        const FormField &formField = fields_[n];
        if (formField.place != group && fields_.front().place != fields_.back().place) {
            auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(fromUtf8(formField.place).toHtmlEscaped()), this);
            layout->addRow(heading);
        }
        group = formField.place;

        Row row;
        const QString caption = formField.caption.isEmpty() ? captionOf(formField.key) : formField.caption;
        const QString help = fromUtf8(formField.help);
        const QString described = formField.required ? tr("%1 (required)").arg(help) : help;
        row.caption = new QLabel(formField.required ? tr("%1 *").arg(caption) : caption, this);
        row.problem = new QLabel(this);
        row.problem->setObjectName(QStringLiteral("problem-") + fromUtf8(formField.key));
        row.problem->setWordWrap(true);
        row.problem->setStyleSheet(QStringLiteral("color: #b00020"));
        row.problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row.problem->hide();
        QWidget *field = nullptr;
        if (formField.kind == FormField::Kind::Flag) {
            row.flag = new QCheckBox(this);
            connect(row.flag, &QCheckBox::toggled, this, [this, n] { commit(n); });
            field = row.flag;
        } else {
            row.edit = new QLineEdit(this);
            row.edit->setPlaceholderText(help);
            connect(row.edit, &QLineEdit::editingFinished, this, [this, n] { commit(n); });
            field = row.edit;
        }
        field->setObjectName(fromUtf8(formField.place + "/" + formField.key));
        field->setAccessibleName(caption);
        field->setAccessibleDescription(described);
        field->setToolTip(formField.unused.isEmpty() ? described : formField.unused);
        field->setWhatsThis(described);
        field->setEnabled(formField.unused.isEmpty());
        row.caption->setBuddy(field);
        row.problem->setAccessibleName(tr("Problem of %1").arg(caption));

        auto *box = new QWidget(this);
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(field);
        column->addWidget(row.problem);
        layout->addRow(row.caption, box);
        rows_.push_back(row);
    }
}

void FormPage::refresh(const EditorState &state)
{
    state_ = &state;
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        const FormField &formField = fields_[n];
        Row &row = rows_[n];
        const std::string value = formField.read(state);
        if (row.flag != nullptr) {
            const QSignalBlocker quiet(row.flag);
            row.flag->setChecked(value == "true");
        } else {
            const QString text = fromUtf8(value);
            if (row.edit->text() != text && row.problem->isHidden())
                row.edit->setText(text);
        }
    }
}

QWidget *FormPage::fieldOf(std::string_view key) const
{
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        if (fields_[n].key == key)
            return rows_[n].flag != nullptr ? static_cast<QWidget *>(rows_[n].flag) : rows_[n].edit;
    }
    return nullptr;
}

void FormPage::commitFocused()
{
    for (std::size_t n = 0; n < rows_.size(); ++n) {
        if (rows_[n].edit != nullptr && rows_[n].edit->hasFocus())
            commit(n);
    }
}

void FormPage::commit(std::size_t n)
{
    if (state_ == nullptr)
        return;
    const FormField &formField = fields_[n];
    Row &row = rows_[n];
    if (!formField.unused.isEmpty())
        return;
    const std::string value =
        row.flag != nullptr ? std::string(row.flag->isChecked() ? "true" : "false") : row.edit->text().toStdString();
    if (const auto problem = formField.problemOf(value)) {
        row.problem->setText(fromUtf8(*problem));
        row.problem->show();
        row.edit->setAccessibleDescription(fromUtf8(*problem));
        return;
    }
    row.problem->hide();
    row.problem->clear();
    if (row.edit != nullptr)
        row.edit->setAccessibleDescription(row.edit->whatsThis());
    if (value == formField.read(*state_))
        return;
    auto write = formField.write;
    emit valueAccepted(formField.caption.isEmpty() ? captionOf(formField.key) : formField.caption,
                       [write, value](EditorState &s) { write(s, value); });
}

} // namespace telvo::editor
