// SPDX-License-Identifier: MIT
#include "startup/FirstFrame.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace telvo {
namespace {

/// Waits for the first paint of one window, then hands its work to the next turn of the event loop and goes.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget &window, std::function<void()> then) : QObject(&window), window_(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // Queued, so that the whole frame, the window's children too, is painted and handed to the display
            // first.
            QTimer::singleShot(0, window_, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> then_;
};

} // namespace

FontConfigReading::FontConfigReading() : reading_([] { FcInit(); }) {}

FontConfigReading::~FontConfigReading()
{
    wait();
}

void FontConfigReading::wait()
{
    if (reading_.joinable())
        reading_.join();
}

void afterFirstFrame(QWidget &window, std::function<void()> then)
{
    new FirstPaint(window, std::move(then));
}

} // namespace telvo
