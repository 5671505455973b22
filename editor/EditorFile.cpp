// SPDX-License-Identifier: MIT
// The editor's file: opening and saving it, the window's title, and changes that others make on disk.
#include "editor/EditorWindow.h"

#include "editor/FileNotice.h"
#include "editor/MenuTreeView.h"
#include "editor/QtText.h"
#include "editor/WindowHabits.h"
#include "files/FileOutput.h"
#include "model/FileReading.h"
#include "model/MenuContent.h"
#include "model/ProjectFile.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

namespace telvo::editor {
namespace {

// The file at path as it is now. Only a regular file is read: a FIFO or a device is read once, when it is opened.
DiskVersion readDisk(const std::filesystem::path &path)
{
    // Three outcomes are told apart: bytes for a file that was read, a problem for one that cannot
    // be, and neither for one that is gone. checkDisk and mayOverwrite rest on this.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means that a folder on the way is no longer a folder, so the file is as gone as
        // with ENOENT.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return {std::nullopt, QString::fromLocal8Bit(std::strerror(errno))};
    }
    // Checked before reading, since opening a FIFO that nobody writes to would block the window.
    if (!S_ISREG(st.st_mode))
        return {std::nullopt, QCoreApplication::translate("EditorWindow", "it is no longer a regular file")};
    FileReading file = readWholeFile(path, ProjectFileKind);
    if (!file.text)
        return {std::nullopt, fromUtf8(file.problem)};
    return {QByteArray::fromStdString(*file.text), {}};
}

// The problems of a project's text as lines, each with its file and place.
QString problemLines(const std::vector<ProjectProblem> &problems)
{
    QStringList lines;
    for (const ProjectProblem &problem : problems)
        lines.append(fromUtf8(problem.text()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Puts the notice above what the window already shows, so the central widget must have been set
// before.
void EditorWindow::createFileNotice()
{
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    notice_ = new FileNotice(holder);
    layout->addWidget(notice_);
    // Taken out rather than just replaced, because setCentralWidget deletes the widget it
    // replaces. The stretch of 1 gives it all the height that the notice does not need.
    layout->addWidget(takeCentralWidget(), 1);
    setCentralWidget(holder);
}

// Makes the project count as unsaved though no step was made. No undo or redo leads back to a
// clean state afterwards; only setClean, which setFile calls, does.
void EditorWindow::markUnsaved()
{
    undo_->resetClean();
    updateTitle();
}

void EditorWindow::updateTitle()
{
    // A project without a file is either one begun or piped in here, or the site compiled in;
    // fromScratch_ tells which.
    const QString name = path_     ? QFileInfo(nameOf(*path_)).fileName()
        : fromScratch_             ? tr("new project")
                                   : tr("compiled-in site");
    // Qt shows the [*] as the mark of unsaved changes while the window is modified, and hides it
    // otherwise.
    setWindowTitle(tr("%1[*] — Telvo menu editor").arg(name));
    setWindowModified(!undo_->isClean());
}

// Replaces the project by the one in the file. Until the file has been read and parsed nothing of
// the old project is touched, so a failure leaves the editor as it was. Asking about unsaved
// changes is up to the caller.
bool EditorWindow::openFile(const std::filesystem::path &path)
{
    // Read once, by the rules the command line reads a project by: a FIFO or device too, never opened twice.
    const std::string name = path.string();
    struct stat st {};
    // stat looks at the file without opening it, so a pipe keeps its content for the one read
    // below. It follows links: a link to a regular file counts as regular.
    const bool regular = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    FileReading file = readWholeFile(path, ProjectFileKind);
    // A file that could not be read becomes a reading with one problem, at line and column 0, so
    // that both kinds of failure are told in the same way below.
    ProjectReading reading = file.text ? readProject(*file.text, name, MenuContent)
                                       : ProjectReading{std::nullopt, {{name, 0, 0, std::move(file.problem)}}};
    if (!reading.project) {
        const QString text = problemLines(reading.problems);
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::Critical, tr("%1 — Telvo menu editor").arg(QFileInfo(nameOf(path)).fileName()),
                        tr("The project file cannot be opened:"), QMessageBox::Ok, this);
        box.setInformativeText(text);
        box.exec();
        return false;
    }
    reading.project->fontFolder = fontFolderOf(path);
    EditorState opened;
    // applyLayout gets the whole project, font folder included, so it comes before the content and
    // the template are moved out.
    opened.layout = applyLayout(startSettings(), *reading.project);
    opened.content = std::move(reading.project->content);
    opened.markup = reading.project->markup;
    opened.pageTemplate = std::move(reading.project->pageTemplate);
    // While path_ and the tree are still those of the old file: setFile below changes the path,
    // and collapseAll closes the branches.
    rememberBranches();
    undo_->clear();
    // The entries of another file are other entries, whatever their shape: their branches are the file's own.
    tree_->collapseAll();
    if (regular) {
        fromScratch_ = false;
        // The bytes that were parsed are remembered, not a second reading, so a change made on
        // disk in between shows up as a difference.
        setFile(path, {QByteArray::fromStdString(*file.text), {}});
        recent_->add(nameOf(path));
    } else {
        // What a pipe or a device gave cannot be read again: the project lives in the editor until it is saved.
        fromScratch_ = true;
        setFile(std::nullopt, {});
        // After setFile, which hides the notice.
        notice_->tell(tr("The project was read from %1, which is not a regular file but a pipe or a device. It "
                         "exists only in the editor now: Save asks for a file to keep it in.")
                          .arg(nameOf(path)),
                      {});
        // setFile has just marked the stack clean, but this project is in no file, so closing the
        // editor has to ask.
        undo_->resetClean();
    }
    showState(opened, {1, 0, 0});
    // Only now, as the branches are those of the new entries, which the tree holds since
    // showState.
    if (regular)
        tree_->openBranches(openBranchesOf(nameOf(path)));
    updateTitle();
    tree_->setFocus();
    return true;
}

// Starts from the starting state. A path may be given for a file to be written later: it is
// recorded as not there, so save asks before writing over a file that has turned up under that
// name.
void EditorWindow::newProject(std::optional<std::filesystem::path> path)
{
    rememberBranches();
    undo_->clear();
    fromScratch_ = true;
    setFile(std::move(path), {});
    tree_->collapseAll();
    showState(startingState(), {1, 0, 0});
    // A new project counts as unsaved from the start, though its undo stack is empty.
    undo_->resetClean();
    updateTitle();
    tree_->setFocus();
}

// Ties the editor to a file, or to none, and takes the state as saved. A caller whose project is
// in no file calls resetClean afterwards.
void EditorWindow::setFile(std::optional<std::filesystem::path> path, DiskVersion onDisk)
{
    path_ = std::move(path);
    // seen_ is the version the author knows of or has agreed to lose, and mayOverwrite asks about
    // any other. told_ is the version last reported, which keeps checkDisk from repeating itself.
    // They part when the disk changes.
    seen_ = onDisk;
    told_ = std::move(onDisk);
    notice_->hide();
    undo_->setClean();
    watch();
    updateTitle();
}

// Open branches are stored under the file's name, so a project without a file has none to keep.
void EditorWindow::rememberBranches()
{
    if (path_)
        rememberOpenBranches(nameOf(*path_), tree_->openBranches());
}

void EditorWindow::watch()
{
    // Started afresh each time, so that a path of an earlier file, or the folder watched in place
    // of a missing file, does not stay behind.
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    if (!path_)
        return;
    // A file that is gone is watched for through its folder, so that another program's new file is seen too.
    if (!watcher_->addPath(nameOf(*path_)))
        watcher_->addPath(nameOf(path_->has_parent_path() ? path_->parent_path() : std::filesystem::path(".")));
    // watch runs again and again; without UniqueConnection each run would add another connection.
    // Starting the timer again restarts its wait, so a burst of changes in the folder leads to one
    // timeout.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, diskTimer_, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
}

// Returns false when nothing was written, also when the author cancels. mayDiscard passes that on,
// so that a failed save does not lose the project.
bool EditorWindow::save()
{
    // A label being typed into the tree is taken first, as Return would take it.
    tree_->finishEditing();
    // A field takes its text when it is committed, so the one still being typed in is committed
    // before the state is written. A page not yet made is null and has nothing to commit.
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
    // seen_ describes the file at path_ and no other, so only a save to that file is compared with
    // it.
    if (path_ && path == *path_ && !mayOverwrite(path))
        return false;
    // Kept in a variable because the same bytes are written and then remembered by setFile. The
    // watcher's report of this very write then finds the version in told_, and no notice appears.
    const std::string text = projectText(state_.layout, state_.content, state_.markup, state_.pageTemplate);
    try {
        // The editor lives on after saving and starts other programs: it keeps no signal held back.
        writeFileCarefully(path, text, OnceWritten::RestoreSignalMask);
    } catch (const std::exception &error) {
        QMessageBox::critical(this, tr("Save — Telvo menu editor"), QString::fromLocal8Bit(error.what()));
        return false;
    }
    setFile(path, {QByteArray::fromStdString(text), {}});
    // After setFile, so that a project saved under another name has its open branches stored for
    // the new file.
    rememberBranches();
    recent_->add(nameOf(path));
    statusBar()->showMessage(tr("Saved %1").arg(nameOf(path)), 5000);
    return true;
}

bool EditorWindow::mayOverwrite(const std::filesystem::path &path)
{
    const DiskVersion now = readDisk(path);
    // A file that is gone holds nothing to lose; one the editor has read, written or kept is its own.
    if (now == seen_ || (!now.bytes && now.problem.isEmpty()))
        return true;
    // exec runs an event loop, in which the disk timer can still fire; checkDisk returns early
    // while this is set.
    asking_ = true;
    QMessageBox box(QMessageBox::Warning, tr("Save — Telvo menu editor"),
                    now.bytes ? tr("%1 has been changed on disk since the editor read it.")
                                    .arg(QFileInfo(nameOf(path)).fileName())
                              : tr("%1 cannot be read: %2").arg(QFileInfo(nameOf(path)).fileName(), now.problem),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Save over it? What it holds now is lost."));
    QPushButton *over = box.addButton(tr("Save &over it"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Return and Escape both cancel, so a file is written over only by a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    asking_ = false;
    return box.clickedButton() == over;
}

bool EditorWindow::saveAs()
{
    // An empty name means that the author cancelled; nothing has changed by then.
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

// True when the project may be replaced or closed: it is saved, has just been saved, or the author
// gives it up. Cancelling, or choosing Save and then failing to write, gives false.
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
    // Only once closing is certain.
    rememberLayout(this, splitter_);
    rememberBranches();
    event->accept();
}

// Compares the file with what the editor knows and tells of a difference once. Say the editor read
// A and another program writes B: B is in neither told_ nor seen_, so a notice appears. A second
// check finds B in told_ and is silent. If A comes back, it equals seen_ and the notice goes.
void EditorWindow::checkDisk()
{
    if (!path_ || asking_)
        return;
    // A file replaced by renaming is a new file, which the watcher has to be told of again.
    watch();
    const DiskVersion now = readDisk(*path_);
    if (now == told_)
        return;
    told_ = now;
    if (now == seen_) {
        notice_->hide();
        return;
    }
    // What the editor holds is no longer what the disk holds: it counts as unsaved until it is saved or reloaded.
    markUnsaved();
    const QString name = QFileInfo(nameOf(*path_)).fileName();
    // Keeping accepts the version told of here and no later one: now is copied into the answer, so
    // save writes over B without asking but still asks about a version C that came after.
    const FileNotice::Answer keep{tr("&Keep mine"), [this, now] { seen_ = now; }};
    // Saving is the only answer offered, and it needs no Keep: mayOverwrite lets a missing file
    // pass without a question.
    if (!now.bytes && now.problem.isEmpty()) {
        notice_->tell(tr("%1 has been deleted or moved away on disk. The project exists only in the editor now: "
                         "save it to keep it.")
                          .arg(name),
                      {{tr("&Save"), [this] { save(); }}});
        return;
    }
    if (!now.bytes) {
        notice_->tell(tr("%1 on disk cannot be read: %2. The editor keeps its own version, which is not saved.")
                          .arg(name, now.problem),
                      {keep});
        return;
    }
    // Parsed only to choose the notice; the project read here is dropped, and reload reads the
    // file again.
    const ProjectReading reading = readProject(now.bytes->toStdString(), path_->string(), MenuContent);
    if (!reading.project) {
        notice_->tell(tr("%1 has been changed on disk and now holds problems:\n%2\nThe editor keeps its own "
                         "version, which is not saved.")
                          .arg(name, problemLines(reading.problems)),
                      {keep});
        return;
    }
    // The count of steps decides, not isClean, which is false in any case since markUnsaved above.
    // With no steps there is no edit here to warn about.
    notice_->tell(undo_->count() == 0 ? tr("%1 has been changed on disk by another program.").arg(name)
                                      : tr("%1 has been changed on disk by another program; reloading it loses "
                                           "the changes made here.")
                                            .arg(name),
                  {{tr("&Reload"), [this] { reload(); }}, keep});
}

void EditorWindow::reload()
{
    // Read again, as the file may have changed since the notice was shown.
    const DiskVersion now = readDisk(*path_);
    const QString name = QFileInfo(nameOf(*path_)).fileName();
    std::optional<ProjectReading> reading;
    if (now.bytes)
        reading = readProject(now.bytes->toStdString(), path_->string(), MenuContent);
    if (!reading || !reading->project) {
        // The editor's version stays, and it is on disk nowhere.
        told_ = now;
        markUnsaved();
        // The reasons in turn: the text was read but does not parse, the file could not be read,
        // or it is gone.
        const QString why = reading            ? problemLines(reading->problems)
            : !now.problem.isEmpty()           ? now.problem
                                               : tr("it has been deleted or moved away");
        notice_->tell(tr("%1 could not be reloaded:\n%2\nThe editor keeps its own version, which is not saved.")
                          .arg(name, why),
                      {{tr("&Reload"), [this] { reload(); }}, {tr("&Keep mine"), [this, now] { seen_ = now; }}});
        return;
    }
    reading->project->fontFolder = fontFolderOf(*path_);
    EditorState opened;
    opened.layout = applyLayout(startSettings(), *reading->project);
    opened.content = std::move(reading->project->content);
    opened.markup = reading->project->markup;
    // Stored before the tree collapses and opened again after showState, under the same file name,
    // so that the branches outlast the reload.
    rememberBranches();
    // The steps hold states from before the reload, so they are dropped: a reload cannot be
    // undone.
    undo_->clear();
    // The bytes just parsed become both seen_ and told_, which ends the difference, hides the
    // notice and marks the project as saved.
    setFile(*path_, now);
    tree_->collapseAll();
    showState(opened, {1, 0, 0});
    tree_->openBranches(openBranchesOf(nameOf(*path_)));
    tree_->setFocus();
}

} // namespace telvo::editor
