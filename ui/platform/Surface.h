#pragma once
// The devices behind drawing surfaces: a raster image drawn by our own
// rasterizer (text through QPainter), or any painter device drawn wholly
// through QPainter. Positions are logical (the origin moves them) and come
// as doubles, so that callers never convert a far value to an integer.
#include "ui/platform/Platform.h"

#include <cstdint>

class QImage;
class QPaintDevice;
class QPainter;

namespace platform {
struct Surface;
// A pen is plain data: the surface draws with whichever one it is lent.
struct PenData {
    int style;
    int width;
    std::uint32_t color;
};
}  // namespace platform

// RGB with red in the low byte.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int((c >> 16) & 0xFF); }

constexpr Color systemWindowColor = rgb(255, 255, 255);
constexpr Color systemWindowTextColor = rgb(0, 0, 0);

enum PenStyle { PEN_SOLID = 0, PEN_DASH = 1, PEN_DOT = 2 };

namespace platform {

// On the window's backing image; null when the window has none. With
// repaint set, closing the surface asks the window to show the new pixels.
Surface* openWindowSurface(Handle window, bool repaint);
// At scale s (device pixels per logical pixel, an integer) a raster surface
// draws a one-pixel pen s pixels wide, dashes and single pixels s times
// larger and the pinned font at s times its size; positions stay device pixels.
Surface* openBitmapSurface(int width, int height, int scale = 1);  // null when empty
Surface* openImageSurface(QImage* image);           // borrowed image
// A painter device; with painter given, that active painter is used.
Surface* openDeviceSurface(QPaintDevice* device, QPainter* painter = nullptr);
void closeSurface(Surface* surface);
// Points band at the rows [y0, y1) of whole's raster image, with whole's
// origin and clip: bands of one picture can then be drawn on several threads
// at once. Reuses band while whole keeps its pixels; false (band closed and
// null) when whole is no raster image. Bind on one thread only.
bool bindBand(Surface*& band, Surface* whole, int y0, int y1);
// While on, a raster surface leaves out a line or outline drawn again just as
// it was drawn before with nothing in another colour drawn since: it would
// store the same pixels. Only this surface may draw on the pixels meanwhile.
void skipRepeats(Surface* surface, bool on);

QImage* surfaceImage(Surface* surface);  // the raster image, or null
int surfaceScale(const Surface* surface);  // 1 but on a high-resolution raster surface
// Device pixels per logical pixel of the window's screen, rounded to a whole
// number (at least 1): its backing image and pictures for it have that scale.
int windowPixelRatio(Handle window);
// A device pixel (not moved by the origin); 0xFFFFFFFF outside the image.
std::uint32_t surfacePixel(const Surface* surface, int x, int y);

void setOrigin(Surface* surface, int x, int y);
void surfaceOrigin(const Surface* surface, int& x, int& y);
void setClip(Surface* surface, int x, int y, int w, int h);  // device pixels
void removeClip(Surface* surface);

void drawLine(Surface* surface, const PenData& pen, double ax, double ay, double bx, double by);
// A polyline's piece: on a raster image drawn at once, on a painter device
// gathered until strokePath draws them all as one path.
void drawPathLine(Surface* surface, const PenData& pen, double ax, double ay, double bx, double by);
void strokePath(Surface* surface, const PenData& pen);
void drawPixel(Surface* surface, double x, double y, std::uint32_t color);
void drawEllipse(Surface* surface, const PenData& pen, double cx, double cy, double a, double b);
// The arc from the radial (sx, sy) to the radial (ex, ey), counter-clockwise on screen.
void drawArc(Surface* surface, const PenData& pen, double cx, double cy, double a, double b,
             double sx, double sy, double ex, double ey);
// Pixels [x0, x1) × [y0, y1) filled with fill, the border in the pen.
void drawRectangle(Surface* surface, const PenData& pen, double x0, double y0, double x1,
                   double y1, std::uint32_t fill);
// The polygon of n corners (x, y pairs) filled with fill mixed over what is
// there, weight of 256 parts; no border.
void fillPolygon(Surface* surface, const double* xy, int n, std::uint32_t fill, int weight);
// Text (UTF-8, n bytes) with its top left corner at (x, y), no background.
void drawText(Surface* surface, double x, double y, const char* s, int n, std::uint32_t color);
// Copies the whole raster picture of from onto to, top left at (x, y).
void copySurface(Surface* from, Surface* to, int x, int y);

// The one pinned font of all surfaces.
int textWidth(const char* s, int n);
int textHeight();
int textPixelSize();  // of that font on the screen

// A painter device at a printer's resolution: the width of a one-pixel pen,
// and the pinned font enlarged by textScale (0 keeps the screen's size).
// Raster surfaces keep their pixel rules and ignore it.
void setDeviceScale(Surface* surface, int lineWidth, double textScale);
// The text measures of that surface's font.
int surfaceTextWidth(const Surface* surface, const char* s, int n);
int surfaceTextHeight(const Surface* surface);

}  // namespace platform
