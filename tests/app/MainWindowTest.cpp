#include "MessageBoxes.h"
#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "app/TestReport.h"
#include "app/UpDown.h"
#include "model/MenuSettings.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"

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

using telvo::MenuSettings;
using telvo::TForm1;
using telvo::TMenuSettings;
using telvo::UpDown;

namespace {

const QString windowCaption = QStringLiteral("Telvo menu generator");

/// One numeric field as the user meets it: the values it stores and how far its arrows go.
struct Field {
    const char *name;
    int number; // EditN and UpDownN
    std::int32_t TMenuSettings::*setting;
    int lowest;
    int highest;
    int spinLowest;
};

const Field fields[] = {
    {"Top", 1, &TMenuSettings::MenuTop, 0, 1000, 0},
    {"Left items", 2, &TMenuSettings::ItemsLeft, 1, 1000, 0},
    {"Left sub items", 3, &TMenuSettings::SubItemsLeft, 1, 1000, 0},
    {"Left sub2 items", 4, &TMenuSettings::Sub2ItemsLeft, 1, 1000, 0},
    {"Item height", 10, &TMenuSettings::ItemHeight, 2, 120, 2},
    {"Sub item height", 11, &TMenuSettings::SubItemHeight, 2, 120, 2},
    {"Active item", 15, &TMenuSettings::ActiveItem, 0, 8, 0},
    {"Active sub item", 16, &TMenuSettings::ActiveSubItem, 0, 16, 0},
    {"Active sub2 item", 17, &TMenuSettings::ActiveSub2Item, 0, 16, 0},
    {"Item spacing", 20, &TMenuSettings::ItemSpacing, 0, 6, 0},
    {"Sub item spacing", 21, &TMenuSettings::SubItemSpacing, 0, 6, 0},
    {"Sub2 item spacing", 22, &TMenuSettings::Sub2ItemSpacing, 0, 6, 0},
    {"End item spacing", 23, &TMenuSettings::EndItemSpacing, 0, 50, 0},
};

/// What the settings hold once the window is open.
TMenuSettings settingsAtStart()
{
    TMenuSettings s;
    s.MenuTop = 100;
    s.ItemsLeft = 100;
    s.SubItemsLeft = 100;
    s.Sub2ItemsLeft = 100;
    s.ItemHeight = 12;
    s.SubItemHeight = 12;
    s.ActiveItem = 0;
    s.ActiveSubItem = 0;
    s.ActiveSub2Item = 0;
    s.Sub3Active = false;
    s.ItemSpacing = 3;
    s.SubItemSpacing = 2;
    s.Sub2ItemSpacing = 4;
    s.EndItemSpacing = 20;
    return s;
}

/// Replaces the whole text of a field as a user does: select all, then paste, or delete for an empty text.
void replaceText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

bool wholeTextSelected(const QPlainTextEdit *pane)
{
    const QTextCursor cursor = pane->textCursor();
    return cursor.selectionStart() == 0 && cursor.selectionEnd() == pane->document()->characterCount() - 1;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void settingsAfterStartUp();
    void looks();
    void captionsFitTheirPlaces();
    void paneFollowsWindowSize();

    void fieldRule_data();
    void fieldRule();
    void typingDigitByDigit();

    void spins_data();
    void spins();
    void holdingAnArrowRepeats();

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

    void captionsFitBesideTheirFields();
    void groupCaptionsOnTheFrameLine();
    void minimumSize();
    void icon();
    void keptOnScreen_data();
    void keptOnScreen();
    void staysOnTheScreen();

private:
    template <typename Widget>
    Widget *child(const QString &name) const
    {
        auto *widget = form->findChild<Widget *>(name);
        if (widget == nullptr)
            qFatal("no %s in the window", qPrintable(name));
        return widget;
    }
    QLineEdit *edit(const Field &f) const { return child<QLineEdit>(QStringLiteral("Edit%1").arg(f.number)); }
    UpDown *spin(const Field &f) const { return child<UpDown>(QStringLiteral("UpDown%1").arg(f.number)); }
    QPlainTextEdit *pane() const { return child<QPlainTextEdit>(QStringLiteral("RichEdit1")); }
    QWidget *widget(const char *name) const { return child<QWidget>(QLatin1String(name)); }

    std::unique_ptr<TForm1> form;
};

void MainWindowTest::init()
{
    MenuSettings = TMenuSettings{};
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QGuiApplication::clipboard()->setText(clipboardBefore);
}

void MainWindowTest::cleanup()
{
    form.reset();
    MenuSettings = TMenuSettings{};
}

void MainWindowTest::startState_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("tabs");

