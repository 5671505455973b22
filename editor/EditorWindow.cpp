// SPDX-License-Identifier: MIT
// The editor's window: its panes, the tree of the menu and the pages of the form.
#include "editor/EditorWindow.h"

#include "editor/KeyRouting.h"
#include "editor/PreviewPane.h"
#include "editor/QtText.h"
#include "editor/WindowHabits.h"
#include "model/MenuContent.h"
#include "model/MenuPlace.h"
#include "model/ProjectValues.h"

#include <QDropEvent>
#include <QEvent>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

#include <array>
#include <functional>
#include <utility>

namespace telvo::editor {
namespace {

// How long the preview waits after an edit for the next one before it builds the page.
constexpr int previewDelayMs = 20;
// How long a change on disk may settle (a writer that truncates, then writes) before the file is compared.
constexpr int diskSettleMs = 150;

constexpr int placeRole = Qt::UserRole;

QVariant encode(const MenuPlace &place)
{
    return QVariantList{place.item, place.subItem, place.sub2Item};
}

MenuPlace decode(const QVariant &value)
{
    const QVariantList list = value.toList();
    if (list.size() != 3)
        return {};
    return {list[0].toInt(), list[1].toInt(), list[2].toInt()};
}


/// The drag and drop of the tree as steps of the editor: an entry moves among its siblings only.
class MenuTree : public QTreeWidget {
public:
    explicit MenuTree(std::function<void(const MenuPlace &, const MenuPlace &)> moved, QWidget *parent)
        : QTreeWidget(parent), moved_(std::move(moved))
    {
    }

protected:
    void dropEvent(QDropEvent *event) override
    {
        QTreeWidgetItem *source = currentItem();
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (source == nullptr || target == nullptr || source == target)
            return;
        const MenuPlace from = decode(source->data(0, placeRole));
        const MenuPlace to = decode(target->data(0, placeRole));
        if (levelOf(from) != levelOf(to) || from.item == 0)
            return;
        const bool sameParent = (levelOf(from) == 1) || (levelOf(from) == 2 && from.item == to.item) ||
            (levelOf(from) == 3 && from.item == to.item && from.subItem == to.subItem);
        if (sameParent)
            moved_(from, to);
    }

private:
    std::function<void(const MenuPlace &, const MenuPlace &)> moved_;
};

/// Puts page into area; the page before goes once the event that led here is over, since one of its own fields may
/// be what changed the state.
void replacePage(QScrollArea *area, QWidget *page)
{
    if (QWidget *before = area->takeWidget()) {
        before->hide();
        before->deleteLater();
    }
    area->setWidget(page);
}

} // namespace

EditorWindow::EditorWindow(QWidget *parent, Building building) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("EditorWindow"));
    state_.layout = startSettings();
    state_.content = MenuContent;
    undo_ = new QUndoStack(this);
    setStatusBar(new ElidingStatusBar(this));
    createPanes();
    createActions();
    createMenus();
    connect(undo_, &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
    connect(undo_, &QUndoStack::indexChanged, this, &EditorWindow::updateActions);

    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(previewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &EditorWindow::sendPreview);

    diskTimer_ = new QTimer(this);
    diskTimer_->setSingleShot(true);
    diskTimer_->setInterval(diskSettleMs);
    connect(diskTimer_, &QTimer::timeout, this, &EditorWindow::checkDisk);
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, diskTimer_, qOverload<>(&QTimer::start));

    updateTitle();
    resize(editorStartSize);
    restoreLayout(this, splitter_);
    // The browser engine is loaded only once the window has shown its first frame.
    afterFirstFrame(*this, [this] { startPreview(); });
    new KeyRouting(this, tree_, undo_, [this] { return KeyRouting::firstFieldOf(tabs_->currentWidget()); });
    tree_->setFocus();
    // Last, so that input before the first frame fills the panes before any other filter sees it, and the panes are
    // filled before the preview starts.
    buildAfterFirstFrame(*this, building, [this] { fillPanes(); });
}

EditorWindow::~EditorWindow()
{
    // The children go after this destructor, when the window is no longer whole: what they signal then (the
    // undo stack clearing itself, the tree losing its current item) must not reach it.
    undo_->blockSignals(true);
    tree_->blockSignals(true);
    tabs_->blockSignals(true);
    if (preview_)
        preview_->painted = nullptr;
}

