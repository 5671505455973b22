// SPDX-License-Identifier: MIT
#pragma once

// What the window's tests share: the texts the commands show, and the settings as one line to compare.

#include "model/MenuSettings.h"
#include "model/MenuTree.h"
#include "sections/Body.h"
#include "sections/Css.h"
#include "sections/Head.h"
#include "sections/Script.h"
#include "sections/TestReport.h"

#include <QString>
#include <QWidget>

/// The window's widget of this type and object name; a missing one ends the test run.
template <typename Widget>
Widget *childOf(const QWidget &window, const QString &name)
{
    auto *widget = window.findChild<Widget *>(name);
    if (widget == nullptr)
        qFatal("no %s in the window", qPrintable(name));
    return widget;
}

/// What the clipboard holds before a test, to tell whether a command copied.
inline const QString clipboardBefore = QStringLiteral("on the clipboard before");

/// The texts the window's commands show, in the order of their buttons.
enum Generator { Head, Body, Script, Css, SelfTest };

/// The text of generator at the window's own settings and menu.
inline QString generated(int generator)
{
    switch (generator) {
    case Head:
        return QString::fromStdString(telvo::GenHead());
    case Body:
        return QString::fromStdString(telvo::GenBody());
    case Script:
        return QString::fromStdString(telvo::GenScript());
    case Css:
        return QString::fromStdString(telvo::GenCss());
    default:
        return QString::fromStdString(telvo::selfTestReport());
    }
}

/// The text of generator at these settings and this menu.
inline QString generated(int generator, const telvo::TMenuSettings &settings, const telvo::TMenuContent &content)
{
    switch (generator) {
    case Head:
        return QString::fromStdString(telvo::GenHead(settings, content));
    case Body:
        return QString::fromStdString(telvo::GenBody(settings, content));
    case Script:
        return QString::fromStdString(telvo::GenScript(settings, content));
    case Css:
        return QString::fromStdString(telvo::GenCss(settings, content));
    default:
        return QString::fromStdString(telvo::selfTestReport(settings, content));
    }
}

/// Every setting on one line, so that a failed comparison shows them all.
inline QString describe(const telvo::TMenuSettings &s)
{
    return QStringLiteral("top %1, left %2/%3/%4, height %5/%6, active %7/%8/%9, sub3 %10, spacing %11/%12/%13/%14")
        .arg(s.MenuTop)
        .arg(s.ItemsLeft)
        .arg(s.SubItemsLeft)
        .arg(s.Sub2ItemsLeft)
        .arg(s.ItemHeight)
        .arg(s.SubItemHeight)
        .arg(s.ActiveItem)
        .arg(s.ActiveSubItem)
        .arg(s.ActiveSub2Item)
        .arg(s.Sub3Active)
        .arg(s.ItemSpacing)
        .arg(s.SubItemSpacing)
        .arg(s.Sub2ItemSpacing)
        .arg(s.EndItemSpacing);
}
