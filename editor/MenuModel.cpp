// SPDX-License-Identifier: MIT
#include "editor/MenuModel.h"
#include "editor/MenuModelNode.h"

#include <utility>

namespace telvo::editor {

namespace {

// Shows a menu to Qt's views through a tree of nodes that has the menu's shape and whose addresses
// the indexes carry. An edit is tried on a copy of the menu, described as a TreeChange and given
// to commit, which passes it to the handler or straight to setContent. There the nodes and
// content_ change together, between the begin and end calls Qt asks for. Places count from 1 and
// rows from 0; a place is worked out from where its node stands, so siblings need no renumbering.
std::int32_t positionAt(const MenuPlace &place, int level)
{
    return level == 1 ? place.item : level == 2 ? place.subItem : place.sub2Item;
}

/// The place after an entry has been put at inserted: it and its later siblings, with what lies under them, move
/// down by one.
MenuPlace shiftedByInsertion(MenuPlace place, const MenuPlace &inserted)
{
    // With an entry put at 2.1, the place 2.3.1 becomes 2.4.1, while 3.1, under another item, and
    // 2, which lies above the new entry, stay as they are.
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

} // namespace

// An insertion and a removal undo each other at the same place; a move swaps its ends, so 2 to 4
// becomes 4 to 2.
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

// For an addition, after is the new entry's own place; for a deletion it is not used, as the entry
// that went was at the place at.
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

// Tries the announced change first. A change that does not fit the nodes breaks out before
// touching them, and one carried out also goes on to the comparison of shapes below, so nodes that
// still differ from content end in a reset.
void MenuModel::setContent(const TMenuContent &content, const TreeChange &change)
{
    switch (change.kind) {
    case TreeChange::Kind::Insert: {
        // For a new entry at 2.3, up is the node of item 2 and row is 2. A row equal to the number
        // of children appends.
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
            // The branch is completed before endInsertRows, since no signal of their own tells the
            // views of the rows under the new one.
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
        // The place change.to is counted with the entry gone from its old position. Moving item 1
        // under item 3 as its first child gives 2.1; the parent 2, with the entry put back at 1,
        // is the node at 3.
        Node *target = nodeAt(toParent);
        if (node == nullptr || target == nullptr)
            break;
        Node *source = node->up;
        const int from = node->row();
        int to = positionAt(change.to, levelOf(change.to)) - 1;
        if (to < 0 || to > static_cast<int>(target->children.size()) - (source == target ? 1 : 0))
            break;
        // Qt wants the row before which the entry lands, counted with the entry still in its old
        // place: from row 0 to row 2 under one parent, that is 3.
        const int destination = source == target && to > from ? to + 1 : to;
        const auto indexOfNode = [this](Node *n) { return n == root_.get() ? QModelIndex() : createIndex(n->row(), 0, n); };
        // Qt refuses a move that goes nowhere or into the entry's own branch. Nothing has changed
        // by then, so the comparison of shapes takes over.
        if (!beginMoveRows(indexOfNode(source), from, from, indexOfNode(target), destination))
            break;
        // The node itself moves, so indexes to it and to the entries under it keep their pointers.
        // It is taken out before it is put in, which is why the row used is to and not
        // destination.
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
    // All entries are announced, not just those renamed, since a change of shape also alters the
    // numbers in the tooltips of the entries after it.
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
    // An edit that changes nothing makes no step. With a handler set, the nodes and content_ stay
    // as they are here until setContent is called.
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
    // The root stands for an invalid index, as Qt has it for the top of a model, so callers that
    // need a real entry must check the index first.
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

// Climbs to the root, putting each position in front: a node at row 2 under one at row 1 gives
// 2.3.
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
    // Each count is compared before the nodes under it are indexed, so a smaller tree returns
    // false instead of being read past its end.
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

// Frees the nodes that existing indexes point to, so it must run inside a model reset, once
// content_ is set.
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
    // One signal goes out for each group of siblings, because both corners of dataChanged must
    // share a parent. The lambda takes itself as an argument in order to recurse.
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

} // namespace telvo::editor