    // text: the caption, the field's text or a spin's range and position; geometry with no size: position only;
    // tabs: how many Tab presses from the start reach the control, -1 for none.
    const auto row = [](const char *name, const char *parent, const char *text, QRect geometry, int tabs) {
        QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(text) << geometry << tabs;
    };
    row("Form1", "", "Telvo menu generator", QRect(89, 75, 617, 440), -1);
    row("Panel1", "Form1", "", QRect(0, 0, 617, 153), -1);
    row("RichEdit1", "Form1", "", QRect(0, 153, 617, 287), 0);

    row("GroupBox1", "Panel1", "Position", QRect(5, 5, 125, 140), -1);
    row("Label1", "GroupBox1", "Top", QRect(5, 15, 0, 0), -1);
    row("Edit1", "GroupBox1", "100", QRect(35, 15, 35, 21), 1);
    row("UpDown1", "GroupBox1", "0..1000 at 100", QRect(70, 15, 12, 21), -1);
    row("GroupBox2", "GroupBox1", "Left", QRect(5, 37, 115, 95), -1);
    row("Label2", "GroupBox2", "Items", QRect(5, 15, 0, 0), -1);
    row("Edit2", "GroupBox2", "100", QRect(60, 15, 35, 21), 2);
    row("UpDown2", "GroupBox2", "0..1000 at 100", QRect(95, 15, 12, 21), -1);
    row("Label3", "GroupBox2", "Sub items", QRect(5, 39, 0, 0), -1);
    row("Edit3", "GroupBox2", "100", QRect(60, 39, 35, 21), 3);
    row("UpDown3", "GroupBox2", "0..1000 at 100", QRect(95, 39, 12, 21), -1);
    row("Label4", "GroupBox2", "Sub2 items", QRect(5, 65, 0, 0), -1);
    row("Edit4", "GroupBox2", "100", QRect(60, 65, 35, 21), 4);
    row("UpDown4", "GroupBox2", "0..1000 at 100", QRect(95, 65, 12, 21), -1);

    row("GroupBox3", "Panel1", "Height", QRect(135, 5, 110, 95), -1);
    row("Label10", "GroupBox3", "Items", QRect(5, 15, 0, 0), -1);
    row("Edit10", "GroupBox3", "12", QRect(55, 15, 33, 21), 19);
    row("UpDown10", "GroupBox3", "2..120 at 12", QRect(88, 15, 12, 21), -1);
    row("Label11", "GroupBox3", "Sub items", QRect(5, 40, 0, 0), -1);
    row("Edit11", "GroupBox3", "12", QRect(55, 40, 33, 21), 20);
    row("UpDown11", "GroupBox3", "2..120 at 12", QRect(88, 40, 12, 21), -1);
    row("BitBtn1", "Panel1", "Test", QRect(135, 110, 40, 20), 21);

    row("GroupBox4", "Panel1", "Active items", QRect(250, 5, 105, 125), -1);
    row("Label15", "GroupBox4", "Item", QRect(5, 15, 0, 0), -1);
    row("Edit15", "GroupBox4", "0", QRect(60, 15, 25, 21), 5);
    row("UpDown15", "GroupBox4", "0..8 at 0", QRect(85, 15, 12, 21), -1);
    row("Label16", "GroupBox4", "Sub item", QRect(5, 40, 0, 0), -1);
    row("Edit16", "GroupBox4", "0", QRect(60, 40, 25, 21), 6);
    row("UpDown16", "GroupBox4", "0..16 at 0", QRect(85, 40, 12, 21), -1);
    row("Label17", "GroupBox4", "Sub2 item", QRect(5, 65, 0, 0), -1);
    row("Edit17", "GroupBox4", "0", QRect(60, 65, 25, 21), 7);
    row("UpDown17", "GroupBox4", "0..16 at 0", QRect(85, 65, 12, 21), -1);
    row("CheckBox1", "GroupBox4", "Sub3 item", QRect(10, 95, 77, 17), 8);

