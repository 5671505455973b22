// SPDX-License-Identifier: MIT
// The editor's preview in the browser engine: it starts after the first frame, follows each edit, shows the
// selected entry's page and keeps its scroll position.

#include "EditorTestSupport.h"

#include "editor/PreviewPane.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStringList>
#include <QVariant>

#include <unistd.h>

using telvo::MenuPlace;
using telvo::editor::EditorWindow;

namespace {

QtMessageHandler qtHandler = nullptr;
QStringList engineSetUpLines;

/// Keeps what the engine says of its graphics set-up, and passes every message on.
void keepEngineSetUp(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category != nullptr && QLatin1String(context.category) == QLatin1String("qt.webenginecontext"))
        engineSetUpLines.append(message);
    if (qtHandler != nullptr)
        qtHandler(type, context, message);
}

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> window_;
    int painted_ = 0;

    /// The result of a script in the page shown.
    QVariant evaluate(const QString &script)
    {
        std::optional<QVariant> result;
        window_->preview()->runScript(script, [&result](const QVariant &value) { result = value; });
        if (!QTest::qWaitFor([&result] { return result.has_value(); }, 20000))
            qFatal("the page did not answer %s", qPrintable(script));
        return *result;
    }

    /// Waits for the page of the latest edit to be painted.
    void waitForPaint()
    {
        const int before = painted_;
        QSignalSpy requested(window_.get(), &EditorWindow::previewRequested);
        QVERIFY(requested.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(painted_ > before, 20000);
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qtHandler = qInstallMessageHandler(keepEngineSetUp);
        window_ = std::make_unique<EditorWindow>();
        window_->resize(1000, 500);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_VERIFY_WITH_TIMEOUT(window_->preview() != nullptr || !window_->previewProblem().isEmpty(), 20000);
        QVERIFY2(window_->preview() != nullptr, qPrintable(window_->previewProblem()));
        window_->preview()->painted = [this] { ++painted_; };
        QTRY_VERIFY_WITH_TIMEOUT(painted_ > 0, 30000);
    }

    // The engine's account of its graphics set-up stays off the terminal.
    void thePreviewStartsQuietly() { QCOMPARE(engineSetUpLines, QStringList()); }

    void cleanupTestCase()
    {
        qInstallMessageHandler(qtHandler);
        window_->undoStack()->setClean();
        window_.reset();
    }

    void theSelectedEntrysPageIsShown()
    {
        // Main item 1 is the page's own: its script call opens it.
        const QString onload = QStringLiteral("document.body.getAttribute('onload')");
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(onload).toString().contains(QStringLiteral("menuinit(1,")), 20000);
        window_->showState(window_->state(), MenuPlace{2, 5, 2});
        waitForPaint();
        // A page painted may still be the one before, whose load the new one ended; the new one comes.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(onload).toString().contains(QStringLiteral("menuinit(2,5")), 20000);
    }

    void anEditChangesThePageAndKeepsItsScrollPosition()
    {
        // A menu lower than the pane, so that the page scrolls.
        window_->change(QStringLiteral("top"), [](telvo::editor::EditorState &s) { s.layout.MenuTop = 900; });
        waitForPaint();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(QStringLiteral("document.documentElement.scrollHeight")).toInt() > 1000,
                                 20000);
        evaluate(QStringLiteral("window.scrollTo(0, 300)"));
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("window.scrollY")).toInt(), 300, 20000);
        const QString html = QStringLiteral("document.documentElement.outerHTML");
        QVERIFY(!evaluate(html).toString().contains(QStringLiteral("321")));

        window_->change(QStringLiteral("width"), [](telvo::editor::EditorState &s) { s.content.items[1].width = 321; });
        waitForPaint();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(html).toString().contains(QStringLiteral("321")), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("window.scrollY")).toInt(), 300, 20000);
    }

    // A project in the nav markup is previewed in it: its page has the nav landmark and none of the layers.
    void theProjectsMarkupIsShown()
    {
        window_->change(QStringLiteral("markup"),
                        [](telvo::editor::EditorState &s) { s.markup = telvo::Markup::Nav; });
        waitForPaint();
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(QStringLiteral("document.querySelectorAll('nav').length")).toInt() > 0,
                                 20000);
    }

    // The classic preview of a menu that the nav markup let leave its widths out: refused where the editor tells
    // why it shows no preview, as the command line refuses the file, or its widths measured where a [style] can.
    void aNavOnlyMenuShownClassicIsRefusedOrMeasured()
    {
        using telvo::editor::EditorState;
        window_->change(
            QStringLiteral("classic, no style"),
            [](EditorState &s) {
                s = telvo::editor::startingState();
                s.markup = telvo::Markup::Classic;
                s.content.style.reset();
            },
            MenuPlace{1, 0, 0});
        QTRY_VERIFY_WITH_TIMEOUT(window_->statusBar()->currentMessage().startsWith(
                                     QStringLiteral("No preview: main item 1: width is missing; accepted: ")),
                                 20000);

        window_->change(QStringLiteral("style"),
                        [](EditorState &s) { s.content.style = telvo::editor::startingState().content.style; });
        waitForPaint();
        const QString html = QStringLiteral("document.documentElement.outerHTML");
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(html).toString().contains(QStringLiteral("name=\"menuimg0-1\"")), 20000);
        QVERIFY(!evaluate(html).toString().contains(QStringLiteral("width=\"-1\"")));
        QVERIFY(!window_->statusBar()->currentMessage().startsWith(QStringLiteral("No preview")));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PreviewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "PreviewTest.moc"
