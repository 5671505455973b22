// SPDX-License-Identifier: MIT
// The commands: the texts they show, what they copy, and the Return key on the buttons.

#include "MessageBoxes.h"
#include "WindowFixture.h"
#include "app/MainWindow.h"
#include "app/UpDown.h"
#include "model/MenuSettings.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"
#include "sections/TestReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Drives a real window with simulated clicks and keys, then compares the text pane, the clipboard
// and the global MenuSettings with expected values. The functions ending in _data fill tables
// whose rows Qt Test feeds one by one to the slot of the same name without that ending. Expected
// texts come from generated(), called with the number of the command that was pressed last. Rows
// that must not copy compare the clipboard with clipboardBefore, so that text has to be there when
// a row starts.
class WindowCommandsTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, not just each function, so ticked boxes
    // and pane text from one row cannot reach the next.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void generateCommands_data();
    void generateCommands();
    void commandsReplaceThePane_data();
    void commandsReplaceThePane();
    void copyTakesHandEditedText();
    void checkBoxes_data();
    void checkBoxes();
    void testCommandNeverCopies_data();
    void testCommandNeverCopies();
    void copiesArePlainText_data();
    void copiesArePlainText();

    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void returnInAFieldDoesNothing_data();
    void returnInAFieldDoesNothing();
};

void WindowCommandsTest::generateCommands_data()
{
    QTest::addColumn<QString>("button");
    // The generator travels as an int because QFETCH must name exactly the type given to
    // addColumn; the rows cast it to match.
    QTest::addColumn<int>("generator");
    QTest::addColumn<bool>("sub3");
    QTest::addColumn<bool>("ac");

    // Four commands with three rows each give twelve rows. The Test command is left out because it
    // follows another copying rule, checked in testCommandNeverCopies.
    const struct {
        const char *caption;
        const char *button;
        Generator generator;
    } commands[] = {{"HEAD", "Button1", Head}, {"BODY", "Button2", Body}, {"SCRIPT", "Button5", Script},
                    {"CSS", "Button6", Css}};
    for (const auto &c : commands) {
        const QString button = QString::fromLatin1(c.button);
        QTest::addRow("%s", c.caption) << button << int(c.generator) << false << false;
        QTest::addRow("%s with Sub3 item", c.caption) << button << int(c.generator) << true << false;
        QTest::addRow("%s with Ac", c.caption) << button << int(c.generator) << false << true;
    }
}

void WindowCommandsTest::generateCommands()
{
    QFETCH(QString, button);
    QFETCH(int, generator);
    QFETCH(bool, sub3);
    QFETCH(bool, ac);

    // Without this text, a command whose output is empty would pass even if it did nothing, since
    // the pane would be empty anyway.
    pane()->setPlainText(QStringLiteral("left over from before"));
    if (sub3)
        QTest::mouseClick(widget("CheckBox1"), Qt::LeftButton);
    if (ac)
        QTest::mouseClick(widget("CheckBox2"), Qt::LeftButton);
    // Confirms that the clicks took effect and that ticking one box left the other alone;
    // otherwise a missed click would show up later as a puzzling clipboard difference.
    QCOMPARE(child<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked(), sub3);
    QCOMPARE(child<QCheckBox>(QStringLiteral("CheckBox2"))->isChecked(), ac);

    QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);

    const QString expected = generated(generator);
    QCOMPARE(pane()->toPlainText(), expected);
    // Copying an empty pane leaves the clipboard as it was.
    const bool copied = sub3 && !expected.isEmpty();
    // For "HEAD with Sub3 item" and a text that is not empty, the clipboard must hold that text
    // and the pane must have it selected. For "HEAD with Ac", sub3 is false, so the old clipboard
    // text stays and nothing is selected.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied ? expected : clipboardBefore);
    QCOMPARE(pane()->textCursor().hasSelection(), copied);
    if (copied)
        QVERIFY(wholeTextSelected(pane()));
}

