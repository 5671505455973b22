// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QTest>
#include <QWidget>

namespace telvo::test {

/// The window as it looks once shown, active, and done with what it does after its first frame; an empty image when
/// it never becomes active.
inline QImage settledLook(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    QTest::qWait(50);
    return window.grab().toImage();
}

} // namespace telvo::test
