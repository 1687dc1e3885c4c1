/*
 * Enlarges small pictures for screens with several device pixels per logical one: smooth-edged
 * doubling while the scale is even, plain repetition for the odd rest, then a pixmap marked with
 * the scale so that its logical size stays the same.
 */
#include "ui/platform/PixelArt.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// Scale2x: each pixel becomes four; a corner takes the colour of its two
// neighbours where they agree and the opposite two do not.
QImage doubled(const QImage& in) {
    const int w = in.width(), h = in.height();
    QImage out(2 * w, 2 * h, in.format());
    // Outside the picture the nearest border pixel stands in, so corners need no special case.
    auto at = [&](int x, int y) { return in.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y), d = at(x, y + 1);
            const bool edge = a != d && c != b;
            out.setPixel(2 * x, 2 * y, edge && c == a ? a : p);
            out.setPixel(2 * x + 1, 2 * y, edge && a == b ? b : p);
            out.setPixel(2 * x, 2 * y + 1, edge && d == c ? c : p);
            out.setPixel(2 * x + 1, 2 * y + 1, edge && b == d ? d : p);
        }
    return out;
}

}  // namespace

QImage enlargePixelArt(const QImage& image, int scale) {
    if (image.isNull() || scale <= 1) return image;
    // Doubling writes colours with setPixel, which an indexed format would take for palette
    // indexes.
    QImage art = image.convertToFormat(QImage::Format_ARGB32);
    // Scale 6 doubles once and leaves 3 for repetition; scale 8 doubles three times and leaves 1.
    while (scale % 2 == 0) {
        art = doubled(art);
        scale /= 2;
    }
    if (scale > 1) art = art.scaled(art.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return art;
}

QPixmap pixelArtPixmap(const QImage& image, int scale) {
    QPixmap pixmap = QPixmap::fromImage(enlargePixelArt(image, scale));
    pixmap.setDevicePixelRatio(std::max(scale, 1));
    return pixmap;
}

int screenScale() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? std::clamp(int(std::lround(app->devicePixelRatio())), 1, 8) : 1;
}

}  // namespace platform::detail
