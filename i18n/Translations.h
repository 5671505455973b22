// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QCoreApplication;
class QString;
QT_END_NAMESPACE

namespace telvo {

/// Installs the texts of program (its built-in translations :/i18n/PROGRAM_LANG.qm) and Qt's own in the first of
/// the user's languages that program speaks; where English comes first or no language is set, nothing is
/// installed and the program shows its texts as written.
void installTranslations(QCoreApplication &application, const QString &program);

} // namespace telvo
