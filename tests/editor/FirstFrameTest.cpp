// SPDX-License-Identifier: MIT
// The editor as its program starts it: the first frame shows the window with its panes still empty, and they are
// filled on the turn after it; input that comes sooner fills them first and reaches what it was meant for.

#include "EditorTestSupport.h"
#include "SettledLook.h"

#include <QAbstractItemView>
#include <QImage>
#include <QScrollArea>

using namespace telvo;
using namespace telvo::editor;

using telvo::test::settledLook;

class FirstFrameTest : public QObject {
    Q_OBJECT

    static QAbstractItemView *treeOf(const EditorWindow &window)
    {
        return window.findChild<QAbstractItemView *>(QStringLiteral("menuTree"));
    }
    static int mainItemsShown(const EditorWindow &window) { return treeOf(window)->model()->rowCount(); }
    static bool entryPageShown(const EditorWindow &window)
    {
        return window.findChild<QWidget *>(QStringLiteral("entryPage")) != nullptr;
    }

private slots:
    void thePanesAreFilledAfterTheFirstFrameAsTheyAreBuiltWhole()
    {
        QImage whole;
        {
            EditorWindow window;
            whole = settledLook(window);
        }
        EditorWindow window(nullptr, Building::AfterFirstFrame);
        QCOMPARE(mainItemsShown(window), 0);
        QVERIFY(!entryPageShown(window));
        const QImage later = settledLook(window);
        QCOMPARE(mainItemsShown(window), window.state().content.MainItemCount());
        QVERIFY(entryPageShown(window));
        QCOMPARE(window.selectedPlace(), (MenuPlace{1, 0, 0}));
        QVERIFY(!whole.isNull());
        QVERIFY(later == whole);
    }

    // A key that reaches the tree before the panes are filled moves in the filled tree, as it would a moment later.
    void aKeyBeforeTheFirstFrameFillsThePanesFirst()
    {
        EditorWindow window(nullptr, Building::AfterFirstFrame);
        QTest::keyClick(treeOf(window), Qt::Key_Down);
        QCOMPARE(mainItemsShown(window), window.state().content.MainItemCount());
        QCOMPARE(window.selectedPlace(), (MenuPlace{2, 0, 0}));
        QVERIFY(entryPageShown(window));
    }

    // A project opened before the first frame is what the panes show once filled.
    void aFileOpenedBeforeTheFirstFrameIsWhatThePanesShow()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("site.toml"));
        writeAll(path, "[[item]]\nlabel = \"Головна\"\nwidth = 60\nurl = \"index.html\"\n");
        EditorWindow window(nullptr, Building::AfterFirstFrame);
        QVERIFY(window.openFile(path.toStdString()));
        window.show();
        QTRY_COMPARE(mainItemsShown(window), 1);
        QCOMPARE(treeOf(window)->model()->index(0, 0).data().toString(), QStringLiteral("Головна"));
        QVERIFY(!window.isWindowModified());
    }
};

QTEST_MAIN(FirstFrameTest)
#include "FirstFrameTest.moc"
