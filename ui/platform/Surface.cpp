#include "ui/platform/Surface.h"
#include "ui/platform/PlatformWindow.h"

#include "ui/platform/Raster.h"
#include "ui/platform/WindowRegistry.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {
// What a line or full outline was drawn with: its four coordinates and its
// colour, pen and kind packed, and the run of one colour it was drawn in.
struct Drawn {
    std::uint64_t k[4];
    std::uint64_t what;
    std::uint64_t run;
};
constexpr std::size_t drawnSlots = 4096;  // a power of two; what falls out is drawn again
}  // namespace

// A cache line of its own: the bands of a picture are surfaces drawn on
// different threads.
struct alignas(64) Surface {
    QImage own;
    QImage* image = nullptr;          // drawn by the rasterizer
    QPaintDevice* device = nullptr;   // drawn through a painter
    QPainter ownPainter;              // text on the image, or the device's painter
    QPainter* painter = nullptr;      // active painter, if any
    bool externalPainter = false;
    Handle window = 0;
    bool repaint = false;
    // On a window's image: whether anything but copies of pictures drew on it
    // since it was opened, and the device box the copies changed. Closing
    // shows only that box when copies alone drew.
    bool drewOther = false;
    int changedX0 = 0, changedY0 = 0, changedX1 = 0, changedY1 = 0;
    int deviceWidth = 0, deviceHeight = 0;
    int scale = 1;  // device pixels per logical pixel (raster images only)
    int originX = 0, originY = 0;
    bool clipped = false;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    bool banded = false;    // draws only the rows [bandY0, bandY1) of the image
    int bandY0 = 0, bandY1 = 0;
    raster::Target target;  // box = device ∩ clip ∩ band, in device pixels
    // Painter devices at a printer's resolution: the width a one-pixel pen
    // gets there (0: a hairline, as on the screen), and the font of the text
    // there (no metrics: the pinned font, as on the screen).
    int lineWidth = 0;
    QFont font;
    std::optional<QFontMetrics> metrics;
    // Skipping repeats: run counts the changes of colour (and the writes of
    // any colours, such as text) since the surface was opened; a primitive
    // remembered within the present run has left its pixels as they are.
    bool skipping = false;
    std::uint64_t run = 1;
    std::uint32_t lastArgb = 0;
    std::unique_ptr<Drawn[]> drawn;
    // The polyline being gathered on a painter device, stroked as one path.
    QPainterPath path;
};

