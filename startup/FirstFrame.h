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

/// When a window builds what its first frame need not show: at once, as its tests build it, or after that frame,
/// as its program starts it, so that the window is on the screen sooner.
enum class Building { AtOnce, AfterFirstFrame };

/// Calls then once, on the event-loop turn after window has painted its first frame: for what the first frame
/// does not show (a window's icon, a module loaded for later).
void afterFirstFrame(QWidget &window, std::function<void()> then);

/// Calls build once, on the event-loop turn after window has painted its first frame, or sooner, before any input
/// (a key, a click, the wheel, a drag) reaches one of the window's widgets, so that the input finds what build makes.
/// With Building::AtOnce, calls it now.
void buildAfterFirstFrame(QWidget &window, Building building, std::function<void()> build);

} // namespace telvo
