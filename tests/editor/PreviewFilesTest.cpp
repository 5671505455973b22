// SPDX-License-Identifier: MIT
// The preview's files without the browser engine: the previewed page opened in the desktop's browser from a
// folder of the editor's own, which follows each edit and goes with the editor.

#include "EditorTestSupport.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QFileInfo>
#include <QStatusBar>
#include <QUrl>

using telvo::MenuPlace;
using telvo::editor::EditorState;
using telvo::editor::EditorWindow;

class PreviewFilesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<EditorWindow> window_;
    QList<QUrl> opened_;
    bool browserTakesIt_ = true;

    QAction *action(const QString &text) const
    {
        for (QAction *act : window_->actions()) {
            if (act->text().remove(QLatin1Char('&')) == text)
                return act;
        }
        qFatal("no action %s", qPrintable(text));
    }

private slots:
    void init()
    {
        opened_.clear();
        browserTakesIt_ = true;
        window_ = std::make_unique<EditorWindow>();
        window_->setUrlOpener([this](const QUrl &url) {
            opened_.append(url);
            return browserTakesIt_;
        });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup()
    {
        if (window_)
            window_->undoStack()->setClean();
        window_.reset();
    }

    // The page of the selected entry goes to the browser from a folder that holds the preview's files; an edit
    // after it is written there too, for the browser to reload; the folder goes with the editor.
    void theSelectedEntrysPageOpensInTheBrowserAndFollowsEachEdit()
    {
        window_->showState(window_->state(), MenuPlace{2, 5, 2});
        action(QStringLiteral("Open in Browser"))->trigger();
        QCOMPARE(opened_.size(), 1);
        const QUrl page = opened_.front();
        QVERIFY(page.isLocalFile());
        const QString file = page.toLocalFile();
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("index.html"));
        QVERIFY(readAll(file).contains("menuinit(2,5"));
        QVERIFY(QFileInfo::exists(QFileInfo(file).dir().filePath(QStringLiteral("menu_u.js"))));
        QCOMPARE(window_->statusBar()->currentMessage(),
                 QStringLiteral("Opened %1 in the browser").arg(page.toDisplayString()));

        QVERIFY(!readAll(file).contains("321"));
        window_->change(QStringLiteral("width"), [](EditorState &s) { s.content.items[1].width = 321; });
        QTRY_VERIFY(readAll(file).contains("321"));

        window_.reset();
        QVERIFY(!QFileInfo::exists(file));
    }

    // With the nav markup and the project's template, the page handed over is the selected entry's own, byte for
    // byte the one the site folder gets from the command line.
    void aNavProjectsTemplateGivesTheEntrysOwnPage()
    {
        QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("site.toml"));
        window_->change(QStringLiteral("template"), [](EditorState &s) {
            s.markup = telvo::Markup::Nav;
            s.pageTemplate = "built-in";
        });
        QVERIFY(window_->saveTo(project.toStdString()));
        window_->showState(window_->state(), MenuPlace{1, 1, 0}); // its page is about_u.html
        action(QStringLiteral("Open in Browser"))->trigger();
        QCOMPARE(opened_.size(), 1);
        const QString page = opened_.front().toLocalFile();
        QCOMPARE(QFileInfo(page).fileName(), QStringLiteral("about_u.html"));
        QVERIFY(QFileInfo::exists(QFileInfo(page).dir().filePath(QStringLiteral("nav.css"))));

        QProcess site;
        const QString out = folder.filePath(QStringLiteral("out"));
        site.start(QStringLiteral(TELVO_MENU_PROGRAM),
                   {QStringLiteral("site"), QStringLiteral("--project"), project, QStringLiteral("--out"), out});
        QVERIFY(site.waitForFinished(30000));
        QCOMPARE(site.exitCode(), 0);
        QCOMPARE(readAll(page), readAll(QDir(out).filePath(QStringLiteral("about_u.html"))));
    }

    // A desktop without a browser that takes the page is told in the status bar, with the page's address.
    void aPageNoBrowserTakesIsSaidInTheStatusBar()
    {
        browserTakesIt_ = false;
        action(QStringLiteral("Open in Browser"))->trigger();
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(window_->statusBar()->currentMessage(),
                 QStringLiteral("No browser opened %1").arg(opened_.front().toDisplayString()));
        QVERIFY(QFileInfo::exists(opened_.front().toLocalFile()));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PreviewFilesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "PreviewFilesTest.moc"
