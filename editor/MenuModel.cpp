// SPDX-License-Identifier: MIT
#include "editor/MenuModel.h"

#include <QMimeData>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace telvo::editor {

/// One entry of the tree as the views know it: it stays the same object while the entry moves, so that an index
/// the views keep (the selection, an open branch) follows the entry.
struct MenuModel::Node {
    Node *up = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    [[nodiscard]] int row() const
    {
        if (up == nullptr)
            return 0;
        const auto found = std::ranges::find_if(up->children, [this](const auto &child) { return child.get() == this; });
        return static_cast<int>(found - up->children.begin());
    }
};

namespace {

constexpr auto entryMimeType = "application/x-telvo-menu-entry";

/// What a drag of the tree carries: the entry's place, and the model it is a place of.
class EntryMimeData : public QMimeData {
public:
    EntryMimeData(const MenuModel *of, const MenuPlace &at) : model(of), place(at)
    {
        setData(QString::fromLatin1(entryMimeType),
                QByteArray::fromStdString(describePlace(place))); // read by no one else; it names the entry
    }

    QPointer<const MenuModel> model;
    MenuPlace place;
};

std::int32_t positionAt(const MenuPlace &place, int level)
{
    return level == 1 ? place.item : level == 2 ? place.subItem : place.sub2Item;
}

/// The place after an entry has been put at inserted: it and its later siblings, with what lies under them, move
/// down by one.
MenuPlace shiftedByInsertion(MenuPlace place, const MenuPlace &inserted)
{
    const int level = levelOf(inserted);
    if (levelOf(place) < level)
        return place;
    for (int at = 1; at < level; ++at) {
        if (positionAt(place, at) != positionAt(inserted, at))
            return place;
    }
    std::int32_t &position = level == 1 ? place.item : level == 2 ? place.subItem : place.sub2Item;
    if (position >= positionAt(inserted, level))
        ++position;
    return place;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TreeChange TreeChange::reversed() const
{
    switch (kind) {
    case Kind::Insert:
        return {Kind::Remove, at, {}};
    case Kind::Remove:
        return {Kind::Insert, at, {}};
    case Kind::Move:
        return {Kind::Move, to, at};
    case Kind::Unknown:
        break;
    }
    return {};
}

TreeChange changeOf(const MenuPlace &at, TreeEdit edit, const MenuPlace &after)
{
    switch (edit) {
    case TreeEdit::AddAfter:
    case TreeEdit::AddChild:
        return {TreeChange::Kind::Insert, after, {}};
    case TreeEdit::Delete:
        return {TreeChange::Kind::Remove, at, {}};
    case TreeEdit::MoveUp:
    case TreeEdit::MoveDown:
        return {TreeChange::Kind::Move, at, after};
    }
    return {};
}

MenuModel::MenuModel(QObject *parent) : QAbstractItemModel(parent), root_(std::make_unique<Node>())
{
}

MenuModel::~MenuModel() = default;

void MenuModel::setContent(const TMenuContent &content, const TreeChange &change)
{
    switch (change.kind) {
    case TreeChange::Kind::Insert: {
        Node *up = nodeAt(parentOf(change.at));
        const int row = positionAt(change.at, levelOf(change.at)) - 1;
        if (up == nullptr || row < 0 || row > static_cast<int>(up->children.size()))
            break;
        beginInsertRows(up == root_.get() ? QModelIndex() : createIndex(up->row(), 0, up), row, row);
        auto node = std::make_unique<Node>();
        node->up = up;
        up->children.insert(up->children.begin() + row, std::move(node));
        content_ = content;
        // The new entry may hold entries of its own (an undone removal brings them back).
        for (std::int32_t n = 0; n < childCount(content_, change.at); ++n) {
            Node *added = up->children[static_cast<std::size_t>(row)].get();
            auto child = std::make_unique<Node>();
            child->up = added;
            const MenuPlace under = childOf(change.at, n);
            for (std::int32_t m = 0; m < childCount(content_, under); ++m) {
                auto grandchild = std::make_unique<Node>();
                grandchild->up = child.get();
                child->children.push_back(std::move(grandchild));
            }
            added->children.push_back(std::move(child));
        }
        endInsertRows();
        break;
    }
    case TreeChange::Kind::Remove: {
        Node *node = nodeAt(change.at);
        if (node == nullptr)
            break;
        Node *up = node->up;
        const int row = node->row();
        beginRemoveRows(up == root_.get() ? QModelIndex() : createIndex(up->row(), 0, up), row, row);
        up->children.erase(up->children.begin() + row);
        content_ = content;
        endRemoveRows();
        break;
    }
    case TreeChange::Kind::Move: {
        Node *node = nodeAt(change.at);
        // Where the entry goes, in the places of the menu before the move.
        const MenuPlace toParent = shiftedByInsertion(parentOf(change.to), change.at);
        Node *target = nodeAt(toParent);
        if (node == nullptr || target == nullptr)
            break;
        Node *source = node->up;
        const int from = node->row();
        int to = positionAt(change.to, levelOf(change.to)) - 1;
        if (to < 0 || to > static_cast<int>(target->children.size()) - (source == target ? 1 : 0))
            break;
        const int destination = source == target && to > from ? to + 1 : to;
        const auto indexOfNode = [this](Node *n) { return n == root_.get() ? QModelIndex() : createIndex(n->row(), 0, n); };
        if (!beginMoveRows(indexOfNode(source), from, from, indexOfNode(target), destination))
            break;
        std::unique_ptr<Node> moving = std::move(source->children[static_cast<std::size_t>(from)]);
        source->children.erase(source->children.begin() + from);
        moving->up = target;
        target->children.insert(target->children.begin() + to, std::move(moving));
        content_ = content;
        endMoveRows();
        break;
    }
    case TreeChange::Kind::Unknown:
        break;
    }
    if (sameShape(content)) {
        content_ = content;
        announceTexts();
        return;
    }
    // A menu of another shape with no change that leads to it: a file opened, or a change that did not fit.
    beginResetModel();
    content_ = content;
    rebuildNodes();
    endResetModel();
}

bool MenuModel::edit(const MenuPlace &place, TreeEdit what, const QString &step)
{
    if (refusalOf(content_, place, what) != Refusal::Fine)
        return false;
    TMenuContent after = content_;
    const MenuPlace select = applyEdit(after, place, what);
    commit(step, after, changeOf(place, what, select), select);
    return true;
}

void MenuModel::commit(const QString &step, const TMenuContent &after, const TreeChange &change,
                       const MenuPlace &select)
{
    if (after == content_)
        return;
    if (commit_)
        commit_(step, after, change, select);
    else
        setContent(after, change);
}

QModelIndex MenuModel::indexOf(const MenuPlace &place) const
{
    Node *node = nodeAt(place);
    return node == nullptr || node == root_.get() ? QModelIndex() : createIndex(node->row(), 0, node);
}

MenuPlace MenuModel::placeOf(const QModelIndex &index) const
{
    return placeOf(nodeOf(index));
}

MenuModel::Node *MenuModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return root_.get();
    return static_cast<Node *>(index.internalPointer());
}

MenuModel::Node *MenuModel::nodeAt(const MenuPlace &place) const
{
    Node *node = root_.get();
    for (int level = 1; level <= levelOf(place); ++level) {
        const std::int32_t position = positionAt(place, level);
        if (position < 1 || position > static_cast<std::int32_t>(node->children.size()))
            return nullptr;
        node = node->children[static_cast<std::size_t>(position - 1)].get();
    }
    return node;
}

MenuPlace MenuModel::placeOf(const Node *node) const
{
    std::vector<std::int32_t> positions;
    for (; node != nullptr && node != root_.get(); node = node->up)
        positions.insert(positions.begin(), node->row() + 1);
    MenuPlace place;
    if (!positions.empty())
        place.item = positions[0];
    if (positions.size() > 1)
        place.subItem = positions[1];
    if (positions.size() > 2)
        place.sub2Item = positions[2];
    return place;
}

bool MenuModel::sameShape(const TMenuContent &content) const
{
    if (static_cast<std::int32_t>(root_->children.size()) != content.MainItemCount())
        return false;
    for (std::int32_t i = 1; i <= content.MainItemCount(); ++i) {
        const Node &item = *root_->children[static_cast<std::size_t>(i - 1)];
        if (static_cast<std::int32_t>(item.children.size()) != content.SubItemCount(i))
            return false;
        for (std::int32_t j = 1; j <= content.SubItemCount(i); ++j) {
            if (static_cast<std::int32_t>(item.children[static_cast<std::size_t>(j - 1)]->children.size()) !=
                content.Sub2ItemCount(i, j))
                return false;
        }
    }
    return true;
}

void MenuModel::rebuildNodes()
{
    root_ = std::make_unique<Node>();
    const auto grow = [](Node *up, std::int32_t count) {
        for (std::int32_t n = 0; n < count; ++n) {
            auto node = std::make_unique<Node>();
            node->up = up;
            up->children.push_back(std::move(node));
        }
    };
    grow(root_.get(), content_.MainItemCount());
    for (std::int32_t i = 1; i <= content_.MainItemCount(); ++i) {
        Node *item = root_->children[static_cast<std::size_t>(i - 1)].get();
        grow(item, content_.SubItemCount(i));
        for (std::int32_t j = 1; j <= content_.SubItemCount(i); ++j)
            grow(item->children[static_cast<std::size_t>(j - 1)].get(), content_.Sub2ItemCount(i, j));
    }
}

void MenuModel::announceTexts()
{
    const auto announce = [this](const auto &self, Node *up) -> void {
        if (up->children.empty())
            return;
        emit dataChanged(createIndex(0, 0, up->children.front().get()),
                         createIndex(static_cast<int>(up->children.size()) - 1, 0, up->children.back().get()));
        for (const auto &child : up->children)
            self(self, child.get());
    };
    announce(announce, root_.get());
}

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
    if (!index.isValid())
        return {};
    const MenuPlace place = placeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return fromUtf8(entryText(content_, place));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return fromUtf8(describePlace(place));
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
    if (text == entryText(content_, place))
        return true;
    if (const auto problem = renameProblem(place, text)) {
        emit renameRefused(place, fromUtf8(*problem));
        return false;
    }
    TMenuContent after = content_;
    renameEntry(after, place, text);
    commit(tr("Rename %1").arg(fromUtf8(describePlace(place))), after, {}, place);
    return true;
}

Qt::ItemFlags MenuModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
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
    if (indexes.isEmpty() || !indexes.front().isValid())
        return nullptr;
    return new EntryMimeData(this, placeOf(indexes.front()));
}

std::optional<MenuPlace> MenuModel::draggedPlace(const QMimeData *data) const
{
    const auto *entry = dynamic_cast<const EntryMimeData *>(data);
    if (entry == nullptr || entry->model != this)
        return std::nullopt;
    return entry->place;
}

bool MenuModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                const QModelIndex &parent) const
{
    const auto from = draggedPlace(data);
    return from && action == Qt::MoveAction && column <= 0 &&
        moveRefusal(content_, *from, placeOf(parent), row) == Refusal::Fine;
}

bool MenuModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                             const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    const MenuPlace from = *draggedPlace(data);
    TMenuContent after = content_;
    const MenuPlace to = moveEntry(after, from, placeOf(parent), row);
    commit(tr("Move %1").arg(fromUtf8(describePlace(from))), after, {TreeChange::Kind::Move, from, to}, to);
    // The entry has moved already: the view must not remove it from where it was.
    return false;
}

} // namespace telvo::editor
