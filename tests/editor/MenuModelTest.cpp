// SPDX-License-Identifier: MIT
// The menu's item model: every edit reaches the views as the rows it inserts, removes or moves, checked by Qt's
// own model tester, so that a view's selection and open branches stay with their entries, and undoing an edit
// brings them back.

#include "editor/MenuModel.h"
#include "model/MenuContent.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <vector>

using namespace telvo;
using namespace telvo::editor;

namespace {

/// An edit as the window keeps it: the menus on either side and the change between them.
struct Step {
    TMenuContent before;
    TMenuContent after;
    TreeChange change;
};

/// A model whose edits are kept as steps, shown at once as the window's undo stack shows them.
struct Recorded {
    MenuModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<Step> steps;

    Recorded()
    {
        model.setContent(MenuContent);
        model.setCommit([this](const QString &, const TMenuContent &after, const TreeChange &change,
                               const MenuPlace &) {
            steps.push_back({model.content(), after, change});
            model.setContent(after, change);
        });
    }

    void undo()
    {
        const Step step = steps.back();
        steps.pop_back();
        model.setContent(step.before, step.change.reversed());
    }
};

QString textAt(const QModelIndex &index)
{
    return index.data().toString();
}

} // namespace

class MenuModelTest : public QObject {
    Q_OBJECT

private slots:
    void entriesAreTheMenusRows()
    {
        Recorded r;
        QCOMPARE(r.model.rowCount(), MenuContent.MainItemCount());
        const QModelIndex sub = r.model.indexOf({2, 3, 0});
        QCOMPARE(textAt(sub), QString::fromUtf8(MenuContent.SubItemLabel(2, 3).data()));
        QCOMPARE(r.model.placeOf(sub), (MenuPlace{2, 3, 0}));
        QCOMPARE(r.model.placeOf(sub.parent()), (MenuPlace{2, 0, 0}));
        QCOMPARE(sub.data(Qt::ToolTipRole).toString(), QStringLiteral("Sub item 2.3"));
        QVERIFY(!r.model.indexOf({9, 0, 0}).isValid());
    }

    // An index that a view keeps follows its entry through every kind of edit, and back through its undoing.
    void keptIndexesFollowTheirEntries()
    {
        struct Case {
            const char *name;
            MenuPlace at;
            TreeEdit edit;
            MenuPlace kept;
            MenuPlace keptAfter;
        };
        const Case cases[] = {
            {"a main item added before the kept one's parent", {1, 0, 0}, TreeEdit::AddAfter, {2, 1, 0}, {3, 1, 0}},
            {"its parent moved up", {2, 0, 0}, TreeEdit::MoveUp, {2, 1, 0}, {1, 1, 0}},
            {"its parent moved down", {2, 0, 0}, TreeEdit::MoveDown, {2, 1, 0}, {3, 1, 0}},
            {"a sibling before it deleted", {2, 1, 0}, TreeEdit::Delete, {2, 2, 0}, {2, 1, 0}},
            {"a main item before it deleted", {1, 0, 0}, TreeEdit::Delete, {2, 1, 0}, {1, 1, 0}},
            {"a child added to it", {2, 1, 0}, TreeEdit::AddChild, {2, 1, 0}, {2, 1, 0}},
        };
        for (const Case &c : cases) {
            Recorded r;
            const QPersistentModelIndex kept = r.model.indexOf(c.kept);
            const QString text = textAt(kept);
            QVERIFY2(r.model.edit(c.at, c.edit, QStringLiteral("step")), c.name);
            QVERIFY2(r.model.placeOf(kept) == c.keptAfter, c.name);
            QCOMPARE(textAt(kept), text);
            r.undo();
            QCOMPARE(r.model.content(), MenuContent);
            QVERIFY2(r.model.placeOf(kept) == c.kept, c.name);
        }
    }

    void aDeletedEntryComesBackWithWhatLayUnderIt()
    {
        Recorded r;
        const int links = r.model.rowCount(r.model.indexOf({2, 5, 0}));
        QVERIFY(links > 0);
        QVERIFY(r.model.edit({2, 0, 0}, TreeEdit::Delete, QStringLiteral("delete")));
        r.undo();
        QCOMPARE(r.model.rowCount(r.model.indexOf({2, 0, 0})), MenuContent.SubItemCount(2));
        QCOMPARE(r.model.rowCount(r.model.indexOf({2, 5, 0})), links);
    }

