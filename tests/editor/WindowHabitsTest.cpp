// SPDX-License-Identifier: MIT
// The editor's window keeps a desktop user's habits: every page's tab in sight at 1024x700, tool bar buttons that
// keep their texts, a long status message ending in "…" and whole in its tool tip, ".toml" given to a name saved
// without it, the files used last, and the window's size kept for the next start.

#include "EditorTestSupport.h"
#include "editor/WindowHabits.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>

using namespace telvo;
using namespace telvo::editor;

namespace {

// Drives real EditorWindow objects through Qt Test and checks what a user would see: texts, sizes,
// menus, files and the state after a step. Tests of what is kept between starts close or destroy
// one window, then build a second and read the habit back from it. Modal dialogs are answered from
// a timer, because the call that opens one does not return until it is closed.
QMenu *menuNamed(QMainWindow &window, const QString &title)
{
    for (QAction *act : window.menuBar()->actions()) {
        // QAction::text() returns a copy, so stripping the mnemonic's ampersand leaves the menu
        // alone: "&File" matches "File".
        if (act->menu() != nullptr && act->text().remove(QLatin1Char('&')) == title)
            return act->menu();
    }
    return nullptr;
}

} // namespace

// Qt Test runs all the slots on one object, so they share folder_; files of different tests need
// different names there.
class WindowHabitsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString projectFile(const QString &name)
    {
        const QString path = folder_.filePath(name);
        writeAll(path, compiledInText());
        return path;
    }

