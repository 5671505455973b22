#include "app/MainWindow.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

namespace {

constexpr const char *noDisplay =
    "telvo-menu-generator: no display to open the window on; use the command line telvo-menu to generate the "
    "menu text without a window\n";

constexpr const char *help =
    "Usage: telvo-menu-generator [OPTION]\n"
    "Opens the window of the Telvo menu generator, which writes the HTML, script and style sheet of a web\n"
    "site's vertical fold-out menu: set the layout numbers, press HEAD, BODY, SCRIPT or CSS, and Copy.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The window needs a display. Without one, the command line telvo-menu writes the same texts.\n";

constexpr const char *version = "telvo-menu-generator " TELVO_VERSION "\n";

/// --help or --version, answered without a display; false when neither was asked for.
bool answeredWithoutWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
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

QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldMessages;

// Qt aborts when it cannot reach the display; until the application stands, its
// complaints are held back so that the user reads one line that says what to do.
void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.append({type, message});
}

void replayStartupMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, message] : std::as_const(heldMessages)) {
        if (previousHandler != nullptr)
            previousHandler(type, QMessageLogContext(), message);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    heldMessages.clear();
}

bool displayConfigured()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void showStartupError(const QString &message)
{
    std::fprintf(stderr, "telvo-menu-generator: %s\n", qUtf8Printable(message));
    QMessageBox::critical(nullptr, QApplication::translate("TForm1", "Telvo menu generator"), message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (answeredWithoutWindow(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!displayConfigured()) {
        std::fputs(noDisplay, stderr);
        return EXIT_FAILURE;
    }

    previousHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("telvo-menu-generator"));
    replayStartupMessages();

    try {
        telvo::TForm1 Form1;
        Form1.show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        showStartupError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showStartupError(QApplication::translate("TForm1", "The window could not be started."));
    }
    return EXIT_FAILURE;
}
