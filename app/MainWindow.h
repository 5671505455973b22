#pragma once

#include "model/MenuSettings.h"

#include <QWidget>

#include <cstdint>
#include <string>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
QT_END_NAMESPACE

namespace telvo {

class UpDown;

/// The main window: the settings' fields with their spins, the generate, Copy and Test commands, the output pane.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    /// The window with its start texts already carried into MenuSettings.
    explicit TForm1(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QGroupBox *GroupBox5 = nullptr;
    QGroupBox *GroupBox6 = nullptr;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    UpDown *UpDown1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit2 = nullptr;
    UpDown *UpDown2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    UpDown *UpDown3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Edit4 = nullptr;
    UpDown *UpDown4 = nullptr;
    QLabel *Label10 = nullptr;
    QLineEdit *Edit10 = nullptr;
    UpDown *UpDown10 = nullptr;
    QLabel *Label11 = nullptr;
    QLineEdit *Edit11 = nullptr;
    UpDown *UpDown11 = nullptr;
    QLabel *Label15 = nullptr;
    QLineEdit *Edit15 = nullptr;
    UpDown *UpDown15 = nullptr;
    QLabel *Label16 = nullptr;
    QLineEdit *Edit16 = nullptr;
    UpDown *UpDown16 = nullptr;
    QLabel *Label17 = nullptr;
    QLineEdit *Edit17 = nullptr;
    UpDown *UpDown17 = nullptr;
    QLabel *Label20 = nullptr;
    QLineEdit *Edit20 = nullptr;
    UpDown *UpDown20 = nullptr;
    QLabel *Label21 = nullptr;
    QLineEdit *Edit21 = nullptr;
    UpDown *UpDown21 = nullptr;
    QLabel *Label22 = nullptr;
    QLineEdit *Edit22 = nullptr;
    UpDown *UpDown22 = nullptr;
    QLabel *Label23 = nullptr;
    QLineEdit *Edit23 = nullptr;
    UpDown *UpDown23 = nullptr;

    QCheckBox *CheckBox1 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label30 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button10 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QPushButton *BitBtn1 = nullptr;

    QPlainTextEdit *RichEdit1 = nullptr;

public slots:
    /// Stores the "Top" field's number into MenuTop when it lies in the field's range.
    void Edit1Change();
    /// Stores the Left "Items" field's number into ItemsLeft when it lies in the field's range.
    void Edit2Change();
    /// Stores the Left "Sub items" field's number into SubItemsLeft when it lies in the field's range.
    void Edit3Change();
    /// Stores the Left "Sub2 items" field's number into Sub2ItemsLeft when it lies in the field's range.
    void Edit4Change();
    /// Stores the Height "Items" field's number into ItemHeight when it lies in the field's range.
    void Edit10Change();
    /// Stores the Height "Sub items" field's number into SubItemHeight when it lies in the field's range.
    void Edit11Change();
    /// Stores the "Item" field's number into ActiveItem when it lies in the field's range.
    void Edit15Change();
    /// Stores the "Sub item" field's number into ActiveSubItem when it lies in the field's range.
    void Edit16Change();
    /// Stores the "Sub2 item" field's number into ActiveSub2Item when it lies in the field's range.
    void Edit17Change();
    /// Stores the spacing "Items" field's number into ItemSpacing when it lies in the field's range.
    void Edit20Change();
    /// Stores the spacing "Sub items" field's number into SubItemSpacing when it lies in the field's range.
    void Edit21Change();
    /// Stores the spacing "Sub2 items" field's number into Sub2ItemSpacing when it lies in the field's range.
    void Edit22Change();
    /// Stores the "End item" field's number into EndItemSpacing when it lies in the field's range.
    void Edit23Change();
    /// Stores whether "Sub3 item" is ticked into Sub3Active.
    void CheckBox1Click();
    /// Shows the HEAD text.
    void Button1Click();
    /// Shows the BODY text.
    void Button2Click();
    /// Shows the menu script.
    void Button5Click();
    /// Shows the style sheet.
    void Button6Click();
    /// Selects the whole pane and copies it to the clipboard.
    void Button10Click();
    /// Shows the self-test report, without copying it.
    void BitBtn1Click();

private:
    struct FieldPlace {
        int number;
        QString caption;
        int left;
        int top;
        int width;
        std::int32_t TMenuSettings::*setting;
        void (TForm1::*change)();
    };

    void createPositionGroup();
    void createHeightGroup();
    void createActiveItemsGroup();
    void createSpacingGroup();
    void createCodeGenerationGroup();
    void createOutputPane();
    void setFocusOrder();
    QGroupBox *createGroup(QWidget *parent, const QString &name, const QString &title, const QRect &geometry);
    void createField(QGroupBox *group, const FieldPlace &place, QLabel *&label, QLineEdit *&edit, UpDown *&spin);
    QPushButton *createButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                              void (TForm1::*click)());

    void changeField(const QLineEdit *edit, const UpDown *spin, std::int32_t TMenuSettings::*setting);
    void showGenerated(const std::string &text);
};

} // namespace telvo
