#pragma once
// Inside the back end only: where the help viewer opens.
#include <QList>
#include <QRect>
#include <QSize>

namespace platform::detail {

// The viewer's outer rectangle: beside window (the main window's outer
// rectangle), on screen (the part windows may use), covering none of others
// (the palette, an open dialog) where there is room for that. It takes the
// wanted outer size, or less where the free side is smaller.
QRect helpPlacement(const QRect& screen, const QRect& window, const QList<QRect>& others, QSize wanted);

}  // namespace platform::detail
