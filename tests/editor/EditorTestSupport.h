// SPDX-License-Identifier: MIT
#pragma once

// What the editor's tests share: the editor on a file of its own, keys sent as a user sends them, and answers
// to the message boxes that come up.

#include "editor/EditorWindow.h"
#include "model/MenuContent.h"
#include "model/ProjectFile.h"
#include "model/SettingFields.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

/// The editor's settings (window size, recent files) go to a folder of the test's own, never to the user's.
inline const QTemporaryDir &testConfigHome()
{
    static const QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    return folder;
}
inline const bool testConfigHomeSet = testConfigHome().isValid();

/// The compiled-in site as `telvo-menu project` prints it.
inline QByteArray compiledInText()
{
    return QByteArray::fromStdString(telvo::projectText(telvo::startSettings(), telvo::MenuContent, std::nullopt, std::nullopt));
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

/// What `telvo-menu project --project FILE` prints for the file.
inline QByteArray printedByCommandLine(const QString &path)
{
    QProcess run;
    run.start(QStringLiteral(TELVO_MENU_PROGRAM), {QStringLiteral("project"), QStringLiteral("--project"), path});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        qFatal("telvo-menu project failed: %s", run.readAllStandardError().constData());
    return run.readAllStandardOutput();
}

/// Answers the next message box that comes up with what answer does, and keeps what it said.
class BoxAnswer {
public:
    explicit BoxAnswer(std::function<void(QMessageBox *)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || answered)
                return;
            answered = true;
            text = box->text() + QLatin1Char('\n') + box->informativeText();
            answer_(box);
        });
        timer_.start(10);
    }

    bool answered = false;
    QString text;

private:
    std::function<void(QMessageBox *)> answer_;
    QTimer timer_;
};

/// The key that a user would press on the box.
inline std::function<void(QMessageBox *)> pressing(Qt::Key key)
{
    return [key](QMessageBox *box) { QTest::keyClick(box, key); };
}

/// The button of this role that a user would click.
inline std::function<void(QMessageBox *)> clicking(QMessageBox::StandardButton button)
{
    return [button](QMessageBox *box) { box->button(button)->click(); };
}

/// A key press sent to whatever has the focus, as the keyboard sends it.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr)
        qFatal("no widget has the focus");
    QTest::keyClick(target, key, modifiers);
}

inline void type(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr)
        qFatal("no widget has the focus");
    // One key event a character, as a keyboard layout with these letters sends them.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
