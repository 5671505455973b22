// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFrame>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
class QHBoxLayout;
class QLabel;
QT_END_NAMESPACE

namespace telvo::editor {

/// A version of the project's file on disk as the editor knows it: its bytes, gone, or unreadable.
struct DiskVersion {
    std::optional<QByteArray> bytes; // nothing when the file is gone or cannot be read
    QString problem;                 // why it cannot be read; empty when it is gone or was read

    friend bool operator==(const DiskVersion &, const DiskVersion &) = default;
};

/// A bar above the editor's panes that tells what became of the project's file on disk, with the buttons that
/// answer it; hidden while there is nothing to tell. Any button, the close button too, hides it.
class FileNotice : public QFrame {
    Q_OBJECT

public:
    /// What a button says and does.
    using Answer = std::pair<QString, std::function<void()>>;

    explicit FileNotice(QWidget *parent);

    /// Shows text and these buttons in place of what the bar showed.
    void tell(const QString &text, const std::vector<Answer> &answers);
    /// What the bar says; empty while it is hidden.
    [[nodiscard]] QString text() const;

private:
    QLabel *text_ = nullptr;
    QHBoxLayout *buttons_ = nullptr;
};

} // namespace telvo::editor