    row("GroupBox5", "Panel1", "Vertical spacing", QRect(360, 5, 115, 125), -1);
    row("Label20", "GroupBox5", "Items", QRect(5, 15, 0, 0), -1);
    row("Edit20", "GroupBox5", "3", QRect(70, 15, 25, 21), 15);
    row("UpDown20", "GroupBox5", "0..6 at 3", QRect(95, 15, 12, 21), -1);
    row("Label21", "GroupBox5", "Sub items", QRect(5, 40, 0, 0), -1);
    row("Edit21", "GroupBox5", "2", QRect(70, 40, 25, 21), 16);
    row("UpDown21", "GroupBox5", "0..6 at 2", QRect(95, 40, 12, 21), -1);
    row("Label22", "GroupBox5", "Sub2 items", QRect(5, 65, 0, 0), -1);
    row("Edit22", "GroupBox5", "4", QRect(70, 65, 25, 21), 17);
    row("UpDown22", "GroupBox5", "0..6 at 4", QRect(95, 65, 12, 21), -1);
    row("Label23", "GroupBox5", "End item", QRect(5, 90, 0, 0), -1);
    row("Edit23", "GroupBox5", "20", QRect(70, 90, 25, 21), 18);
    row("UpDown23", "GroupBox5", "0..50 at 20", QRect(95, 90, 12, 21), -1);

    row("GroupBox6", "Panel1", "Code generation", QRect(480, 5, 125, 125), -1);
    row("Label25", "GroupBox6", "Internal", QRect(15, 15, 0, 0), -1);
    row("Label30", "GroupBox6", "External", QRect(70, 15, 0, 0), -1);
    row("Button1", "GroupBox6", "HEAD", QRect(10, 35, 45, 20), 10);
    row("Button5", "GroupBox6", "SCRIPT", QRect(64, 35, 50, 20), 12);
    row("Button2", "GroupBox6", "BODY", QRect(10, 65, 45, 20), 11);
    row("Button6", "GroupBox6", "CSS", QRect(64, 65, 50, 20), 9);
    row("Button10", "GroupBox6", "Copy", QRect(40, 95, 40, 20), 13);
    row("CheckBox2", "GroupBox6", "Ac", QRect(88, 96, 33, 17), 14);
}

void MainWindowTest::startState()
{
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(int, tabs);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget *widget = name == form->objectName() ? form.get() : form->findChild<QWidget *>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->parentWidget() ? widget->parentWidget()->objectName() : QString(), parent);

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        shown = group->title();
    else if (auto *pane = qobject_cast<QPlainTextEdit *>(widget))
        shown = pane->toPlainText();
    else if (auto *spin = qobject_cast<UpDown *>(widget))
        shown = QStringLiteral("%1..%2 at %3").arg(spin->minimum()).arg(spin->maximum()).arg(spin->position());
    else if (widget->isWindow())
        shown = widget->windowTitle();
    QCOMPARE(shown, text);

    if (auto *box = qobject_cast<QCheckBox *>(widget))
        QVERIFY(!box->isChecked());

    // A window is placed by its frame and sized by its inside.
    const QRect placed = widget->isWindow() ? QRect(widget->frameGeometry().topLeft(), widget->size())
                                            : widget->geometry();
    if (geometry.isNull())
        QCOMPARE(placed.topLeft(), geometry.topLeft());
    else
        QCOMPARE(placed, geometry);

    if (tabs < 0) {
        QVERIFY(!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || widget->isWindow());
        return;
    }
    QTRY_COMPARE(QApplication::focusWidget(), pane());
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), name);
}

void MainWindowTest::settingsAfterStartUp()
{
    QCOMPARE(describe(MenuSettings), describe(settingsAtStart()));
}

