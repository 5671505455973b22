// SPDX-License-Identifier: MIT
#include "editor/KeyRouting.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>
#include <QWidget>

#include <utility>

namespace telvo::editor {
namespace {

/// The line a field types into: the field itself, or the one inside a spin box or a combo box.
QLineEdit *lineOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line;
    return field != nullptr ? field->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

KeyRouting::KeyRouting(QWidget *window, QAbstractItemView *tree, QUndoStack *undo,
                       std::function<QWidget *()> firstField)
    : QObject(window), window_(window), tree_(tree), firstField_(std::move(firstField))
{
    qApp->installEventFilter(this);
    // A value taken by the project is no typing of the field's own any more: the next undo is the project's.
    connect(undo, &QUndoStack::indexChanged, this, [this] {
        QLineEdit *line = lineOf(QApplication::focusWidget());
        if (line != nullptr && window_->isAncestorOf(line))
            line->setModified(false);
    });
}

KeyRouting::~KeyRouting()
{
    qApp->removeEventFilter(this);
}

QWidget *KeyRouting::firstFieldOf(QWidget *page)
{
    if (page == nullptr)
        return nullptr;
    for (QWidget *widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->isVisibleTo(page) && qobject_cast<QAbstractScrollArea *>(widget) == nullptr)
            return widget;
    }
    return nullptr;
}

bool KeyRouting::isUndoKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Z && (plain == Qt::ControlModifier || plain == (Qt::ControlModifier | Qt::ShiftModifier))) ||
        (key == Qt::Key_Y && plain == Qt::ControlModifier);
}

bool KeyRouting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || !window_->isAncestorOf(widget))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // A field asks for the undo keys for its own typing; once its value is taken they are the project's.
        QLineEdit *line = lineOf(widget);
        if (line != nullptr && !line->isModified() && isUndoKey(key->key(), key->modifiers())) {
            event->ignore();
            return true;
        }
        return false;
    }
    // An entry renamed in place has a field of its own, which keeps its Tab.
    if (widget == tree_ && key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
        if (QWidget *field = firstField_ ? firstField_() : nullptr) {
            field->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace telvo::editor
