// SPDX-License-Identifier: MIT
#include "editor/EditorWindow.h"
#include "i18n/Translations.h"
#include "startup/FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace {

constexpr const char *help =
    "Usage: telvo-menu-editor [OPTION] [PROJECT_FILE]\n"
    "Opens the menu editor of the Telvo menu generator: the tree of a site's menu, a form with the keys of the\n"
    "selected entry and of the project's tables, and a preview of the entry's page as a browser shows it.\n"
    "Every change can be undone; saving writes the project file whole, in the form telvo-menu project prints.\n"
    "\n"
    "With PROJECT_FILE (a site's project file) the editor opens it; a PROJECT_FILE that does not exist yet is\n"
    "a new project, saved there by File > Save. Without it, the editor starts from the compiled-in site, to be\n"
    "saved as a new file.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "A project file that cannot be read or holds problems is shown in a message box, and the program exits\n"
    "with status 1. The editor needs a display.\n";

// TELVO_VERSION must be a string literal, as the compiler joins it to its neighbours; the same
// macro sets the application's version in main.
constexpr const char *version = "telvo-menu-editor " TELVO_VERSION "\n";

// Answers --help and --version before a QApplication exists, so both work without a display. The
// first of them found wins, even after an unknown option, and the search stops at "--", behind
// which "--help" is a file name.
bool answeredWithoutWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(help, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(version, stdout);
            return true;
        }
    }
    return false;
}

/// Whether the path names no file yet, in a folder that exists: the editor starts a new project to be saved there.
bool isNewFile(const std::filesystem::path &path)
{
    // With an error_code these calls report failure through their results instead of throwing.
    std::error_code error;
    // symlink_status looks at the link itself, so a link that points nowhere counts as an existing
    // name, not as a new file.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return false;
    const std::filesystem::path folder = path.parent_path();
    // A bare name such as "site.toml" has an empty parent path, which means the current folder.
    return folder.empty() || std::filesystem::is_directory(folder, error);
}

} // namespace

// Exits with 2 for wrong arguments and with EXIT_FAILURE when output, display or project fails;
// otherwise the event loop gives the status.
int main(int argc, char *argv[])
{
    // Flushing before the check brings out a write error that the buffer would still hide, for
    // example on a full disk, and turns it into a failing status.
    if (answeredWithoutWindow(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
    // QApplication ends the process itself when it cannot reach a display, so this is checked
    // first to give a short message. QT_QPA_PLATFORM counts too, since a platform such as
    // offscreen needs neither of the other two. An empty variable is taken as unset.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("telvo-menu-editor: no display to open the editor on\n", stderr);
        return EXIT_FAILURE;
    }
    telvo::FontConfigReading fonts;
    QApplication application(argc, argv);
    telvo::installTranslations(application, QStringLiteral("telvo-menu-editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("telvo-menu-editor"));
    QApplication::setApplicationVersion(QStringLiteral(TELVO_VERSION));

    // QApplication has taken out the options that Qt knows, such as -style, so they are not
    // refused below as unknown.
    const QStringList arguments = QApplication::arguments();
    std::optional<std::filesystem::path> file;
    // Turned off by the first "--", so that a file called "-site.toml" can be named after it.
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (options && argument == QLatin1String("--")) {
            // A lone "-" is not taken as an option; it falls through and is read as a file name.
            options = false;
        } else if (options && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            std::fprintf(stderr,
                         "telvo-menu-editor: unknown option '%s'; accepted: --help, --version\n"
                         "Try 'telvo-menu-editor --help' for more.\n",
                         qUtf8Printable(argument));
            return 2;
        } else if (file) {
            std::fprintf(stderr,
                         "telvo-menu-editor: one project file at most; '%s' is a second one\n"
                         "Try 'telvo-menu-editor --help' for more.\n",
                         qUtf8Printable(argument));
            return 2;
        } else {
            // encodeName gives the bytes in the form the file system uses, so names with letters
            // outside ASCII reach the same file.
            file = std::filesystem::path(QFile::encodeName(argument).toStdString());
        }
    }

    // The application is made outside this block, so it still exists when the handler opens its
    // message box; the window has been destroyed by then.
    try {
        // The wait comes before the window is built, and inside the try, so that an exception from
        // it is reported like the others.
        fonts.wait();
        telvo::editor::EditorWindow window(nullptr, telvo::Building::AfterFirstFrame);
        // The icon (Qt's SVG module, loaded for it) waits for the first frame, which does not show it.
        telvo::afterFirstFrame(window, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/telvo-menu-editor.svg"))); });
        // The new file is tested for first, so openFile is not asked to read a name that does not
        // exist. Without an argument neither branch runs. When openFile fails, the program ends
        // before the window is shown.
        if (file && isNewFile(*file))
            window.newProject(*file);
        else if (file && !window.openFile(*file))
            return EXIT_FAILURE;
        window.show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        // The message goes to stderr as well as to the box, so it also reaches whoever started the
        // editor from a terminal.
        std::fprintf(stderr, "telvo-menu-editor: %s\n", error.what());
        QMessageBox::critical(nullptr, QApplication::translate("EditorWindow", "Telvo menu editor"),
                              QString::fromLocal8Bit(error.what()));
    }
    return EXIT_FAILURE;
}