// The generator column belongs to the last button in the list. Pressing HEAD twice catches a
// command that appends: the pane would then hold the text two times.
void WindowCommandsTest::commandsReplaceThePane_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("generator");

    QTest::newRow("HEAD then BODY") << QStringList{"Button1", "Button2"} << int(Body);
    QTest::newRow("HEAD twice") << QStringList{"Button1", "Button1"} << int(Head);
    QTest::newRow("SCRIPT then CSS") << QStringList{"Button5", "Button6"} << int(Css);
    QTest::newRow("Test then HEAD") << QStringList{"BitBtn1", "Button1"} << int(Head);
    QTest::newRow("BODY then Test") << QStringList{"Button2", "BitBtn1"} << int(SelfTest);
}

void WindowCommandsTest::commandsReplaceThePane()
{
    QFETCH(QStringList, presses);
    QFETCH(int, generator);

    for (const QString &name : presses)
        QTest::mouseClick(form->findChild<QPushButton *>(name), Qt::LeftButton);
    QCOMPARE(pane()->toPlainText(), generated(generator));
}

void WindowCommandsTest::copyTakesHandEditedText()
{
    QTest::mouseClick(widget("Button1"), Qt::LeftButton);
    pane()->setFocus();
    // Ctrl+End puts the cursor behind the generated text, which is where the expected string has
    // the typed words. Typed at another position, they would break the comparison.
    QTest::keyClick(pane(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(pane(), QStringLiteral("<!-- by hand -->"));
    QTest::keyClick(pane(), Qt::Key_Return);
    QTest::keyClicks(pane(), QStringLiteral("second line"));

    QTest::mouseClick(widget("Button10"), Qt::LeftButton);

    // Copy must take what the pane holds now. If it generated the text afresh, the two typed lines
    // would be missing from the clipboard.
    const QString expected = generated(Head) + QStringLiteral("<!-- by hand -->\nsecond line");
    QCOMPARE(pane()->toPlainText(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(wholeTextSelected(pane()));
}

void WindowCommandsTest::checkBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("sub3Active");

    QTest::newRow("Sub3 item ticked") << QStringLiteral("CheckBox1") << 1 << true;
    QTest::newRow("Sub3 item ticked and unticked") << QStringLiteral("CheckBox1") << 2 << false;
    QTest::newRow("Ac ticked") << QStringLiteral("CheckBox2") << 1 << false;
    QTest::newRow("Ac ticked and unticked") << QStringLiteral("CheckBox2") << 2 << false;
}

void WindowCommandsTest::checkBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, clicks);
    QFETCH(bool, sub3Active);

    auto *checkBox = form->findChild<QCheckBox *>(box);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(checkBox, Qt::LeftButton);

    // An odd number of clicks leaves the box ticked: 1 % 2 is 1, 2 % 2 is 0.
    QCOMPARE(checkBox->isChecked(), clicks % 2 == 1);
    TMenuSettings expected = settingsAtStart();
    // Sub3Active is the one setting allowed to differ from the start, so the Ac rows demand that
    // the described settings stay unchanged.
    expected.Sub3Active = sub3Active;
    QCOMPARE(describe(MenuSettings), describe(expected));
    // Ticking a box neither generates nor copies by itself; that waits for a command.
    QCOMPARE(pane()->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
}

void WindowCommandsTest::testCommandNeverCopies_data()
{
    QTest::addColumn<bool>("sub3");

    QTest::newRow("Sub3 item unticked") << false;
    QTest::newRow("Sub3 item ticked") << true;
}

void WindowCommandsTest::testCommandNeverCopies()
{
    QFETCH(bool, sub3);

    if (sub3)
        QTest::mouseClick(widget("CheckBox1"), Qt::LeftButton);
    QTest::mouseClick(widget("BitBtn1"), Qt::LeftButton);
    // Kept before the second press, so that the comparison below shows that a repeated run gives
    // the same text and adds nothing to it.
    const QString first = pane()->toPlainText();
    QTest::mouseClick(widget("BitBtn1"), Qt::LeftButton);

    QCOMPARE(first, generated(SelfTest));
    QCOMPARE(pane()->toPlainText(), first);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
    QVERIFY(!pane()->textCursor().hasSelection());
}

void WindowCommandsTest::copiesArePlainText_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Copy") << QStringLiteral("Copy");
    QTest::newRow("Ctrl+C in the pane") << QStringLiteral("Ctrl+C");
    QTest::newRow("BODY with Sub3 item") << QStringLiteral("Sub3");
}

void WindowCommandsTest::copiesArePlainText()
{
    QFETCH(QString, how);

    QTest::mouseClick(widget("Button2"), Qt::LeftButton);
    if (how == QLatin1String("Copy")) {
        QTest::mouseClick(widget("Button10"), Qt::LeftButton);
    } else if (how == QLatin1String("Ctrl+C")) {
        pane()->setFocus();
        pane()->selectAll();
        QTest::keyClick(pane(), Qt::Key_C, Qt::ControlModifier);
    } else {
        // The first BODY press ran with the box unticked and copied nothing, and ticking does not
        // copy either, so BODY is pressed once more to fill the clipboard.
        QTest::mouseClick(widget("CheckBox1"), Qt::LeftButton);
        QTest::mouseClick(widget("Button2"), Qt::LeftButton);
    }

    // The clipboard owns this object, so it must not be deleted here.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    // The list has to match exactly: an additional format such as text/html fails the row, even
    // when the plain text is right.
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(data->text(), generated(Body));
}

void WindowCommandsTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("generator");

    // Qt reports the main Return key and the keypad's Enter as different key codes, so a button
    // that handles just one of them fails here.
    QTest::newRow("Return on HEAD") << QStringLiteral("Button1") << int(Qt::Key_Return) << int(Head);
    QTest::newRow("Enter on BODY") << QStringLiteral("Button2") << int(Qt::Key_Enter) << int(Body);
    QTest::newRow("Return on SCRIPT") << QStringLiteral("Button5") << int(Qt::Key_Return) << int(Script);
    QTest::newRow("Enter on CSS") << QStringLiteral("Button6") << int(Qt::Key_Enter) << int(Css);
    QTest::newRow("Space on CSS") << QStringLiteral("Button6") << int(Qt::Key_Space) << int(Css);
    QTest::newRow("Return on Test") << QStringLiteral("BitBtn1") << int(Qt::Key_Return) << int(SelfTest);
}

