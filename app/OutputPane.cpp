// SPDX-License-Identifier: MIT
#include "app/OutputPane.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace telvo {

QMimeData *OutputPane::createMimeDataFromSelection() const
{
    auto *plain = new QMimeData;
    // toPlainText() gives line breaks as newlines, where the cursor's selectedText() would leave
    // Unicode paragraph separators.
    plain->setText(textCursor().selection().toPlainText());
    return plain;
}

} // namespace telvo