void MainWindowTest::looks()
{
    const QPalette colours = pane()->palette();
    QCOMPARE(colours.color(QPalette::Base), QColor(215, 226, 232));
    QCOMPARE(colours.color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(widget("BitBtn1")->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(pane()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(pane()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(pane()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!pane()->isReadOnly());

    QCOMPARE(form->font().pointSize(), 8);
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(widget("Edit1")->font().pointSize(), 8);
}

// Whatever face the machine offers, no caption runs past its control or into the field beside it.
void MainWindowTest::captionsFitTheirPlaces()
{
    QStringList misfits;
    int checked = 0;
    const auto fits = [&](QWidget *widget, const QString &caption, int needed, int room) {
        ++checked;
        if (needed > room)
            misfits << QStringLiteral("%1 '%2' needs %3 of %4 px").arg(widget->objectName(), caption).arg(needed).arg(room);
    };
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        const QFontMetrics metrics(widget->font());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Up to the nearest control to the right on the label's line.
            QWidget *parent = label->parentWidget();
            int room = parent->width() - label->x();
            for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != label && other->x() > label->x() && other->y() <= label->geometry().bottom() &&
                    other->geometry().bottom() >= label->y())
                    room = std::min(room, other->x() - label->x());
            // The ink counts: the blank after the last letter may run under the field.
            fits(label, label->text(), metrics.tightBoundingRect(label->text()).right() + 1, room);
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            // The style gives the caption what is left beside the indicator.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            fits(box, box->text(), metrics.tightBoundingRect(box->text()).right() + 1, text.width());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // Inside the bevel.
            fits(button, button->text(), metrics.horizontalAdvance(button->text()), button->width() - 4);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            // Between the corners of the frame.
            fits(group, group->title(), metrics.horizontalAdvance(group->title()), group->width() - 16);
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(misfits.isEmpty(), qPrintable(QFontInfo(form->font()).family() + QStringLiteral(": ") +
                                           misfits.join(QStringLiteral("; "))));
}

void MainWindowTest::paneFollowsWindowSize()
{
    form->resize(800, 600);
    QTRY_COMPARE(pane()->geometry(), QRect(0, 153, 800, 447));
    QCOMPARE(widget("Panel1")->geometry(), QRect(0, 0, 800, 153));
}

void MainWindowTest::fieldRule_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("named");

    // Each case starts from one above the field's lowest value, so that keeping and storing differ.
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const Field &f = fields[i];
        const int before = f.lowest + 1;
        const auto row = [&](const QString &what, const QString &text, int stored, const QString &named) {
            QTest::addRow("%s: %s", f.name, qPrintable(what)) << i << text << stored << named;
        };
        row(QStringLiteral("lowest %1").arg(f.lowest), QString::number(f.lowest), f.lowest, {});
        row(QStringLiteral("below lowest %1").arg(f.lowest - 1), QString::number(f.lowest - 1), before, {});
        row(QStringLiteral("highest %1").arg(f.highest), QString::number(f.highest), f.highest, {});
        row(QStringLiteral("above highest %1").arg(f.highest + 1), QString::number(f.highest + 1), before, {});
        row(QStringLiteral("-3 pasted"), QStringLiteral("-3"), before, {});
        row(QStringLiteral("letters"), QStringLiteral("abc"), before, QStringLiteral("'abc'"));
        row(QStringLiteral("empty"), QString(), before, QStringLiteral("''"));
    }
    QTest::newRow("Top: beyond 32 bits") << 0 << QStringLiteral("2147483648") << 1 << QStringLiteral("'2147483648'");
}

void MainWindowTest::fieldRule()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, named);
    const Field &f = fields[field];
    QLineEdit *edit = this->edit(f);

    replaceText(edit, QString::number(f.lowest + 1));
    QCOMPARE(MenuSettings.*f.setting, f.lowest + 1);

    MessageBoxes boxes;
    replaceText(edit, text);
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