void EditorWindow::createPanes()
{
    splitter_ = new QSplitter(Qt::Horizontal, this);
    tree_ = new MenuTree([this](const MenuPlace &from, const MenuPlace &to) {
        change(tr("Move %1").arg(fromUtf8(describePlace(from))), [from, to](EditorState &s) {
            MenuPlace at = from;
            const TreeEdit step = (to.item + to.subItem + to.sub2Item) > (from.item + from.subItem + from.sub2Item)
                ? TreeEdit::MoveDown
                : TreeEdit::MoveUp;
            while (at != to && refusalOf(s.content, at, step) == Refusal::Fine)
                at = applyEdit(s.content, at, step);
        }, to);
    }, splitter_);
    tree_->setObjectName(QStringLiteral("menuTree"));
    tree_->setAccessibleName(tr("Menu tree"));
    tree_->setAccessibleDescription(tr("Main items, their sub items and sub2 links"));
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked);
    tree_->setDragDropMode(QAbstractItemView::InternalMove);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) { showPlace(current); });
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
        // The tree is rebuilt by the step, which must not happen inside the item's own signal.
        const MenuPlace place = decode(item->data(0, placeRole));
        const QString text = item->text(0);
        QMetaObject::invokeMethod(this, [this, place, text] {
            const std::string value = text.toStdString();
            if (!holds(state_.content, place) || value == entryText(state_.content, place))
                return;
            if (const auto problem = renameProblem(place, value)) {
                statusBar()->showMessage(fromUtf8(*problem));
                QMessageBox::warning(this, tr("Rename"), fromUtf8(*problem));
                rebuildTree();
                return;
            }
            change(tr("Rename %1").arg(fromUtf8(describePlace(place))),
                   [place, value](EditorState &s) { renameEntry(s.content, place, value); }, place);
        }, Qt::QueuedConnection);
    });

    tabs_ = new QTabWidget(splitter_);
    tabs_->setObjectName(QStringLiteral("pages"));
    tabs_->setAccessibleName(tr("Properties"));
    // Every page's tab stays in sight, however narrow the form.
    tabs_->setElideMode(Qt::ElideRight);
    tabs_->setUsesScrollButtons(false);
    entryArea_ = new QScrollArea(tabs_);
    entryArea_->setWidgetResizable(true);
    tabs_->addTab(entryArea_, tr("Entr&y"));
    // The pages behind the first are built when they are first shown, so that the first frame waits for none.
    const std::array<std::pair<QString, LazyPage::Fields>, 5> pages{{
        {tr("&Layout"), [](const TMenuContent &) { return layoutFields(); }},
        {tr("&Menu"), [](const TMenuContent &) { return menuFields(); }},
        {tr("&Style"), &styleFields},
        {tr("&Navigation"), &navigationFields},
        {tr("Mar&kup"), &documentFields},
    }};
    for (const auto &[title, fields] : pages) {
        auto *area = new QScrollArea(tabs_);
        area->setWidgetResizable(true);
        const int index = tabs_->addTab(area, title);
        pages_.push_back({area, QString(title).remove(QLatin1Char('&')), fields, nullptr});
        connect(tabs_, &QTabWidget::currentChanged, area, [this, index](int shown) {
            LazyPage &page = pages_[static_cast<std::size_t>(index - 1)];
            if (shown == index && page.page == nullptr)
                buildPage(page);
        });
    }

    previewNote_ = new QLabel(tr("The preview starts…"), splitter_);
    previewNote_->setObjectName(QStringLiteral("previewNote"));
    previewNote_->setAlignment(Qt::AlignCenter);
    previewNote_->setWordWrap(true);
    splitter_->addWidget(tree_);
    splitter_->addWidget(tabs_);
    splitter_->addWidget(previewNote_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 0);
    splitter_->setStretchFactor(2, 1);
    splitter_->setSizes({200, 400, 500});
    setCentralWidget(splitter_);
    statusBar();
}

