#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QCoreApplication;
QT_END_NAMESPACE

namespace telvo {

/// Installs the window's texts and Qt's own in the system's language, where a translation exists; under English
/// or no language set, nothing is installed and the window shows its own texts as written.
void installTranslations(QCoreApplication &application);

} // namespace telvo
