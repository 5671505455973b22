// SPDX-License-Identifier: MIT
#pragma once

// The window of the start values, opened afresh for every test function, with its fields as a user meets them
// and its widgets found by object name.

#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "i18n/Translations.h"
#include "app/UpDown.h"
#include "model/MenuSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <cstdint>
#include <memory>

using telvo::MenuSettings;
using telvo::TForm1;
using telvo::TMenuSettings;
using telvo::UpDown;

inline const QString windowCaption = QStringLiteral("Telvo menu generator");

/// One numeric field as the user meets it: the values it stores and how far its arrows go.
struct Field {
    const char *name;
    int number; // EditN and UpDownN
    std::int32_t TMenuSettings::*setting;
    int lowest;
    int highest;
    int spinLowest;
};

inline const Field fields[] = {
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
inline TMenuSettings settingsAtStart()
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
inline void replaceText(QLineEdit *edit, const QString &text)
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

inline bool wholeTextSelected(const QPlainTextEdit *pane)
{
    const QTextCursor cursor = pane->textCursor();
    return cursor.selectionStart() == 0 && cursor.selectionEnd() == pane->document()->characterCount() - 1;
}

/// Opens the window before each test function and closes it after, with the settings and the clipboard
/// as a fresh start leaves them; the test classes call openWindow() from init() and closeWindow() from cleanup().
/// The window speaks the system's language, as the program does.
class WindowFixture : public QObject {
protected:
    WindowFixture()
    {
        telvo::installTranslations(*QCoreApplication::instance(), QStringLiteral("telvo-menu-generator"));
    }

    void openWindow()
    {
        MenuSettings = TMenuSettings{};
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QGuiApplication::clipboard()->setText(clipboardBefore);
    }

    void closeWindow()
    {
        form.reset();
        MenuSettings = TMenuSettings{};
    }

    template <typename Widget>
    Widget *child(const QString &name) const
    {
        return childOf<Widget>(*form, name);
    }
    QLineEdit *edit(const Field &f) const { return child<QLineEdit>(QStringLiteral("Edit%1").arg(f.number)); }
    UpDown *spin(const Field &f) const { return child<UpDown>(QStringLiteral("UpDown%1").arg(f.number)); }
    QPlainTextEdit *pane() const { return child<QPlainTextEdit>(QStringLiteral("RichEdit1")); }
    QWidget *widget(const char *name) const { return child<QWidget>(QLatin1String(name)); }

    std::unique_ptr<TForm1> form;
};
