// Raster surfaces of the web build: the program's own rasterizer on plain
// memory; texts are kept for the page, which draws them with the browser's
// fonts. There are no windows and no painter devices here.
#include "ui/platform/web/WebSurface.h"

#include "ui/platform/Raster.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// The metrics of the pinned font as the browser draws it (the program's
// DejaVu Sans at 11 pixels), from a canvas of the page.
EM_JS(int, vek_text_width, (const char* s, int n), {
    const ctx = Module.vekTextContext();
    return Math.round(ctx.measureText(UTF8ToString(s, n)).width);
});
EM_JS(int, vek_text_height, (), {
    const m = Module.vekTextContext().measureText("Hg");
    return Math.ceil(m.fontBoundingBoxAscent) + Math.ceil(m.fontBoundingBoxDescent);
});

namespace platform {

struct Surface {
    std::vector<std::uint32_t> pixels;
    std::vector<web::TextRun> texts;
    int deviceWidth = 0, deviceHeight = 0;
    int originX = 0, originY = 0;
    bool clipped = false;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    raster::Target target;
};

namespace {

void updateBox(Surface* s) {
    auto& t = s->target;
    t.x0 = 0; t.y0 = 0; t.x1 = s->deviceWidth; t.y1 = s->deviceHeight;
    if (s->clipped) {
        t.x0 = std::max(t.x0, s->clipX0); t.y0 = std::max(t.y0, s->clipY0);
        t.x1 = std::min(t.x1, s->clipX1); t.y1 = std::min(t.y1, s->clipY1);
    }
}

// The pixels are stored in the canvas's byte order (R, G, B, A in memory),
// which is the program's colour with red in the low byte, made opaque: the
// page takes them as they are. The rasterizer only stores the words it is given.
std::uint32_t canvasPixel(std::uint32_t color) { return 0xFF000000u | color; }

raster::Stroke strokeOf(const PenData& pen) { return raster::Stroke{canvasPixel(pen.color), pen.style, pen.width, 1}; }

}  // namespace

Surface* openWindowSurface(Handle, bool) { return nullptr; }

Surface* openBitmapSurface(int width, int height, int) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* s = new Surface;
    s->pixels.assign(std::size_t(width) * std::size_t(height), 0xFFFFFFFFu);
    s->deviceWidth = width;
    s->deviceHeight = height;
    s->target.bits = s->pixels.data();
    s->target.stride = width;
    updateBox(s);
    return s;
}

Surface* openImageSurface(QImage*) { return nullptr; }
Surface* openDeviceSurface(QPaintDevice*, QPainter*) { return nullptr; }

void closeSurface(Surface* s) { delete s; }

// One thread draws here: a picture is never cut into bands.
bool bindBand(Surface*& band, Surface*, int, int) {
    closeSurface(band);
    band = nullptr;
    return false;
}

// Drawing a repeat again gives the same pixels; nothing to skip for.
void skipRepeats(Surface*, bool) {}

QImage* surfaceImage(Surface*) { return nullptr; }
int surfaceScale(const Surface*) { return 1; }
int windowPixelRatio(Handle) { return 1; }

std::uint32_t surfacePixel(const Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->deviceWidth || y >= s->deviceHeight) return 0xFFFFFFFFu;
    return s->pixels[std::size_t(y) * std::size_t(s->deviceWidth) + std::size_t(x)] & 0xFFFFFFu;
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
    raster::line(s->target, strokeOf(pen), ax + s->originX, ay + s->originY, bx + s->originX, by + s->originY);
}

// The page has only raster surfaces, where a path is its lines drawn one by one.
void drawPathLine(Surface* s, const PenData& pen, double ax, double ay, double bx, double by) {
    drawLine(s, pen, ax, ay, bx, by);
}

void strokePath(Surface*, const PenData&) {}

void fillPolygon(Surface* s, const double* xy, int n, std::uint32_t fill, int weight) {
    if (n < 3) return;
    thread_local std::vector<double> moved;
    moved.assign(xy, xy + 2 * n);
    for (int i = 0; i < n; ++i) {
        moved[2 * i] += s->originX;
        moved[2 * i + 1] += s->originY;
    }
    raster::blendPolygon(s->target, canvasPixel(fill), weight, moved.data(), n);
}

