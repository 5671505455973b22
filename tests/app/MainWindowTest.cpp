// SPDX-License-Identifier: MIT
// The window as it opens: its fields and captions, its looks, its size and its place on the screen.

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

// Opens the main window afresh around each test and checks what a user would meet: captions,
// values, geometry, tab order, colours, fonts, icon and placement. Most tests reach the controls
// by object name through the fixture's helpers, so the names in the tables must match those the
// window gives its widgets. The data-driven tests come in pairs, a _data slot filling rows that
// the slot of the same name fetches. Positions and sizes are compared exactly, while captions are
// measured in the font in use. Results that depend on the window system or on later event-loop
// turns are polled with the QTRY macros.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not only around each function, so
    // openWindow() and closeWindow() also separate the rows of one table: the Tab presses of one
    // row of startState() don't carry over to the next.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void startState_data();
    void startState();
    void settingsAfterStartUp();
    void looks();
    void captionsFitTheirPlaces();
    void captionsInTheSystemLanguage_data();
    void captionsInTheSystemLanguage();
    void paneFollowsWindowSize();

    void captionsFitBesideTheirFields();
    void groupCaptionsOnTheFrameLine();
    void minimumSize();
    void icon();
    void keptOnScreen_data();
    void keptOnScreen();
    void staysOnTheScreen();
};

// One row for each control checked, with the object name as the row's tag. The tabs column, read
// in rising order, is the whole focus chain: the pane at 0, Edit1 at 1, on through CheckBox1 at 8,
// the generation buttons at 9 to 14, the spacing fields at 15 to 18, the heights at 19 and 20, and
// BitBtn1 at 21. Putting a new focusable control into the chain shifts the number of each one
// after it.
void MainWindowTest::startState_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("tabs");

    // text: the caption, the field's text or a spin's range and position; geometry with no size: position only;
    // tabs: how many Tab presses from the start reach the control, -1 for none.
    const auto row = [](const char *name, const char *parent, const char *text, QRect geometry, int tabs) {
        // The tag is more than a label for the log: startState() reads it back with
        // currentDataTag() and looks the widget up by it.
        QTest::newRow(name) << QString::fromLatin1(parent) << QString::fromLatin1(text) << geometry << tabs;
    };
    // The size is that of the inside, without the frame. The two rows below fill it: 153 pixels of
    // panel and 287 of pane make 440.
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

// Finds the widget named by the row, then checks its parent, its text, its place and, by pressing
// Tab from the pane, its turn in the focus chain.
void MainWindowTest::startState()
{
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(int, tabs);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChild() searches below the form and can't return the form itself, so the Form1 row is
    // matched by name first.
    QWidget *widget = name == form->objectName() ? form.get() : form->findChild<QWidget *>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->parentWidget() ? widget->parentWidget()->objectName() : QString(), parent);

    // Each kind of widget keeps its text elsewhere, hence the chain of casts. A widget of none of
    // these kinds leaves the string empty, which equals the "" of its row.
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
    // QRect::isNull() holds when width and height are both 0, as in the label rows. A label's size
    // follows its font, so just its corner is compared.
    if (geometry.isNull())
        QCOMPARE(placed.topLeft(), geometry.topLeft());
    else
        QCOMPARE(placed, geometry);

    // A control out of the chain passes in one of three ways: its focus policy lacks Tab, it is
    // disabled, or it is the window itself.
    if (tabs < 0) {
        QVERIFY(!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled() || widget->isWindow());
        return;
    }
    // Activation by the window system may come late, so the focus is awaited. Counting from
    // anywhere but the pane would put each number off.
    QTRY_COMPARE(QApplication::focusWidget(), pane());
    // The key goes to whichever widget has the focus at that moment, so each press moves one step
    // on. The first goes to the pane, which must pass the focus on and not take the Tab as text,
    // or no later control is reached.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), name);
}

// Reads the shared MenuSettings once init() has opened the window, so it notices if filling the
// controls while the window is built has written back other values.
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

    // pointSize() gives -1 for a font whose size was set in pixels, so this also requires a size
    // in points.
    QCOMPARE(form->font().pointSize(), 8);
    // Where the family isn't installed Qt substitutes another, and QFontInfo reports the one
    // really used, so the name can be compared only where the family exists.
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(widget("Edit1")->font().pointSize(), 8);
}

