// SPDX-License-Identifier: MIT
// The editor's file while another program deletes, replaces or spoils it on disk, and a pipe as the project file.

#include "EditorTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using telvo::editor::EditorWindow;

namespace {

// How long the file watcher and its settling timer may take under load.
constexpr int diskTimeoutMs = 15000;

// The compiled-in site with another top: a sound project that is not the editor's.
QByteArray otherVersion()
{
    telvo::TMenuSettings settings = telvo::startSettings();
    settings.MenuTop += 7;
    return QByteArray::fromStdString(telvo::projectText(settings, telvo::MenuContent, std::nullopt, std::nullopt));
}

const QByteArray badVersion = "[layout]\ntop = 1001\n";

} // namespace

class EditorFileTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<EditorWindow> window_;

    QWidget *notice() const { return window_->findChild<QWidget *>(QStringLiteral("fileNotice")); }

    /// What the bar above the panes says; empty while it is hidden.
    QString noticeText() const
    {
        return notice()->isHidden() ? QString()
                                    : notice()->findChild<QLabel *>(QStringLiteral("fileNoticeText"))->text();
    }

    /// Clicks the bar's button with this text, as a user does.
    void answer(const QString &text) const
    {
        for (QPushButton *button : notice()->findChildren<QPushButton *>()) {
            if (!button->isHidden() && button->text().remove(QLatin1Char('&')) == text) {
                button->click();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("the bar has no button %1: %2").arg(text, noticeText())));
    }

    /// Whether closing the window asks first; Escape keeps it open.
    bool closingAsks()
    {
        BoxAnswer escape(pressing(Qt::Key_Escape));
        window_->close();
        return escape.answered && escape.text.contains(QStringLiteral("not saved")) && window_->isVisible();
    }

    /// File > Save (Ctrl+S): a question just answered may have left no widget with the focus for the keys.
    void save()
    {
        for (QAction *act : window_->findChildren<QAction *>()) {
            if (act->shortcut() == QKeySequence(QKeySequence::Save)) {
                act->trigger();
                return;
            }
        }
        QFAIL("no action saves");
    }

    /// Deletes the file and writes another in its place, as a program that replaces a file does.
    void replaceFile(const QByteArray &bytes) const
    {
        std::filesystem::remove(path_.toStdString());
        writeAll(path_, bytes);
    }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        path_ = folder_.filePath(QStringLiteral("site.toml"));
        writeAll(path_, compiledInText());
        window_ = std::make_unique<EditorWindow>();
        QVERIFY(window_->openFile(path_.toStdString()));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        window_.reset();
    }

    // A file deleted while open is told in the bar; the project counts as unsaved, so closing asks, and the bar's
    // Save writes it again.
    void aDeletedFileIsToldAndClosingAsks()
    {
        std::filesystem::remove(path_.toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(noticeText().contains(QStringLiteral("site.toml has been deleted")), diskTimeoutMs);
        QVERIFY(window_->isWindowModified());
        QVERIFY(closingAsks());
        answer(QStringLiteral("Save"));
        QCOMPARE(readAll(path_), compiledInText());
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(noticeText(), QString());
    }

    // Our own saving is no change on disk; a file another program puts in its place is told, Save asks before it
    // writes over it, and Reload takes it.
    void aReplacedFileIsNeverSavedOverWithoutAsking()
    {
        press(Qt::Key_Insert);
        save();
        QTRY_VERIFY(!window_->isWindowModified());
        QTest::qWait(500);
        QCOMPARE(noticeText(), QString());

        replaceFile(otherVersion());
        QTRY_VERIFY_WITH_TIMEOUT(noticeText().contains(QStringLiteral("site.toml has been changed on disk")),
                                 diskTimeoutMs);
        QVERIFY(window_->isWindowModified());
        {
            BoxAnswer cancel(pressing(Qt::Key_Escape));
            save();
            QVERIFY(cancel.answered);
            QVERIFY2(cancel.text.contains(QStringLiteral("changed on disk since the editor read it")),
                     qPrintable(cancel.text));
        }
        QCOMPARE(readAll(path_), otherVersion());

        answer(QStringLiteral("Reload"));
        QCOMPARE(window_->state().layout.MenuTop, telvo::startSettings().MenuTop + 7);
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(noticeText(), QString());
    }

    // Keep mine takes the other version as seen: Save then writes over it without a question.
    void keepMineSavesWithoutAsking()
    {
        replaceFile(otherVersion());
        QTRY_VERIFY_WITH_TIMEOUT(!noticeText().isEmpty(), diskTimeoutMs);
        answer(QStringLiteral("Keep mine"));
        QVERIFY(window_->isWindowModified());
        BoxAnswer none(pressing(Qt::Key_Escape));
        save();
        QTRY_VERIFY(!window_->isWindowModified());
        QVERIFY(!none.answered);
        QCOMPARE(readAll(path_), compiledInText());
    }

    // A file spoilt on disk is told with its problems; the editor keeps its project, unsaved, and Save asks before
    // it writes over the spoilt file.
    void aSpoiltFileIsToldWithItsProblems()
    {
        writeAll(path_, badVersion);
        QTRY_VERIFY_WITH_TIMEOUT(noticeText().contains(QStringLiteral("holds problems")), diskTimeoutMs);
        QVERIFY2(noticeText().contains(path_ + QStringLiteral(":2:7: [layout]: top is 1001")), qPrintable(noticeText()));
        QCOMPARE(window_->state().content, telvo::MenuContent);
        QVERIFY(closingAsks());
        {
            // Return in the question is Cancel: nothing is written over a version not seen.
            BoxAnswer cancel(pressing(Qt::Key_Return));
            save();
            QVERIFY(cancel.answered);
        }
        QCOMPARE(readAll(path_), badVersion);
        BoxAnswer over([](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Save over it"))
                    button->click();
            }
        });
        save();
        QTRY_VERIFY(!window_->isWindowModified());
        QVERIFY(over.answered);
        QCOMPARE(readAll(path_), compiledInText());
    }

    // A Reload that fails (the file was spoilt again just before) leaves the editor's project, told as unsaved.
    void aFailedReloadLeavesTheProjectUnsaved()
    {
        replaceFile(otherVersion());
        QTRY_VERIFY_WITH_TIMEOUT(noticeText().contains(QStringLiteral("changed on disk")), diskTimeoutMs);
        writeAll(path_, badVersion);
        answer(QStringLiteral("Reload"));
        QVERIFY2(noticeText().contains(QStringLiteral("could not be reloaded")), qPrintable(noticeText()));
        QCOMPARE(window_->state().content, telvo::MenuContent);
        QVERIFY(window_->isWindowModified());
        QVERIFY(closingAsks());
    }

    // A FIFO as the project is read once, as the command line reads it: the project then has no file and Save
    // asks for one. One that nothing writes into is refused in time.
    void aPipeIsReadOnceAndRefusedWithoutAWriter()
    {
        const QString fifo = folder_.filePath(QStringLiteral("pipe.toml"));
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        std::atomic<bool> done = false;
        std::atomic<bool> openedAgain = false;
        std::thread writer([&] {
            const int fd = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_CLOEXEC);
            const QByteArray text = compiledInText();
            (void)!::write(fd, text.constData(), static_cast<std::size_t>(text.size()));
            ::close(fd);
            // A reader that opens the FIFO a second time would wait for ever: it is let go, and told.
            const auto start = std::chrono::steady_clock::now();
            while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1))
                    continue;
                const int again = ::open(fifo.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (again >= 0) {
                    openedAgain = true;
                    ::close(again);
                    return;
                }
            }
        });
        const bool opened = window_->openFile(fifo.toStdString());
        done = true;
        writer.join();
        QVERIFY(opened);
        QVERIFY(!openedAgain);
        QCOMPARE(window_->state().content, telvo::MenuContent);
        QVERIFY(!window_->filePath().has_value());
        QVERIFY(window_->isWindowModified());
        QVERIFY2(noticeText().contains(QStringLiteral("not a regular file")), qPrintable(noticeText()));

        const auto start = std::chrono::steady_clock::now();
        BoxAnswer ok(pressing(Qt::Key_Return));
        QVERIFY(!window_->openFile(fifo.toStdString()));
        QVERIFY(ok.answered);
        QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
    }
};

QTEST_MAIN(EditorFileTest)
#include "EditorFileTest.moc"