namespace {

// Surfaces are reused, so that the window surface made for every redraw
// allocates nothing once the program runs. The list is never destroyed:
// surfaces held by static objects may still close after exit has begun.
std::vector<Surface*>& freeSurfaces() {
    static auto* list = new std::vector<Surface*>;
    return *list;
}

Surface* takeSurface() {
    auto& list = freeSurfaces();
    if (list.empty()) return new Surface;
    Surface* s = list.back();
    list.pop_back();
    return s;
}

using raster::argbOf;

QColor qcolorOf(std::uint32_t c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

bool isRasterFormat(const QImage& image) {
    const auto f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied ||
           f == QImage::Format_ARGB32;
}

// One font and metrics per thread: bands of a picture draw text at once, and
// a font shared between threads would share its cached engine.
const QFont& pinnedFont() {
    thread_local const QFont font = [] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(11);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

const QFontMetrics& pinnedMetrics() {
    thread_local const QFontMetrics metrics(pinnedFont());
    return metrics;
}

constexpr int maxScale = 8;

// The pinned font at scale times its pixel size, per thread as above.
const QFont& scaledFont(int scale) {
    thread_local std::optional<QFont> fonts[maxScale + 1];
    std::optional<QFont>& f = fonts[scale];
    if (!f) {
        f = pinnedFont();
        f->setPixelSize(pinnedFont().pixelSize() * scale);
    }
    return *f;
}

const QFontMetrics& scaledMetrics(int scale) {
    thread_local std::optional<QFontMetrics> metrics[maxScale + 1];
    std::optional<QFontMetrics>& m = metrics[scale];
    if (!m) m.emplace(scaledFont(scale));
    return *m;
}

// Every write to a raster surface goes through one of these while repeats
// are skipped, so that a remembered primitive is trusted only while nothing
// of another colour has been drawn over it.
void noteColour(Surface* s, std::uint32_t argb) {
    if (argb == s->lastArgb) return;
    ++s->run;
    s->lastArgb = argb;
}
void noteOtherPixels(Surface* s) {
    ++s->run;
    s->lastArgb = 0;  // no colour of the rasterizer: opaque colours only
}

// Whether the primitive was drawn before within the present run; remembers it if not.
bool repeated(Surface* s, std::uint64_t what, const std::uint64_t (&k)[4]) {
    std::uint64_t h = what * 0x9E3779B97F4A7C15ull;
    for (std::uint64_t v : k) h = (h ^ v) * 0xFF51AFD7ED558CCDull;
    Drawn& e = s->drawn[(h ^ (h >> 29)) & (drawnSlots - 1)];
    if (e.run == s->run && e.what == what && e.k[0] == k[0] && e.k[1] == k[1] && e.k[2] == k[2] &&
        e.k[3] == k[3])
        return true;
    e = Drawn{{k[0], k[1], k[2], k[3]}, what, s->run};
    return false;
}

std::uint64_t packed(std::uint32_t argb, int kind, int style, int width, int scale) {
    return std::uint64_t(argb) | (std::uint64_t(kind & 0xF) << 32) | (std::uint64_t(style & 0xF) << 36) |
           (std::uint64_t(width & 0xFFFF) << 40) | (std::uint64_t(scale & 0xFF) << 56);
}

std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }
std::uint64_t truncated(double v) { return std::uint64_t(std::int64_t(v)); }

// The rasterizer truncates the ends of a line near the box and works on the
// integers alone, so lines that agree in them agree in every pixel: objects
// that converge meet there long before their coordinates agree in every bit.
bool repeatedLine(Surface* s, const raster::Stroke& stroke, double ax, double ay, double bx, double by) {
    if (!s->skipping) return false;
    const auto& t = s->target;
    const double m = raster::rasterMargin;
    const bool near = ax >= t.x0 - m && ax <= t.x1 + m && bx >= t.x0 - m && bx <= t.x1 + m &&
                      ay >= t.y0 - m && ay <= t.y1 + m && by >= t.y0 - m && by <= t.y1 + m;
    const std::uint64_t k[4] = {near ? truncated(ax) : bitsOf(ax), near ? truncated(ay) : bitsOf(ay),
                                near ? truncated(bx) : bitsOf(bx), near ? truncated(by) : bitsOf(by)};
    return repeated(s, packed(stroke.argb, near ? 1 : 2, stroke.style, stroke.width, stroke.scale), k);
}

// Likewise a one-pixel outline within the large-radius limit that draws:
// its truncated centre and radii (a, b not negative).
bool repeatedEllipse(Surface* s, std::uint32_t argb, int width, double cx, double cy, double a, double b) {
    if (!s->skipping) return false;
    const bool whole = s->scale == 1 && a <= raster::bigRadius && b <= raster::bigRadius;
    const std::uint64_t k[4] = {whole ? truncated(cx) : bitsOf(cx), whole ? truncated(cy) : bitsOf(cy),
                                whole ? truncated(a) : bitsOf(a), whole ? truncated(b) : bitsOf(b)};
    return repeated(s, packed(argb, whole ? 3 : 4, 0, width, s->scale), k);
}

// An arc's ends as whole radials (what arcD and sweepD hand down) packed in
// one word; false for ends the word cannot hold, which are never left out.
bool packedEnds(const raster::ArcRange& arc, std::uint64_t& ends) {
    ends = 0;
    for (double v : {arc.sx, arc.sy, arc.ex, arc.ey}) {
        if (!(std::fabs(v) < 32768) || v != std::trunc(v)) return false;
        ends = ends << 16 | std::uint16_t(std::int16_t(v));
    }
    return true;
}

bool repeatedArc(Surface* s, std::uint32_t argb, int width, double cx, double cy, double a, std::uint64_t ends) {
    if (!s->skipping) return false;
    const bool whole = s->scale == 1 && a <= raster::bigRadius;
    const std::uint64_t k[4] = {whole ? truncated(cx) : bitsOf(cx), whole ? truncated(cy) : bitsOf(cy),
                                whole ? truncated(a) : bitsOf(a), ends};
    return repeated(s, packed(argb, whole ? 5 : 6, 0, width, s->scale), k);
}

void updateBox(Surface* s) {
    ++s->run;  // a new box clips differently
    auto& t = s->target;
    t.x0 = 0; t.y0 = 0; t.x1 = s->deviceWidth; t.y1 = s->deviceHeight;
    if (s->clipped) {
        t.x0 = std::max(t.x0, s->clipX0); t.y0 = std::max(t.y0, s->clipY0);
        t.x1 = std::min(t.x1, s->clipX1); t.y1 = std::min(t.y1, s->clipY1);
    }
    if (s->banded) {
        t.y0 = std::max(t.y0, s->bandY0);
        t.y1 = std::min(t.y1, s->bandY1);
    }
    if (s->painter) {
        if (s->clipped || s->banded) s->painter->setClipRect(QRect(QPoint(t.x0, t.y0), QPoint(t.x1 - 1, t.y1 - 1)));
        else s->painter->setClipping(false);
    }
}

// The painter for text on an image is begun on first use and kept until close.
QPainter* painterOf(Surface* s) {
    if (s->painter) return s->painter;
    QPaintDevice* d = s->image ? static_cast<QPaintDevice*>(s->image) : s->device;
    if (!d || !s->ownPainter.begin(d)) return nullptr;
    s->painter = &s->ownPainter;
    s->painter->setRenderHint(QPainter::Antialiasing, false);
    s->painter->setRenderHint(QPainter::TextAntialiasing, false);
    s->painter->setFont(pinnedFont());
    updateBox(s);
    return s->painter;
}

QPen qpenOf(const Surface* s, const PenData& pen) {
    const Qt::PenStyle style = pen.style == PEN_DASH ? Qt::DashLine
                               : pen.style == PEN_DOT ? Qt::DotLine
                                                      : Qt::SolidLine;
    if (s->lineWidth > 0)
        return QPen(QBrush(qcolorOf(pen.color)), std::max(pen.width, 1) * s->lineWidth, style, Qt::FlatCap);
    return QPen(QBrush(qcolorOf(pen.color)), pen.width <= 1 ? 0 : pen.width, style, Qt::FlatCap);
}

const QFont& fontOf(const Surface* s) {
    return s->metrics ? s->font : s->scale > 1 ? scaledFont(s->scale) : pinnedFont();
}
const QFontMetrics& metricsOf(const Surface* s) {
    return s->metrics ? *s->metrics : s->scale > 1 ? scaledMetrics(s->scale) : pinnedMetrics();
}

raster::Stroke strokeOf(const Surface* s, const PenData& pen) {
    return raster::Stroke{argbOf(pen.color), pen.style, pen.width, s->scale};
}

Surface* openOn(Surface* s, QImage* image, QPaintDevice* device, QPainter* painter) {
    s->window = 0;
    s->repaint = false;
    s->originX = s->originY = 0;
    s->clipped = false;
    s->banded = false;
    s->painter = nullptr;
    s->externalPainter = false;
    s->target = raster::Target{};
    s->scale = 1;
    s->lineWidth = 0;
    s->metrics.reset();
    s->skipping = false;
    if (image && isRasterFormat(*image)) {
        s->image = image;
        s->device = nullptr;
        s->deviceWidth = image->width();
        s->deviceHeight = image->height();
        s->target.bits = reinterpret_cast<std::uint32_t*>(image->bits());
        s->target.stride = image->bytesPerLine() / 4;
    } else {
        s->image = nullptr;
        s->device = image ? static_cast<QPaintDevice*>(image) : device;
        s->deviceWidth = s->device->width();
        s->deviceHeight = s->device->height();
        if (painter) {
            s->painter = painter;
            s->externalPainter = true;
        }
    }
    updateBox(s);
    return s;
}

}  // namespace

Surface* openWindowSurface(Handle window, bool repaint) {
    QImage* image = detail::backingImage(window);
    if (!image || image->isNull()) return nullptr;
    Surface* s = takeSurface();
    const int scale = int(image->devicePixelRatio());
    if (scale > 1 && isRasterFormat(*image)) {
        // A painter on the image itself would work in logical pixels; this
        // view of the same pixels keeps text in device pixels like the rest.
        s->own = QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(),
                        image->format());
        openOn(s, &s->own, nullptr, nullptr);
        s->scale = std::min(scale, maxScale);
    } else {
        openOn(s, image, nullptr, nullptr);
    }
    s->window = window;
    s->repaint = repaint;
    s->drewOther = false;
    s->changedX0 = s->changedY0 = s->changedX1 = s->changedY1 = 0;
    return s;
}

