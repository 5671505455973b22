// SPDX-License-Identifier: MIT
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace telvo {
namespace {

/// Installs the translation name_LANGUAGE.qm from folder; false when there is none.
bool install(QCoreApplication &application, const QString &name, const QLocale &language, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(language, name, QStringLiteral("_"), folder))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

} // namespace

void installTranslations(QCoreApplication &application, const QString &program)
{
    // The user's languages in the order of preference: the first that the window speaks wins, and English, its
    // own, stops the search, so that a user who puts English first never gets a language further down.
    for (const QString &name : QLocale().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        // The window's own translations are built into it; Qt's come with Qt (the buttons of a message box, the
        // pane's context menu).
        if (install(application, program, language, QStringLiteral(":/i18n"))) {
            install(application, QStringLiteral("qtbase"), language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

} // namespace telvo