    // The view's open branches and current entry stay with the entries, not with the rows they were in.
    void aViewKeepsItsOpenBranchesWithTheEntries()
    {
        Recorded r;
        QTreeView view;
        view.setModel(&r.model);
        view.expand(r.model.indexOf({3, 0, 0}));
        view.setCurrentIndex(r.model.indexOf({3, 1, 0}));
        QVERIFY(r.model.edit({3, 0, 0}, TreeEdit::MoveUp, QStringLiteral("up")));
        QVERIFY(view.isExpanded(r.model.indexOf({2, 0, 0})));
        QVERIFY(!view.isExpanded(r.model.indexOf({3, 0, 0})));
        QCOMPARE(r.model.placeOf(view.currentIndex()), (MenuPlace{2, 1, 0}));
        r.undo();
        QVERIFY(view.isExpanded(r.model.indexOf({3, 0, 0})));
        QCOMPARE(r.model.placeOf(view.currentIndex()), (MenuPlace{3, 1, 0}));
    }

    void aRenameIsCheckedAndItsPageFollows()
    {
        Recorded r;
        QVERIFY(r.model.edit({1, 0, 0}, TreeEdit::AddAfter, QStringLiteral("add")));
        const QModelIndex added = r.model.indexOf({2, 0, 0});
        QVERIFY(r.model.setData(added, QStringLiteral("Тарифи")));
        QCOMPARE(std::string(r.model.content().ItemUrl(2)), "taryfy_u.html");
        QCOMPARE(textAt(added), QStringLiteral("Тарифи"));

        QSignalSpy refused(&r.model, &MenuModel::renameRefused);
        const TMenuContent before = r.model.content();
        QVERIFY(!r.model.setData(added, QStringLiteral("\t")));
        QCOMPARE(refused.count(), 1);
        QVERIFY(refused.front().at(1).toString().startsWith(QStringLiteral("main item 2: label holds the control")));
        QCOMPARE(r.model.content(), before);
        // The same text again is no step.
        const std::size_t steps = r.steps.size();
        QVERIFY(r.model.setData(added, QStringLiteral("Тарифи")));
        QCOMPARE(r.steps.size(), steps);
    }

    // A drag of the tree carries its entry; a drop puts it where the file's rules allow, on another level too.
    void dropsMoveEntriesWhereTheRulesAllow()
    {
        Recorded r;
        TMenuContent content = MenuContent;
        content.items[0].subItems.clear();
        content.items[0].url = "first_u.html";
        r.model.setContent(content);
        const QPersistentModelIndex first = r.model.indexOf({1, 0, 0});
        const QString label = textAt(first);
        std::unique_ptr<QMimeData> drag(r.model.mimeData({first}));
        QVERIFY(drag != nullptr);
        QVERIFY(r.model.mimeTypes().contains(drag->formats().front()));

        // Onto a link: refused; onto itself: refused; from another model: refused.
        QVERIFY(!r.model.canDropMimeData(drag.get(), Qt::MoveAction, -1, 0, r.model.indexOf({2, 5, 1})));
        QVERIFY(!r.model.canDropMimeData(drag.get(), Qt::MoveAction, -1, 0, first));
        MenuModel other;
        other.setContent(content);
        QVERIFY(!other.canDropMimeData(drag.get(), Qt::MoveAction, -1, 0, {}));

        // Onto main item 2: its last sub item.
        const QModelIndex second = r.model.indexOf({2, 0, 0});
        const int subs = r.model.rowCount(second);
        QVERIFY(r.model.canDropMimeData(drag.get(), Qt::MoveAction, -1, 0, second));
        r.model.dropMimeData(drag.get(), Qt::MoveAction, -1, 0, second);
        QCOMPARE(r.model.placeOf(first), (MenuPlace{1, subs + 1, 0}));
        QCOMPARE(textAt(first), label);
        QCOMPARE(std::string(r.model.content().SubItemUrl(1, subs + 1)), "first_u.html");
        r.undo();
        QCOMPARE(r.model.placeOf(first), (MenuPlace{1, 0, 0}));
        QCOMPARE(r.model.content(), content);
    }

    // A menu of another shape with no change to lead to it (a file opened) resets the views.
    void anotherMenuResetsTheModel()
    {
        Recorded r;
        QSignalSpy reset(&r.model, &QAbstractItemModel::modelReset);
        TMenuContent content = MenuContent;
        content.items.resize(2);
        r.model.setContent(content);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(r.model.rowCount(), 2);
        content.items[0].label = "Інше";
        QSignalSpy changed(&r.model, &QAbstractItemModel::dataChanged);
        r.model.setContent(content);
        QCOMPARE(reset.count(), 1);
        QVERIFY(changed.count() > 0);
        QCOMPARE(textAt(r.model.indexOf({1, 0, 0})), QStringLiteral("Інше"));
    }
};

QTEST_MAIN(MenuModelTest)
#include "MenuModelTest.moc"