Surface* openBitmapSurface(int width, int height, int scale) {
    if (width <= 0 || height <= 0) return nullptr;
    Surface* s = takeSurface();
    s->own = QImage(width, height, QImage::Format_RGB32);
    if (s->own.isNull()) {
        freeSurfaces().push_back(s);
        return nullptr;
    }
    openOn(s, &s->own, nullptr, nullptr);
    s->scale = std::clamp(scale, 1, maxScale);
    return s;
}

Surface* openImageSurface(QImage* image) {
    if (!image || image->isNull()) return nullptr;
    return openOn(takeSurface(), image, nullptr, nullptr);
}

Surface* openDeviceSurface(QPaintDevice* device, QPainter* painter) {
    if (!device) return nullptr;
    return openOn(takeSurface(), nullptr, device, painter);
}

bool bindBand(Surface*& band, Surface* whole, int y0, int y1) {
    if (!whole || !whole->image || whole->device) {
        closeSurface(band);
        band = nullptr;
        return false;
    }
    const auto& w = whole->target;
    // The band is its own image over the same pixels, so that its painter
    // (for text) works beside the other bands' painters.
    const bool same = band && band->image && band->target.bits == w.bits &&
                      band->deviceWidth == whole->deviceWidth &&
                      band->deviceHeight == whole->deviceHeight && band->target.stride == w.stride;
    if (!same) {
        closeSurface(band);
        band = takeSurface();
        band->own = QImage(reinterpret_cast<uchar*>(w.bits), whole->deviceWidth, whole->deviceHeight,
                           qsizetype(w.stride) * 4, whole->image->format());
        openOn(band, &band->own, nullptr, nullptr);
    }
    band->originX = whole->originX;
    band->originY = whole->originY;
    band->clipped = whole->clipped;
    band->clipX0 = whole->clipX0; band->clipY0 = whole->clipY0;
    band->clipX1 = whole->clipX1; band->clipY1 = whole->clipY1;
    band->scale = whole->scale;
    band->banded = true;
    band->bandY0 = y0;
    band->bandY1 = y1;
    updateBox(band);
    return true;
}

