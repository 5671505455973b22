#include "app/MainWindow.h"

#include "app/SelfTest.h"
#include "app/UpDown.h"
#include "model/IntegerText.h"
#include "model/SettingFields.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace telvo {
namespace {

constexpr int fieldHeight = 21;
constexpr int labelLeft = 5;
constexpr int panelHeight = 153;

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

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Telvo menu generator"));
    setFont(windowFont());
    // 617 x 440 inside the frame makes the designed outer size of 625 x 467.
    move(89, 75);
    resize(617, 440);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(panelHeight);

    createPositionGroup();
    createHeightGroup();
    createActiveItemsGroup();
    createSpacingGroup();
    createCodeGenerationGroup();
    createOutputPane();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Like the panel's controls, the window keeps no minimum size of its own.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(Panel1);
    layout->addWidget(RichEdit1);

    setFocusOrder();
}

QGroupBox *TForm1::createGroup(QWidget *parent, const QString &name, const QString &title, const QRect &geometry)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}

void TForm1::createField(QGroupBox *group, const FieldPlace &place, QLabel *&label, QLineEdit *&edit, UpDown *&spin)
{
    const SettingField &field = settingField(place.setting);

    label = new QLabel(place.caption, group);
    label->setObjectName(QStringLiteral("Label%1").arg(place.number));
    label->setGeometry(labelLeft, place.top, place.left - labelLeft, fieldHeight);

    edit = new QLineEdit(group);
    edit->setObjectName(QStringLiteral("Edit%1").arg(place.number));
    edit->setGeometry(place.left, place.top, place.width, fieldHeight);

    spin = new UpDown(edit);
    spin->setObjectName(QStringLiteral("UpDown%1").arg(place.number));
    spin->setRange(field.minimum, field.maximum);
    spin->setPosition(field.startValue);

    // Connected before the start text goes in, so that the start text reaches the settings like any edit.
    connect(edit, &QLineEdit::textChanged, this, place.change);
    edit->setText(QString::number(field.startValue));
}

QPushButton *TForm1::createButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                                  void (TForm1::*click)())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

void TForm1::createPositionGroup()
{
    GroupBox1 = createGroup(Panel1, QStringLiteral("GroupBox1"), tr("Position"), QRect(5, 5, 125, 140));
    createField(GroupBox1, {1, tr("Top"), 35, 15, 35, &TMenuSettings::MenuTop, &TForm1::Edit1Change}, Label1, Edit1,
                UpDown1);

    GroupBox2 = createGroup(GroupBox1, QStringLiteral("GroupBox2"), tr("Left"), QRect(5, 37, 115, 95));
    createField(GroupBox2, {2, tr("Items"), 60, 15, 35, &TMenuSettings::ItemsLeft, &TForm1::Edit2Change}, Label2, Edit2,
                UpDown2);
    createField(GroupBox2, {3, tr("Sub items"), 60, 39, 35, &TMenuSettings::SubItemsLeft, &TForm1::Edit3Change}, Label3,
                Edit3, UpDown3);
    createField(GroupBox2, {4, tr("Sub2 items"), 60, 65, 35, &TMenuSettings::Sub2ItemsLeft, &TForm1::Edit4Change},
                Label4, Edit4, UpDown4);
    // The Left arrows reach down to 0, which the fields then show but do not store.
    for (UpDown *spin : {UpDown2, UpDown3, UpDown4})
        spin->setRange(0, spin->maximum());
}

void TForm1::createHeightGroup()
{
    GroupBox3 = createGroup(Panel1, QStringLiteral("GroupBox3"), tr("Height"), QRect(135, 5, 110, 95));
    createField(GroupBox3, {10, tr("Items"), 55, 15, 33, &TMenuSettings::ItemHeight, &TForm1::Edit10Change}, Label10,
                Edit10, UpDown10);
    createField(GroupBox3, {11, tr("Sub items"), 55, 40, 33, &TMenuSettings::SubItemHeight, &TForm1::Edit11Change},
                Label11, Edit11, UpDown11);

    BitBtn1 =
        createButton(Panel1, QStringLiteral("BitBtn1"), tr("Test"), QRect(135, 110, 40, 20), &TForm1::BitBtn1Click);
    QPalette red = BitBtn1->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    BitBtn1->setPalette(red);
}

