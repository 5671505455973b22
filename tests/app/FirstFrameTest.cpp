// SPDX-License-Identifier: MIT
// The window as its program starts it: the first frame shows the panel and the pane, the controls come on the turn
// after it, and the window then is the window built whole; input that comes sooner makes the controls first.

#include "WindowFixture.h"
#include "SettledLook.h"

#include "model/SettingFields.h"

#include <QImage>

#include <memory>

using telvo::Building;
using telvo::test::settledLook;

class FirstFrameTest : public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }

    void builtAfterTheFirstFrameItIsTheWindowBuiltWhole()
    {
        MenuSettings = TMenuSettings{};
        QImage whole;
        {
            TForm1 window;
            whole = settledLook(window);
        }
        const TMenuSettings wholeSettings = MenuSettings;

        MenuSettings = TMenuSettings{};
        TForm1 window(nullptr, Building::AfterFirstFrame);
        QVERIFY(window.findChild<QLineEdit *>(QStringLiteral("Edit1")) == nullptr);
        const QImage later = settledLook(window);
        QVERIFY(!whole.isNull());
        QVERIFY(later == whole);
        QCOMPARE(MenuSettings, wholeSettings);
        QCOMPARE(window.minimumSize(), TForm1().minimumSize());
    }

    // Tab pressed in the pane before the first frame reaches the first field, as it does a moment later.
    void aKeyBeforeTheFirstFrameMakesTheControlsFirst()
    {
        MenuSettings = TMenuSettings{};
        TForm1 window(nullptr, Building::AfterFirstFrame);
        window.show();
        auto *pane = window.findChild<QPlainTextEdit *>(QStringLiteral("RichEdit1"));
        QCOMPARE(window.focusWidget(), pane);
        QTest::keyClick(pane, Qt::Key_Tab);
        auto *first = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QVERIFY(first != nullptr);
        QCOMPARE(window.focusWidget(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(MenuSettings, telvo::startSettings());
    }
};

QTEST_MAIN(FirstFrameTest)
#include "FirstFrameTest.moc"