void skipRepeats(Surface* s, bool on) {
    if (!s) return;
    on = on && s->image;
    if (on && !s->drawn) s->drawn = std::make_unique<Drawn[]>(drawnSlots);
    s->skipping = on;
    noteOtherPixels(s);  // what was drawn before is not known to be there still
}

void closeSurface(Surface* s) {
    if (!s) return;
    s->skipping = false;
    s->path.clear();
    if (s->painter && !s->externalPainter) s->ownPainter.end();
    else if (s->painter) s->painter->setClipping(false);
    s->painter = nullptr;
    // What was drawn on the window's image goes to the screen as it is; a
    // paint message would only make the program draw it again.
    if (s->repaint && s->drewOther) flushWindow(s->window);
    else if (s->repaint && s->changedX0 < s->changedX1)
        flushWindowPart(s->window, s->changedX0, s->changedY0, s->changedX1 - s->changedX0,
                        s->changedY1 - s->changedY0);
    s->image = nullptr;
    s->device = nullptr;
    s->own = QImage();
    freeSurfaces().push_back(s);
}

QImage* surfaceImage(Surface* s) { return s ? s->image : nullptr; }

int surfaceScale(const Surface* s) { return s ? s->scale : 1; }

int windowPixelRatio(Handle window) {
    const QImage* image = detail::backingImage(window);
    return image && !image->isNull() ? std::clamp(int(image->devicePixelRatio()), 1, maxScale) : 1;
}

