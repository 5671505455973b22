// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

namespace telvo {

/// The output pane: a plain text editor whose copies (Copy, the keyboard, dragging) carry plain text alone.
class OutputPane : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    /// The selection as text/plain, with no rich-text form beside it.
    [[nodiscard]] QMimeData *createMimeDataFromSelection() const override;
};

} // namespace telvo
