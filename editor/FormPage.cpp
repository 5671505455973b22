// SPDX-License-Identifier: MIT
// The page of the form: a caption, a field and a line for the field's problem, one row a key; the kind of the
// key's value says which field.
#include "editor/SchemaForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace telvo::editor {

using namespace projectfile;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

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
        QWidget *field = makeField(n, row, help);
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

QWidget *FormPage::makeField(std::size_t n, Row &row, const QString &help)
{
    // The one place where a kind of value chooses its widget.
    switch (fields_[n].shape.kind) {
    case ValueKind::Flag:
        row.flag = new QCheckBox(this);
        connect(row.flag, &QCheckBox::toggled, this, [this, n] { commit(n); });
        return row.flag;
    case ValueKind::Integer:
    case ValueKind::IntegerOrAuto:
    case ValueKind::Text:
    case ValueKind::Colour:
    case ValueKind::Markup:
    case ValueKind::Language:
    case ValueKind::StateColours: // a table is its keys' fields, never one of its own
    case ValueKind::LevelStyle:
        break;
    }
    row.edit = new QLineEdit(this);
    row.edit->setPlaceholderText(help);
    connect(row.edit, &QLineEdit::editingFinished, this, [this, n] { commit(n); });
    return row.edit;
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

void FormPage::setNote(std::string_view key, const QString &note)
{
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        if (fields_[n].key != key)
            continue;
        Row &row = rows_[n];
        if (row.note == nullptr && note.isEmpty())
            return;
        if (row.note == nullptr) {
            // Below the field's problem, in the field's column.
            row.note = new QLabel(row.problem->parentWidget());
            row.note->setObjectName(QStringLiteral("note-") + fromUtf8(key));
            row.note->setWordWrap(true);
            row.note->setStyleSheet(QStringLiteral("color: #8a5300"));
            row.note->setTextInteractionFlags(Qt::TextSelectableByMouse);
            row.problem->parentWidget()->layout()->addWidget(row.note);
        }
        row.note->setText(note);
        row.note->setAccessibleName(tr("Note on %1").arg(row.caption->buddy()->accessibleName()));
        row.note->setVisible(!note.isEmpty());
    }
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
