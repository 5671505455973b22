// SPDX-License-Identifier: MIT
// The numeric fields: what typing stores, and how far the arrows go.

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

// Drives the window's numeric fields with simulated keys, pastes and clicks, then compares two
// things that may differ: the text a field shows and the value held in the global MenuSettings.
// The larger checks are table-driven: a function ending in _data fills rows, and Qt Test runs the
// function of the same name once for each row, which reads the columns back by name. A row names
// its field by index into the fixture's fields array, so reordering that array changes what the
// hand-written rows test. init() and cleanup() surround every row, so each starts with a new
// window and start values.
class WindowFieldsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void fieldRule_data();
    void fieldRule();
    void typingDigitByDigit();
    void messageInTheSystemLanguage();

    void spins_data();
    void spins();
    void holdingAnArrowRepeats();
};

void WindowFieldsTest::fieldRule_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    // An empty value here means that no message may appear; otherwise it is the quoted text that
    // the message must contain.
    QTest::addColumn<QString>("named");

    // Each case starts from one above the field's lowest value, so that keeping and storing differ.
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const Field &f = fields[i];
        const int before = f.lowest + 1;
        // The streamed values must match the columns added above in order and type, which is why
        // stored is an int and both texts are QString.
        const auto row = [&](const QString &what, const QString &text, int stored, const QString &named) {
            QTest::addRow("%s: %s", f.name, qPrintable(what)) << i << text << stored << named;
        };
        row(QStringLiteral("lowest %1").arg(f.lowest), QString::number(f.lowest), f.lowest, {});
        // A whole number outside the range is refused without a message: for Top, "-1" leaves the
        // 1 that was set beforehand.
        row(QStringLiteral("below lowest %1").arg(f.lowest - 1), QString::number(f.lowest - 1), before, {});
        row(QStringLiteral("highest %1").arg(f.highest), QString::number(f.highest), f.highest, {});
        row(QStringLiteral("above highest %1").arg(f.highest + 1), QString::number(f.highest + 1), before, {});
        row(QStringLiteral("-3 pasted"), QStringLiteral("-3"), before, {});
        row(QStringLiteral("letters"), QStringLiteral("abc"), before, QStringLiteral("'abc'"));
        // The empty text reaches the field by Backspace instead of a paste, and the message then
        // quotes nothing between its marks.
        row(QStringLiteral("empty"), QString(), before, QStringLiteral("''"));
    }
    // One more than a signed 32-bit integer can hold, so it is reported as no integer at all,
    // while 1001 is merely out of range and stays silent. The 1 is Top's lowest value 0 plus one.
    QTest::newRow("Top: beyond 32 bits") << 0 << QStringLiteral("2147483648") << 1 << QStringLiteral("'2147483648'");
}

void WindowFieldsTest::fieldRule()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, named);
    const Field &f = fields[field];
    QLineEdit *edit = this->edit(f);

    // Sets the known value that a refused text must leave in place, and shows that the field is
    // tied to the setting under test.
    replaceText(edit, QString::number(f.lowest + 1));
    QCOMPARE(MenuSettings.*f.setting, f.lowest + 1);

    // Created only now, so that seen counts just the messages caused by the text under test.
    MessageBoxes boxes;
    replaceText(edit, text);
    // A refused text stays in the field as entered; only the setting keeps its old value.
    QCOMPARE(edit->text(), text);
    QCOMPARE(MenuSettings.*f.setting, stored);
    if (named.isEmpty()) {
        QCOMPARE(boxes.seen.size(), std::size_t(0));
        return;
    }
    QCOMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(boxes.seen[0].title, windowCaption);
    QVERIFY2(boxes.seen[0].text.contains(named), qPrintable(boxes.seen[0].text));
    QVERIFY2(boxes.seen[0].text.contains(QStringLiteral("not a valid integer")), qPrintable(boxes.seen[0].text));

    // The window carries on after the message.
    replaceText(edit, QString::number(f.highest));
    QCOMPARE(MenuSettings.*f.setting, f.highest);
}

// English unless the test is run with TELVO_TEST_LANGUAGE=uk (and the system's language set to Ukrainian).
void WindowFieldsTest::messageInTheSystemLanguage()
{
    const bool ukrainian = qEnvironmentVariable("TELVO_TEST_LANGUAGE") == QLatin1String("uk");
    MessageBoxes boxes;
    replaceText(edit(fields[0]), QStringLiteral("abc"));
    QCOMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(boxes.seen[0].title, ukrainian ? QStringLiteral("Генератор меню Telvo") : windowCaption);
    QCOMPARE(boxes.seen[0].text, ukrainian ? QStringLiteral("«abc» не є цілим числом")
                                           : QStringLiteral("'abc' is not a valid integer value"));
}

