// SPDX-License-Identifier: MIT
#pragma once

#include "editor/BrowserPreview.h"
#include "editor/FileNotice.h"
#include "editor/MenuModel.h"
#include "editor/SchemaForm.h"
#include "editor/TreeEdits.h"
#include "model/MenuPlace.h"
#include "startup/FirstFrame.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QAction;
class QFileSystemWatcher;
class QLabel;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QTimer;
class QModelIndex;
class QUndoStack;
QT_END_NAMESPACE

namespace telvo::editor {

class BrowserPreview;
class FormPage;
class MenuTreeView;
class NavigationLists;
class PreviewPane;
class RecentFiles;

/// The size the editor opens at.
inline constexpr QSize editorStartSize{1100, 700};

/// The menu editor: the menu's tree, a form made from the project file's schema for the selected entry and for
/// the file's other tables, the preview of the selected entry's page, and the project's file.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    /// The editor on the compiled-in site, as `telvo-menu project` prints it, with no file yet. Built after the
    /// first frame, its tree and form are filled then: the first frame shows the menus and the tool bar over empty
    /// panes.
    explicit EditorWindow(QWidget *parent = nullptr, Building building = Building::AtOnce);
    ~EditorWindow() override;

    /// Opens the project file at path in place of what the editor holds; when the file cannot be read or holds
    /// problems, shows them in a message box, changes nothing and gives false.
    bool openFile(const std::filesystem::path &path);
    /// Starts a new project in place of what the editor holds, to be saved under path (asked for at the first save
    /// when there is none); it counts as unsaved until it is.
    void newProject(std::optional<std::filesystem::path> path = std::nullopt);
    /// Saves to the file the editor works on (asking for one when there is none); false when nothing was saved.
    bool save();
    /// Saves to path, which becomes the editor's file; false, after a message box, when it could not be written.
    bool saveTo(const std::filesystem::path &path);

    /// Compares the file on disk with what the editor last read, wrote or kept, and tells in a bar above the panes
    /// when another program has changed, replaced, spoilt or removed it (offering to reload a sound one); the
    /// editor's project then counts as unsaved. What a change seen on disk calls.
    void checkDisk();

    /// What the editor holds now.
    [[nodiscard]] const EditorState &state() const { return state_; }
    /// The selected entry of the tree.
    [[nodiscard]] MenuPlace selectedPlace() const { return selected_; }
    [[nodiscard]] const std::optional<std::filesystem::path> &filePath() const { return path_; }
    [[nodiscard]] QUndoStack *undoStack() const { return undo_; }
    /// The preview once it has started, or nothing.
    [[nodiscard]] PreviewPane *preview() const { return preview_.get(); }
    /// Why the preview could not start; empty while it starts and when it runs.
    [[nodiscard]] QString previewProblem() const { return previewProblem_; }
    /// What File > Open in Browser hands the previewed page to: the desktop's browser unless a test says otherwise.
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    /// Puts the state into the editor as one step that can be undone: text names the step.
    void change(const QString &text, const std::function<void(EditorState &)> &edit,
                std::optional<MenuPlace> selectAfter = std::nullopt);
    /// Shows this state and selects the place; what the undo steps call. change says how the tree's shape differs
    /// from the one shown, so that its open branches and its selection stay with their entries.
    void showState(const EditorState &state, const MenuPlace &place, const TreeChange &change = {});

signals:
    /// The preview has been given the page of the state shown; for tests and the benchmark.
    void previewRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createPanes();
    void createTree();
    void startPreview();
    void fillPanes();
    void rebuildEntryPage();
    void showEntryNotes();
    void refreshPages();
    void updateActions();
    void updateTitle();
    void edit(TreeEdit what);
    void renameSelected();
    /// Puts the step that leads to after onto the undo stack, selecting select once it is made.
    void pushStep(const QString &text, EditorState after, const MenuPlace &select, const TreeChange &change = {});
    void requestPreview();
    void sendPreview();
    void openInBrowser();
    void openAsked();
    void saveAsAsked();
    bool saveAs();
    /// Whether what the editor holds may go: saved, or the author said so; false keeps the editor as it is.
    bool mayDiscard();
    void watch();
    void setFile(std::optional<std::filesystem::path> path, DiskVersion onDisk);
    void createFileNotice();
    void markUnsaved();
    /// Whether saving may replace the file at path: it holds what the editor has seen, or the author said so.
    bool mayOverwrite(const std::filesystem::path &path);
    void reload();
    /// Keeps the tree's open branches for the file the editor works on.
    void rememberBranches();
    void showPlace(const QModelIndex &current);

    /// A page of the form that is built when it is first shown.
    struct LazyPage {
        using Fields = std::vector<FormField> (*)(const TMenuContent &);
        QScrollArea *area = nullptr;
        QString name;
        Fields fields = nullptr;
        FormPage *page = nullptr;
        bool withLists = false; // the navigation block's lists above the fields
        NavigationLists *lists = nullptr;
    };
    void buildPage(LazyPage &lazy);

    EditorState state_;
    MenuPlace selected_{1, 0, 0};
    std::optional<std::filesystem::path> path_;
    DiskVersion seen_; // the file as the editor last read, wrote or kept it: saving over it asks nothing
    DiskVersion told_; // the file as the editor last found it on disk
    bool asking_ = false;
    bool fromScratch_ = false; // a new project, not the compiled-in site the editor starts from

    QUndoStack *undo_ = nullptr;
    MenuModel *model_ = nullptr;
    MenuTreeView *tree_ = nullptr;
    bool showing_ = false; // a state is being shown: the tree's current entry moves under the window's hands
    QTabWidget *tabs_ = nullptr;
    QScrollArea *entryArea_ = nullptr;
    FormPage *entryPage_ = nullptr;
    std::vector<LazyPage> pages_;
    QSplitter *splitter_ = nullptr;
    QLabel *previewNote_ = nullptr;
    QTimer *previewTimer_ = nullptr;
    QTimer *diskTimer_ = nullptr;
    QFileSystemWatcher *watcher_ = nullptr;
    FileNotice *notice_ = nullptr;
    std::unique_ptr<PreviewPane> preview_;
    std::unique_ptr<BrowserPreview> browser_; // made at the first Open in Browser, kept to the end
    UrlOpener urlOpener_;
    QString previewProblem_;
    bool panesFilled_ = false;
    std::optional<MenuPlace> entryPageOf_;
    bool entryPageHasChildren_ = false;

    RecentFiles *recent_ = nullptr;
    QAction *newAct_ = nullptr;
    QAction *openAct_ = nullptr;
    QAction *saveAct_ = nullptr;
    QAction *saveAsAct_ = nullptr;
    QAction *quitAct_ = nullptr;
    QAction *browserAct_ = nullptr;
    QAction *undoAct_ = nullptr;
    QAction *redoAct_ = nullptr;
    QAction *renameAct_ = nullptr;
    std::array<QAction *, 5> treeActs_{};
    std::array<QAction *, 4> clipboardActs_{}; // cut, copy, paste, duplicate
    std::optional<MenuEntry> copied_;
};

} // namespace telvo::editor
