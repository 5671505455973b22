// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

QT_BEGIN_NAMESPACE
class QAbstractItemView;
class QUndoStack;
class QWidget;
QT_END_NAMESPACE

namespace telvo::editor {

/// Where two kinds of keys go in the editor's window. Undo and redo (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) act on the
/// project unless the field with the focus holds typing of its own that has not been taken; Tab from the tree
/// goes to the first field of the form's page shown.
class KeyRouting : public QObject {
    Q_OBJECT

public:
    /// Routes the keys of window's widgets; firstField gives the field Tab from the tree goes to, or nothing.
    KeyRouting(QWidget *window, QAbstractItemView *tree, QUndoStack *undo, std::function<QWidget *()> firstField);
    ~KeyRouting() override;

    /// The first field of page that Tab reaches: enabled, shown and taking the focus by Tab; nothing when it has none.
    [[nodiscard]] static QWidget *firstFieldOf(QWidget *page);

    /// Whether the key is one of the project's undo and redo keys.
    [[nodiscard]] static bool isUndoKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QAbstractItemView *tree_;
    std::function<QWidget *()> firstField_;
};

} // namespace telvo::editor