std::uint32_t surfacePixel(const Surface* s, int x, int y) {
    if (!s || !s->image || x < 0 || y < 0 || x >= s->deviceWidth || y >= s->deviceHeight)
        return 0xFFFFFFFFu;
    const std::uint32_t p = s->target.bits[std::ptrdiff_t(y) * s->target.stride + x];
    return rgb(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

void setOrigin(Surface* s, int x, int y) {
    s->originX = x;
    s->originY = y;
}

void surfaceOrigin(const Surface* s, int& x, int& y) {
    x = s ? s->originX : 0;
    y = s ? s->originY : 0;
}

void setClip(Surface* s, int x, int y, int w, int h) {
    s->clipped = true;
    raster::clipBox(x, y, w, h, s->clipX0, s->clipY0, s->clipX1, s->clipY1);
    updateBox(s);
}

void removeClip(Surface* s) {
    s->clipped = false;
    updateBox(s);
}

void drawLine(Surface* s, const PenData& pen, double ax, double ay, double bx, double by) {
    s->drewOther = true;
    ax += s->originX; ay += s->originY; bx += s->originX; by += s->originY;
    if (s->image) {
        const raster::Stroke stroke = strokeOf(s, pen);
        noteColour(s, stroke.argb);
        // Short lines (the marks) cost less to draw than to look up.
        if (std::fabs(bx - ax) + std::fabs(by - ay) > 24 && repeatedLine(s, stroke, ax, ay, bx, by)) return;
        raster::line(s->target, stroke, ax, ay, bx, by);
        return;
    }
    const auto& t = s->target;
    // A painter's fixed-point arithmetic wants the ends close to the device.
    if (t.empty() || !raster::clipSegment(ax, ay, bx, by, t.x0, t.y0, t.x1, t.y1, 64)) return;
    if (QPainter* p = painterOf(s)) {
        p->setPen(qpenOf(s, pen));
        p->drawLine(QPointF(std::trunc(ax), std::trunc(ay)), QPointF(std::trunc(bx), std::trunc(by)));
    }
}

void fillPolygon(Surface* s, const double* xy, int n, std::uint32_t fill, int weight) {
    s->drewOther = true;
    if (n < 3) return;
    thread_local std::vector<double> moved;
    moved.assign(xy, xy + 2 * n);
    for (int i = 0; i < n; ++i) {
        moved[2 * i] += s->originX;
        moved[2 * i + 1] += s->originY;
    }
    if (s->image) {
        noteOtherPixels(s);
        raster::blendPolygon(s->target, argbOf(fill), weight, moved.data(), n);
        return;
    }
    if (s->target.empty()) return;
    if (QPainter* p = painterOf(s)) {
        thread_local QPolygonF polygon;
        polygon.resize(n);
        for (int i = 0; i < n; ++i) polygon[i] = QPointF(moved[2 * i], moved[2 * i + 1]);
        QColor c = qcolorOf(fill);
        c.setAlpha(std::min(255, weight));
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawPolygon(polygon, Qt::OddEvenFill);
        p->setBrush(Qt::NoBrush);
    }
}

void drawPathLine(Surface* s, const PenData& pen, double ax, double ay, double bx, double by) {
    s->drewOther = true;
    if (s->image) {
        drawLine(s, pen, ax, ay, bx, by);
        return;
    }
    ax += s->originX; ay += s->originY; bx += s->originX; by += s->originY;
    const auto& t = s->target;
    if (t.empty() || !raster::clipSegment(ax, ay, bx, by, t.x0, t.y0, t.x1, t.y1, 64)) return;
    const QPointF a(std::trunc(ax), std::trunc(ay)), b(std::trunc(bx), std::trunc(by));
    // A clipped end starts the path anew where the line comes back.
    if (s->path.elementCount() == 0 || s->path.currentPosition() != a) s->path.moveTo(a);
    s->path.lineTo(b);
}

void strokePath(Surface* s, const PenData& pen) {
    s->drewOther = true;
    if (s->path.elementCount() == 0) return;
    if (QPainter* p = painterOf(s)) {
        p->setPen(qpenOf(s, pen));
        p->setBrush(Qt::NoBrush);
        p->drawPath(s->path);
    }
    s->path.clear();
}

void drawPixel(Surface* s, double x, double y, std::uint32_t color) {
    s->drewOther = true;
    x += s->originX;
    y += s->originY;
    if (s->image) {
        noteColour(s, argbOf(color));
        raster::scaledPixel(s->target, argbOf(color), x, y, s->scale);
        return;
    }
    const auto& t = s->target;
    if (!(x >= t.x0 && x < t.x1 && y >= t.y0 && y < t.y1)) return;
    if (QPainter* p = painterOf(s)) {
        p->setPen(QPen(qcolorOf(color), s->lineWidth, Qt::SolidLine, Qt::SquareCap));
        p->drawPoint(QPoint(int(x), int(y)));
    }
}

namespace {
void ellipseOrArc(Surface* s, const PenData& pen, double cx, double cy, double a, double b,
                  const raster::ArcRange* arc) {
    s->drewOther = true;
    cx += s->originX;
    cy += s->originY;
    if (s->image) {
        const std::uint32_t argb = argbOf(pen.color);
        noteColour(s, argb);
        if (pen.style != PEN_SOLID) {
            const auto& t = s->target;
            const int reach = std::max(pen.width, 1) * s->scale;  // of the pen beyond the curve
            if (t.empty() || !raster::ellipseCrossesBox(cx, cy, std::fabs(a), std::fabs(b), t.x0 - reach,
                                                        t.y0 - reach, t.x1 + reach, t.y1 + reach))
                return;
            raster::stampedEllipse(t, argb, cx, cy, a, b, arc, s->scale, pen.width, pen.style);
            return;
        }
        const int stamp = std::max(pen.width, 1) * s->scale;
        if (!arc && s->skipping && std::fabs(a) + std::fabs(b) > 8) {
            a = std::fabs(a);
            b = std::fabs(b);
            // Only what draws is remembered: an outline left out as wholly
            // outside may agree in the integers with one that is not.
            const auto& t = s->target;
            // (A wider pen's stamps reach that much further.)
            if (s->scale == 1 && (t.empty() || !raster::ellipseCrossesBox(cx, cy, a, b, t.x0 - stamp, t.y0 - stamp,
                                                                           t.x1 + stamp, t.y1 + stamp)))
                return;
            if (repeatedEllipse(s, argb, pen.width, cx, cy, a, b)) return;
        }
        // Arcs of a circle (b is a) that agree in their whole ends as well.
        std::uint64_t ends = 0;
        if (arc && !arc->full && s->skipping && a == b && std::fabs(a) > 4 && packedEnds(*arc, ends)) {
            a = b = std::fabs(a);
            const auto& t = s->target;
            if (s->scale == 1 && (t.empty() || !raster::ellipseCrossesBox(cx, cy, a, b, t.x0 - stamp, t.y0 - stamp,
                                                                           t.x1 + stamp, t.y1 + stamp)))
                return;
            if (repeatedArc(s, argb, pen.width, cx, cy, a, ends)) return;
        }
        raster::stampedEllipse(s->target, argb, cx, cy, a, b, arc, s->scale, pen.width);
        return;
    }
    const auto& t = s->target;
    a = std::fabs(a);
    b = std::fabs(b);
    // Beyond this a painter's own arithmetic is no longer to be trusted.
    if (a > 1e7 || b > 1e7) return;
    if (!raster::ellipseCrossesBox(cx, cy, a, b, t.x0, t.y0, t.x1, t.y1)) return;
    QPainter* p = painterOf(s);
    if (!p) return;
    p->setPen(qpenOf(s, pen));
    p->setBrush(Qt::NoBrush);
    const QRectF box(cx - a, cy - b, 2 * a, 2 * b);
    if (!arc || arc->full) {
        p->drawEllipse(box);
        return;
    }
    // Painter angles run counter-clockwise on screen from three o'clock.
    double from, sweep;
    raster::arcAngles(arc, from, sweep);
    constexpr double pi = 3.14159265358979323846;
    p->drawArc(box, int(std::lround(from * 180 / pi * 16)), int(std::lround(sweep * 180 / pi * 16)));
}
}  // namespace

void drawEllipse(Surface* s, const PenData& pen, double cx, double cy, double a, double b) {
    ellipseOrArc(s, pen, cx, cy, a, b, nullptr);
}

void drawArc(Surface* s, const PenData& pen, double cx, double cy, double a, double b,
             double sx, double sy, double ex, double ey) {
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(ex) || !std::isfinite(ey))
        return;
    if ((sx == 0 && sy == 0) || (ex == 0 && ey == 0)) return;
    const raster::ArcRange arc = raster::makeArcRange(sx, sy, ex, ey);
    ellipseOrArc(s, pen, cx, cy, a, b, &arc);
}

void drawRectangle(Surface* s, const PenData& pen, double x0, double y0, double x1, double y1,
                   std::uint32_t fill) {
    s->drewOther = true;
    if (!(x0 < x1) || !(y0 < y1)) return;
    x0 += s->originX; x1 += s->originX; y0 += s->originY; y1 += s->originY;
    if (s->image) {
        const auto& t = s->target;
        const std::uint32_t border = argbOf(pen.color), inner = argbOf(fill);
        noteColour(s, inner);
        noteColour(s, border);
        raster::framedRectangle(t, strokeOf(s, pen), inner, x0, y0, x1, y1);
        return;
    }
    const auto& t = s->target;
    x0 = std::max<double>(x0, t.x0 - 1); y0 = std::max<double>(y0, t.y0 - 1);
    x1 = std::min<double>(x1, t.x1 + 1); y1 = std::min<double>(y1, t.y1 + 1);
    if (!(x0 < x1) || !(y0 < y1)) return;
    if (QPainter* p = painterOf(s)) {
        const QRectF r(x0, y0, x1 - x0, y1 - y0);
        p->fillRect(r, qcolorOf(fill));
        p->setPen(qpenOf(s, pen));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void drawText(Surface* s, double x, double y, const char* text, int n, std::uint32_t color) {
    s->drewOther = true;
    if (!applicationReady() || n <= 0) return;
    x += s->originX;
    y += s->originY;
    // Nothing this far out can reach the device, whatever the text's length.
    constexpr double far = 1 << 24;
    if (!(std::fabs(x) < far && std::fabs(y) < far)) return;
    const auto& t = s->target;
    if (t.empty() || y >= t.y1 || x >= t.x1 || y + surfaceTextHeight(s) <= t.y0) return;
    QPainter* p = painterOf(s);
    if (!p) return;
    noteOtherPixels(s);
    p->setFont(fontOf(s));
    p->setPen(qcolorOf(color));
    p->drawText(QPointF(x, y + metricsOf(s).ascent()), QString::fromUtf8(text, n));
}

namespace {
// The first pixel of [from, to) in which the rows differ (to: none), and one
// past the last (from: none).
int firstDifference(const std::uint32_t* a, const std::uint32_t* b, int from, int to) {
    constexpr int chunk = 16;
    while (from + chunk <= to && std::memcmp(a + from, b + from, chunk * 4) == 0) from += chunk;
    while (from < to && a[from] == b[from]) ++from;
    return from;
}
int lastDifference(const std::uint32_t* a, const std::uint32_t* b, int from, int to) {
    constexpr int chunk = 16;
    while (to - chunk >= from && std::memcmp(a + to - chunk, b + to - chunk, chunk * 4) == 0) to -= chunk;
    while (to > from && a[to - 1] == b[to - 1]) --to;
    return to;
}
}  // namespace

void copySurface(Surface* from, Surface* to, int x, int y) {
    if (!from || !to || !from->image) return;
    const QImage& src = *from->image;
    const long long dx = (long long)x + to->originX, dy = (long long)y + to->originY;
    const auto& t = to->target;
    if (to->image) {
        const long long l = std::max<long long>(dx, t.x0), r = std::min<long long>(dx + src.width(), t.x1);
        const long long top = std::max<long long>(dy, t.y0), bottom = std::min<long long>(dy + src.height(), t.y1);
        if (l >= r || top >= bottom) return;
        noteOtherPixels(to);
        const std::size_t bytes = std::size_t(r - l) * 4;
        const std::uint32_t* sbits = from->target.bits;
        if (!to->repaint) {
            for (long long row = top; row < bottom; ++row) {
                std::memcpy(t.bits + std::ptrdiff_t(row) * t.stride + l,
                            sbits + std::ptrdiff_t(row - dy) * from->target.stride + (l - dx), bytes);
            }
            return;
        }
        // The window's image is what the screen shows: only the pixels that
        // differ are written, and only their box goes to the screen.
        int x0 = to->changedX0, y0 = to->changedY0, x1 = to->changedX1, y1 = to->changedY1;
        const int n = int(r - l);
        for (long long row = top; row < bottom; ++row) {
            std::uint32_t* d = t.bits + std::ptrdiff_t(row) * t.stride + l;
            const std::uint32_t* src = sbits + std::ptrdiff_t(row - dy) * from->target.stride + (l - dx);
            if (std::memcmp(d, src, bytes) == 0) continue;
            // Only beyond the box so far is looked for the row's ends; the
            // equal pixels within it are copied as they are.
            const bool boxed = x0 < x1;
            const int inner0 = boxed ? std::clamp(x0 - int(l), 0, n) : n;
            const int inner1 = boxed ? std::clamp(x1 - int(l), inner0, n) : 0;
            const int a = firstDifference(d, src, 0, inner0);
            const int b = lastDifference(d, src, std::max(inner1, a), n);
            const int from0 = std::min(a, inner0), to1 = std::max(b, inner1);
            std::memcpy(d + from0, src + from0, std::size_t(to1 - from0) * 4);
            if (!boxed) {
                x0 = int(l) + from0; x1 = int(l) + to1; y0 = int(row); y1 = int(row) + 1;
            } else {
                x0 = std::min(x0, int(l) + from0); x1 = std::max(x1, int(l) + to1);
                y0 = std::min(y0, int(row)); y1 = std::max(y1, int(row) + 1);
            }
        }
        to->changedX0 = x0; to->changedY0 = y0; to->changedX1 = x1; to->changedY1 = y1;
        return;
    }
    if (dx >= t.x1 || dy >= t.y1 || dx + src.width() <= t.x0 || dy + src.height() <= t.y0) return;
    to->drewOther = true;
    if (QPainter* p = painterOf(to)) p->drawImage(QPoint(int(dx), int(dy)), src);
}

int textWidth(const char* s, int n) {
    if (!applicationReady() || n <= 0) return 0;
    return pinnedMetrics().horizontalAdvance(QString::fromUtf8(s, n));
}

int textHeight() { return applicationReady() ? pinnedMetrics().height() : 0; }

int textPixelSize() { return pinnedFont().pixelSize(); }

void setDeviceScale(Surface* s, int lineWidth, double textScale) {
    if (!s || s->image) return;
    s->lineWidth = std::max(lineWidth, 0);
    s->metrics.reset();
    if (!(textScale > 0) || !applicationReady()) return;
    s->font = pinnedFont();
    s->font.setPixelSize(std::max(1, int(std::lround(pinnedFont().pixelSize() * std::min(textScale, 1000.0)))));
    // Paper takes the outlines as they are drawn: no hinting for the screen.
    s->font.setHintingPreference(QFont::PreferNoHinting);
    s->metrics.emplace(s->font, s->device);
    if (s->painter) s->painter->setFont(s->font);
}

int surfaceTextWidth(const Surface* s, const char* text, int n) {
    if (!s || (!s->metrics && s->scale == 1)) return textWidth(text, n);
    if (!applicationReady()) return 0;
    return n <= 0 ? 0 : metricsOf(s).horizontalAdvance(QString::fromUtf8(text, n));
}

int surfaceTextHeight(const Surface* s) {
    if (!s || (!s->metrics && s->scale == 1)) return textHeight();
    return applicationReady() ? metricsOf(s).height() : 0;
}

}  // namespace platform
