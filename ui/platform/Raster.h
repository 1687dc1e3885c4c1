#pragma once
// The 1-pixel rasterizer behind raster surfaces: writes 32-bit pixels
// straight into an image's memory. Coordinates are device pixels as
// doubles so that any value a caller computes can arrive here; nothing is
// converted to an integer before it has been clipped to the image.
#include <cstddef>
#include <cstdint>

namespace platform::raster {

struct Target {
    std::uint32_t* bits = nullptr;  // row 0, column 0
    std::ptrdiff_t stride = 0;      // pixels per row
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // drawable box, end exclusive
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

struct Stroke {
    std::uint32_t argb = 0xFF000000u;
    int style = 0;  // 0 solid, 1 dash, 2 dot
    int width = 1;
    // Device pixels per logical pixel: the pen is width × scale pixels wide
    // (a logical pixel's worth to the right of or below the line for width 1)
    // and dashes are scale times as long.
    int scale = 1;
};

// Arc as the set of directions from the end radial, turning clockwise on
// screen, to the start radial (the arc itself runs counter-clockwise on screen).
struct ArcRange {
    double sx = 0, sy = 0, ex = 0, ey = 0;
    bool full = true;
};
ArcRange makeArcRange(double sx, double sy, double ex, double ey);
// A stroke style's dash pattern as (period, pixels on), counted from the first pixel.
void patternOf(int style, int& period, int& on);

// Line ends this far beyond the drawable box stay where they are: the
// rasterizer finds the visible run of a line exactly, and its integer
// arithmetic holds up to here. Only ends further out are moved in.
constexpr double rasterMargin = double(1 << 28);

// Clips the segment to the box widened by margin (Liang–Barsky); false when
// nothing of it is near the box or an input is not finite. The ends then lie
// in the widened box (not yet truncated).
bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0,
                 double x1, double y1, double margin);

// A line from (ax, ay) to (bx, by), the end pixel left out.
void line(const Target& t, const Stroke& s, double ax, double ay, double bx, double by);
// Hollow ellipse centred on (cx, cy) with radii a, b (integers as doubles),
// touching the columns cx ± a and rows cy ± b; optionally only an arc of it.
void ellipse(const Target& t, std::uint32_t argb, double cx, double cy, double a, double b,
             const ArcRange* arc = nullptr);
// Solid rectangle of pixels [x0, x1) × [y0, y1).
void fill(const Target& t, std::uint32_t argb, double x0, double y0, double x1, double y1);
// The pixels whose centres lie inside the polygon of n corners (x, y pairs;
// even-odd) mixed with argb, weight of 256 parts.
void blendPolygon(const Target& t, std::uint32_t argb, int weight, const double* xy, int n);
void pixel(const Target& t, std::uint32_t argb, double x, double y);

// Radii beyond this are drawn by walking the box's columns and rows instead
// of the whole circumference; up to it, ellipse draws the outline of the
// truncated centre and radii.
constexpr double bigRadius = 2048;

// Whether the ellipse's outline can touch the box at all: its bounding box
// meets the box and it does not hold the whole box inside.
bool ellipseCrossesBox(double cx, double cy, double a, double b, double x0, double y0,
                       double x1, double y1);

// A clip rectangle given by a corner and a signed size, normalised as one
// given by two corners and kept within what the rasterizer's box takes.
void clipBox(int x, int y, int w, int h, int& x0, int& y0, int& x1, int& y1);

// The primitives of a raster surface at a scale (device pixels per logical
// pixel), as every back end that draws into plain pixels draws them.
// 0xFFRRGGBB from the program's colours (red in the low byte).
std::uint32_t argbOf(std::uint32_t color);
// A single pixel, scale pixels square.
void scaledPixel(const Target& t, std::uint32_t argb, double x, double y, int scale);
// The one-pixel outline stamped scale × scale times, as a square pen draws
// it, and across the pen's width (in logical pixels) beyond one; dashed or
// dotted (a PenStyle) along the curve.
void stampedEllipse(const Target& t, std::uint32_t argb, double cx, double cy, double a, double b,
                    const ArcRange* arc, int scale, int width = 1, int style = 0);
// Where an arc starts and how far it sweeps, counter-clockwise on screen from
// three o'clock; the whole turn without an arc.
void arcAngles(const ArcRange* arc, double& from, double& sweep);
// Pixels [x0, x1) × [y0, y1) filled with inner, the border drawn in the stroke.
void framedRectangle(const Target& t, const Stroke& border, std::uint32_t inner, double x0, double y0,
                     double x1, double y1);

}  // namespace platform::raster
