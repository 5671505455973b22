// SPDX-License-Identifier: MIT
// The editor's file: opening and saving it, the window's title, and changes that others make on disk.
#include "editor/EditorWindow.h"

#include "editor/MenuTreeView.h"
#include "editor/QtText.h"
#include "editor/WindowHabits.h"
#include "files/FileOutput.h"
#include "model/MenuContent.h"
#include "model/ProjectFile.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QUndoStack>

#include <cstdio>
#include <exception>
#include <utility>

namespace telvo::editor {

void EditorWindow::updateTitle()
{
    const QString name = path_     ? QFileInfo(nameOf(*path_)).fileName()
        : fromScratch_             ? tr("new project")
                                   : tr("compiled-in site");
    setWindowTitle(tr("%1[*] — Telvo menu editor").arg(name));
    setWindowModified(!undo_->isClean());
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
    opened.markup = reading.project->markup;
    rememberBranches();
    undo_->clear();
    setFile(path, bytes);
    recent_->add(nameOf(path));
    // The entries of another file are other entries, whatever their shape: their branches are the file's own.
    tree_->collapseAll();
    showState(opened, {1, 0, 0});
    tree_->openBranches(openBranchesOf(nameOf(path)));
    tree_->setFocus();
    return true;
}

void EditorWindow::newProject(std::optional<std::filesystem::path> path)
{
    rememberBranches();
    undo_->clear();
    fromScratch_ = true;
    setFile(std::move(path), {});
    tree_->collapseAll();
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

void EditorWindow::rememberBranches()
{
    if (path_)
        rememberOpenBranches(nameOf(*path_), tree_->openBranches());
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
    // A label being typed into the tree is taken first, as Return would take it.
    tree_->finishEditing();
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
    const std::string text = projectText(state_.layout, state_.content, state_.markup);
    try {
        // The editor lives on after saving and starts other programs: it keeps no signal held back.
        writeFileCarefully(path, text, OnceWritten::RestoreSignalMask);
    } catch (const std::exception &error) {
        QMessageBox::critical(this, tr("Save — Telvo menu editor"), QString::fromLocal8Bit(error.what()));
        return false;
    }
    setFile(path, QByteArray::fromStdString(text));
    rememberBranches();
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
    rememberBranches();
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
