#pragma once
// Pictures drawn pixel by pixel (icons, cursors) for a screen of several
// device pixels per logical pixel.
#include <QImage>
#include <QPixmap>

namespace platform::detail {

// The picture at scale times its size: doubling by Scale2x (an edge runs on
// in finer steps, no colour is mixed), other factors by repeating pixels.
QImage enlargePixelArt(const QImage& image, int scale);
// That picture as a pixmap for a screen of that scale (scale 1: as it is).
QPixmap pixelArtPixmap(const QImage& image, int scale);
// The whole-number scale of the program's screens, at least 1.
int screenScale();

}  // namespace platform::detail