void EditorWindow::fillPanes()
{
    panesFilled_ = true;
    showState(state_, selected_);
    // Painted now, before the preview's start, queued after this, keeps the filled panes from the screen.
    if (isVisible())
        repaint();
}

void EditorWindow::rebuildTree()
{
    const QSignalBlocker quiet(tree_);
    // Entries that were open stay open.
    QList<QVariant> open;
    for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
        if ((*it)->isExpanded())
            open.append((*it)->data(0, placeRole));
    }
    tree_->clear();
    QTreeWidgetItem *current = nullptr;
    auto entry = [&](QTreeWidgetItem *parent, const MenuPlace &place) {
        auto *item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, fromUtf8(entryText(state_.content, place)));
        item->setData(0, placeRole, encode(place));
        item->setToolTip(0, fromUtf8(describePlace(place)));
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        if (place == selected_)
            current = item;
        if (open.contains(encode(place)))
            item->setExpanded(true);
        return item;
    };
    for (std::int32_t i = 1; i <= state_.content.MainItemCount(); ++i) {
        QTreeWidgetItem *main = entry(nullptr, {i, 0, 0});
        for (std::int32_t j = 1; j <= state_.content.SubItemCount(i); ++j) {
            QTreeWidgetItem *sub = entry(main, {i, j, 0});
            for (std::int32_t k = 1; k <= state_.content.Sub2ItemCount(i, j); ++k)
                entry(sub, {i, j, k});
        }
    }
    if (current != nullptr) {
        for (QTreeWidgetItem *up = current->parent(); up != nullptr; up = up->parent())
            up->setExpanded(true);
        tree_->setCurrentItem(current);
        tree_->scrollToItem(current);
    }
}

void EditorWindow::showPlace(QTreeWidgetItem *current)
{
    if (current == nullptr)
        return;
    const MenuPlace place = decode(current->data(0, placeRole));
    if (place == selected_)
        return;
    selected_ = place;
    rebuildEntryPage();
    updateActions();
    requestPreview();
}

void EditorWindow::rebuildEntryPage()
{
    const bool hasChildren = levelOf(selected_) == 1 ? state_.content.SubItemCount(selected_.item) > 0
        : levelOf(selected_) == 2                    ? state_.content.Sub2ItemCount(selected_.item, selected_.subItem) > 0
                                                     : false;
    if (entryPage_ != nullptr && entryPageOf_ == selected_ && entryPageHasChildren_ == hasChildren) {
        entryPage_->refresh(state_);
        return;
    }
    entryPageOf_ = selected_;
    entryPageHasChildren_ = hasChildren;
    auto *page = new FormPage(entryFields(state_.content, selected_), tr("Entry"), entryArea_);
    page->setObjectName(QStringLiteral("entryPage"));
    connect(page, &FormPage::valueAccepted, this,
            [this](const QString &caption, const std::function<void(EditorState &)> &edit) {
                change(tr("Change %1 of %2").arg(caption, fromUtf8(describePlace(selected_))), edit);
            });
    page->refresh(state_);
    replacePage(entryArea_, page);
    entryPage_ = page;
    tabs_->setTabText(0, tr("Entr&y: %1").arg(fromUtf8(describePlace(selected_))));
}

void EditorWindow::buildPage(LazyPage &lazy)
{
    auto *page = new FormPage(lazy.fields(state_.content), lazy.name, lazy.area);
    connect(page, &FormPage::valueAccepted, this,
            [this](const QString &caption, const std::function<void(EditorState &)> &edit) {
                change(tr("Change %1").arg(caption), edit);
            });
    page->refresh(state_);
    replacePage(lazy.area, page);
    lazy.page = page;
}

void EditorWindow::refreshPages()
{
    for (LazyPage &lazy : pages_) {
        if (lazy.page == nullptr)
            continue;
        // A list of other length or a table given or left out (a file opened, an undo) has other fields.
        const std::vector<FormField> fields = lazy.fields(state_.content);
        const auto sameField = [](const FormField &a, const FormField &b) {
            return a.place == b.place && a.key == b.key && a.unused == b.unused;
        };
        if (!std::ranges::equal(fields, lazy.page->fields(), sameField))
            buildPage(lazy);
        else
            lazy.page->refresh(state_);
    }
}

} // namespace telvo::editor
