// SPDX-License-Identifier: MIT
#include "editor/EditorWindow.h"

#include "editor/KeyRouting.h"
#include "editor/PreviewPane.h"
#include "editor/SchemaForm.h"
#include "editor/WindowHabits.h"
#include "render/Render.h"
#include "pictures/AutoWidths.h"
#include "model/Error.h"
#include "model/MenuContent.h"
#include "model/ProjectFile.h"
#include "model/ProjectValues.h"
#include "site/SitePlan.h"
#include "files/FileOutput.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLibrary>
#include <QMenuBar>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

// Qt's GUI library keeps the context that every other shares with; it sets it at start only when asked to.
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace telvo::editor {
namespace {

// How long the preview waits after an edit for the next one before it builds the page.
constexpr int previewDelayMs = 20;
// How long a change on disk may settle (a writer that truncates, then writes) before the file is compared.
constexpr int diskSettleMs = 150;

constexpr int placeRole = Qt::UserRole;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

/// One step of the editor: the whole state before and after it, and the entry selected at each side.
class StateStep : public QUndoCommand {
public:
    StateStep(EditorWindow *window, const QString &text, EditorState before, EditorState after, MenuPlace placeBefore,
              MenuPlace placeAfter)
        : QUndoCommand(text), window_(window), before_(std::move(before)), after_(std::move(after)),
          placeBefore_(placeBefore), placeAfter_(placeAfter)
    {
    }
    void redo() override { window_->showState(after_, placeAfter_); }
    void undo() override { window_->showState(before_, placeBefore_); }

private:
    EditorWindow *window_;
    EditorState before_;
    EditorState after_;
    MenuPlace placeBefore_;
    MenuPlace placeAfter_;
};

QString refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::Fine:
        return {};
    case Refusal::NoPlace:
        return QCoreApplication::translate("EditorWindow", "Select an entry of the menu first.");
    case Refusal::TooManyMainItems:
        return QCoreApplication::translate("EditorWindow", "The menu has %1 main items, the most it can hold.")
            .arg(MaxMainItems);
    case Refusal::TooManySubItems:
        return QCoreApplication::translate("EditorWindow", "The main item has %1 sub items, the most it can hold.")
            .arg(MaxEntries);
    case Refusal::TooManyLinks:
        return QCoreApplication::translate("EditorWindow", "The sub item has %1 sub2 links, the most it can hold.")
            .arg(MaxEntries);
    case Refusal::LinkHasNoChildren:
        return QCoreApplication::translate("EditorWindow", "A sub2 link has no entries under it.");
    case Refusal::LastMainItem:
        return QCoreApplication::translate("EditorWindow", "The menu keeps at least one main item.");
    case Refusal::FirstAmongSiblings:
        return QCoreApplication::translate("EditorWindow", "The entry is the first of its level here.");
    case Refusal::LastAmongSiblings:
        return QCoreApplication::translate("EditorWindow", "The entry is the last of its level here.");
    case Refusal::NoMove:
        return QCoreApplication::translate("EditorWindow", "The entry is there already.");
    case Refusal::IntoItself:
        return QCoreApplication::translate("EditorWindow", "An entry cannot go under itself.");
    case Refusal::KeepsItsChildren:
        return QCoreApplication::translate("EditorWindow", "An entry with entries under it keeps its level.");
    case Refusal::TitleIsNoLabel:
        return QCoreApplication::translate("EditorWindow",
                                           "A title with markup cannot be the label of a picture.");
    }
    return {};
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

std::filesystem::path pathOf(const QString &name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString nameOf(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

/// Where the preview module lies: beside the program in the build tree, or in the library folder installed.
QStringList previewModuleCandidates()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/" TELVO_PREVIEW_MODULE),
            here + QStringLiteral("/" TELVO_PREVIEW_MODULE_DIR "/" TELVO_PREVIEW_MODULE)};
}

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

/// The OpenGL context that the browser engine shares with the window, made as Qt makes it at start for a program
/// that asks for it (Qt::AA_ShareOpenGLContexts); made only when the preview starts, it keeps the cost of
/// OpenGL out of the editor's first frame. The engine looks for the context, not for the attribute, which Qt
/// takes only before the application is made.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext() != nullptr)
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

EditorWindow::EditorWindow(QWidget *parent) : QMainWindow(parent)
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

    showState(state_, selected_);
    updateTitle();
    resize(editorStartSize);
    restoreLayout(this, splitter_);
    installEventFilter(this);
    new KeyRouting(this, tree_, undo_, [this] { return KeyRouting::firstFieldOf(tabs_->currentWidget()); });
    tree_->setFocus();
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

void EditorWindow::createActions()
{
    auto action = [this](const QString &text, const QKeySequence &keys, const QString &tip) {
        auto *act = new QAction(text, this);
        act->setShortcut(keys);
        act->setToolTip(tip);
        act->setStatusTip(tip);
        addAction(act);
        return act;
    };
    newAct_ = action(tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("Start a new project"));
    connect(newAct_, &QAction::triggered, this, [this] {
        if (mayDiscard())
            newProject();
    });
    openAct_ = action(tr("&Open…"), QKeySequence::Open, tr("Open a project file"));
    connect(openAct_, &QAction::triggered, this, &EditorWindow::openAsked);
    saveAct_ = action(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), tr("Save the project to its file"));
    connect(saveAct_, &QAction::triggered, this, [this] { save(); });
    saveAsAct_ = action(tr("Save &As…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                        tr("Save the project to another file"));
    connect(saveAsAct_, &QAction::triggered, this, &EditorWindow::saveAsAsked);
    quitAct_ = action(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), tr("Close the editor"));
    connect(quitAct_, &QAction::triggered, this, &QWidget::close);

    undoAct_ = undo_->createUndoAction(this, tr("&Undo"));
    undoAct_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAct_ = undo_->createRedoAction(this, tr("&Redo"));
    redoAct_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addAction(undoAct_);
    addAction(redoAct_);

    const std::array<std::tuple<QString, QKeySequence, QString, TreeEdit>, 5> edits{{
        {tr("&Add entry after"), QKeySequence(Qt::Key_Insert), tr("Add an entry after the selected one"),
         TreeEdit::AddAfter},
        {tr("Add &child"), QKeySequence(Qt::CTRL | Qt::Key_Insert), tr("Add an entry under the selected one"),
         TreeEdit::AddChild},
        {tr("&Delete"), QKeySequence(Qt::Key_Delete), tr("Delete the selected entry with what lies under it"),
         TreeEdit::Delete},
        {tr("Move &up"), QKeySequence(Qt::CTRL | Qt::Key_Up), tr("Move the selected entry before the one above"),
         TreeEdit::MoveUp},
        {tr("Move do&wn"), QKeySequence(Qt::CTRL | Qt::Key_Down), tr("Move the selected entry after the one below"),
         TreeEdit::MoveDown},
    }};
    for (std::size_t n = 0; n < edits.size(); ++n) {
        const auto &[text, keys, tip, what] = edits[n];
        treeActs_[n] = action(text, keys, tip);
        treeActs_[n]->setData(tip);
        connect(treeActs_[n], &QAction::triggered, this, [this, what = what] { edit(what); });
    }
    renameAct_ = action(tr("&Rename"), QKeySequence(Qt::Key_F2), tr("Edit the label of the selected entry in place"));
    connect(renameAct_, &QAction::triggered, this, &EditorWindow::renameSelected);
}

void EditorWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(newAct_);
    file->addAction(openAct_);
    recent_ = new RecentFiles(file->addMenu(tr("Open &Recent")));
    connect(recent_, &RecentFiles::chosen, this, [this](const QString &name) {
        if (mayDiscard())
            openFile(pathOf(name));
    });
    file->addAction(saveAct_);
    file->addAction(saveAsAct_);
    file->addSeparator();
    file->addAction(quitAct_);
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(undoAct_);
    editMenu->addAction(redoAct_);
    editMenu->addSeparator();
    for (QAction *act : treeActs_)
        editMenu->addAction(act);
    editMenu->addAction(renameAct_);
    editMenu->setToolTipsVisible(true);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    connect(help->addAction(tr("&Keyboard shortcuts")), &QAction::triggered, this,
            [this] { showKeys(this, actions()); });
    connect(help->addAction(tr("&About")), &QAction::triggered, this, [this] { showAbout(this); });

    QToolBar *bar = addToolBar(tr("Edit"));
    bar->setObjectName(QStringLiteral("editBar"));
    bar->setAccessibleName(tr("Edit commands"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->addAction(fixedTextAction(undoAct_, tr("Undo")));
    bar->addAction(fixedTextAction(redoAct_, tr("Redo")));
    for (QAction *act : treeActs_)
        bar->addAction(act);
}

bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The browser engine is loaded only once the window has shown its first frame.
    if (watched == this && event->type() == QEvent::Paint && !firstFrame_) {
        firstFrame_ = true;
        QTimer::singleShot(0, this, &EditorWindow::startPreview);
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::startPreview()
{
    if (qEnvironmentVariableIsSet("TELVO_EDITOR_NO_PREVIEW")) {
        previewProblem_ = tr("The preview is turned off.");
        previewNote_->setText(previewProblem_);
        return;
    }
    shareOpenGLContexts();
    QString why;
    for (const QString &candidate : previewModuleCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary module(candidate);
        auto factory = reinterpret_cast<PreviewFactory>(module.resolve(previewFactoryName));
        if (factory == nullptr) {
            why = module.errorString();
            continue;
        }
        try {
            preview_.reset(factory(nullptr));
        } catch (const std::exception &error) {
            why = QString::fromLocal8Bit(error.what());
            continue;
        }
        break;
    }
    if (!preview_) {
        previewProblem_ = why.isEmpty() ? tr("The preview module is not installed.") : why;
        previewNote_->setText(tr("No preview: %1").arg(previewProblem_));
        return;
    }
    QWidget *view = preview_->widget();
    view->setAccessibleName(tr("Preview"));
    view->setAccessibleDescription(tr("The page of the selected entry, as a browser shows it"));
    const QList<int> sizes = splitter_->sizes();
    splitter_->replaceWidget(2, view);
    splitter_->setSizes(sizes);
    // Room the window gains goes to the page.
    splitter_->setStretchFactor(2, 1);
    previewNote_->deleteLater();
    previewNote_ = nullptr;
    sendPreview();
}

void EditorWindow::requestPreview()
{
    previewTimer_->start();
}

void EditorWindow::sendPreview()
{
    if (!preview_)
        return;
    try {
        RunChoices choices;
        choices.settings = withActivePath(state_.layout, selected_);
        ProjectOrigin origin;
        origin.markup = state_.content.markup;
        if (path_)
            origin.fontFolder = fontFolder(*path_);
        const TMenuContent content = measuredMenu(state_.content, origin.fontFolder);
        const WindowPreview preview = windowPreview({content, origin, choices});
        if (preview.pictureProblem)
            statusBar()->showMessage(
                tr("Pictures shown as placeholders: %1").arg(QString::fromStdString(*preview.pictureProblem)));
        else
            statusBar()->clearMessage();
        preview_->showPage(preview.files);
        emit previewRequested();
    } catch (const std::exception &error) {
        statusBar()->showMessage(tr("No preview: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void EditorWindow::change(const QString &text, const std::function<void(EditorState &)> &edit,
                          std::optional<MenuPlace> selectAfter)
{
    EditorState after = state_;
    edit(after);
    if (after == state_)
        return;
    undo_->push(new StateStep(this, text, state_, std::move(after), selected_, selectAfter.value_or(selected_)));
}

void EditorWindow::showState(const EditorState &state, const MenuPlace &place)
{
    state_ = state;
    selected_ = holds(state_.content, place) ? place : MenuPlace{1, 0, 0};
    rebuildTree();
    rebuildEntryPage();
    refreshPages();
    updateActions();
    requestPreview();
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

void EditorWindow::updateActions()
{
    for (std::size_t n = 0; n < treeActs_.size(); ++n) {
        const Refusal refusal = refusalOf(state_.content, selected_, static_cast<TreeEdit>(n));
        treeActs_[n]->setEnabled(refusal == Refusal::Fine);
        const QString tip = refusal == Refusal::Fine ? treeActs_[n]->data().toString() : refusalText(refusal);
        treeActs_[n]->setToolTip(tip);
        treeActs_[n]->setStatusTip(tip);
    }
    renameAct_->setEnabled(holds(state_.content, selected_));
}

void EditorWindow::updateTitle()
{
    const QString name = path_     ? QFileInfo(nameOf(*path_)).fileName()
        : fromScratch_             ? tr("new project")
                                   : tr("compiled-in site");
    setWindowTitle(tr("%1[*] — Telvo menu editor").arg(name));
    setWindowModified(!undo_->isClean());
}

void EditorWindow::edit(TreeEdit what)
{
    if (refusalOf(state_.content, selected_, what) != Refusal::Fine)
        return;
    static const std::array<const char *, 5> names{
        QT_TRANSLATE_NOOP("EditorWindow", "Add entry after %1"), QT_TRANSLATE_NOOP("EditorWindow", "Add child to %1"),
        QT_TRANSLATE_NOOP("EditorWindow", "Delete %1"), QT_TRANSLATE_NOOP("EditorWindow", "Move %1 up"),
        QT_TRANSLATE_NOOP("EditorWindow", "Move %1 down")};
    const MenuPlace at = selected_;
    EditorState after = state_;
    const MenuPlace next = applyEdit(after.content, at, what);
    undo_->push(new StateStep(this, tr(names[static_cast<std::size_t>(what)]).arg(fromUtf8(describePlace(at))),
                              state_, std::move(after), at, next));
    tree_->setFocus();
}

void EditorWindow::renameSelected()
{
    if (QTreeWidgetItem *item = tree_->currentItem()) {
        tree_->setFocus();
        tree_->editItem(item, 0);
    }
}

bool EditorWindow::openFile(const std::filesystem::path &path)
{
    QFile file(nameOf(path));
    ProjectReading reading = readProjectFile(path, MenuContent);
    if (!reading.project) {
        QStringList lines;
        for (const ProjectProblem &problem : reading.problems)
            lines.append(fromUtf8(problem.text()));
        const QString text = lines.join(QLatin1Char('\n'));
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::Critical, tr("%1 — Telvo menu editor").arg(QFileInfo(nameOf(path)).fileName()),
                        tr("The project file cannot be opened:"), QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
        return false;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    EditorState opened;
    opened.layout = applyLayout(startSettings(), *reading.project);
    opened.content = std::move(reading.project->content);
    undo_->clear();
    setFile(path, bytes);
    recent_->add(nameOf(path));
    showState(opened, {1, 0, 0});
    tree_->setFocus();
    return true;
}

void EditorWindow::newProject(std::optional<std::filesystem::path> path)
{
    undo_->clear();
    fromScratch_ = true;
    setFile(std::move(path), {});
    showState(startingState(), {1, 0, 0});
    undo_->resetClean();
    updateTitle();
    tree_->setFocus();
}

void EditorWindow::setFile(std::optional<std::filesystem::path> path, QByteArray bytes)
{
    path_ = std::move(path);
    fileBytes_ = std::move(bytes);
    undo_->setClean();
    watch();
    updateTitle();
}

void EditorWindow::watch()
{
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (path_)
        watcher_->addPath(nameOf(*path_));
}

bool EditorWindow::save()
{
    // A rename just made in the tree is a step that waits for its signal to be over; it is taken first.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    for (const LazyPage &lazy : pages_) {
        if (lazy.page != nullptr)
            lazy.page->commitFocused();
    }
    if (entryPage_ != nullptr)
        entryPage_->commitFocused();
    if (!path_)
        return saveAs();
    return saveTo(*path_);
}

bool EditorWindow::saveTo(const std::filesystem::path &path)
{
    const std::string text = projectText(state_.layout, state_.content);
    try {
        // The editor lives on after saving and starts other programs: it keeps no signal held back.
        writeFileCarefully(path, text, OnceWritten::RestoreSignalMask);
    } catch (const std::exception &error) {
        QMessageBox::critical(this, tr("Save — Telvo menu editor"), QString::fromLocal8Bit(error.what()));
        return false;
    }
    setFile(path, QByteArray::fromStdString(text));
    recent_->add(nameOf(path));
    statusBar()->showMessage(tr("Saved %1").arg(nameOf(path)), 5000);
    return true;
}

bool EditorWindow::saveAs()
{
    const QString name =
        askSaveName(this, tr("Save the project as"), path_ ? nameOf(*path_) : QStringLiteral("site.toml"));
    if (name.isEmpty())
        return false;
    return saveTo(pathOf(name));
}

void EditorWindow::saveAsAsked()
{
    saveAs();
}

void EditorWindow::openAsked()
{
    if (!mayDiscard())
        return;
    const QString name = QFileDialog::getOpenFileName(this, tr("Open a project file"),
                                                      path_ ? nameOf(path_->parent_path()) : QString(),
                                                      tr("Project files (*.toml);;All files (*)"));
    if (!name.isEmpty())
        openFile(pathOf(name));
}

bool EditorWindow::mayDiscard()
{
    if (undo_->isClean())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Telvo menu editor"),
                    tr("The project has changes that are not saved."), QMessageBox::NoButton, this);
    box.setInformativeText(tr("Save them first?"));
    QPushButton *saveButton = box.addButton(QMessageBox::Save);
    box.addButton(QMessageBox::Discard);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveButton)
        return save();
    return box.clickedButton() != cancel && box.clickedButton() != nullptr &&
        box.standardButton(box.clickedButton()) == QMessageBox::Discard;
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!mayDiscard()) {
        event->ignore();
        return;
    }
    rememberLayout(this, splitter_);
    event->accept();
}

void EditorWindow::checkDisk()
{
    if (!path_ || asking_)
        return;
    // A file replaced by renaming is a new file, which the watcher has to be told of again.
    watch();
    QFile file(nameOf(*path_));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (bytes == fileBytes_)
        return;
    asking_ = true;
    QMessageBox box(QMessageBox::Question, tr("Telvo menu editor"),
                    tr("%1 has been changed on disk.").arg(QFileInfo(nameOf(*path_)).fileName()),
                    QMessageBox::NoButton, this);
    box.setInformativeText(undo_->isClean() ? tr("Reload it?")
                                            : tr("Reload it and lose the changes made here?"));
    QPushButton *reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(tr("&Keep mine"), QMessageBox::RejectRole);
    box.setDefaultButton(reload);
    box.setEscapeButton(keep);
    box.exec();
    asking_ = false;
    if (box.clickedButton() == reload) {
        if (!openFile(*path_))
            fileBytes_ = bytes; // the bad file is not offered again until it changes once more
    } else {
        fileBytes_ = bytes;
        undo_->resetClean();
        updateTitle();
    }
}

} // namespace telvo::editor
