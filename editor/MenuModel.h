// SPDX-License-Identifier: MIT
#pragma once

#include "editor/TreeEdits.h"
#include "model/MenuPlace.h"
#include "model/MenuTree.h"

#include <QAbstractItemModel>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The menu tree as a Qt item model: its views keep their selection and their open branches with the entries,
// whatever an edit does to the entries around them.
namespace telvo::editor {

/// How the shape of the menu differs from the one before it, so that the model can say it to its views.
struct TreeChange {
    enum class Kind {
        Unknown, // anything: the model compares the two menus' shapes itself
        Insert, // a new entry at `at`
        Remove, // the entry that was at `at` is gone, with what lay under it
        Move, // the entry at `at` (before) is at `to` (after)
    };
    Kind kind = Kind::Unknown;
    MenuPlace at;
    MenuPlace to;

    /// The change that leads back from the menu after this one to the menu before it.
    [[nodiscard]] TreeChange reversed() const;

    friend bool operator==(const TreeChange &, const TreeChange &) = default;
};

/// The change that the tree edit at the place makes, given the place applyEdit gave for it.
[[nodiscard]] TreeChange changeOf(const MenuPlace &at, TreeEdit edit, const MenuPlace &after);

/// The menu's entries in one column: a label (a link's title) each, which can be edited in place, and dragged to
/// another place where the file's rules allow it. Every edit goes through TreeEdits and reaches the menu shown
/// through the commit, which may keep it as a step to undo.
class MenuModel : public QAbstractItemModel {
    Q_OBJECT

public:
    /// Takes an edit of the model's own: the step's name, the menu after it, how its shape changes, and the entry
    /// to select afterwards.
    using Commit = std::function<void(const QString &step, const TMenuContent &after, const TreeChange &change,
                                      const MenuPlace &select)>;

    explicit MenuModel(QObject *parent = nullptr);
    ~MenuModel() override;

    /// The menu shown.
    [[nodiscard]] const TMenuContent &content() const { return content_; }
    /// Shows this menu, telling the views how its shape differs from the one shown.
    void setContent(const TMenuContent &content, const TreeChange &change = {});
    /// What the model's own edits go to; without one they are shown at once.
    void setCommit(Commit commit) { commit_ = std::move(commit); }

    /// The index of the entry at the place, invalid when the menu has none there.
    [[nodiscard]] QModelIndex indexOf(const MenuPlace &place) const;
    /// The place of the entry at the index; MenuPlace{} for the top of the menu.
    [[nodiscard]] MenuPlace placeOf(const QModelIndex &index) const;

    /// Makes the tree edit at the place through the commit, as a step of this name; false when TreeEdits refuses it.
    bool edit(const MenuPlace &place, TreeEdit what, const QString &step);

    [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    [[nodiscard]] QModelIndex parent(const QModelIndex &child) const override;
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

    [[nodiscard]] Qt::DropActions supportedDragActions() const override;
    [[nodiscard]] Qt::DropActions supportedDropActions() const override;
    [[nodiscard]] QStringList mimeTypes() const override;
    [[nodiscard]] QMimeData *mimeData(const QModelIndexList &indexes) const override;
    [[nodiscard]] bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

signals:
    /// A label typed into the tree was refused; problem is what reading the file would say of it.
    void renameRefused(const telvo::MenuPlace &place, const QString &problem);

private:
    struct Node;
    [[nodiscard]] Node *nodeOf(const QModelIndex &index) const;
    [[nodiscard]] Node *nodeAt(const MenuPlace &place) const;
    [[nodiscard]] MenuPlace placeOf(const Node *node) const;
    [[nodiscard]] bool sameShape(const TMenuContent &content) const;
    void rebuildNodes();
    void announceTexts();
    /// The entry that a drag of ours carries, or nothing for data from elsewhere.
    [[nodiscard]] std::optional<MenuPlace> draggedPlace(const QMimeData *data) const;
    void commit(const QString &step, const TMenuContent &after, const TreeChange &change, const MenuPlace &select);

    TMenuContent content_;
    std::unique_ptr<Node> root_;
    Commit commit_;
};

} // namespace telvo::editor
