// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QStatusBar>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QAction;
class QMainWindow;
class QMenu;
class QSettings;
class QSplitter;
class QUndoStack;
class QWidget;
QT_END_NAMESPACE

#include <memory>

// What a desktop user expects of a window besides its own work: it opens as it was left, its status line fits,
// files saved get the type's ending, the files used last are one click away, and it says what it is and what
// its keys do.
namespace telvo::editor {

/// The editor's own settings, in the user's configuration folder.
[[nodiscard]] std::unique_ptr<QSettings> editorSettings();

/// Gives the window the size and the splitter the sizes they had when rememberLayout last kept them.
void restoreLayout(QMainWindow *window, QSplitter *splitter);
/// Keeps the window's size and place and the splitter's sizes for the next start.
void rememberLayout(const QMainWindow *window, const QSplitter *splitter);

/// The branches of the menu's tree that were open when the project file was last left, each as the labels that
/// lead to it; none for a file not seen before.
[[nodiscard]] QList<QStringList> openBranchesOf(const QString &file);
/// Keeps the branches open in the tree for the next time the project file is opened.
void rememberOpenBranches(const QString &file, const QList<QStringList> &branches);

/// A status bar whose message, when it is longer than the bar, ends in "…", and is whole in the bar's tool tip.
class ElidingStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit ElidingStatusBar(QWidget *parent = nullptr);
    /// The message as the bar shows it.
    [[nodiscard]] QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// Asks where to save the project, starting at start; a name given without an ending gets ".toml", and the
/// dialog asks before it replaces a file of that name. Empty when the user cancels.
[[nodiscard]] QString askSaveName(QWidget *parent, const QString &title, const QString &start);

/// The files the editor opened or saved last, newest first, as the entries of a menu; they are kept in the
/// editor's settings.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    /// Most files the menu holds.
    static constexpr int most = 8;

    /// Fills menu with the files, and again each time it is shown.
    explicit RecentFiles(QMenu *menu);
    /// Puts the file first.
    void add(const QString &path);
    [[nodiscard]] QStringList files() const;

signals:
    /// The user chose this file from the menu.
    void chosen(const QString &path);

private:
    void fill();
    QMenu *menu_;
};

/// An action with a fixed text that does what stepAction does: the step it undoes or redoes is in its tool tip, so
/// that a tool bar's buttons keep their places.
[[nodiscard]] QAction *fixedTextAction(QAction *stepAction, const QString &text);

/// The About box of the editor.
void showAbout(QWidget *parent);
/// A list of the actions that have keys, with their keys.
void showKeys(QWidget *parent, const QList<QAction *> &actions);

} // namespace telvo::editor
