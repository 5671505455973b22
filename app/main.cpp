// SPDX-License-Identifier: MIT
#include "app/MainWindow.h"
#include "i18n/Translations.h"
#include "startup/FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Printed in two cases: when no display variable is set, and when Qt fails fatally while it
// starts.
constexpr const char *noDisplay =
    "telvo-menu-generator: no display to open the window on; use the command line telvo-menu to generate the "
    "menu text without a window\n";

constexpr const char *help =
    "Usage: telvo-menu-generator [OPTION] [PROJECT_FILE]\n"
    "Opens the window of the Telvo menu generator, which writes the HTML, script and style sheet of a web\n"
    "site's vertical fold-out menu: set the layout numbers, press HEAD, BODY, SCRIPT or CSS, and Copy.\n"
    "\n"
    "With PROJECT_FILE (a site's project file, as telvo-menu project prints it) the fields start from the\n"
    "file's layout and the commands generate the file's menu; the file is read again before a command\n"
    "whenever it has changed. Without it, the window generates the compiled-in menu.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "A project file that cannot be read or holds problems is shown in a message box, and the program exits\n"
    "with status 1. The window needs a display. Without one, the command line telvo-menu writes the same\n"
    "texts.\n";

// TELVO_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
constexpr const char *version = "telvo-menu-generator " TELVO_VERSION "\n";

/// --help or --version, answered without a display; false when neither was asked for.
bool answeredWithoutWindow(int argc, char *argv[])
{
    // Runs on the raw arguments before Qt starts. It stops at "--", so a later --help is left to
    // be read as a file name.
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

// Both are globals because a Qt message handler is a plain function that carries no data of its
// own. They are in use from the handler's installation in main until the replay.
QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldMessages;

// Qt aborts when it cannot reach the display; until the application stands, its
// complaints are held back so that the user reads one line that says what to do.
void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        // The held messages are dropped here in favour of this one line. _Exit runs no destructors
        // or exit handlers and need not flush streams, hence the explicit flush before it.
        std::fputs(noDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // The log context is not kept, so the replay passes an empty one.
    heldMessages.append({type, message});
}

void replayStartupMessages()
{
    // The former handler goes back first; otherwise replayed messages would be appended to the
    // list being walked. A null handler gives Qt its default one back, and the held messages then
    // go straight to stderr.
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, message] : std::as_const(heldMessages)) {
        if (previousHandler != nullptr)
            previousHandler(type, QMessageLogContext(), message);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    heldMessages.clear();
}

// Checks only that a variable is set, not that the display answers. A display that cannot be
// reached shows up later as a fatal message in holdStartupMessage.
bool displayConfigured()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void showStartupError(const QString &message)
{
    // The terminal gets the text first, because the message box blocks until it is closed.
    std::fprintf(stderr, "telvo-menu-generator: %s\n", qUtf8Printable(message));
    QMessageBox::critical(nullptr, QApplication::translate("telvo::TForm1", "Telvo menu generator"), message);
}

/// What the command line asks for once Qt has taken its own options: a project file or none, or a usage error.
struct Request {
    // Empty when no file was named, which makes main open the window on the compiled-in menu.
    std::optional<std::filesystem::path> projectFile;
    // Empty means the arguments were accepted; main checks this before it looks at the project
    // file.
    QString error;
};

// Stops at the first error. After "--" everything is a file name, so "-- -x" opens the file -x,
// while "-x" alone is an unknown option. A single "-" counts as a file name too.
Request request(const QStringList &arguments)
{
    Request asked;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            asked.error = QStringLiteral("unknown option '%1'; accepted: --help, --version").arg(argument);
            return asked;
        } else if (asked.projectFile) {
            asked.error = QStringLiteral("one project file at most; '%1' is a second one").arg(argument);
            return asked;
        } else {
            // encodeName gives the bytes that the system's file functions expect, so names outside
            // ASCII reach the path intact.
            asked.projectFile = std::filesystem::path(QFile::encodeName(argument).toStdString());
        }
    }
    return asked;
}

} // namespace

int main(int argc, char *argv[])
{
    // A failed write, such as to a full disk, turns into a failure status instead of passing
    // unnoticed.
    if (answeredWithoutWindow(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!displayConfigured()) {
        std::fputs(noDisplay, stderr);
        return EXIT_FAILURE;
    }

    // Created before QApplication, so that the font configuration is read while Qt starts; the
    // wait below has to come before the window is built.
    telvo::FontConfigReading fonts;
    // Has to be in place before QApplication is constructed, since that is where Qt gives up on a
    // display it cannot reach.
    previousHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("telvo-menu-generator"));
    replayStartupMessages();
    // The window speaks the system's language; usage errors on the terminal stay in English, as the command
    // line's do.
    telvo::installTranslations(application, QStringLiteral("telvo-menu-generator"));

    // Qt's own list is used instead of argv, because Qt has already taken out the options it
    // understands, such as -style.
    const Request asked = request(QApplication::arguments());
    if (!asked.error.isEmpty()) {
        std::fprintf(stderr, "telvo-menu-generator: %s\nTry 'telvo-menu-generator --help' for more.\n",
                     qUtf8Printable(asked.error));
        // Status 2 marks a usage error; the other failures in main end with EXIT_FAILURE.
        return 2;
    }

    try {
        fonts.wait();
        // The window lives inside the try block, so it is destroyed before the application object,
        // as Qt requires of widgets. A null result from openProject ends the program without a
        // further message here.
        const std::unique_ptr<telvo::TForm1> Form1 =
            asked.projectFile ? telvo::TForm1::openProject(*asked.projectFile, telvo::Building::AfterFirstFrame)
                              : std::make_unique<telvo::TForm1>(nullptr, telvo::Building::AfterFirstFrame);
        if (!Form1)
            return EXIT_FAILURE;
        Form1->show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        showStartupError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showStartupError(QApplication::translate("telvo::TForm1", "The window could not be started."));
    }
    // Reached only after one of the handlers above has shown its message.
    return EXIT_FAILURE;
}