void MainWindowTest::typingDigitByDigit()
{
    QLineEdit *top = edit(fields[0]);
    top->setFocus();
    top->selectAll();
    const struct {
        char key;
        int stored;
    } steps[] = {{'1', 1}, {'0', 10}, {'0', 100}, {'1', 100}};
    for (const auto &step : steps) {
        QTest::keyClick(top, step.key);
        QCOMPARE(MenuSettings.MenuTop, step.stored);
    }
    QCOMPARE(top->text(), QStringLiteral("1001"));
}

void MainWindowTest::spins_data()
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
        QTest::addRow("%s: past the top end", f.name)
            << i << QString::number(f.highest - 1) << up << 2 << QString::number(f.highest) << f.highest;
        QTest::addRow("%s: past the bottom end", f.name)
            << i << QString::number(f.spinLowest + 1) << down << 2 << QString::number(f.spinLowest) << f.lowest;
    }
    QTest::newRow("Top: on from a typed number") << 0 << QStringLiteral("50") << up << 1 << QStringLiteral("51") << 51;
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

void MainWindowTest::spins()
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

void MainWindowTest::holdingAnArrowRepeats()
{
    QTest::mousePress(spin(fields[0])->upButton(), Qt::LeftButton);
    QTest::qWait(1000);
    QTest::mouseRelease(spin(fields[0])->upButton(), Qt::LeftButton);
    QVERIFY2(MenuSettings.MenuTop > 102, qPrintable(edit(fields[0])->text()));
    QCOMPARE(edit(fields[0])->text(), QString::number(MenuSettings.MenuTop));
}

void MainWindowTest::generateCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("generator");
    QTest::addColumn<bool>("sub3");
    QTest::addColumn<bool>("ac");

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

void MainWindowTest::generateCommands()
{
    QFETCH(QString, button);
    QFETCH(int, generator);
    QFETCH(bool, sub3);
    QFETCH(bool, ac);

    pane()->setPlainText(QStringLiteral("left over from before"));
    if (sub3)
        QTest::mouseClick(widget("CheckBox1"), Qt::LeftButton);
    if (ac)
        QTest::mouseClick(widget("CheckBox2"), Qt::LeftButton);
    QCOMPARE(child<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked(), sub3);
    QCOMPARE(child<QCheckBox>(QStringLiteral("CheckBox2"))->isChecked(), ac);

    QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);

    const QString expected = generated(generator);
    QCOMPARE(pane()->toPlainText(), expected);
    // Copying an empty pane leaves the clipboard as it was.
    const bool copied = sub3 && !expected.isEmpty();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied ? expected : clipboardBefore);
    QCOMPARE(pane()->textCursor().hasSelection(), copied);
    if (copied)
        QVERIFY(wholeTextSelected(pane()));
}

void MainWindowTest::commandsReplaceThePane_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("generator");

    QTest::newRow("HEAD then BODY") << QStringList{"Button1", "Button2"} << int(Body);
    QTest::newRow("HEAD twice") << QStringList{"Button1", "Button1"} << int(Head);
    QTest::newRow("SCRIPT then CSS") << QStringList{"Button5", "Button6"} << int(Css);
    QTest::newRow("Test then HEAD") << QStringList{"BitBtn1", "Button1"} << int(Head);
    QTest::newRow("BODY then Test") << QStringList{"Button2", "BitBtn1"} << int(SelfTest);
}

void MainWindowTest::commandsReplaceThePane()
{
    QFETCH(QStringList, presses);
    QFETCH(int, generator);

    for (const QString &name : presses)
        QTest::mouseClick(form->findChild<QPushButton *>(name), Qt::LeftButton);
    QCOMPARE(pane()->toPlainText(), generated(generator));
}

