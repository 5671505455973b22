// SPDX-License-Identifier: MIT
#include "editor/MenuTreeView.h"

#include "editor/MenuModel.h"

#include <QAbstractItemDelegate>

namespace telvo::editor {

// Sets up a tree whose labels are edited in place and whose entries are dragged, and names its
// open branches by their labels. One openBranches walks the model and records a path for each
// expanded entry; the other follows such paths down again by label, so a saved list holds even
// where old indexes would not. finishEditing hands over a label that is still being typed.
MenuTreeView::MenuTreeView(MenuModel *model, QWidget *parent) : QTreeView(parent)
{
    setModel(model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The model moves the entry itself, onto another level too where the file allows it.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

void MenuTreeView::showEntry(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Starts at the parent, so the entry's own branch stays as it is, and ends at the invalid
    // index above the main items.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        expand(up);
    setCurrentIndex(index);
    scrollTo(index);
}

void MenuTreeView::finishEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        // The text has to reach the model before its editor goes; NoHint opens no other editor
        // afterwards.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QList<QStringList> MenuTreeView::openBranches() const
{
    QList<QStringList> open;
    // A lambda cannot name itself, so it is passed to itself as self.
    const auto walk = [&](const auto &self, const QModelIndex &up, const QStringList &labels) -> void {
        for (int row = 0; row < model()->rowCount(up); ++row) {
            // A branch inside one that is closed stays open for when that one opens; it is kept too.
            const QModelIndex at = model()->index(row, 0, up);
            const QStringList path = labels + QStringList{at.data().toString()};
            if (isExpanded(at))
                open.append(path);
            self(self, at, path);
        }
    };
    walk(walk, rootIndex(), {});
    return open;
}

void MenuTreeView::openBranches(const QList<QStringList> &branches)
{
    for (const QStringList &labels : branches) {
        QModelIndex at = rootIndex();
        for (const QString &label : labels) {
            // The search runs from the first row over these siblings alone and stops at one hit:
            // of two equal labels, the upper is taken.
            const QModelIndexList found =
                model()->match(model()->index(0, 0, at), Qt::DisplayRole, label, 1, Qt::MatchExactly);
            at = found.isEmpty() ? QModelIndex() : found.front();
            if (!at.isValid())
                break;
        }
        if (at.isValid())
            expand(at);
    }
}

} // namespace telvo::editor