// Whatever face the machine offers, no caption runs past its control or into the field beside it.
void MainWindowTest::captionsFitTheirPlaces()
{
    // Misfits are gathered rather than failing at the first, so one run names every caption that
    // is too long for its place.
    QStringList misfits;
    int checked = 0;
    // A caption exactly as wide as its room passes. The callers work the room out by kind: a push
    // button 40 pixels wide leaves 36 inside its bevel, a group box 125 wide leaves 109 between
    // its corners.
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
            // Starts as the distance to the parent's right edge and shrinks with each neighbour on
            // the same line. For Label1 at x 5, UpDown1 at 70 would allow 65 and Edit1 at 35
            // allows 30; the smallest, 30, stands whatever order the children come in.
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
            // The style works from the option's rectangle, direction and font metrics, which
            // initFrom() copies from the box; without it the contents rectangle below would be
            // computed from an empty one.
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
    // Without this the test would pass with nothing measured, should the search find no captions.
    QVERIFY(checked > 0);
    // The message opens with the font family in use, since the widths, and so the misfits, depend
    // on it.
    QVERIFY2(misfits.isEmpty(), qPrintable(QFontInfo(form->font()).family() + QStringLiteral(": ") +
                                           misfits.join(QStringLiteral("; "))));
}

void MainWindowTest::captionsInTheSystemLanguage_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("ukrainian");
    // UTF-8 here, unlike the Latin-1 of startState_data(), because the Ukrainian captions lie
    // outside Latin-1.
    const auto row = [](const char *name, const char *english, const char *ukrainian) {
        QTest::newRow(name) << QString::fromUtf8(english) << QString::fromUtf8(ukrainian);
    };
    row("Form1", "Telvo menu generator", "Генератор меню Telvo");
    row("GroupBox1", "Position", "Розташування");
    row("GroupBox5", "Vertical spacing", "Відступи");
    row("Label1", "Top", "Верх");
    row("Label4", "Sub2 items", "Підпункти 2");
    row("Label23", "End item", "Кінець");
    row("CheckBox1", "Sub3 item", "Підпункт 3");
    row("Label25", "Internal", "Внутрішні");
    row("Button10", "Copy", "Копія");
    // The same in both columns: this caption is an HTML element's name and stays as it is in
    // either language.
    row("Button2", "BODY", "BODY");
}

// English unless the test is run with TELVO_TEST_LANGUAGE=uk (and the system's language set to Ukrainian).
void MainWindowTest::captionsInTheSystemLanguage()
{
    QFETCH(QString, english);
    QFETCH(QString, ukrainian);
    // Only the exact value "uk" selects the Ukrainian column; an unset variable reads as an empty
    // string and selects the English one.
    const QString expected = qEnvironmentVariable("TELVO_TEST_LANGUAGE") == QLatin1String("uk") ? ukrainian : english;
    QWidget *shown = QLatin1String(QTest::currentDataTag()) == QLatin1String("Form1")
                         ? static_cast<QWidget *>(form.get())
                         : widget(QTest::currentDataTag());
    // For a label the tool tip goes before the text. That relies on the rule checked in
    // captionsFitBesideTheirFields(): a tool tip is there just when the caption was cut short, and
    // then holds the whole of it.
    QString text;
    if (shown == form.get())
        text = form->windowTitle();
    else if (auto *label = qobject_cast<QLabel *>(shown))
        text = label->toolTip().isEmpty() ? label->text() : label->toolTip(); // the whole of a caption cut short
    else if (auto *group = qobject_cast<QGroupBox *>(shown))
        text = group->title();
    else if (auto *button = qobject_cast<QAbstractButton *>(shown))
        text = button->text();
    QCOMPARE(text, expected);
}

// Height added to the window goes to the pane alone: at 600 high the panel keeps its 153 and the
// pane gets the other 447, while both take the full width of 800.
void MainWindowTest::paneFollowsWindowSize()
{
    form->resize(800, 600);
    QTRY_COMPARE(pane()->geometry(), QRect(0, 153, 800, 447));
    QCOMPARE(widget("Panel1")->geometry(), QRect(0, 0, 800, 153));
}

void MainWindowTest::captionsFitBesideTheirFields()
{
    // A field's number names its label and, further down, its designed width: 35 pixels for 1 to
    // 4, 33 for the numbers up to 11, 25 for the rest, as in the rows of startState_data().
    for (const Field &f : fields) {
        const auto *label = child<QLabel>(QStringLiteral("Label%1").arg(f.number));
        const QLineEdit *field = edit(f);
        const QString shown = label->text();
        // QRect::right() is the last column inside the rectangle. For a field at x 35 the label
        // must end at column 33 or before, which keeps at least column 34 free between them.
        QVERIFY2(label->geometry().right() < field->geometry().left() - 1, f.name);
        // Measures the text as shown, after any shortening, and by its full advance, so that the
        // label itself doesn't clip it.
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
        // Drawn without the DrawChildren flag, so the controls inside are left out and what
        // differs from the filled background is the group box's own drawing.
        group->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // Near the right edge, so that the scan down this column meets the frame's top line and
        // not the caption: in GroupBox1, 125 wide, it is column 117.
        const int x = group->width() - 8;
        int line = -1;
        // Stops at the first pixel that differs from the background, counted from the top; line
        // stays -1 when the column holds none.
        for (int y = 0; y < group->height() && line < 0; ++y)
            if (image.pixelColor(x, y) != group->palette().color(QPalette::Window))
                line = y;
        QVERIFY2(line >= 0, name);
        QVERIFY2(line <= group->fontMetrics().height(), qPrintable(QStringLiteral("%1: line at %2").arg(name).arg(line)));
        // The line may lie at row 12 at the lowest, which leaves rows 13 and 14 free above
        // controls that start at 15.
        QVERIFY2(line < 15 - 2, name);
    }
}

