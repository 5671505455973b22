// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <functional>
#include <thread>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace telvo {

/// The system's font configuration (its files and its caches of the installed fonts) read on a thread of its own
/// from the program's start, while Qt loads its plugins and reaches the display, instead of on the way to the first
/// frame, where Qt reads it the first time it lays out a text. Made before the application object; wait() before
/// the first window is built.
class FontConfigReading {
public:
    FontConfigReading();
    ~FontConfigReading();
    FontConfigReading(const FontConfigReading &) = delete;
    FontConfigReading &operator=(const FontConfigReading &) = delete;

    /// Returns once the configuration is read; at once after the first call.
    void wait();

private:
    std::thread reading_;
};

/// Calls then once, on the event-loop turn after window has painted its first frame: for what the first frame
/// does not show (a window's icon, panes filled in after it, a module loaded for later).
void afterFirstFrame(QWidget &window, std::function<void()> then);

} // namespace telvo
