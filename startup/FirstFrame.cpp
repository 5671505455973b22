// SPDX-License-Identifier: MIT
#include "startup/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <utility>

namespace telvo {
namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
        return true;
    default:
        return false;
    }
}

/// Watches every event of the application until the work is done: the window's first paint hands the work to the
/// next turn of the event loop, input for the window does it at once. The application's filters see an event
/// before the receiver's own and before the shortcuts are looked up, so a key finds the work done.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget &window, std::function<void()> work, bool beforeInput)
        : QObject(&window), window_(&window), work_(std::move(work)), beforeInput_(beforeInput)
    {
        qApp->installEventFilter(this);
    }

    ~FirstPaint() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            // Queued, so that the whole frame, the window's children too, is painted and handed to the display
            // first.
            QTimer::singleShot(0, this, [this] { run(); });
        } else if (beforeInput_ && isInput(event->type())) {
            if (auto *widget = qobject_cast<QWidget *>(watched); widget != nullptr && widget->window() == window_)
                run();
        }
        return false;
    }

private:
    void run()
    {
        if (!work_)
            return;
        qApp->removeEventFilter(this);
        const std::function<void()> work = std::exchange(work_, nullptr);
        deleteLater();
        work();
    }

    QPointer<QWidget> window_;
    std::function<void()> work_;
    bool beforeInput_;
    bool queued_ = false;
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
    new FirstPaint(window, std::move(then), false);
}

void buildAfterFirstFrame(QWidget &window, Building building, std::function<void()> build)
{
    if (building == Building::AtOnce)
        build();
    else
        new FirstPaint(window, std::move(build), true);
}

} // namespace telvo