void TForm1::createActiveItemsGroup()
{
    GroupBox4 = createGroup(Panel1, QStringLiteral("GroupBox4"), tr("Active items"), QRect(250, 5, 105, 125));
    createField(GroupBox4, {15, tr("Item"), 60, 15, 25, &TMenuSettings::ActiveItem, &TForm1::Edit15Change}, Label15,
                Edit15, UpDown15);
    createField(GroupBox4, {16, tr("Sub item"), 60, 40, 25, &TMenuSettings::ActiveSubItem, &TForm1::Edit16Change},
                Label16, Edit16, UpDown16);
    createField(GroupBox4, {17, tr("Sub2 item"), 60, 65, 25, &TMenuSettings::ActiveSub2Item, &TForm1::Edit17Change},
                Label17, Edit17, UpDown17);

    CheckBox1 = new QCheckBox(tr("Sub3 item"), GroupBox4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(10, 95, 77, 17);
    // Right to left puts the caption before the box.
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
}

void TForm1::createSpacingGroup()
{
    GroupBox5 = createGroup(Panel1, QStringLiteral("GroupBox5"), tr("Vertical spacing"), QRect(360, 5, 115, 125));
    createField(GroupBox5, {20, tr("Items"), 70, 15, 25, &TMenuSettings::ItemSpacing, &TForm1::Edit20Change}, Label20,
                Edit20, UpDown20);
    createField(GroupBox5, {21, tr("Sub items"), 70, 40, 25, &TMenuSettings::SubItemSpacing, &TForm1::Edit21Change},
                Label21, Edit21, UpDown21);
    createField(GroupBox5, {22, tr("Sub2 items"), 70, 65, 25, &TMenuSettings::Sub2ItemSpacing, &TForm1::Edit22Change},
                Label22, Edit22, UpDown22);
    createField(GroupBox5, {23, tr("End item"), 70, 90, 25, &TMenuSettings::EndItemSpacing, &TForm1::Edit23Change},
                Label23, Edit23, UpDown23);
}

void TForm1::createCodeGenerationGroup()
{
    GroupBox6 = createGroup(Panel1, QStringLiteral("GroupBox6"), tr("Code generation"), QRect(480, 5, 125, 125));

    Label25 = new QLabel(tr("Internal"), GroupBox6);
    Label25->setObjectName(QStringLiteral("Label25"));
    Label25->move(15, 15);
    Label25->adjustSize();
    Label30 = new QLabel(tr("External"), GroupBox6);
    Label30->setObjectName(QStringLiteral("Label30"));
    Label30->move(70, 15);
    Label30->adjustSize();

    Button1 =
        createButton(GroupBox6, QStringLiteral("Button1"), tr("HEAD"), QRect(10, 35, 45, 20), &TForm1::Button1Click);
    Button5 =
        createButton(GroupBox6, QStringLiteral("Button5"), tr("SCRIPT"), QRect(64, 35, 50, 20), &TForm1::Button5Click);
    Button2 =
        createButton(GroupBox6, QStringLiteral("Button2"), tr("BODY"), QRect(10, 65, 45, 20), &TForm1::Button2Click);
    Button6 =
        createButton(GroupBox6, QStringLiteral("Button6"), tr("CSS"), QRect(64, 65, 50, 20), &TForm1::Button6Click);
    Button10 =
        createButton(GroupBox6, QStringLiteral("Button10"), tr("Copy"), QRect(40, 95, 40, 20), &TForm1::Button10Click);

    CheckBox2 = new QCheckBox(tr("Ac"), GroupBox6);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(88, 96, 33, 17);
}

void TForm1::createOutputPane()
{
    RichEdit1 = new QPlainTextEdit(this);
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
    QWidget *const order[] = {RichEdit1, Edit1,   Edit2,   Edit3,   Edit4,   Edit15,   Edit16,    Edit17,
                              CheckBox1, Button6, Button1, Button2, Button5, Button10, CheckBox2, Edit20,
                              Edit21,    Edit22,  Edit23,  Edit10,  Edit11,  BitBtn1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    RichEdit1->setFocus();
}

void TForm1::changeField(const QLineEdit *edit, const UpDown *spin, std::int32_t TMenuSettings::*setting)
{
    const SettingField &field = settingField(setting);
    try {
        const std::int32_t value = toInt32(edit->text().toStdString());
        if (value >= std::max(spin->minimum(), field.minimum) && value <= spin->maximum())
            MenuSettings.*setting = value;
    } catch (const std::exception &error) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
    }
}

void TForm1::Edit1Change()
{
    changeField(Edit1, UpDown1, &TMenuSettings::MenuTop);
}

void TForm1::Edit2Change()
{
    changeField(Edit2, UpDown2, &TMenuSettings::ItemsLeft);
}

void TForm1::Edit3Change()
{
    changeField(Edit3, UpDown3, &TMenuSettings::SubItemsLeft);
}

void TForm1::Edit4Change()
{
    changeField(Edit4, UpDown4, &TMenuSettings::Sub2ItemsLeft);
}

void TForm1::Edit10Change()
{
    changeField(Edit10, UpDown10, &TMenuSettings::ItemHeight);
}

void TForm1::Edit11Change()
{
    changeField(Edit11, UpDown11, &TMenuSettings::SubItemHeight);
}

void TForm1::Edit15Change()
{
    changeField(Edit15, UpDown15, &TMenuSettings::ActiveItem);
}

void TForm1::Edit16Change()
{
    changeField(Edit16, UpDown16, &TMenuSettings::ActiveSubItem);
}

void TForm1::Edit17Change()
{
    changeField(Edit17, UpDown17, &TMenuSettings::ActiveSub2Item);
}

void TForm1::Edit20Change()
{
    changeField(Edit20, UpDown20, &TMenuSettings::ItemSpacing);
}

void TForm1::Edit21Change()
{
    changeField(Edit21, UpDown21, &TMenuSettings::SubItemSpacing);
}

void TForm1::Edit22Change()
{
    changeField(Edit22, UpDown22, &TMenuSettings::Sub2ItemSpacing);
}

void TForm1::Edit23Change()
{
    changeField(Edit23, UpDown23, &TMenuSettings::EndItemSpacing);
}

void TForm1::CheckBox1Click()
{
    MenuSettings.Sub3Active = CheckBox1->isChecked();
}

void TForm1::showGenerated(const std::string &text)
{
    RichEdit1->setPlainText(QString::fromStdString(text));
    if (CheckBox1->isChecked())
        Button10Click();
}

void TForm1::Button1Click()
{
    showGenerated(GenHead());
}

void TForm1::Button2Click()
{
    showGenerated(GenBody());
}

void TForm1::Button5Click()
{
    showGenerated(GenScript());
}

void TForm1::Button6Click()
{
    showGenerated(GenCss());
}

void TForm1::Button10Click()
{
    RichEdit1->selectAll();
    RichEdit1->copy();
}

void TForm1::BitBtn1Click()
{
    RichEdit1->setPlainText(QString::fromStdString(selfTestReport()));
}

} // namespace telvo
