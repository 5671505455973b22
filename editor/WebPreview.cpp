// SPDX-License-Identifier: MIT
// The preview module: the editor's preview pane in Qt WebEngine. The editor loads it after its first frame, so
// that starting the editor does not wait for the browser engine.

#include "editor/PreviewPane.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace telvo::editor {
namespace {

// What the page says on the console once the frame after its load has been drawn; no generated text has it.
constexpr auto paintedMark = "telvo-preview-painted";

// Tells its owner when a loaded page has been drawn. A script put into the page writes a mark to
// the console, and the console handler turns that mark into a call of painted_.
class PreviewPage : public QWebEnginePage {
public:
    explicit PreviewPage(std::function<void()> painted, QObject *parent)
        : QWebEnginePage(parent), painted_(std::move(painted))
    {
        QWebEngineScript mark;
        mark.setName(QStringLiteral("telvo-painted"));
        mark.setInjectionPoint(QWebEngineScript::DocumentReady);
        // The script runs in a world apart from the page's own scripts, so their variables cannot
        // clash, yet its console messages still arrive here.
        mark.setWorldId(QWebEngineScript::ApplicationWorld);
        // A frame callback runs before its frame is painted. The second one, asked for from within
        // the first, therefore runs when the first frame is already done.
        mark.setSourceCode(QStringLiteral("requestAnimationFrame(function(){requestAnimationFrame(function(){"
                                          "console.info('%1')})})")
                               .arg(QLatin1String(paintedMark)));
        // Scripts in this collection run again on later loads, so a reload reports its painting
        // too.
        scripts().insert(mark);
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int,
                                  const QString &) override
    {
        // Other console messages are dropped, as the base method is not called.
        if (message == QLatin1String(paintedMark) && painted_)
            painted_();
    }

private:
    std::function<void()> painted_;
};

// Shows generated files by writing them into a temporary folder and loading the page from there,
// so that relative links between them work. The folder goes when this object does.
class WebPreview : public PreviewPane {
public:
    explicit WebPreview(QWidget *parent) : view_(new QWebEngineView(parent))
    {
        if (!folder_.isValid())
            throw std::runtime_error("no temporary folder for the preview: " + folder_.errorString().toStdString());
        view_->setObjectName(QStringLiteral("preview"));
        // The view is the page's parent and deletes it. The lambda looks painted up when it is
        // called, so it can be set after construction.
        view_->setPage(new PreviewPage(
            [this] {
                if (painted)
                    painted();
            },
            view_));
    }

    QWidget *widget() override { return view_; }

    // Writes the files whose bytes differ from those last written, then loads or reloads the shown
    // page. If one file of twenty changed, one is written. Throws std::runtime_error when a file
    // cannot be opened or takes fewer bytes than given.
    void showPage(const std::vector<OutputFile> &files, const std::string &shown) override
    {
        const QDir root(folder_.path());
        for (const OutputFile &file : files) {
            const std::string name = file.path.generic_string();
            auto known = written_.find(name);
            if (known != written_.end() && known->second == file.bytes)
                continue;
            const QString path = root.filePath(QString::fromStdString(name));
            // A file's name may hold folders, which must exist before it can be opened for
            // writing.
            root.mkpath(QFileInfo(path).path());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(file.bytes.data(), static_cast<qint64>(file.bytes.size())) !=
                    static_cast<qint64>(file.bytes.size()))
                throw std::runtime_error("cannot write " + path.toStdString() + ": " + out.errorString().toStdString());
            // Noted after the check above, so when a write fails, the next call with the same
            // bytes tries it again.
            written_[name] = file.bytes;
        }
        // The address stays the same while the files behind it change, so the reload goes past the
        // cache; otherwise old styles or pictures could be shown.
        const QUrl page = QUrl::fromLocalFile(root.filePath(QString::fromStdString(shown)));
        // A reload keeps the page's scroll position; a first load has none to keep.
        if (view_->url() == page)
            view_->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
        else
            view_->load(page);
    }

    // The result arrives later, through done, and not before this method returns. done is called
    // without a check, so it must hold a function.
    void runScript(const QString &script, std::function<void(const QVariant &)> done) override
    {
        view_->page()->runJavaScript(script, [done = std::move(done)](const QVariant &result) { done(result); });
    }

private:
    QWebEngineView *view_;
    QTemporaryDir folder_;
    // The bytes last written for each file, by its path with forward slashes; showPage compares
    // against them.
    std::map<std::string, std::string> written_;
};

} // namespace
} // namespace telvo::editor

// C linkage keeps the name unmangled, so that it can be looked up by name in the loaded module.
// The constructor's std::runtime_error passes through to the caller.
extern "C" Q_DECL_EXPORT telvo::editor::PreviewPane *telvoCreatePreviewPane(QWidget *parent)
{
    return new telvo::editor::WebPreview(parent);
}
