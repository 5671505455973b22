// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"

#include "app/GroupBoxStyle.h"
#include "app/OutputPane.h"
#include "app/UpDown.h"
#include "app/WindowLayout.h"
#include "startup/FirstFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

// Building the window's controls: the panel with its groups, fields and commands, the output pane below it,
// and the window's size and place on the screen.
namespace telvo {
namespace {

constexpr int fieldHeight = 21;
constexpr int labelLeft = 5;
constexpr int panelHeight = 153;
// Room between a caption and its field.
constexpr int captionGap = 3;
// The pane keeps this many lines in sight however small the window is made.
constexpr int paneLinesAtLeast = 3;
// What the window frame adds to the inside at the designed size: 625 x 467 outside for 617 x 440 inside.
constexpr QSize designedFrame(8, 27);

QFont windowFont()
{
    // Asked for by name, the designed face needs no listing of every installed font before the
    // window paints; where it is missing, Qt's matching falls back to a sans-serif face.
    const QString designed = QStringLiteral("MS Sans Serif");
    QFont font(designed, 8);
    font.setStyleHint(QFont::SansSerif);
    // Common sans-serif faces run wider than the designed one; condensed, the captions fit their places
    // (semi-condensed still leaves "Sub2 items" a pixel into its field).
    if (QFontInfo(font).family().compare(designed, Qt::CaseInsensitive) != 0)
        font.setStretch(QFont::Condensed);
    return font;
}

/// The style that puts group captions on their frame lines; one for the whole program.
QStyle *groupBoxStyle()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new GroupBoxStyle;
        style->setParent(qApp);
    }
    return style;
}

/// Makes a caption fit `width`: a smaller font where the window's font runs wider than the designed one, and
/// cut short with an ellipsis (the whole caption in its tool tip) where even that is too wide.
void fitCaption(QLabel *label, int width)
{
    const QString caption = label->text();
    QFont font = label->font();
    constexpr qreal smallest = 6.0;
    while (QFontMetrics(font).horizontalAdvance(caption) > width && font.pointSizeF() > smallest)
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
    if (font != label->font())
        label->setFont(font);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(caption) > width) {
        label->setToolTip(caption);
        label->setText(metrics.elidedText(caption, Qt::ElideRight, width));
    }
}

} // namespace

