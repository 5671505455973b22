// SPDX-License-Identifier: MIT
// The editor's window: its panes, the tree of the menu and the pages of the form.
#include "editor/EditorWindow.h"

#include "editor/FormWords.h"
#include "editor/KeyRouting.h"
#include "editor/MenuTreeView.h"
#include "editor/NavigationLists.h"
#include "editor/PreviewPane.h"
#include "editor/QtText.h"
#include "editor/WindowHabits.h"
#include "model/MenuContent.h"
#include "model/MenuPlace.h"
#include "model/ProjectValues.h"

#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <functional>

namespace telvo::editor {
namespace {

// How long the preview waits after an edit for the next one before it builds the page.
constexpr int previewDelayMs = 20;
// How long a change on disk may settle (a writer that truncates, then writes) before the file is compared.
constexpr int diskSettleMs = 150;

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
    createFileNotice();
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
    tree_->selectionModel()->blockSignals(true);
    model_->blockSignals(true);
    tabs_->blockSignals(true);
    if (preview_)
        preview_->painted = nullptr;
}

void EditorWindow::createPanes()
{
    splitter_ = new QSplitter(Qt::Horizontal, this);
    createTree();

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
        pages_.push_back(
            {area, QString(title).remove(QLatin1Char('&')), fields, nullptr, fields == &navigationFields});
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

void EditorWindow::createTree()
{
    model_ = new MenuModel(this);
    // The model's own edits (a rename in place, a drop) are steps of the editor like the others.
    model_->setCommit([this](const QString &step, const TMenuContent &after, const TreeChange &how,
                             const MenuPlace &select) {
        EditorState next = state_;
        next.content = after;
        pushStep(step, std::move(next), select, how);
    });
    connect(model_, &MenuModel::renameRefused, this, [this](const MenuPlace &, const QString &problem) {
        statusBar()->showMessage(problem);
        // Not inside the view's closing of its editor.
        QMetaObject::invokeMethod(this, [this, problem] { QMessageBox::warning(this, tr("Rename"), problem); },
                                  Qt::QueuedConnection);
    });
    tree_ = new MenuTreeView(model_, splitter_);
    tree_->setObjectName(QStringLiteral("menuTree"));
    tree_->setAccessibleName(tr("Menu tree"));
    tree_->setAccessibleDescription(tr("Main items, their sub items and sub2 links"));
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { showPlace(current); });
}

void EditorWindow::showPlace(const QModelIndex &current)
{
    if (showing_ || !current.isValid())
        return;
    const MenuPlace place = model_->placeOf(current);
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
        showEntryNotes();
        return;
    }
    entryPageOf_ = selected_;
    entryPageHasChildren_ = hasChildren;
    auto *page = new FormPage(entryFields(state_.content, selected_), tr("Entry"), entryArea_);
    page->setObjectName(QStringLiteral("entryPage"));
    connect(page, &FormPage::valueAccepted, this,
            [this](const QString &caption, const std::function<void(EditorState &)> &edit) {
                change(tr("Change %1 of %2").arg(caption, placeWords(selected_)), edit);
            });
    page->refresh(state_);
    replacePage(entryArea_, page);
    entryPage_ = page;
    tabs_->setTabText(0, tr("Entr&y: %1").arg(placeWords(selected_)));
    showEntryNotes();
}

void EditorWindow::showEntryNotes()
{
    // A page that another entry links as well gets one text: the command line warns of it when it builds the site.
    const std::optional<std::string> repeated = repeatedPageNote(state_, selected_);
    entryPage_->setNote("url", repeated ? fromUtf8(*repeated) : QString());
}

void EditorWindow::buildPage(LazyPage &lazy)
{
    auto *page = new FormPage(lazy.fields(state_.content), lazy.name, lazy.area);
    connect(page, &FormPage::valueAccepted, this,
            [this](const QString &caption, const std::function<void(EditorState &)> &edit) {
                change(tr("Change %1").arg(caption), edit);
            });
    page->setFileFolder([this] { return path_ ? QFileInfo(nameOf(*path_)).absolutePath() : QString(); });
    page->refresh(state_);
    if (lazy.withLists && lazy.lists == nullptr) {
        lazy.lists = new NavigationLists(lazy.area);
        connect(lazy.lists, &NavigationLists::editAsked, this,
                [this](const QString &text, const std::function<void(EditorState &)> &edit) { change(text, edit); });
        lazy.lists->refresh(state_);
        replacePage(lazy.area, lazy.lists);
    }
    if (lazy.lists != nullptr)
        lazy.lists->setForm(page);
    else
        replacePage(lazy.area, page);
    lazy.page = page;
}

void EditorWindow::refreshPages()
{
    for (LazyPage &lazy : pages_) {
        if (lazy.page == nullptr)
            continue;
        if (lazy.lists != nullptr)
            lazy.lists->refresh(state_);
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
