// SPDX-License-Identifier: MIT
// The window's tree as a view of the menu's model: its open branches and its selection stay with the entries
// through moves and their undo, come back when the file is opened again, and a label being typed is saved.

#include "EditorTestSupport.h"

#include "model/MenuPlace.h"

#include <QAbstractItemModel>
#include <QMimeData>
#include <QStandardPaths>
#include <QTreeView>

using telvo::MenuPlace;
using telvo::editor::EditorWindow;

class MenuTreeViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<EditorWindow> window_;

    static QTreeView *treeOf(const EditorWindow &window)
    {
        return window.findChild<QTreeView *>(QStringLiteral("menuTree"));
    }
    QTreeView *tree() const { return treeOf(*window_); }

    /// The index of the entry at the place, found by rows as a user sees them.
    static QModelIndex indexAt(const QTreeView *view, const MenuPlace &place)
    {
        QModelIndex at = view->model()->index(place.item - 1, 0);
        if (place.subItem > 0)
            at = view->model()->index(place.subItem - 1, 0, at);
        if (place.sub2Item > 0)
            at = view->model()->index(place.sub2Item - 1, 0, at);
        return at;
    }

    void openWindow(std::unique_ptr<EditorWindow> &window)
    {
        window = std::make_unique<EditorWindow>();
        QVERIFY(window->openFile(path_.toStdString()));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("site.toml"));
        writeAll(path_, compiledInText());
        openWindow(window_);
    }

    void cleanup()
    {
        if (window_)
            window_->undoStack()->setClean();
        window_.reset();
    }

    // Sub item 2.5 has links; open and selected, it keeps both wherever it goes, and again when undone.
    void aMovedEntryKeepsItsOpenBranchAndSelection_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<MenuPlace>("to");
        QTest::newRow("moved up by keys") << false << MenuPlace{2, 4, 0};
        QTest::newRow("dropped onto another main item") << true << MenuPlace{3, 0, 0};
    }

    void aMovedEntryKeepsItsOpenBranchAndSelection()
    {
        QFETCH(bool, dropped);
        QFETCH(MenuPlace, to);
        const MenuPlace from{2, 5, 0};
        QVERIFY(window_->state().content.Sub2ItemCount(2, 5) > 0);
        const QPersistentModelIndex entry = indexAt(tree(), from);
        const QString label = entry.data().toString();
        tree()->expand(entry);
        tree()->setCurrentIndex(entry);
        QCOMPARE(window_->selectedPlace(), from);
        const QPersistentModelIndex slot = indexAt(tree(), {2, 4, 0}); // closed, and where the key move goes
        QVERIFY(!tree()->isExpanded(slot));

        MenuPlace movedTo = to;
        if (dropped) {
            // What the view does with a drop of the entry onto main item 3.
            QAbstractItemModel *model = tree()->model();
            const std::unique_ptr<QMimeData> drag(model->mimeData({entry}));
            const QModelIndex target = indexAt(tree(), to);
            QVERIFY(model->canDropMimeData(drag.get(), Qt::MoveAction, -1, 0, target));
            model->dropMimeData(drag.get(), Qt::MoveAction, -1, 0, target);
            movedTo = {3, window_->state().content.SubItemCount(3), 0};
        } else {
            tree()->setFocus();
            press(Qt::Key_Up, Qt::ControlModifier);
        }
        QCOMPARE(window_->undoStack()->count(), 1);
        QCOMPARE(QString::fromUtf8(window_->state().content.SubItemLabel(movedTo.item, movedTo.subItem)), label);
        const auto keeps = [&](const MenuPlace &place) {
            QCOMPARE(window_->selectedPlace(), place);
            QCOMPARE(indexAt(tree(), place), QModelIndex(entry));
            QCOMPARE(tree()->currentIndex(), QModelIndex(entry));
            QVERIFY(tree()->isExpanded(entry));
            QVERIFY(!tree()->isExpanded(slot));
        };
        keeps(movedTo);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->undoStack()->index(), 0);
        keeps(from);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        keeps(movedTo);
    }

    // A link dragged with the real mouse onto a main item becomes its last sub item, in one step that undoes. The
    // mouse is moved from outside (xdotool, under a virtual X server), so that the drag is the windowing system's.
    void aLinkDraggedOntoAMainItemBecomesItsSubItem()
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (QGuiApplication::platformName() != QLatin1String("xcb") || xdotool.isEmpty())
            QSKIP("needs an X server and xdotool");
        QTreeView *view = tree();
        view->expand(indexAt(view, {2, 0, 0}));
        view->expand(indexAt(view, {2, 5, 0}));
        const QPersistentModelIndex link = indexAt(view, {2, 5, 1});
        const QString title = link.data().toString();
        const telvo::editor::EditorState before = window_->state();
        const int subs = before.content.SubItemCount(3);
        const auto at = [&](const QModelIndex &index) {
            return view->viewport()->mapToGlobal(view->visualRect(index).center());
        };
        const QPoint from = at(link);
        const QPoint to = at(indexAt(view, {3, 0, 0}));
        const auto point = [](const QPoint &p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
        QStringList gesture = QStringList{QStringLiteral("mousemove")} + point(from);
        gesture << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mousedown") << QStringLiteral("1");
        for (const QPoint &step : {from + QPoint(0, 4), from + QPoint(0, 20), to + QPoint(0, 3), to})
            gesture << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mousemove") << point(step);
        gesture << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup") << QStringLiteral("1");
        QProcess mouse;
        mouse.start(xdotool, gesture);
        QTRY_COMPARE_WITH_TIMEOUT(window_->undoStack()->count(), 1, 20000);
        QTRY_COMPARE(mouse.state(), QProcess::NotRunning);
        const MenuPlace placed{3, subs + 1, 0};
        QCOMPARE(QString::fromUtf8(window_->state().content.SubItemLabel(3, subs + 1)), title);
        QCOMPARE(window_->state().content.Sub2ItemCount(2, 5), before.content.Sub2ItemCount(2, 5) - 1);
        QCOMPARE(window_->selectedPlace(), placed);
        QCOMPARE(indexAt(view, placed), QModelIndex(link));
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window_->state() == before);
        QCOMPARE(indexAt(view, {2, 5, 1}), QModelIndex(link));
    }

    // The branches open when the file was left open again when it is opened, with their entries wherever these
    // have gone since; a file not seen before opens with none.
    void openBranchesComeBackOnReopening()
    {
        tree()->expand(indexAt(tree(), {2, 0, 0}));
        tree()->expand(indexAt(tree(), {2, 5, 0}));
        tree()->setCurrentIndex(indexAt(tree(), {2, 0, 0}));
        tree()->setFocus();
        press(Qt::Key_Up, Qt::ControlModifier); // main item 2 is the first now
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window_->isWindowModified());
        QVERIFY(window_->close());
        window_.reset();

        std::unique_ptr<EditorWindow> again;
        openWindow(again);
        const QTreeView *view = treeOf(*again);
        QVERIFY(view->isExpanded(indexAt(view, {1, 0, 0})));
        QVERIFY(view->isExpanded(indexAt(view, {1, 5, 0})));
        QVERIFY(!view->isExpanded(indexAt(view, {2, 0, 0})));
        QVERIFY(again->close());

        // Put back in the old order by another program: the branches are still those of their entries.
        writeAll(path_, compiledInText());
        openWindow(again);
        view = treeOf(*again);
        QVERIFY(!view->isExpanded(indexAt(view, {1, 0, 0})));
        QVERIFY(view->isExpanded(indexAt(view, {2, 0, 0})));
        QVERIFY(view->isExpanded(indexAt(view, {2, 5, 0})));

        const QString other = folder_.filePath(QStringLiteral("other.toml"));
        writeAll(other, compiledInText());
        QVERIFY(again->openFile(other.toStdString()));
        for (int row = 0; row < view->model()->rowCount(); ++row)
            QVERIFY(!view->isExpanded(view->model()->index(row, 0)));
        window_ = std::move(again);
    }

    // A label still being typed into the tree is saved, as if Return had taken it.
    void saveTakesTheLabelBeingTyped()
    {
        tree()->setFocus();
        press(Qt::Key_F2);
        QTRY_VERIFY(QApplication::focusWidget() != tree());
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Ціни"));
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!window_->isWindowModified());
        QCOMPARE(QString::fromUtf8(window_->state().content.ItemLabel(1)), QStringLiteral("Ціни"));
        QVERIFY(readAll(path_).contains("label = \"Ціни\""));
        QCOMPARE(QApplication::focusWidget(), tree());
    }
};

QTEST_MAIN(MenuTreeViewTest)
#include "MenuTreeViewTest.moc"
