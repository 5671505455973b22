// SPDX-License-Identifier: MIT
// Starts a window and, when asked, leaves the moment its first frame is painted,
// so that a process timer (hyperfine) measures start to first frame:
//   telvo-first-frame empty    an empty Qt window of our window's size, the floor
//   telvo-first-frame empty-editor  an empty Qt window of the menu editor's size, the editor's floor
//   telvo-first-frame caption  the same with one caption, the floor of any window that shows text
//   telvo-first-frame window   our window, built as the program builds it: its first frame shows the panel and the
//                              pane, the controls come on the next turn
//   telvo-first-frame window-whole  our window built whole before it is shown, its controls in its first frame
// With --stay the window stays open until closed, to look at it.

#include "app/MainWindow.h"
#include "editor/EditorWindow.h"
#include "startup/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Our window's place and inside size.
constexpr int left = 89;
constexpr int top = 75;
constexpr int width = 617;
constexpr int height = 440;

// Leaves once the window's first paint has been handed to the display.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so that the whole frame (children too) is painted and flushed first.
            QTimer::singleShot(0, [] {
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int usage()
{
    std::fputs("usage: telvo-first-frame empty|empty-editor|caption|window|window-whole [--stay]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3)
        return usage();
    const char *kind = argv[1];
    const bool stay = argc == 3 && std::strcmp(argv[2], "--stay") == 0;
    if (argc == 3 && !stay)
        return usage();

    // The window program reads the font configuration while Qt starts; the empty windows show no text.
    const bool ours = std::strcmp(kind, "window") == 0 || std::strcmp(kind, "window-whole") == 0;
    std::optional<telvo::FontConfigReading> fonts;
    if (ours)
        fonts.emplace();
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (ours) {
        fonts->wait();
        window = std::make_unique<telvo::TForm1>(nullptr, std::strcmp(kind, "window") == 0
                                                              ? telvo::Building::AfterFirstFrame
                                                              : telvo::Building::AtOnce);
    } else if (std::strcmp(kind, "empty-editor") == 0) {
        window = std::make_unique<QWidget>();
        window->resize(telvo::editor::editorStartSize);
    } else if (std::strcmp(kind, "empty") == 0 || std::strcmp(kind, "caption") == 0) {
        window = std::make_unique<QWidget>();
        window->move(left, top);
        window->resize(width, height);
        if (std::strcmp(kind, "caption") == 0)
            (new QLabel(QStringLiteral("Position"), window.get()))->move(5, 5);
    } else {
        return usage();
    }

    FirstFrame firstFrame;
    if (!stay)
        window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}