void MainWindowTest::copyTakesHandEditedText()
{
    QTest::mouseClick(widget("Button1"), Qt::LeftButton);
    pane()->setFocus();
    QTest::keyClick(pane(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(pane(), QStringLiteral("<!-- by hand -->"));
    QTest::keyClick(pane(), Qt::Key_Return);
    QTest::keyClicks(pane(), QStringLiteral("second line"));

    QTest::mouseClick(widget("Button10"), Qt::LeftButton);

    const QString expected = generated(Head) + QStringLiteral("<!-- by hand -->\nsecond line");
    QCOMPARE(pane()->toPlainText(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(wholeTextSelected(pane()));
}

void MainWindowTest::checkBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("sub3Active");

    QTest::newRow("Sub3 item ticked") << QStringLiteral("CheckBox1") << 1 << true;
    QTest::newRow("Sub3 item ticked and unticked") << QStringLiteral("CheckBox1") << 2 << false;
    QTest::newRow("Ac ticked") << QStringLiteral("CheckBox2") << 1 << false;
    QTest::newRow("Ac ticked and unticked") << QStringLiteral("CheckBox2") << 2 << false;
}

void MainWindowTest::checkBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, clicks);
    QFETCH(bool, sub3Active);

    auto *checkBox = form->findChild<QCheckBox *>(box);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(checkBox, Qt::LeftButton);

    QCOMPARE(checkBox->isChecked(), clicks % 2 == 1);
    TMenuSettings expected = settingsAtStart();
    expected.Sub3Active = sub3Active;
    QCOMPARE(describe(MenuSettings), describe(expected));
    QCOMPARE(pane()->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
}

void MainWindowTest::testCommandNeverCopies_data()
{
    QTest::addColumn<bool>("sub3");

    QTest::newRow("Sub3 item unticked") << false;
    QTest::newRow("Sub3 item ticked") << true;
}

void MainWindowTest::testCommandNeverCopies()
{
    QFETCH(bool, sub3);

    if (sub3)
        QTest::mouseClick(widget("CheckBox1"), Qt::LeftButton);
    QTest::mouseClick(widget("BitBtn1"), Qt::LeftButton);
    const QString first = pane()->toPlainText();
    QTest::mouseClick(widget("BitBtn1"), Qt::LeftButton);

    QCOMPARE(first, generated(SelfTest));
    QCOMPARE(pane()->toPlainText(), first);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
    QVERIFY(!pane()->textCursor().hasSelection());
}

void MainWindowTest::copiesArePlainText_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Copy") << QStringLiteral("Copy");
    QTest::newRow("Ctrl+C in the pane") << QStringLiteral("Ctrl+C");
    QTest::newRow("BODY with Sub3 item") << QStringLiteral("Sub3");
}

void MainWindowTest::copiesArePlainText()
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
        QTest::mouseClick(widget("CheckBox1"), Qt::LeftButton);
        QTest::mouseClick(widget("Button2"), Qt::LeftButton);
    }

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(data->text(), generated(Body));
}

void MainWindowTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("generator");

    QTest::newRow("Return on HEAD") << QStringLiteral("Button1") << int(Qt::Key_Return) << int(Head);
    QTest::newRow("Enter on BODY") << QStringLiteral("Button2") << int(Qt::Key_Enter) << int(Body);
    QTest::newRow("Return on SCRIPT") << QStringLiteral("Button5") << int(Qt::Key_Return) << int(Script);
    QTest::newRow("Enter on CSS") << QStringLiteral("Button6") << int(Qt::Key_Enter) << int(Css);
    QTest::newRow("Space on CSS") << QStringLiteral("Button6") << int(Qt::Key_Space) << int(Css);
    QTest::newRow("Return on Test") << QStringLiteral("BitBtn1") << int(Qt::Key_Return) << int(SelfTest);
}

void MainWindowTest::returnPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, generator);

    QWidget *pressed = child<QPushButton>(button);
    pressed->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), pressed);
    const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pressed, Qt::Key(key), keypad);
    QCOMPARE(pane()->toPlainText(), generated(generator));

    // Copy, pressed with Return, copies.
    QWidget *copy = widget("Button10");
    copy->setFocus();
    QTest::keyClick(copy, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), generated(generator));
}

void MainWindowTest::returnInAFieldDoesNothing_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void MainWindowTest::returnInAFieldDoesNothing()
{
    QFETCH(int, key);

    MessageBoxes boxes;
    for (const Field &f : fields) {
        QLineEdit *field = edit(f);
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), field);
    }
    QCOMPARE(pane()->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardBefore);
    QCOMPARE(describe(MenuSettings), describe(settingsAtStart()));
    QCOMPARE(boxes.seen.size(), std::size_t(0));
}