void MainWindowTest::minimumSize()
{
    // Asks for less than the window allows, so that it ends up at its minimum, where the checks
    // below apply.
    form->resize(300, 200);
    QTRY_VERIFY(form->width() >= form->minimumWidth() && form->height() >= form->minimumHeight());
    // A minimum above the designed 617 by 440 would keep the window from opening at its designed
    // size.
    QVERIFY(form->minimumWidth() <= 617 && form->minimumHeight() <= 440);
    // The boxes' geometry is relative to Panel1, so the panel's position is added before comparing
    // with the form's inside. GroupBox6 sets the width needed: at x 480 and 125 wide it ends at
    // column 604, so the form must be at least 605 wide.
    for (const char *name : {"GroupBox1", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "BitBtn1"})
        QVERIFY2(form->rect().contains(widget(name)->geometry().translated(widget("Panel1")->pos())), name);
    QTRY_COMPARE(widget("Panel1")->height(), 153);
    // A few lines of the pane stay in sight below the panel.
    QVERIFY2(pane()->geometry().top() >= 153, qPrintable(QStringLiteral("%1 %2 min %3 hint %4").arg(pane()->geometry().top()).arg(form->height()).arg(form->minimumHeight()).arg(pane()->minimumSizeHint().height())));
    QVERIFY(pane()->viewport()->height() >= 3 * pane()->fontMetrics().lineSpacing());
}

void MainWindowTest::icon()
{
    // Set once the first frame is out.
    QTRY_VERIFY(!form->windowIcon().isNull());
    // An icon can be non-null and still yield no picture, for instance when its image can't be
    // loaded, so a pixmap is asked for too.
    QVERIFY(!form->windowIcon().pixmap(32, 32).isNull());
}

// The frames here include the window's borders, hence 625 by 467 where the inside is 617 by 440.
void MainWindowTest::keptOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    // Half of the 1280 by 1024 in the first row, as a display scaled by 2 reports it. The frame
    // moves just far enough to fit: 640 - 625 gives x 15, and 512 - 467 gives y 45.
    const QRect screen(0, 0, 640, 512);
    QTest::newRow("fits") << QRect(89, 75, 625, 467) << QRect(0, 0, 1280, 1024) << QRect(89, 75, 625, 467);
    QTest::newRow("scaled by 2: moved left and up")
        << QRect(89, 75, 625, 467) << screen << QRect(15, 45, 625, 467);
    // Lining up the right edges would put x at 640 - 700 = -60. The left edge wins, so x is 0 and
    // the surplus runs off at the right.
    QTest::newRow("wider than the screen: at its left")
        << QRect(89, 75, 700, 467) << screen << QRect(0, 45, 700, 467);
    // The available area need not start at 0,0: a frame at 10,10 is pushed right and down to
    // 40,30, its size unchanged.
    QTest::newRow("screen with a panel at the top left")
        << QRect(10, 10, 300, 200) << QRect(40, 30, 600, 480) << QRect(40, 30, 300, 200);
}

void MainWindowTest::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);

    // Works on plain rectangles, so screens of any size can be tried whatever display the test
    // runs on.
    QCOMPARE(telvo::keptOnScreen(frame, available), placed);
}

void MainWindowTest::staysOnTheScreen()
{
    // Run on its own with the display scaled, so that the designed place would reach past the screen's edge.
    const QRect available = form->screen()->availableGeometry();
    // On a screen that holds the designed place the window has no need to move and the check would
    // prove nothing, so it is skipped. With 640 pixels of width the place reaches too far, as 89 +
    // 625 is 714.
    if (available.contains(QRect(89, 75, 625, 467)))
        QSKIP("the designed place fits this screen");
    // The whole frame is compared, title bar and borders included, not only the window's inside.
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
}

// Makes the QApplication that widgets need before the test object is created. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