void drawPixel(Surface* s, double x, double y, std::uint32_t color) {
    raster::scaledPixel(s->target, canvasPixel(color), x + s->originX, y + s->originY, 1);
}

void drawEllipse(Surface* s, const PenData& pen, double cx, double cy, double a, double b) {
    raster::stampedEllipse(s->target, canvasPixel(pen.color), cx + s->originX, cy + s->originY, a, b,
                           nullptr, 1, pen.width, pen.style);
}

void drawArc(Surface* s, const PenData& pen, double cx, double cy, double a, double b, double sx, double sy,
             double ex, double ey) {
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(ex) || !std::isfinite(ey)) return;
    if ((sx == 0 && sy == 0) || (ex == 0 && ey == 0)) return;
    const raster::ArcRange arc = raster::makeArcRange(sx, sy, ex, ey);
    raster::stampedEllipse(s->target, canvasPixel(pen.color), cx + s->originX, cy + s->originY, a, b, &arc,
                           1, pen.width, pen.style);
}

void drawRectangle(Surface* s, const PenData& pen, double x0, double y0, double x1, double y1,
                   std::uint32_t fill) {
    x0 += s->originX; x1 += s->originX; y0 += s->originY; y1 += s->originY;
    raster::framedRectangle(s->target, strokeOf(pen), canvasPixel(fill), x0, y0, x1, y1);
    // What lies wholly under the filled pixels is painted over.
    const auto& t = s->target;
    const double l = std::max<double>(x0, t.x0), r = std::min<double>(x1, t.x1);
    const double top = std::max<double>(y0, t.y0), bottom = std::min<double>(y1, t.y1);
    std::erase_if(s->texts, [&](const web::TextRun& run) {
        return run.x >= l && run.y >= top && run.x + run.width <= r && run.y + run.height <= bottom;
    });
}

void drawText(Surface* s, double x, double y, const char* text, int n, std::uint32_t color) {
    if (n <= 0) return;
    x += s->originX;
    y += s->originY;
    constexpr double far = 1 << 24;
    if (!(std::fabs(x) < far && std::fabs(y) < far)) return;
    const auto& t = s->target;
    const int h = textHeight();
    if (t.empty() || y >= t.y1 || x >= t.x1 || y + h <= t.y0) return;
    s->texts.push_back(web::TextRun{x, y, textWidth(text, n), h, color, std::string(text, std::size_t(n))});
}

void copySurface(Surface* from, Surface* to, int x, int y) {
    if (!from || !to) return;
    const long long dx = (long long)x + to->originX, dy = (long long)y + to->originY;
    const auto& t = to->target;
    const long long l = std::max<long long>(dx, t.x0), r = std::min<long long>(dx + from->deviceWidth, t.x1);
    const long long top = std::max<long long>(dy, t.y0), bottom = std::min<long long>(dy + from->deviceHeight, t.y1);
    if (l >= r || top >= bottom) return;
    for (long long row = top; row < bottom; ++row)
        std::memcpy(t.bits + std::ptrdiff_t(row) * t.stride + l,
                    from->pixels.data() + std::ptrdiff_t(row - dy) * from->deviceWidth + (l - dx),
                    std::size_t(r - l) * 4);
    for (web::TextRun run : from->texts) {
        run.x += double(dx);
        run.y += double(dy);
        to->texts.push_back(std::move(run));
    }
}

int textWidth(const char* s, int n) { return n <= 0 ? 0 : vek_text_width(s, n); }

int textHeight() {
    static const int height = vek_text_height();
    return height;
}

int textPixelSize() { return 11; }

void setDeviceScale(Surface*, int, double) {}
int surfaceTextWidth(const Surface*, const char* s, int n) { return textWidth(s, n); }
int surfaceTextHeight(const Surface*) { return textHeight(); }

namespace web {

const std::vector<TextRun>& surfaceTexts(const Surface* s) { return s->texts; }

const std::uint8_t* surfaceRgba(Surface* s) { return reinterpret_cast<const std::uint8_t*>(s->pixels.data()); }

}  // namespace web

}  // namespace platform
