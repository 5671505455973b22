// SPDX-License-Identifier: MIT
// How long the editor's preview takes from an edit to the new page painted, for the compiled-in site, beside
// the same pane reloading a page that did not change (the engine's own floor):
//   telvo-editor-preview-bench [ROUNDS]
// Prints the median of each and their ratio. Needs a display (a virtual X server will do).

#include "editor/EditorWindow.h"
#include "editor/PreviewPane.h"
#include "render/SiteOutput.h"
#include "site/SitePlan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace {

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);

    telvo::editor::EditorWindow window;
    window.resize(1000, 500);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return EXIT_FAILURE;
    if (!QTest::qWaitFor([&window] { return window.preview() != nullptr || !window.previewProblem().isEmpty(); },
                         30000) ||
        window.preview() == nullptr) {
        std::fprintf(stderr, "no preview: %s\n", qPrintable(window.previewProblem()));
        return EXIT_FAILURE;
    }
    // Waiting in an event loop of its own, which the paint ends at once: a wait that polls would add its step.
    int painted = 0;
    QEventLoop loop;
    window.preview()->painted = [&painted, &loop] {
        ++painted;
        loop.quit();
    };
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    auto waitForPaint = [&painted, &loop, &guard](int before) {
        guard.start(30000);
        while (painted <= before) {
            if (loop.exec() != 0 || painted <= before) {
                std::fputs("the preview was never painted\n", stderr);
                std::exit(EXIT_FAILURE);
            }
        }
    };
    waitForPaint(0);

    std::vector<double> edits;
    std::vector<double> reloads;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        // An edit as the form makes it: a new width for main item 2, then the page of the selection painted.
        int before = painted;
        clock.start();
        window.change(QStringLiteral("width"), [round](telvo::editor::EditorState &s) {
            s.content.items[1].width = 100 + round % 2;
        });
        waitForPaint(before);
        edits.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

        // The floor: the same pane given the page it shows already.
        const auto &state = window.state();
        const auto files = telvo::previewFiles(telvo::withActivePath(state.layout, window.selectedPlace()),
                                               state.content, telvo::TextEncoding::Utf8, false);
        before = painted;
        clock.start();
        window.preview()->showPage(files, "index.html");
        waitForPaint(before);
        reloads.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    const double edit = median(edits);
    const double reload = median(reloads);
    std::printf("edit to painted:     median %.1f ms over %d edits\n", edit, rounds);
    std::printf("reload to painted:   median %.1f ms (the same page again)\n", reload);
    std::printf("ratio:               %.2fx\n", edit / reload);
    window.undoStack()->setClean();
    return EXIT_SUCCESS;
}
