// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// The preview of the editor lives in a module of its own, loaded after the window's first frame, so that the
// program starts without loading the browser engine. This header is all that the two share.
namespace telvo::editor {

/// A pane that shows a page in a browser engine.
class PreviewPane {
public:
    PreviewPane() = default;
    PreviewPane(const PreviewPane &) = delete;
    PreviewPane &operator=(const PreviewPane &) = delete;
    virtual ~PreviewPane() = default;

    /// The widget to place in the window; the window owns it.
    [[nodiscard]] virtual QWidget *widget() = 0;
    /// Shows the page of these files (a path among them, relative to the preview's folder, as theirs are), keeping
    /// the scroll position of the page shown before when it is the same page.
    virtual void showPage(const std::vector<OutputFile> &files, const std::string &page) = 0;
    /// Runs script in the page shown and gives its result to done.
    virtual void runScript(const QString &script, std::function<void(const QVariant &)> done) = 0;

    /// Called each time a page given to showPage has been painted.
    std::function<void()> painted;
};

/// The name of the function of the module that makes a pane: PreviewPane *(QWidget *parent).
inline constexpr const char *previewFactoryName = "telvoCreatePreviewPane";
using PreviewFactory = PreviewPane *(*)(QWidget *parent);

} // namespace telvo::editor