void WindowCommandsTest::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, generator);

    QWidget *pressed = child<QPushButton>(button);
    pressed->setFocus();
    // Focus may arrive only after events are processed, so this waits for it instead of checking
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), pressed);
    // A real Enter key press carries the keypad modifier, and the simulated one has to look the
    // same.
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pressed, Qt::Key(key), keypad);
    QCOMPARE(pane()->toPlainText(), generated(generator));

    // Copy, pressed with Return, copies.
    QWidget *copy = widget("Button10");
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Return);
    // Sub3 item is unticked here, so the command itself left the clipboard alone and the text can
    // only come from Copy.
    QCOMPARE(QGuiApplication::clipboard()->text(), generated(generator));
}

void WindowCommandsTest::returnInAFieldDoesNothing_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void WindowCommandsTest::returnInAFieldDoesNothing()
{
    QFETCH(int, key);

    // Created before the first key so that a message box raised by Return gets closed and counted,
    // rather than waiting for a user.
    MessageBoxes boxes;
    for (const Field &f : fields) {
        QLineEdit *field = edit(f);
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Checked for each field in turn: the key must not move the focus on to another widget
        // either.
        QCOMPARE(QApplication::focusWidget(), field);
    }
    QCOMPARE(pane()->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
    QCOMPARE(describe(MenuSettings), describe(settingsAtStart()));
    QCOMPARE(boxes.seen.size(), std::size_t(0));
}

// The class with Q_OBJECT is defined in this source file, so its moc output is included below; Qt
// Test finds the slots by name through it.
QTEST_MAIN(WindowCommandsTest)
#include "WindowCommandsTest.moc"
