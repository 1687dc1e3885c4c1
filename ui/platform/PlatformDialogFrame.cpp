/*
 * Reads and sets a dialog's place on the screen, in screen pixels. Both functions look the handle
 * up as a QDialog and stop early when there is none, dialogRect having zeroed its outputs first.
 */
#include "ui/platform/PlatformDialogFrame.h"

#include "ui/platform/WindowRegistry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform {

void dialogRect(Handle dialog, int& x, int& y, int& width, int& height) {
    x = y = width = height = 0;
    auto* d = qobject_cast<QDialog*>(detail::widget(dialog));
    if (!d) return;
    const QRect r = d->frameGeometry();
    x = r.x();
    y = r.y();
    width = r.width();
    height = r.height();
}

void placeDialogBeside(Handle dialog, int screenX, int screenY) {
    auto* d = qobject_cast<QDialog*>(detail::widget(dialog));
    if (!d) return;
    const QPoint point(screenX, screenY);
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    constexpr int gap = 24;     // room for the frame and the mouse pointer
    constexpr int frame = 30;   // title bar and borders, not known before it shows
    const int width = d->width() + 8;
    const int height = d->height() + frame;
    // The right side is tried first: at screenX 1700 with width 308 and free.right() 1919, 1724 +
    // 308 does not fit, so x becomes 1368.
    int x = screenX + gap;
    if (x + width > free.right() && screenX - gap - width >= free.left()) x = screenX - gap - width;
    // The inner max keeps clamp's upper bound from falling below its lower one when the dialog
    // exceeds the free area.
    x = std::clamp(x, free.left(), std::max(free.left(), free.right() - width));
    int y = std::clamp(screenY - height / 2, free.top(), std::max(free.top(), free.bottom() - height));
    d->move(x, y);
}

}  // namespace platform
