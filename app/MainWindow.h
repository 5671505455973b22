// SPDX-License-Identifier: MIT
#pragma once

#include "app/ProjectSource.h"
#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "startup/FirstFrame.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

/// Where a window of outer size `frame` placed at `frame`'s top left goes so that it lies on `available`:
/// moved left and up as far as needed, never past the top left of `available`; the size is kept.
[[nodiscard]] QRect keptOnScreen(const QRect &frame, const QRect &available);

/// The main window: the settings' fields with their spins, the generate, Copy and Test commands, the output pane.
/// Its controls are reached by their object names ("Edit1", "UpDown1", "Button10", "RichEdit1", ...).
class TForm1 : public QWidget {
    Q_OBJECT

public:
    /// The window with its start texts already carried into MenuSettings; it generates the compiled-in menu. Built
    /// after the first frame, the panel's controls are made then, and the start texts carried: the first frame
    /// shows the panel and the pane empty.
    explicit TForm1(QWidget *parent = nullptr, Building building = Building::AtOnce);
    /// The window of a project read well: its fields start from the project's layout, its commands generate the
    /// project's menu, and the file is read again before a command whenever it has changed.
    explicit TForm1(ProjectSource project, QWidget *parent = nullptr, Building building = Building::AtOnce);

    /// The window of the project file at path; when the file cannot be read or holds problems, shows them in a
    /// message box and gives nothing.
    [[nodiscard]] static std::unique_ptr<TForm1> openProject(const std::filesystem::path &path,
                                                             Building building = Building::AtOnce);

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
    /// Selects the whole pane and copies it to the clipboard as plain text.
    void Button10Click();
    /// Shows the self-test report, without copying it.
    void BitBtn1Click();

private:
    /// The widgets of one numeric field, in the order of the field table.
    struct Field {
        QLabel *label = nullptr;
        QLineEdit *edit = nullptr;
        UpDown *spin = nullptr;
    };

    void build(const TMenuSettings &start, Building building);
    void buildControls(const TMenuSettings &start);
    void createGroups();
    void createFields(const TMenuSettings &start);
    void createCommands();
    void createOutputPane();
    void setFocusOrder();
    void setMinimumWindowSize();
    void keepOnScreen();
    QPushButton *createButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                              void (TForm1::*click)());

    void changeField(int number);
    /// Reads the project again when its file has changed; false, after a message box, when it has become bad or
    /// lacks a key that the classic texts need.
    bool refreshProject();
    /// The menu that the commands generate: the project's, or the compiled-in one.
    [[nodiscard]] const TMenuContent &content() const;
    /// Runs a command for its text, after the project is brought up to date; no exception leaves it.
    void runCommand(std::string_view section, bool copies);
    void showError(const QString &message);

    std::optional<ProjectSource> project_;

    QFrame *Panel1 = nullptr;
    std::array<QGroupBox *, 6> groups_{};
    std::array<Field, 13> fields_{};
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPlainTextEdit *RichEdit1 = nullptr;
};

} // namespace telvo
