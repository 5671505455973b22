// SPDX-License-Identifier: MIT
// The editor's preview: the module started after the first frame, and the page of the selected entry.
#include "editor/EditorWindow.h"

#include "editor/BrowserPreview.h"
#include "editor/PreviewPane.h"
#include "editor/QtText.h"
#include "model/MenuContent.h"
#include "render/Render.h"
#include "site/SitePlan.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include <exception>
#include <stdexcept>

// Qt's GUI library keeps the context that every other shares with; it sets it at start only when asked to.
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace telvo::editor {
namespace {

/// Where the preview module lies: beside the program in the build tree, or in the library folder installed.
QStringList previewModuleCandidates()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/" TELVO_PREVIEW_MODULE),
            here + QStringLiteral("/" TELVO_PREVIEW_MODULE_DIR "/" TELVO_PREVIEW_MODULE)};
}

/// The OpenGL context that the browser engine shares with the window, made as Qt makes it at start for a program
/// that asks for it (Qt::AA_ShareOpenGLContexts); made only when the preview starts, it keeps the cost of
/// OpenGL out of the editor's first frame. The engine looks for the context, not for the attribute, which Qt
/// takes only before the application is made.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext() != nullptr)
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

/// The preview of the state with the place's page active, as the pane and the browser show it; a menu that the
/// markup cannot be written from throws its refusal.
WindowPreview previewOf(const EditorState &state, const MenuPlace &place,
                        const std::optional<std::filesystem::path> &file)
{
    RunChoices choices;
    choices.settings = withActivePath(state.layout, place);
    ProjectOrigin origin;
    origin.markup = state.markup;
    // The project's template, a file named from the project's folder or the built-in page: the nav preview is
    // then the entry's own page as the site gets it.
    origin.pageTemplate = state.pageTemplate;
    if (file) {
        origin.file = nameOf(*file).toStdString();
        origin.fontFolder = fontFolderOf(*file);
    }
    // The menu as the command line would take it from the file the editor saves.
    TProject project;
    project.content = state.content;
    project.classicGaps = classicGapsOf(state.content, {});
    project.fontFolder = origin.fontFolder;
    project.markup = state.markup;
    MarkupMenu menu = markupMenu(std::move(project), markupOf({state.content, origin, choices}));
    if (menu.refusal)
        throw std::runtime_error(menu.refusal->message);
    return windowPreview({*menu.content, origin, choices});
}

} // namespace

void EditorWindow::startPreview()
{
    if (qEnvironmentVariableIsSet("TELVO_EDITOR_NO_PREVIEW")) {
        previewProblem_ = tr("The preview is turned off.");
        previewNote_->setText(previewProblem_);
        return;
    }
    // The engine tells the terminal about its graphics set-up at every start; that is no news for the author.
    // QT_LOGGING_RULES still turns it on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    shareOpenGLContexts();
    QString why;
    for (const QString &candidate : previewModuleCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary module(candidate);
        auto factory = reinterpret_cast<PreviewFactory>(module.resolve(previewFactoryName));
        if (factory == nullptr) {
            why = module.errorString();
            continue;
        }
        try {
            preview_.reset(factory(nullptr));
        } catch (const std::exception &error) {
            why = QString::fromLocal8Bit(error.what());
            continue;
        }
        break;
    }
    if (!preview_) {
        previewProblem_ = why.isEmpty() ? tr("The preview module is not installed.") : why;
        previewNote_->setText(tr("No preview: %1").arg(previewProblem_));
        return;
    }
    QWidget *view = preview_->widget();
    view->setAccessibleName(tr("Preview"));
    view->setAccessibleDescription(tr("The page of the selected entry, as a browser shows it"));
    const QList<int> sizes = splitter_->sizes();
    splitter_->replaceWidget(2, view);
    splitter_->setSizes(sizes);
    // Room the window gains goes to the page.
    splitter_->setStretchFactor(2, 1);
    previewNote_->deleteLater();
    previewNote_ = nullptr;
    sendPreview();
}

void EditorWindow::requestPreview()
{
    previewTimer_->start();
}

void EditorWindow::sendPreview()
{
    if (!preview_ && !(browser_ && browser_->opened()))
        return;
    try {
        const WindowPreview preview = previewOf(state_, selected_, path_);
        if (preview.pictureProblem)
            statusBar()->showMessage(
                tr("Pictures shown as placeholders: %1").arg(QString::fromStdString(*preview.pictureProblem)));
        else
            statusBar()->clearMessage();
        if (browser_)
            browser_->follow(preview.files);
        if (preview_) {
            preview_->showPage(preview.files, preview.page);
            emit previewRequested();
        }
    } catch (const std::exception &error) {
        statusBar()->showMessage(tr("No preview: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

void EditorWindow::openInBrowser()
{
    if (!browser_)
        browser_ = std::make_unique<BrowserPreview>(urlOpener_ ? urlOpener_ : UrlOpener(&QDesktopServices::openUrl));
    try {
        const WindowPreview preview = previewOf(state_, selected_, path_);
        if (!browser_->open(preview.files, preview.page))
            statusBar()->showMessage(tr("No browser opened %1").arg(browser_->pageUrl().toDisplayString()));
        else if (preview.pictureProblem)
            statusBar()->showMessage(
                tr("Pictures shown as placeholders: %1").arg(QString::fromStdString(*preview.pictureProblem)));
        else
            statusBar()->showMessage(tr("Opened %1 in the browser").arg(browser_->pageUrl().toDisplayString()));
    } catch (const std::exception &error) {
        statusBar()->showMessage(tr("No preview: %1").arg(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace telvo::editor