void WindowFieldsTest::typingDigitByDigit()
{
    QLineEdit *top = edit(fields[0]);
    top->setFocus();
    // With everything selected, the first key replaces the start text instead of being added to
    // it.
    top->selectAll();
    const struct {
        char key;
        int stored;
    } steps[] = {{'1', 1}, {'0', 10}, {'0', 100}, {'1', 100}};
    // The setting follows every key: 1, 10, 100. The last key makes 1001, above the limit of 1000,
    // so 100 stays stored while the field shows 1001.
    for (const auto &step : steps) {
        QTest::keyClick(top, step.key);
        QCOMPARE(MenuSettings.MenuTop, step.stored);
    }
    QCOMPARE(top->text(), QStringLiteral("1001"));
}

void WindowFieldsTest::spins_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");

    const QString up = QStringLiteral("up arrow");
    const QString down = QStringLiteral("down arrow");
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const Field &f = fields[i];
        // Starts one step before the end and presses twice, so the second press must change
        // nothing: Top goes 999, 1000, 1000.
        QTest::addRow("%s: past the top end", f.name)
            << i << QString::number(f.highest - 1) << up << 2 << QString::number(f.highest) << f.highest;
        // The arrows may go lower than the field stores. Left items goes 1, 0, 0 on screen, but 0
        // is below its lowest value, so 1 stays stored.
        QTest::addRow("%s: past the bottom end", f.name)
            << i << QString::number(f.spinLowest + 1) << down << 2 << QString::number(f.spinLowest) << f.lowest;
    }
    QTest::newRow("Top: on from a typed number") << 0 << QStringLiteral("50") << up << 1 << QStringLiteral("51") << 51;
    // 2000 is refused, so the arrow counts on from the start value 100 and gives 101.
    QTest::newRow("Top: on from the last position when the text is out of range")
        << 0 << QStringLiteral("2000") << up << 1 << QStringLiteral("101") << 101;
    QTest::newRow("Left items: down to 0") << 1 << QStringLiteral("1") << down << 1 << QStringLiteral("0") << 1;
    QTest::newRow("Item spacing: Up key") << 9 << QStringLiteral("3") << QStringLiteral("Up key") << 1
                                          << QStringLiteral("4") << 4;
    QTest::newRow("End item spacing: Down key twice")
        << 12 << QStringLiteral("20") << QStringLiteral("Down key") << 2 << QStringLiteral("18") << 18;
    QTest::newRow("Left sub2 items: Down key to 0")
        << 3 << QStringLiteral("1") << QStringLiteral("Down key") << 1 << QStringLiteral("0") << 1;
}

void WindowFieldsTest::spins()
{
    QFETCH(int, field);
    QFETCH(QString, before);
    QFETCH(QString, press);
    QFETCH(int, times);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    const Field &f = fields[field];
    QLineEdit *edit = this->edit(f);
    const UpDown *spin = this->spin(f);

    replaceText(edit, before);
    for (int i = 0; i < times; ++i) {
        // These words must match the ones in spins_data(); any other word ends up as the Down key.
        if (press == QLatin1String("up arrow"))
            QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        else if (press == QLatin1String("down arrow"))
            QTest::mouseClick(spin->downButton(), Qt::LeftButton);
        else
            QTest::keyClick(edit, press == QLatin1String("Up key") ? Qt::Key_Up : Qt::Key_Down);
    }
    QCOMPARE(edit->text(), shown);
    QCOMPARE(MenuSettings.*f.setting, stored);
}

void WindowFieldsTest::holdingAnArrowRepeats()
{
    QTest::mousePress(spin(fields[0])->upButton(), Qt::LeftButton);
    // qWait keeps the event loop running, which the button's repeat timer needs; a plain sleep
    // would stop it.
    QTest::qWait(1000);
    QTest::mouseRelease(spin(fields[0])->upButton(), Qt::LeftButton);
    // From the start value 100, a single click would give 101. Requiring more than 102 proves at
    // least three steps without depending on the exact repeat rate.
    QVERIFY2(MenuSettings.MenuTop > 102, qPrintable(edit(fields[0])->text()));
    QCOMPARE(edit(fields[0])->text(), QString::number(MenuSettings.MenuTop));
}

QTEST_MAIN(WindowFieldsTest)
#include "WindowFieldsTest.moc"