private slots:
    void everyTabIsInSightAt1024By700()
    {
        EditorWindow window;
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QTabBar *bar = window.findChild<QTabWidget *>(QStringLiteral("pages"))->tabBar();
        // Checked before the loop, which would pass without testing anything on an empty bar.
        QCOMPARE(bar->count(), 6);
        // A bar too narrow for its tabs scrolls them, and the rectangle of a hidden tab then
        // reaches outside the bar's own.
        for (int n = 0; n < bar->count(); ++n)
            QVERIFY2(bar->rect().contains(bar->tabRect(n)), qPrintable(bar->tabText(n)));
    }

    void toolBarButtonsKeepTheirTextsAndTellTheStep()
    {
        EditorWindow window;
        const QToolBar *bar = window.findChild<QToolBar *>(QStringLiteral("editBar"));
        // The same action pointers are read before and after the change, so the button has to be
        // updated in place, not replaced.
        const QList<QAction *> before = bar->actions();
        QCOMPARE(before.front()->text(), QStringLiteral("Undo"));
        QVERIFY(!before.front()->isEnabled());
        // The step's name should reach the tool tip only; the button's text stays the plain
        // "Undo".
        window.change(QStringLiteral("Change label of main item 1"),
                      [](EditorState &s) { s.content.items[0].label = "Інше"; });
        QCOMPARE(before.front()->text(), QStringLiteral("Undo"));
        QVERIFY(before.front()->isEnabled());
        QVERIFY(before.front()->toolTip().contains(QStringLiteral("Change label of main item 1")));
        before.front()->trigger();
        QCOMPARE(window.state().content, MenuContent);
    }

    void aLongStatusMessageEndsInAnEllipsisAndIsWholeInItsToolTip()
    {
        EditorWindow window;
        window.resize(1024, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *bar = qobject_cast<ElidingStatusBar *>(window.statusBar());
        QVERIFY(bar != nullptr);
        // 332 characters: even at 4 pixels each, the 300 x's alone would take 1200 pixels, more
        // than the window's 1024.
        const QString message = QStringLiteral("Pictures shown as placeholders: ") + QString(300, QLatin1Char('x'));
        bar->showMessage(message);
        QCOMPARE(bar->toolTip(), message);
        QVERIFY(bar->shownText().endsWith(QChar(0x2026)));
        // The ellipsis alone does not prove a fit; the shortened text is measured in the bar's own
        // font as well.
        QVERIFY(bar->fontMetrics().horizontalAdvance(bar->shownText()) < bar->width());
    }

    void aNameSavedWithoutItsEndingGetsToml()
    {
        EditorWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The timer goes on firing every 10 ms while the dialog closes; this flag keeps a later
        // tick from answering again, and shows afterwards that a dialog did come up.
        bool answered = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr || answered)
                return;
            answered = true;
            // Typed into the name field, as a user types it: selectFile would race the dialog's loading of its folder.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setText(folder_.filePath(QStringLiteral("guesthouse")));
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base still runs the file dialog's own version.
            static_cast<QDialog *>(dialog)->accept();
        });
        // Started before the key press, since the dialog's nested event loop runs inside press()
        // and only something already scheduled can act there.
        timer.start(10);
        press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answered);
        QVERIFY(QFileInfo::exists(folder_.filePath(QStringLiteral("guesthouse.toml"))));
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("guesthouse"))));
        QCOMPARE(window.filePath()->filename().string(), "guesthouse.toml");
    }

    void theFilesUsedLastAreInOpenRecent()
    {
        const QString first = projectFile(QStringLiteral("first.toml"));
        const QString second = projectFile(QStringLiteral("second.toml"));
        {
            EditorWindow window;
            QVERIFY(window.openFile(first.toStdString()));
            QVERIFY(window.openFile(second.toStdString()));
            // Opening left second before first; saving to first moves it to the front, so the
            // order expected below is first, second.
            QVERIFY(window.saveTo(first.toStdString()));
        }
        EditorWindow window;
        QMenu *file = menuNamed(window, QStringLiteral("File"));
        QVERIFY(file != nullptr);
        QMenu *recent = nullptr;
        // The loop keeps the last submenu it meets, so this relies on the recent files being the
        // last submenu of File.
        for (QAction *act : file->actions()) {
            if (act->menu() != nullptr)
                recent = act->menu();
        }
        QVERIFY(recent != nullptr);
        // The menu is never popped up here, so the signal is sent by hand before its entries are
        // read.
        emit recent->aboutToShow();
        const QList<QAction *> entries = recent->actions();
        QVERIFY(entries.size() >= 2);
        QCOMPARE(entries[0]->toolTip(), QFileInfo(first).absoluteFilePath());
        QCOMPARE(entries[1]->toolTip(), QFileInfo(second).absoluteFilePath());
        entries[1]->trigger();
        QCOMPARE(window.filePath()->string(), second.toStdString());
    }

    void theWindowOpensAsItWasLeft()
    {
        {
            EditorWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(1200, 760);
            auto *splitter = window.findChild<QSplitter *>();
            splitter->setSizes({150, 350, 700});
            // A window system may apply a resize later, so the size is awaited before the window
            // is closed.
            QTRY_COMPARE(window.size(), QSize(1200, 760));
            QVERIFY(window.close());
        }
        EditorWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.size(), QSize(1200, 760));
        QCOMPARE(window.findChild<QSplitter *>()->sizes().front(), 150);
    }

    // Cut, copy, paste and duplicate in the tree, by keys and in its context menu; each is one step.
    void theTreeCopiesPastesAndDuplicatesEntries()
    {
        EditorWindow window;
        window.show();
        window.activateWindow();
        // Key presses reach the tree only through the focus of an active window; being exposed is
        // not enough.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *tree = window.findChild<QTreeView *>(QStringLiteral("menuTree"));
        QCOMPARE(QApplication::focusWidget(), tree);
        QStringList menu;
        for (QAction *act : tree->actions())
            menu.append(act->text().remove(QLatin1Char('&')));
        QVERIFY2(menu.mid(0, 4) == (QStringList{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                                                QStringLiteral("Duplicate")}),
                 qPrintable(menu.join(QLatin1Char(','))));

        const std::int32_t items = MenuContent.MainItemCount();
        press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(window.state().content.MainItemCount(), items + 1);
        // Main item 1 is current at the start, so its duplicate lands right after it, at main item
        // 2, and becomes the selection.
        QCOMPARE(window.selectedPlace(), (MenuPlace{2, 0, 0}));
        QCOMPARE(window.state().content.ItemLabel(2), MenuContent.ItemLabel(1));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.state().content, MenuContent);

        // The first sub item of main item 1, copied, pasted onto main item 2: its last sub item.
        QTest::keyClick(tree, Qt::Key_Right);
        // Right has opened main item 1, so Down goes to its first sub item and not to main item 2.
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(window.selectedPlace(), (MenuPlace{1, 1, 0}));
        press(Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(tree, Qt::Key_Left); // to main item 1
        QTest::keyClick(tree, Qt::Key_Left); // closed
        // With main item 1 closed, the next row is main item 2; were it open, Down would return to
        // the sub item.
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(window.selectedPlace(), (MenuPlace{2, 0, 0}));
        press(Qt::Key_V, Qt::ControlModifier);
        // Counted from the unchanged content: if main item 2 had 3 sub items, the pasted one would
        // be at place 4.
        const std::int32_t subs = MenuContent.SubItemCount(2) + 1;
        QCOMPARE(window.selectedPlace(), (MenuPlace{2, subs, 0}));
        QCOMPARE(window.state().content.SubItemLabel(2, subs), MenuContent.SubItemLabel(1, 1));
        QCOMPARE(window.undoStack()->index(), 1); // the undone duplicate gave way to the paste
        window.undoStack()->setClean();
    }

    void keyboardShortcutsListEveryCommandWithKeys()
    {
        EditorWindow window;
        bool listed = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr || listed)
                return;
            listed = true;
            auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("keys"));
            QVERIFY(table != nullptr);
            QStringList commands;
            // Each row becomes one "command=keys" string; a command with two shortcuts has both in
            // one cell, parted by a comma.
            for (int row = 0; row < table->rowCount(); ++row)
                commands.append(table->item(row, 0)->text() + QLatin1Char('=') + table->item(row, 1)->text());
            QVERIFY2(commands.contains(QStringLiteral("New=Ctrl+N")), qPrintable(commands.join(QLatin1Char(' '))));
            QVERIFY(commands.contains(QStringLiteral("Redo=Ctrl+Shift+Z, Ctrl+Y")));
            // Ends the dialog's event loop, which lets trigger() below return.
            dialog->reject();
        });
        timer.start(10);
        QMenu *help = menuNamed(window, QStringLiteral("Help"));
        QVERIFY(help != nullptr);
        // Takes the list of shortcuts to be the first entry of Help.
        help->actions().front()->trigger();
        QVERIFY(listed);
    }
};

// Makes the QApplication and runs the private slots; the .moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowHabitsTest)
#include "WindowHabitsTest.moc"
