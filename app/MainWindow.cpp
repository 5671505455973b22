#include "app/MainWindow.h"

#include "app/GroupBoxStyle.h"
#include "app/OutputPane.h"
#include "app/WindowLayout.h"
#include "app/TestReport.h"
#include "app/UpDown.h"
#include "model/IntegerText.h"
#include "model/MenuContent.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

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

const SettingField &settingField(std::int32_t TMenuSettings::*setting)
{
    return *std::ranges::find(settingFields, setting, &SettingField::field);
}

std::size_t fieldIndex(int number)
{
    return std::size_t(std::ranges::find(fieldPlaces, number, &FieldPlace::number) - std::begin(fieldPlaces));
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

/// The window's caption: the program's name, after the project file's name when there is one.
QString caption(const std::filesystem::path *projectFile)
{
    const QString program = QApplication::translate("telvo::TForm1", "Telvo menu generator");
    if (projectFile == nullptr)
        return program;
    const QString name = QString::fromLocal8Bit(projectFile->filename().string());
    return QStringLiteral("%1 \u2013 %2").arg(name, program);
}

/// The problems of a project file, one "FILE:LINE:COLUMN: what is wrong" line each.
QString problemLines(const std::vector<ProjectProblem> &problems)
{
    QStringList lines;
    for (const ProjectProblem &problem : problems)
        lines.append(QString::fromStdString(problem.text()));
    return lines.join(QLatin1Char('\n'));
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

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(caption(nullptr));
    build(startSettings());
}

TForm1::TForm1(ProjectSource project, QWidget *parent) : QWidget(parent), project_(std::move(project))
{
    setWindowTitle(caption(&project_->path()));
    build(applyLayout(startSettings(), project_->project()));
}

std::unique_ptr<TForm1> TForm1::openProject(const std::filesystem::path &path)
{
    ProjectSource project(path, MenuContent);
    const std::vector<ProjectProblem> problems = project.refresh();
    if (problems.empty())
        return std::make_unique<TForm1>(std::move(project));
    const QString lines = problemLines(problems);
    std::fprintf(stderr, "%s\n", qUtf8Printable(lines));
    QMessageBox::critical(nullptr, caption(&path), lines);
    return nullptr;
}

void TForm1::build(const TMenuSettings &start)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/telvo-menu-generator.svg")));
    setFont(windowFont());
    // 617 x 440 inside the frame makes the designed outer size of 625 x 467.
    move(89, 75);
    resize(617, 440);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(panelHeight);

    createGroups();
    createFields(start);
    createCommands();
    createOutputPane();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(RichEdit1);

    setFocusOrder();
    setMinimumWindowSize();
    keepOnScreen();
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

void TForm1::changeField(int number)
{
    const std::size_t i = fieldIndex(number);
    const FieldPlace &place = fieldPlaces[i];
    const SettingField &setting = settingField(place.setting);
    const Field &field = fields_[i];
    try {
        const std::int32_t value = toInt32(field.edit->text().toStdString());
        // The spin's bounds as they are at this moment, within the values the setting accepts.
        if (value >= std::max(field.spin->minimum(), setting.minimum) && value <= field.spin->maximum())
            MenuSettings.*place.setting = value;
    } catch (const std::exception &error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
    }
}

void TForm1::Edit1Change()
{
    changeField(1);
}

void TForm1::Edit2Change()
{
    changeField(2);
}

void TForm1::Edit3Change()
{
    changeField(3);
}

void TForm1::Edit4Change()
{
    changeField(4);
}

void TForm1::Edit10Change()
{
    changeField(10);
}

void TForm1::Edit11Change()
{
    changeField(11);
}

void TForm1::Edit15Change()
{
    changeField(15);
}

void TForm1::Edit16Change()
{
    changeField(16);
}

void TForm1::Edit17Change()
{
    changeField(17);
}

void TForm1::Edit20Change()
{
    changeField(20);
}

void TForm1::Edit21Change()
{
    changeField(21);
}

void TForm1::Edit22Change()
{
    changeField(22);
}

void TForm1::Edit23Change()
{
    changeField(23);
}

void TForm1::CheckBox1Click()
{
    MenuSettings.Sub3Active = CheckBox1->isChecked();
}

void TForm1::showError(const QString &message)
{
    QMessageBox::critical(this, windowTitle(), message);
}

const TMenuContent &TForm1::content() const
{
    return project_ ? project_->project().content : MenuContent;
}

bool TForm1::refreshProject()
{
    if (!project_)
        return true;
    const std::vector<ProjectProblem> problems = project_->refresh();
    if (problems.empty())
        return true;
    showError(problemLines(problems));
    return false;
}

void TForm1::runCommand(std::string (*generator)(const TMenuSettings &, const TMenuContent &), bool copies)
{
    // An exception must not reach the event loop: it is shown, and the pane and the clipboard stay as they were.
    try {
        if (!refreshProject())
            return;
        const QString text = QString::fromStdString(generator(MenuSettings, content()));
        RichEdit1->setPlainText(text);
        if (copies && CheckBox1->isChecked())
            Button10Click();
    } catch (const std::exception &error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(tr("The command failed."));
    }
}

void TForm1::Button1Click()
{
    runCommand(GenHead, true);
}

void TForm1::Button2Click()
{
    runCommand(GenBody, true);
}

void TForm1::Button5Click()
{
    runCommand(GenScript, true);
}

void TForm1::Button6Click()
{
    runCommand(GenCss, true);
}

void TForm1::Button10Click()
{
    RichEdit1->selectAll();
    RichEdit1->copy();
}

void TForm1::BitBtn1Click()
{
    // The report is shown, never copied.
    runCommand(selfTestReport, false);
}

} // namespace telvo
