// SPDX-License-Identifier: MIT
#pragma once

#include "files/FileOutput.h"

#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace telvo::editor {

/// What hands a page to the desktop's browser: QDesktopServices::openUrl, or a test's own.
using UrlOpener = std::function<bool(const QUrl &)>;

/// The preview's files in a folder of the editor's own that lasts as long as the editor does, its page opened in
/// the desktop's browser. Once opened, each later preview is written there too, so that reloading the page in the
/// browser shows the latest edit.
class BrowserPreview {
public:
    explicit BrowserPreview(UrlOpener opener);

    /// Writes the files (each one whole, in place of the one before it) and hands the page (a path among them) to
    /// the browser; false when nothing took it. Files of a preview before stay, so that a page the browser shows
    /// is there to reload. Throws OutputError, naming the file, when one cannot be written.
    bool open(const std::vector<OutputFile> &files, const std::string &page);
    /// Writes the files as open does, once the page has been opened; nothing before.
    void follow(const std::vector<OutputFile> &files);

    [[nodiscard]] bool opened() const { return opened_; }
    /// The address of the page opened last.
    [[nodiscard]] QUrl pageUrl() const { return url_; }

private:
    void write(const std::vector<OutputFile> &files);

    UrlOpener opener_;
    QTemporaryDir folder_;
    std::map<std::string, std::string> written_; // path below the folder -> bytes
    bool opened_ = false;
    QUrl url_;
};

} // namespace telvo::editor
