// SPDX-License-Identifier: MIT
#pragma once

#include "editor/TreeEdits.h"
#include "model/MenuPlace.h"
#include "model/ProjectSchema.h"
#include "model/ValueCodecs.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

// The form of the editor, made from the project file's schema: one field a key, with the key's range, whether it
// is required and its help, and each value checked by the reader's own rules before it is taken.
namespace telvo::editor {

class FieldWidget;
class ProblemLine;

/// One key of the project as a field of the form: where its value lives in the state and how it is checked.
struct FormField {
    std::string place; // how the reader names the table: "[layout]", "main item 3", "banner 2"
    std::string table; // the level of the table as the schema spells it: "[layout]", "main item", "state"
    std::string key; // "width"
    projectfile::ValueShape shape; // the kind of value, which says the field to show, and its limits
    std::vector<std::string> choices; // every value a drop-down offers, for a kind that takes only a few
    bool required = false;
    QString caption; // the key in words, in the user's language
    QString help; // what the key sets, in words, with an integer's range
    QString unused; // why the key does not apply to this entry; empty when it does
    std::function<std::string(const EditorState &)> read; // the value as the field shows it
    std::function<void(EditorState &, const std::string &)> write; // stores a value that problemOf accepts
    std::function<std::optional<std::string>(const std::string &)> check; // the reader's words; none for a box

    /// What the reader would say of this text as the key's value, or nothing when it is accepted.
    [[nodiscard]] std::optional<std::string> problemOf(const std::string &value) const;
};


/// The fields of [layout]: every setting outside the active path.
[[nodiscard]] std::vector<FormField> layoutFields();
/// The fields of [menu].
[[nodiscard]] std::vector<FormField> menuFields();
/// The keys at the top of the file: the markup of the site's pages.
[[nodiscard]] std::vector<FormField> documentFields(const TMenuContent &content);
/// The fields of [style]: whether the project has one, then its keys, its levels' and their states' colours.
[[nodiscard]] std::vector<FormField> styleFields(const TMenuContent &content);
/// The fields of [navigation] for this menu: its own keys, then each entry of its lists.
[[nodiscard]] std::vector<FormField> navigationFields(const TMenuContent &content);
/// The fields of the tree's entry at the place, as the menu holds it now.
[[nodiscard]] std::vector<FormField> entryFields(const TMenuContent &content, const MenuPlace &place);

/// A page of fields: caption, field and a line for the field's problem, one row a key.
class FormPage : public QWidget {
    Q_OBJECT

public:
    FormPage(std::vector<FormField> fields, const QString &name, QWidget *parent = nullptr);
    ~FormPage() override;

    /// Shows the values of the state in every field that does not hold a refused text of the user's.
    void refresh(const EditorState &state);
    [[nodiscard]] const std::vector<FormField> &fields() const { return fields_; }

signals:
    /// A field was left with a value that its checks accept and that differs from the state's.
    void valueAccepted(const QString &caption, const std::function<void(EditorState &)> &edit);

public:
    /// The field of this key, or nothing (for tests and the window).
    [[nodiscard]] QWidget *fieldOf(std::string_view key) const;
    /// Checks and passes on the text of the field that has the focus, as leaving it would.
    void commitFocused();
    /// Shows a note under the field of this key, of a value that is taken but worth a second look, on a line kept
    /// for it from the first call; an empty note leaves the line empty.
    void setNote(std::string_view key, const QString &note);
    /// Where the project's file lies, asked when a file is picked for a field: a file below it is named from there.
    void setFileFolder(const std::function<QString()> &folder);

private:
    struct Row {
        QLabel *caption = nullptr;
        FieldWidget *field = nullptr;
        ProblemLine *problem = nullptr;
        ProblemLine *note = nullptr; // made when a note is first asked for
    };
    /// The widget of field n for the kind of its value.
    FieldWidget *makeField(std::size_t n, const QString &help);
    void commit(std::size_t n);

    std::vector<FormField> fields_;
    std::vector<Row> rows_;
    const EditorState *state_ = nullptr;
};

} // namespace telvo::editor
