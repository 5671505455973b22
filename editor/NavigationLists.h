// SPDX-License-Identifier: MIT
#pragma once

#include "editor/TreeEdits.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>

QT_BEGIN_NAMESPACE
class QListWidget;
class QPushButton;
QT_END_NAMESPACE

namespace telvo::editor {

/// The Navigation page's two lists, the block's quick-jump options and its partner banners, each with buttons that
/// add an entry after the selected one, remove it and move it up or down; the page's fields below them edit each
/// entry's values.
class NavigationLists : public QWidget {
    Q_OBJECT

public:
    explicit NavigationLists(QWidget *parent = nullptr);

    /// Shows the lists of the state, keeping the entry selected in each where it still is.
    void refresh(const EditorState &state);

    /// Puts the page's fields below the lists, in place of those before; the fields before go once the event that
    /// led here is over.
    void setForm(QWidget *form);

    /// The view of a list, for tests and the window.
    [[nodiscard]] QListWidget *view(NavigationList list) const;
    /// The button of an edit of a list, for tests.
    [[nodiscard]] QPushButton *button(NavigationList list, ListEdit edit) const;

signals:
    /// A button asks for an edit of the state: text names the step.
    void editAsked(const QString &text, const std::function<void(EditorState &)> &edit);

private:
    struct Group {
        NavigationList list = NavigationList::QuickJumps;
        QListWidget *view = nullptr;
        std::array<QPushButton *, 4> buttons{}; // in the order of ListEdit
    };
    void addGroup(Group &group, NavigationList list, const QString &title);
    void editList(Group &group, ListEdit edit);
    void updateButtons(Group &group);

    std::array<Group, 2> groups_;
    const EditorState *state_ = nullptr;
    QWidget *form_ = nullptr;
};

} // namespace telvo::editor