void MainWindowTest::captionsFitBesideTheirFields()
{
    for (const Field &f : fields) {
        const auto *label = child<QLabel>(QStringLiteral("Label%1").arg(f.number));
        const QLineEdit *field = edit(f);
        const QString shown = label->text();
        QVERIFY2(label->geometry().right() < field->geometry().left() - 1, f.name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(), f.name);
        // A caption cut short keeps the whole one in its tool tip.
        if (shown.endsWith(QChar(0x2026)))
            QVERIFY2(!label->toolTip().isEmpty(), f.name);
        else
            QVERIFY2(label->toolTip().isEmpty(), f.name);
        // The field keeps its designed width whatever the caption needs.
        QCOMPARE(field->width(), f.number <= 4 ? 35 : f.number <= 11 ? 33 : 25);
    }
}

void MainWindowTest::groupCaptionsOnTheFrameLine()
{
    // The frame's top line runs through the caption's height, so the first row of controls (15 pixels down) lies
    // inside the frame with room to spare.
    for (const char *name : {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6"}) {
        auto *group = child<QGroupBox>(QLatin1String(name));
        QImage image(group->size(), QImage::Format_RGB32);
        image.fill(group->palette().color(QPalette::Window));
        group->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const int x = group->width() - 8;
        int line = -1;
        for (int y = 0; y < group->height() && line < 0; ++y)
            if (image.pixelColor(x, y) != group->palette().color(QPalette::Window))
                line = y;
        QVERIFY2(line >= 0, name);
        QVERIFY2(line <= group->fontMetrics().height(), qPrintable(QStringLiteral("%1: line at %2").arg(name).arg(line)));
        QVERIFY2(line < 15 - 2, name);
    }
}

void MainWindowTest::minimumSize()
{
    form->resize(300, 200);
    QTRY_VERIFY(form->width() >= form->minimumWidth() && form->height() >= form->minimumHeight());
    QVERIFY(form->minimumWidth() <= 617 && form->minimumHeight() <= 440);
    for (const char *name : {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "BitBtn1"})
        QVERIFY2(form->rect().contains(widget(name)->geometry().translated(widget("Panel1")->pos())), name);
    QTRY_COMPARE(widget("Panel1")->height(), 153);
    // A few lines of the pane stay in sight below the panel.
    QVERIFY2(pane()->geometry().top() >= 153, qPrintable(QStringLiteral("%1 %2 min %3 hint %4").arg(pane()->geometry().top()).arg(form->height()).arg(form->minimumHeight()).arg(pane()->minimumSizeHint().height())));
    QVERIFY(pane()->viewport()->height() >= 3 * pane()->fontMetrics().lineSpacing());
}

void MainWindowTest::icon()
{
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(!form->windowIcon().pixmap(32, 32).isNull());
}

void MainWindowTest::keptOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    const QRect screen(0, 0, 640, 512);
    QTest::newRow("fits") << QRect(89, 75, 625, 467) << QRect(0, 0, 1280, 1024) << QRect(89, 75, 625, 467);
    QTest::newRow("scaled by 2: moved left and up")
        << QRect(89, 75, 625, 467) << screen << QRect(15, 45, 625, 467);
    QTest::newRow("wider than the screen: at its left")
        << QRect(89, 75, 700, 467) << screen << QRect(0, 45, 700, 467);
    QTest::newRow("screen with a panel at the top left")
        << QRect(10, 10, 300, 200) << QRect(40, 30, 600, 480) << QRect(40, 30, 300, 200);
}

void MainWindowTest::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);

    QCOMPARE(telvo::keptOnScreen(frame, available), placed);
}

void MainWindowTest::staysOnTheScreen()
{
    // Run on its own with the display scaled, so that the designed place would reach past the screen's edge.
    const QRect available = form->screen()->availableGeometry();
    if (available.contains(QRect(89, 75, 625, 467)))
        QSKIP("the designed place fits this screen");
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
