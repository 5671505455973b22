// SPDX-License-Identifier: MIT
// The preview in the desktop's browser: a folder of the editor's own, written file by file.
#include "editor/BrowserPreview.h"

#include "editor/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace telvo::editor {

BrowserPreview::BrowserPreview(UrlOpener opener) : opener_(std::move(opener)) { }

bool BrowserPreview::open(const std::vector<OutputFile> &files, const std::string &page)
{
    write(files);
    opened_ = true;
    url_ = QUrl::fromLocalFile(QDir(folder_.path()).filePath(fromUtf8(page)));
    return opener_(url_);
}

void BrowserPreview::follow(const std::vector<OutputFile> &files)
{
    if (opened_)
        write(files);
}

void BrowserPreview::write(const std::vector<OutputFile> &files)
{
    if (!folder_.isValid())
        throw OutputError("no temporary folder for the browser's preview: " + folder_.errorString().toStdString());
    const QDir root(folder_.path());
    for (const OutputFile &file : files) {
        const std::string name = file.path.generic_string();
        const auto known = written_.find(name);
        if (known != written_.end() && known->second == file.bytes)
            continue;
        const QString path = root.filePath(fromUtf8(name));
        root.mkpath(QFileInfo(path).path());
        // A page the browser reloads meanwhile finds the file before or the file after, never half of one.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(file.bytes.data(), static_cast<qint64>(file.bytes.size())) !=
                static_cast<qint64>(file.bytes.size()) ||
            !out.commit())
            throw OutputError("cannot write " + path.toStdString() + ": " + out.errorString().toStdString());
        written_[name] = file.bytes;
    }
}

} // namespace telvo::editor
