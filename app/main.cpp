#include "app/MainWindow.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace {

constexpr const char *noDisplay =
    "telvo-menu-generator: no display to open the window on; use the command line telvo-menu to generate the "
    "menu text without a window\n";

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
    if (!displayConfigured()) {
        std::fputs(noDisplay, stderr);
        return EXIT_FAILURE;
    }

    previousHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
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