QRect keptOnScreen(const QRect &frame, const QRect &available)
{
    QRect placed = frame;
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

void TForm1::build(const TMenuSettings &start, Building building)
{
    setObjectName(QStringLiteral("Form1"));
    // The icon (Qt's SVG module, loaded for it) waits for the first frame, which does not show it.
    afterFirstFrame(*this, [this] { setWindowIcon(QIcon(QStringLiteral(":/icons/telvo-menu-generator.svg"))); });
    setFont(windowFont());
    // 617 x 440 inside the frame makes the designed outer size of 625 x 467.
    move(89, 75);
    resize(617, 440);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(panelHeight);
    createOutputPane();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(RichEdit1);
    RichEdit1->setFocus();
    keepOnScreen();

    buildAfterFirstFrame(*this, building, [this, start] { buildControls(start); });
}

void TForm1::buildControls(const TMenuSettings &start)
{
    createGroups();
    createFields(start);
    createCommands();
    // Made after the panel was shown, the controls are shown now; made before, they are shown with it.
    if (Panel1->isVisible()) {
        for (QWidget *control : Panel1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            control->show();
    }
    setFocusOrder();
    setMinimumWindowSize();
}

void TForm1::createGroups()
{
    for (std::size_t i = 0; i < std::size(groupPlaces); ++i) {
        const GroupPlace &place = groupPlaces[i];
        QWidget *parent = place.parent < 0 ? static_cast<QWidget *>(Panel1) : groups_[std::size_t(place.parent)];
        auto *group = new QGroupBox(tr(place.title), parent);
        group->setObjectName(QStringLiteral("GroupBox%1").arg(place.number));
        group->setGeometry(place.geometry);
        group->setStyle(groupBoxStyle());
        groups_[i] = group;
    }
}

void TForm1::createFields(const TMenuSettings &start)
{
    for (std::size_t i = 0; i < std::size(fieldPlaces); ++i) {
        const FieldPlace &place = fieldPlaces[i];
        const SettingField &setting = settingField(place.setting);
        QGroupBox *group = groups_[std::size_t(place.group)];
        Field &field = fields_[i];

        field.label = new QLabel(tr(place.caption), group);
        field.label->setObjectName(QStringLiteral("Label%1").arg(place.number));
        field.label->setGeometry(labelLeft, place.top, place.left - captionGap - labelLeft, fieldHeight);
        fitCaption(field.label, field.label->width());

        field.edit = new QLineEdit(group);
        field.edit->setObjectName(QStringLiteral("Edit%1").arg(place.number));
        field.edit->setGeometry(place.left, place.top, place.width, fieldHeight);

        field.spin = new UpDown(field.edit);
        field.spin->setObjectName(QStringLiteral("UpDown%1").arg(place.number));
        field.spin->setRange(place.spinMinimum, setting.maximum);
        field.spin->setPosition(start.*place.setting);

        // Connected before the start text goes in, so that the start text reaches the settings like any edit.
        connect(field.edit, &QLineEdit::textChanged, this, place.change);
        field.edit->setText(QString::number(start.*place.setting));
    }
}

QPushButton *TForm1::createButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                                  void (TForm1::*click)())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Return and Enter press the focused button, as Space does.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

void TForm1::createCommands()
{
    BitBtn1 =
        createButton(Panel1, QStringLiteral("BitBtn1"), tr("Test"), QRect(135, 110, 40, 20), &TForm1::BitBtn1Click);
    QPalette red = BitBtn1->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    BitBtn1->setPalette(red);

    CheckBox1 = new QCheckBox(tr("Sub3 item"), groups_[std::size_t(WindowGroup::ActiveItems)]);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(10, 95, 77, 17);
    // Right to left puts the caption before the box.
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    QGroupBox *group = groups_[std::size_t(WindowGroup::CodeGeneration)];
    const struct {
        const char *name;
        const char *caption;
        QPoint place;
    } headings[] = {{"Label25", QT_TR_NOOP("Internal"), {15, 15}}, {"Label30", QT_TR_NOOP("External"), {70, 15}}};
    for (const auto &heading : headings) {
        auto *label = new QLabel(tr(heading.caption), group);
        label->setObjectName(QLatin1String(heading.name));
        label->move(heading.place);
        label->adjustSize();
    }

    createButton(group, QStringLiteral("Button1"), tr("HEAD"), QRect(10, 35, 45, 20), &TForm1::Button1Click);
    createButton(group, QStringLiteral("Button5"), tr("SCRIPT"), QRect(64, 35, 50, 20), &TForm1::Button5Click);
    createButton(group, QStringLiteral("Button2"), tr("BODY"), QRect(10, 65, 45, 20), &TForm1::Button2Click);
    createButton(group, QStringLiteral("Button6"), tr("CSS"), QRect(64, 65, 50, 20), &TForm1::Button6Click);
    createButton(group, QStringLiteral("Button10"), tr("Copy"), QRect(40, 95, 40, 20), &TForm1::Button10Click);

    auto *ac = new QCheckBox(tr("Ac"), group);
    ac->setObjectName(QStringLiteral("CheckBox2"));
    ac->setGeometry(88, 96, 33, 17);
}

void TForm1::createOutputPane()
{
    RichEdit1 = new OutputPane(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in every other field of the window.
    RichEdit1->setTabChangesFocus(true);
    QPalette colours = RichEdit1->palette();
    colours.setColor(QPalette::Base, QColor(215, 226, 232));
    colours.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(colours);
}

void TForm1::setFocusOrder()
{
    const char *const names[] = {"Edit1",   "Edit2",   "Edit3",    "Edit4",     "Edit15", "Edit16", "Edit17",
                                 "CheckBox1", "Button6", "Button1", "Button2", "Button5", "Button10", "CheckBox2",
                                 "Edit20",  "Edit21",  "Edit22",   "Edit23",    "Edit10", "Edit11", "BitBtn1"};
    QWidget *previous = RichEdit1;
    for (const char *name : names) {
        QWidget *next = findChild<QWidget *>(QLatin1String(name));
        setTabOrder(previous, next);
        previous = next;
    }
    RichEdit1->setFocus();
}

void TForm1::setMinimumWindowSize()
{
    // The whole panel, with as much room at its right as at its left, and a few lines of the pane below it.
    const QRect controls = Panel1->childrenRect();
    const int width = controls.right() + 1 + controls.left();
    const int pane = 2 * RichEdit1->frameWidth() + int(2 * RichEdit1->document()->documentMargin()) +
                     paneLinesAtLeast * RichEdit1->fontMetrics().lineSpacing() +
                     RichEdit1->horizontalScrollBar()->sizeHint().height();
    setMinimumSize(width, panelHeight + std::max(pane, RichEdit1->minimumSizeHint().height()));
}

void TForm1::keepOnScreen()
{
    const QScreen *display = screen();
    if (display == nullptr)
        return;
    // The frame is not known before the window is shown; the designed one stands in for it.
    const QRect available = display->availableGeometry();
    const QRect frame(pos(), size() + designedFrame);
    move(keptOnScreen(frame, available).topLeft());
}

} // namespace telvo
