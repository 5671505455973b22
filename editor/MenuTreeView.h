// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>
#include <QTreeView>

// The view of the menu's tree in the editor's window.
namespace telvo::editor {

class MenuModel;

/// The menu's entries under a model of the menu: labels edited in place, entries dragged to another place, and
/// the branches that are open named by the labels that lead to them, so that they can be opened again another
/// time, whatever has moved in between.
class MenuTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit MenuTreeView(MenuModel *model, QWidget *parent = nullptr);

    /// Makes the entry at index the current one, with its branch opened to it and in sight.
    void showEntry(const QModelIndex &index);
    /// Gives the model what is typed into a label being edited, as Return would, and closes the editor.
    void finishEditing();

    /// The open branches, each as the labels from a main item down to the entry.
    [[nodiscard]] QList<QStringList> openBranches() const;
    /// Opens the branches with these labels; one that the menu no longer has is passed over.
    void openBranches(const QList<QStringList> &branches);
};

} // namespace telvo::editor
