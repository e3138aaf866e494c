// Waiting until a window has the keyboard. Qt counts a window as active while
// the focus is still on a dialog of it, even a hidden one, so waiting for the
// active window would type into the dialog.
#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace zardavi {

// The machine may be busy: the window system's answer can take a while.
inline bool waitForKeyboard(const QWidget& window)
{
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, 10000);
}

} // namespace zardavi
