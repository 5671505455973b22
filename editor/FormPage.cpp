// SPDX-License-Identifier: MIT
// The page of the form: a caption, a field and a line for the field's problem, one row a key; the kind of the
// key's value says which field.
#include "editor/SchemaForm.h"

#include "editor/FormChoosers.h"
#include "editor/FormWords.h"
#include "editor/QtText.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace telvo::editor {

using namespace projectfile;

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
            const QString words = placeWords(formField.place).toHtmlEscaped();
            auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(words), this);
            layout->addRow(heading);
        }
        group = formField.place;

        Row row;
        const QString &caption = formField.caption;
        const QString &help = formField.help;
        const QString described = formField.required ? tr("%1 (required)").arg(help) : help;
        const QString fieldName = fromUtf8(formField.place + "/" + formField.key);
        row.caption = new QLabel(formField.required ? tr("%1 *").arg(caption) : caption, this);
        row.field = makeField(n, help);
        QWidget *input = row.field->input();
        input->setObjectName(fieldName);
        input->setAccessibleName(caption);
        input->setAccessibleDescription(described);
        input->setToolTip(formField.unused.isEmpty() ? described : formField.unused);
        input->setWhatsThis(described);
        row.field->setEnabled(formField.unused.isEmpty());
        row.caption->setBuddy(input);
        connect(row.field, &FieldWidget::finished, this, [this, n] { commit(n); });
        // The problem's line is there, empty, while the value is accepted: a message never moves the rows below.
        row.problem = new ProblemLine(this);
        row.problem->setObjectName(QStringLiteral("problem-") + fieldName);
        row.problem->setAccessibleName(tr("Problem of %1").arg(caption));

        auto *box = new QWidget(this);
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(row.field);
        column->addWidget(row.problem);
        layout->addRow(row.caption, box);
        rows_.push_back(row);
    }
}

FormPage::~FormPage()
{
    // The fields outlive the page's own members: one that loses the focus as it goes has nothing to pass on to.
    for (const Row &row : rows_)
        disconnect(row.field, nullptr, this, nullptr);
}

FieldWidget *FormPage::makeField(std::size_t n, const QString &help)
{
    // The one place where a kind of value chooses its widget.
    const FormField &formField = fields_[n];
    const ValueShape &shape = formField.shape;
    const bool mayBeEmpty = !formField.problemOf("").has_value();
    std::vector<NumberBox::Word> words;
    if (mayBeEmpty)
        words.push_back({QString(), tr("not said")});
    switch (shape.kind) {
    case ValueKind::Flag:
        return new FlagField(this);
    case ValueKind::IntegerOrAuto:
        words.push_back({QStringLiteral("auto"), tr("auto")});
        [[fallthrough]];
    case ValueKind::Integer:
        return new IntegerField(shape.minimum, shape.maximum, std::move(words), this);
    case ValueKind::Colour:
        return new ColourField(help, this);
    case ValueKind::Markup:
    case ValueKind::Language: {
        std::vector<std::pair<QString, QString>> choices;
        if (mayBeEmpty)
            choices.emplace_back(QString(), choiceWords(shape.kind, {}));
        for (const std::string &choice : formField.choices)
            choices.emplace_back(fromUtf8(choice), choiceWords(shape.kind, choice));
        return new ChoiceField(choices, this);
    }
    case ValueKind::Text:
        if (shape.text == TextKind::FontName)
            return new FontField(this);
        break;
    case ValueKind::StateColours: // a table is its keys' fields, never one of its own
    case ValueKind::LevelStyle:
        break;
    }
    return new TextField(help, this);
}

void FormPage::refresh(const EditorState &state)
{
    state_ = &state;
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        // A refused text of the user's stays until it is mended or the value changes.
        Row &row = rows_[n];
        if (row.problem->text().isEmpty())
            row.field->setValue(fromUtf8(fields_[n].read(state)));
    }
}

QWidget *FormPage::fieldOf(std::string_view key) const
{
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        if (fields_[n].key == key)
            return rows_[n].field->input();
    }
    return nullptr;
}

void FormPage::setNote(std::string_view key, const QString &note)
{
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        if (fields_[n].key != key)
            continue;
        Row &row = rows_[n];
        if (row.note == nullptr) {
            // A line of its own below the problem's, kept from the first note asked for, even an empty one: the
            // window asks as it builds the page, so a note never moves the rows below.
            row.note = new ProblemLine(row.problem->parentWidget());
            row.note->setObjectName(QStringLiteral("note-") + fromUtf8(key));
            row.note->setStyleSheet(QStringLiteral("color: #8a5300"));
            row.note->setAccessibleName(tr("Note on %1").arg(row.caption->buddy()->accessibleName()));
            row.problem->parentWidget()->layout()->addWidget(row.note);
            row.note->show();
        }
        row.note->setProblem(note);
    }
}

void FormPage::setFileFolder(const std::function<QString()> &folder)
{
    for (const Row &row : rows_) {
        if (auto *font = qobject_cast<FontField *>(row.field))
            font->setFileFolder(folder);
    }
}

void FormPage::commitFocused()
{
    const QWidget *focused = QApplication::focusWidget();
    for (std::size_t n = 0; n < rows_.size(); ++n) {
        if (focused != nullptr && (focused == rows_[n].field || rows_[n].field->isAncestorOf(focused)))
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
    const std::string value = row.field->value().toStdString();
    QWidget *input = row.field->input();
    if (const auto problem = formField.problemOf(value)) {
        row.problem->setProblem(fromUtf8(*problem));
        input->setAccessibleDescription(fromUtf8(*problem));
        return;
    }
    row.problem->setProblem({});
    input->setAccessibleDescription(input->whatsThis());
    if (value == formField.read(*state_))
        return;
    auto write = formField.write;
    emit valueAccepted(formField.caption,
                       [write, value](EditorState &s) { write(s, value); });
}

} // namespace telvo::editor
