// SPDX-License-Identifier: MIT
#include "editor/MenuModel.h"
#include "editor/FormWords.h"
#include "editor/MenuModelNode.h"

#include <QMimeData>
#include <QPointer>

namespace telvo::editor {

namespace {

// Answers the views' questions about rows, texts and flags, and takes the renames and drags they
// send back. An index leads to its node, the node to a place, and the place to the text in
// content_. Renames and drops are checked first, made on a copy of the menu and handed to commit,
// so nothing here changes content_ directly. A drag carries a place, which canDropMimeData tests
// and dropMimeData turns into a move.
constexpr auto entryMimeType = "application/x-telvo-menu-entry";

/// What a drag of the tree carries: the entry's place, and the model it is a place of.
class EntryMimeData : public QMimeData {
public:
    EntryMimeData(const MenuModel *of, const MenuPlace &at) : model(of), place(at)
    {
        setData(QString::fromLatin1(entryMimeType),
                QByteArray::fromStdString(describePlace(place))); // read by no one else; it names the entry
    }

    // Turns null if the model is destroyed during the drag, so the place is then not taken for one
    // of another model.
    QPointer<const MenuModel> model;
    MenuPlace place;
};

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QModelIndex MenuModel::index(int row, int column, const QModelIndex &parent) const
{
    Node *up = nodeOf(parent);
    if (column != 0 || row < 0 || row >= static_cast<int>(up->children.size()))
        return {};
    return createIndex(row, 0, up->children[static_cast<std::size_t>(row)].get());
}

QModelIndex MenuModel::parent(const QModelIndex &child) const
{
    Node *node = nodeOf(child);
    // The root has no index of its own, so main items report an invalid parent.
    if (node == root_.get() || node->up == root_.get())
        return {};
    return createIndex(node->up->row(), 0, node->up);
}

int MenuModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return static_cast<int>(nodeOf(parent)->children.size());
}

int MenuModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant MenuModel::data(const QModelIndex &index, int role) const
{
    // Without this check an invalid index would be read as the top of the menu.
    if (!index.isValid())
        return {};
    const MenuPlace place = placeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return fromUtf8(entryText(content_, place));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return placeWords(place);
    default:
        return {};
    }
}

bool MenuModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const MenuPlace place = placeOf(index);
    const std::string text = value.toString().toStdString();
    // Comes before the check of the text, so closing the editor on an unchanged label is no
    // refusal, whatever the label is.
    if (text == entryText(content_, place))
        return true;
    if (const auto problem = renameProblem(place, text)) {
        emit renameRefused(place, fromUtf8(*problem));
        return false;
    }
    TMenuContent after = content_;
    renameEntry(after, place, text);
    // The empty change is enough: a rename keeps the shape, so setContent finds it equal and
    // announces the texts.
    commit(tr("Rename %1").arg(placeWords(place)), after, {}, place);
    return true;
}

Qt::ItemFlags MenuModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
    // An entry of the third level takes no drop, as nothing can lie under it.
    if (levelOf(placeOf(index)) < 3)
        flags |= Qt::ItemIsDropEnabled;
    return flags;
}

Qt::DropActions MenuModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions MenuModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList MenuModel::mimeTypes() const
{
    return {QString::fromLatin1(entryMimeType)};
}

QMimeData *MenuModel::mimeData(const QModelIndexList &indexes) const
{
    // One entry is dragged at a time, the first of the indexes. The caller owns the object
    // returned.
    if (indexes.isEmpty() || !indexes.front().isValid())
        return nullptr;
    return new EntryMimeData(this, placeOf(indexes.front()));
}

std::optional<MenuPlace> MenuModel::draggedPlace(const QMimeData *data) const
{
    // The cast succeeds for the very object mimeData made, not for data of the same type from
    // another program. A drag from another model is turned down too, since its place counts in
    // another menu.
    const auto *entry = dynamic_cast<const EntryMimeData *>(data);
    if (entry == nullptr || entry->model != this)
        return std::nullopt;
    return entry->place;
}

bool MenuModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                const QModelIndex &parent) const
{
    const auto from = draggedPlace(data);
    // Qt gives -1 for row and column when the drop is right on an entry, hence the column below 0
    // let through; moveRefusal gets the row as it is.
    return from && action == Qt::MoveAction && column <= 0 &&
        moveRefusal(content_, *from, placeOf(parent), row) == Refusal::Fine;
}

bool MenuModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                             const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // The test above has made sure that there is a place here. It counts in the menu before the
    // move, while to counts in the menu after it, as TreeChange expects.
    const MenuPlace from = *draggedPlace(data);
    TMenuContent after = content_;
    const MenuPlace to = moveEntry(after, from, placeOf(parent), row);
    commit(tr("Move %1").arg(placeWords(from)), after, {TreeChange::Kind::Move, from, to}, to);
    // The entry has moved already: the view must not remove it from where it was.
    return false;
}

} // namespace telvo::editor
