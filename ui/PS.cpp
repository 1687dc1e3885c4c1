/*
 * Draws lines, marks, curves, polygons and text on a platform surface, with the pen, colours,
 * position and visible rows held in PS. The derived classes open a surface for a window, a bitmap
 * or a band of a bitmap's rows; their destructors call finish and then close it. Shapes need a
 * surface, and those drawn with the current pen also need setUp to have provided one. Many calls
 * first ask outsideRows whether the shape misses the rows from rowsFrom to rowsTo, which spares a
 * band the shapes of its neighbours. BitmapPS::bands gives each band a copy of the drawing state,
 * and takeStateOfBand brings one band's state back.
 */
#include "ui/PS.h"

#include "ui/Window.h"
#include "ui/platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <cstring>
#include <vector>

Pen::Pen(int style, int width, Color color) : data(&storage), storage{style, width, color} {}
Pen::~Pen() = default;

namespace {
// Integer positions beyond this are far off any surface; leaving them out
// keeps the marker arithmetic (x + r + 1) clear of overflow.
constexpr int farAway = 1 << 30;
bool far(int x, int y) { return x > farAway || x < -farAway || y > farAway || y < -farAway; }
}  // namespace

PS::~PS() = default;

void PS::clear() {
    // fillRectangle also passes the pen to the platform, so the pen takes the background colour
    // first, or the edge would be drawn in the old one. Afterwards the drawing colour is the text
    // colour, whatever it was before.
    setColor(systemWindowColor);
    fillRectangle(0, 0, width, height, systemWindowColor);
    setColor(systemWindowTextColor);
}

void PS::setColor(Color c) {
    // Without a pen, as after finish, even an unchanged colour has to build one.
    if (pen && c == color) return;  // the same pen serves again
    ownPen = {strokeStyle, strokeWidth, c};
    pen = &ownPen;
    ++penCount;
    color = c;
}

void PS::setStroke(int width, int style) {
    if (width == strokeWidth && style == strokeStyle) return;
    strokeWidth = width;
    strokeStyle = style;
    // Changed in place, so the pen keeps its colour and pen may go on pointing here.
    ownPen.width = width;
    ownPen.style = style;
    if (pen) ++penCount;
}

void PS::setTextColor(Color c) { textColor = c; }

void PS::resetColors() {
    textColor = systemWindowTextColor;
    setColor(systemWindowTextColor);
}

void PS::moveTo(int x, int y) {
    // Only the 16-bit copy wraps: x = 70000 gives currentX 4464, while positionX keeps 70000.
    // Lines start from positionX, and lineTo leaves currentX alone.
    currentX = std::int16_t(x);
    currentY = std::int16_t(y);
    positionX = x;
    positionY = y;
}

void PS::lineTo(int x, int y) {
    if (deviceContext && pen) platform::drawLine(deviceContext, *pen, positionX, positionY, x, y);
    // The position advances even when nothing was drawn, so the next segment still starts in the
    // right place.
    positionX = x;
    positionY = y;
}

void PS::lineTo(int x, int y, Pen& p) {
    if (deviceContext) platform::drawLine(deviceContext, *p.data, positionX, positionY, x, y);
    positionX = x;
    positionY = y;
}

void PS::line(int x1, int y1, int x2, int y2, Pen& p) {
    moveTo(x1, y1);
    lineTo(x2, y2, p);
}

// Shapes made of lines go through moveTo and lineTo and so leave the position at their last end; a
// point or circle leaves it untouched.
void PS::mark(int x, int y, int kind) {
    if (!deviceContext || far(x, y)) return;
    const int r = markSize;
    // The margin covers the arms and the pen, so a mark centred just outside a band still draws
    // the part that reaches into it.
    if (outsideRows(y, y, std::abs(r) + 1 + pixelStep)) return;
    if (pixelStep > 1) {
        scaledMark(x, y, kind);
        return;
    }
    switch (kind) {
    case MARK_CROSS:
    case MARK_STAR:
        // The far ends go one past the arm, counting a line's end point as left out: x = 10 and r
        // = 3 run from 7 to 14, which covers 7 to 13, evenly about 10.
        moveTo(x - r, y - r); lineTo(x + r + 1, y + r + 1);
        moveTo(x - r, y + r); lineTo(x + r + 1, y - r - 1);
        if (kind == MARK_CROSS) break;
        // A star is the cross with the plus drawn over it.
        [[fallthrough]];
    case MARK_PLUS:
        moveTo(x - r, y); lineTo(x + r + 1, y);
        moveTo(x, y + r); lineTo(x, y - r - 1);
        break;
    case MARK_DIAMOND:
        moveTo(x, y - r);
        lineTo(x + r, y); lineTo(x, y + r); lineTo(x - r, y); lineTo(x, y - r);
        break;
    case MARK_POINT:
        setPixel(x, y, color);
        break;
    case MARK_CIRCLE:
        if (pen) platform::drawEllipse(deviceContext, *pen, x, y, r, r);
        break;
    // Any other kind becomes a square outline.
    default:
        moveTo(x + r, y + r);
        lineTo(x - r, y + r); lineTo(x - r, y - r); lineTo(x + r, y - r); lineTo(x + r, y + r);
        break;
    }
}

// The shapes of mark with pens pixelStep wide, which fill the pixels right of
// and below a line: the ends move so that the outline stays symmetric.
void PS::scaledMark(int x, int y, int kind) {
    const int r = markSize, s = pixelStep;
    switch (kind) {
    case MARK_CROSS:
    case MARK_STAR:
        moveTo(x - r, y - r); lineTo(x + r + s, y + r + s);
        // Starts s - 1 rows lower to make up for the pen's extra rows; with s = 1 both strokes
        // would equal those of mark.
        moveTo(x - r, y + r + s - 1); lineTo(x + r + s, y - r - 1);
        if (kind == MARK_CROSS) break;
        [[fallthrough]];
    case MARK_PLUS:
        // With x = 20, r = 6 and s = 2 the pen's own columns are 20 and 21, and the stroke from 14
        // to 28 leaves six columns on each side, 14 to 19 and 22 to 27.
        moveTo(x - r, y); lineTo(x + r + s, y);
        moveTo(x, y - r); lineTo(x, y + r + s);
        break;
    case MARK_DIAMOND:
        moveTo(x, y - r);
        lineTo(x + r, y); lineTo(x, y + r); lineTo(x - r, y); lineTo(x, y - r);
        break;
    case MARK_POINT:
        setPixel(x, y, color);
        break;
    case MARK_CIRCLE:
        if (pen) platform::drawEllipse(deviceContext, *pen, x, y, r, r);
        break;
    default:
        // Four separate strokes instead of one closed outline, so that each can be lengthened by s
        // to fill the corners.
        moveTo(x - r, y - r); lineTo(x + r + s, y - r);
        moveTo(x - r, y + r); lineTo(x + r + s, y + r);
        moveTo(x - r, y - r); lineTo(x - r, y + r + s);
        moveTo(x + r, y - r); lineTo(x + r, y + r + s);
        break;
    }
}

void PS::setPixel(int x, int y, Color c) {
    if (deviceContext) platform::drawPixel(deviceContext, x, y, c);
}

void PS::ellipse(int x, int y, int r, double aspect) {
    if (!deviceContext || !pen) return;
    const double a = std::fabs(double(r));
    // The vertical radius is cut to a whole number: r = 10 with aspect 0.75 gives 7. A negative r
    // or aspect counts as positive, and an infinite or NaN aspect draws nothing.
    const double b = aspect == 1 ? a : std::fabs(std::trunc(double(r) * aspect));
    if (!std::isfinite(b)) return;
    platform::drawEllipse(deviceContext, *pen, x, y, a, b);
}

namespace {
// The radial through the truncated point 100 units out at angle a.
void radial(double centreX, double centreY, double a, double& dx, double& dy) {
    // The point is truncated, not the offset, so the result depends on the centre: an offset of
    // -54.03 stays -54 about centre 0 but becomes -55 about centre 100, where 45.97 is cut to 45.
    dx = std::trunc(std::cos(a) * 100 + centreX) - centreX;
    dy = std::trunc(std::sin(a) * 100 + centreY) - centreY;
}
}  // namespace

void PS::arc(int x, int y, int r, double aspect, double start, double end) {
    if (!deviceContext || !pen) return;
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    const double a = std::fabs(double(r));
    const double b = aspect == 1 ? a : std::fabs(std::trunc(double(r) * aspect));
    if (!std::isfinite(b)) return;
    double sx, sy, ex, ey;
    // The platform gets the two ends as directions from the centre, not as angles.
    radial(x, y, start, sx, sy);
    radial(x, y, end, ex, ey);
    platform::drawArc(deviceContext, *pen, x, y, a, b, sx, sy, ex, ey);
}

void PS::fillRectangle(int x, int y, int w, int h, Color c) {
    if (!deviceContext || !pen) return;
    // Added as doubles, so large int values cannot overflow. Negative sizes are allowed: x = 10
    // with w = -4 covers 6 to 10.
    const double xa = x, ya = y, xb = xa + w, yb = ya + h;
    platform::drawRectangle(deviceContext, *pen, std::fmin(xa, xb), std::fmin(ya, yb),
                            std::fmax(xa, xb), std::fmax(ya, yb), c);
}

void PS::text(int x, int y, const char* s, int horizontal, int vertical) {
    if (!deviceContext || !s) return;
    // A band of rows that a line of text about (x, y) misses: not even measured.
    const int line = textHeight(s, 0);
    // The vertical alignment is not considered here, so the range takes a line's height both above
    // and below y.
    if (outsideRows(double(y) - line, double(y) + line, line)) return;
    int w, h;
    textExtent(s, w, h);
    double left = x, top = y;
    if (horizontal == ALIGN_CENTER) left -= w / 2;
    else if (horizontal == ALIGN_RIGHT) left -= w;
    // Integer halves put the odd row above y: h = 15 moves the top by 7 - 15 = -8.
    if (vertical == ALIGN_BOTTOM) top -= h;
    else if (vertical == ALIGN_MIDDLE) top += h / 2 - h;
    platform::drawText(deviceContext, left, top, s, int(std::strlen(s)), textColor);
}

void PS::textExtent(const char* s, int& w, int& h) {
    // A null text has width 0 but still the height of a line.
    const int n = s ? int(std::strlen(s)) : 0;
    w = textWidth(s, n);
    h = textHeight(s, n);
}

int PS::textWidth(const char* s, int n) { return s ? platform::surfaceTextWidth(deviceContext, s, n) : 0; }

int PS::textHeight(const char*, int) { return platform::surfaceTextHeight(deviceContext); }

double PS::textExtentAlong(const char* s, double dx, double dy) {
    int w, h;
    textExtent(s, w, h);
    // The longer of the text box's two diagonals as measured along (dx, dy), which for a unit
    // vector is the box's whole extent in that direction. For w = 40, h = 10 and direction (0.6,
    // 0.8) the two are 32 and 16, so the result is 32.
    return std::fmax(std::fabs(std::trunc(w * dx + h * dy)), std::fabs(std::trunc(w * dx - h * dy)));
}

// Finds the end of one wrapped line and returns where the next begins. With room for five equal
// characters, "ab cd ef" passes the breaks at 2 and 5, finds the whole text too wide at its end,
// sets end to 5 and returns 6. At the end of the text it returns the terminator, so callers must
// stop there.
const char* PS::lineBreak(const char* s, int maxWidth, const char*& end) {
    const char* lastBreak = s;
    end = s;
    for (const char* p = s;; ++p) {
        if (*p == ' ') {
            // lastBreak still at s means there is no earlier space to go back to; a single word
            // wider than maxWidth therefore stays whole and sticks out.
            if (textWidth(s, int(p - s)) > maxWidth && lastBreak > s) {
                end = lastBreak;
                break;
            }
            lastBreak = p;
        } else if (*p == '\r' || *p == '\n' || *p == '\0') {
            end = (lastBreak == s || textWidth(s, int(p - s)) <= maxWidth) ? p : lastBreak;
            break;
        }
    }
    // CR and LF together count as one line end; otherwise a blank line would follow each.
    if (*end == '\r') return end[1] == '\n' ? end + 2 : end + 1;  // a lone CR at the end stays inside
    if (*end == '\n' || *end == ' ') return end + 1;
    return end;
}

const char* PS::textLine(const char* s, int x, int y, int maxWidth) {
    const char* end;
    // Done without a surface too, so a caller can still walk through the text.
    const char* next = lineBreak(s, maxWidth, end);
    if (deviceContext && end > s) platform::drawText(deviceContext, x, y, s, int(end - s), textColor);
    return next;
}

namespace {
// Whether the line that ended before next closed a paragraph that had text:
// a blank line follows it, as the construction file shows it (an empty
// paragraph is a blank line of its own).
bool paragraphEnded(const char* line, const char* next) {
    return next > line && (next[-1] == '\n' || next[-1] == '\r') && *line != '\r' && *line != '\n';
}
}  // namespace

// Returns the first character that found no room, so the caller can continue the text elsewhere.
const char* PS::textBlock(const char* s, int x, int y, int maxWidth, int maxHeight) {
    // An eighth of the line height is added as spacing: 16 gives a step of 18.
    const int lineHeight = textHeight("Ty", 2), step = lineHeight * 9 / 8;
    long long top = (long long)y + 1;
    const long long limit = (long long)y + maxHeight;
    while (*s) {
        while (*s == ' ') ++s;
        // Only whole lines are drawn. With y = 0, line height 16 and maxHeight 40 the lines at 1
        // and 19 fit, but the one at 37 would end at 53.
        if (top + lineHeight > limit) break;
        const char* line = s;
        if (*s) s = textLine(s, x, int(top), maxWidth);
        top += step;
        if (*s && paragraphEnded(line, s)) top += step;
    }
    return s;
}

// Must step through the text exactly as textBlock does, or the height will not match what is
// drawn. Three lines of height 16 give 1 + 2 * 18 + 16 = 53, the smallest maxHeight at which
// textBlock shows them all. An empty text gives 0.
long long PS::textBlockHeight(const char* s, int maxWidth) {
    const int lineHeight = textHeight("Ty", 2);
    long long steps = 0;
    bool any = false;
    while (*s) {
        while (*s == ' ') ++s;
        const char* line = s;
        const char* end;
        if (*s) s = lineBreak(s, maxWidth, end);
        any = true;
        ++steps;
        if (*s && paragraphEnded(line, s)) ++steps;
    }
    // As textBlock places them: the last line's own height below the last step.
    return any ? 1 + (steps - 1) * (lineHeight * 9 / 8) + lineHeight : 0;
}

void PS::clip(int x, int y, int w, int h) {
    if (deviceContext) platform::setClip(deviceContext, x, y, w, h);
    rowsFrom = -1e300;  // the band's rows are no longer known here
    rowsTo = 1e300;
}

void PS::clipArea(int x, int y, int w, int h) {
    // Comes first, because clip resets the rows that are set below.
    clip(x, y, w, h);
    if (!deviceContext) return;
    int originX, originY;
    platform::surfaceOrigin(deviceContext, originX, originY);
    // The area is given in surface coordinates, but shapes are placed relative to the origin: with
    // the origin at row 100, an area from 120 with height 30 becomes rows 20 to 50.
    rowsFrom = double(y) - originY;
    rowsTo = double(y) + h - originY;
}

void PS::skipRepeats(bool on) {
    if (deviceContext) platform::skipRepeats(deviceContext, on);
}

void PS::unclip() {
    if (deviceContext) platform::removeClip(deviceContext);
    rowsFrom = -1e300;
    rowsTo = 1e300;
}

void PS::setViewport(int x, int y, int w, int h) {
    // The old clip goes before the origin moves; the new one then covers the same rectangle as the
    // viewport, whose top left corner becomes (0, 0).
    unclip();
    if (deviceContext) platform::setOrigin(deviceContext, x, y);
    width = std::int16_t(w);
    height = std::int16_t(h);
    clip(x, y, w, h);
}

void PS::lineD(double x1, double y1, double x2, double y2) {
    if (!deviceContext || !pen) return;
    // A line's pixels lie between its ends' rows, a wide pen's a few more.
    if (outsideRows(std::fmin(y1, y2), std::fmax(y1, y2), (2 + std::abs(pen->width)) * pixelStep)) return;
    platform::drawLine(deviceContext, *pen, x1, y1, x2, y2);
}

void PS::pathPointD(double x, double y, bool join) {
    // The new point is stored before any return, so a segment that is skipped still gives the next
    // one its start. With join false the point only begins a new run.
    const double ax = pathX, ay = pathY;
    pathX = x;
    pathY = y;
    if (!join || !deviceContext || !pen) return;
    if (outsideRows(std::fmin(ay, y), std::fmax(ay, y), (2 + std::abs(pen->width)) * pixelStep)) return;
    platform::drawPathLine(deviceContext, *pen, ax, ay, x, y);
}

void PS::endPath() {
    // Takes the pen as it is now, not as it was when the points were added.
    if (deviceContext && pen) platform::strokePath(deviceContext, *pen);
}

void PS::circleD(double x, double y, double r) {
    if (!deviceContext || !pen) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) return;
    // Centre and radius are cut to whole numbers, and the row test uses the same values: y = 10.9
    // and r = 3.7 draw about row 10 with radius 3.
    const double a = std::trunc(std::fabs(r));
    if (outsideRows(std::trunc(y) - a, std::trunc(y) + a, (2 + std::abs(pen->width)) * pixelStep)) return;
    platform::drawEllipse(deviceContext, *pen, std::trunc(x), std::trunc(y), a, a);
}

void PS::arcD(double x, double y, double r, double start, double end) {
    if (!deviceContext || !pen) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || !std::isfinite(start) ||
        !std::isfinite(end))
        return;
    const double cx = std::trunc(x), cy = std::trunc(y), a = std::trunc(std::fabs(r));
    double sx, sy, ex, ey;
    // Passes the centre already truncated, so the directions belong to the circle that is really
    // drawn.
    radial(cx, cy, start, sx, sy);
    radial(cx, cy, end, ex, ey);
    platform::drawArc(deviceContext, *pen, cx, cy, a, a, sx, sy, ex, ey);
}

void PS::sweepD(double x, double y, double r, double start, double sweep) {
    // Written as a negation so that NaN is turned away along with zero and negative sweeps.
    if (!(sweep > 0)) return;
    if (sweep >= 2 * std::numbers::pi) {
        circleD(x, y, r);
        return;
    }
    if (!deviceContext || !pen) return;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || !std::isfinite(start)) return;
    const double a = std::trunc(std::fabs(r));
    if (outsideRows(std::trunc(y) - a, std::trunc(y) + a, 2 * pixelStep)) return;
    // Whole radials, long enough that an end lies within a quarter pixel of
    // its angle: arcs that agree in them agree in every pixel.
    const double length = std::max(16384.0, 4 * a);
    const double sx = std::trunc(std::cos(start) * length), sy = std::trunc(std::sin(start) * length);
    // The sweep runs from start towards smaller angles.
    const double ex = std::trunc(std::cos(start - sweep) * length), ey = std::trunc(std::sin(start - sweep) * length);
    // Equal radials cannot tell an almost empty arc from an almost full one, so the size of sweep
    // decides between drawing nothing and the whole circle.
    if (sx == ex && sy == ey) {  // within a radial's step of nothing or of the whole
        if (sweep > std::numbers::pi) circleD(x, y, r);
        return;
    }
    platform::drawArc(deviceContext, *pen, std::trunc(x), std::trunc(y), a, a, sx, sy, ex, ey);
}

void PS::markD(double x, double y, int kind) {
    // NaN fails both comparisons and is left out with the far positions.
    if (!(std::fabs(x) < farAway && std::fabs(y) < farAway)) return;
    // The range check has to come before this, since converting a double that does not fit an int
    // is undefined. Truncation goes towards zero: -2.7 becomes -2.
    mark(int(std::trunc(x)), int(std::trunc(y)), kind);
}

namespace {
// Sutherland and Hodgman: the part of the polygon in on one side of an edge of
// the box, from in to out.
template <class Inside, class Cut>
void clipPolygon(const std::vector<double>& in, std::vector<double>& out, Inside inside, Cut cut) {
    out.clear();
    const std::size_t n = in.size() / 2;
    // j trails i by one point and starts at the last, so the closing edge is handled first. For an
    // empty polygon the loop does not run.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double ax = in[2 * j], ay = in[2 * j + 1], bx = in[2 * i], by = in[2 * i + 1];
        const bool a = inside(ax, ay), b = inside(bx, by);
        // An edge that crosses adds its crossing point before its end point, which keeps the
        // corners in order.
        if (a != b) {
            double x, y;
            cut(ax, ay, bx, by, x, y);
            out.push_back(x);
            out.push_back(y);
        }
        if (b) {
            out.push_back(bx);
            out.push_back(by);
        }
    }
}
}  // namespace

void PS::fillPolygonD(const double* xy, int n, Color c) {
    // n counts points, so xy must hold 2 * n numbers.
    if (!deviceContext || n < 3) return;
    for (int i = 0; i < 2 * n; ++i)
        if (!std::isfinite(xy[i])) return;
    // Cut to the surface and a margin, so that far corners never reach the
    // device; the part that shows is the same. Kept per drawing thread.
    thread_local std::vector<double> a, b;
    a.assign(xy, xy + 2 * n);
    const double x0 = -16, y0 = -16, x1 = double(width) + 16, y1 = double(height) + 16;
    auto atX = [](double edge) {
        return [edge](double ax, double ay, double bx, double by, double& x, double& y) {
            x = edge;
            // Called only when the ends lie on different sides, so bx - ax is never zero. From
            // (-26, 0) to (-6, 20) with the edge at -16 the share is 0.5 and y becomes 10.
            y = ay + (edge - ax) / (bx - ax) * (by - ay);
        };
    };
    auto atY = [](double edge) {
        return [edge](double ax, double ay, double bx, double by, double& x, double& y) {
            y = edge;
            x = ax + (edge - ay) / (by - ay) * (bx - ax);
        };
    };
    // Each pass cuts at one side and feeds the next; after four passes the result is back in a.
    clipPolygon(a, b, [=](double x, double) { return x >= x0; }, atX(x0));
    clipPolygon(b, a, [=](double x, double) { return x <= x1; }, atX(x1));
    clipPolygon(a, b, [=](double, double y) { return y >= y0; }, atY(y0));
    clipPolygon(b, a, [=](double, double y) { return y <= y1; }, atY(y1));
    // Fewer than three points are left, so nothing shows.
    if (a.size() < 6) return;
    platform::fillPolygon(deviceContext, a.data(), int(a.size() / 2), c, 64);
}

Color PS::pixel(int x, int y) const { return platform::surfacePixel(deviceContext, x, y); }

void PS::setUp() {
    strokeWidth = 1;
    strokeStyle = PEN_SOLID;
    ownPen = {PEN_SOLID, 1, systemWindowTextColor};
    pen = &ownPen;
    ++penCount;
    // Set before resetColors, whose setColor then finds the colour unchanged and does not count a
    // second pen.
    color = systemWindowTextColor;
    resetColors();
}

void PS::takeStateOf(const PS& other) {
    // The pen is copied by value, so this object never points into the other one, which may change
    // or go away. Surface, size and visible rows are not taken over.
    ownPen = other.pen ? *other.pen : other.ownPen;
    pen = other.pen ? &ownPen : nullptr;
    color = other.color;
    textColor = other.textColor;
    strokeWidth = other.strokeWidth;
    strokeStyle = other.strokeStyle;
    markSize = other.markSize;
    pixelScale = other.pixelScale;
    pixelStep = other.pixelStep;
    currentX = other.currentX;
    currentY = other.currentY;
    positionX = other.positionX;
    positionY = other.positionY;
}

void PS::adoptScale() {
    const int s = platform::surfaceScale(deviceContext);
    if (s == pixelStep) return;
    // Divides by the old step before multiplying by the new one: a width of 300 at step 1 becomes
    // 600 at step 2, and then 900 at step 3. Width and height must therefore be set before this is
    // called.
    width = std::int16_t(width / pixelStep * s);
    height = std::int16_t(height / pixelStep * s);
    markSize = std::int16_t(markSize / pixelStep * s);
    pixelScale = s;
    pixelStep = s;
}

void PS::finish() {
    textColor = systemWindowTextColor;
    // Still needs the surface, so finish has to run before closeSurface.
    unclip();
    pen = nullptr;
}

WindowPS::WindowPS(Window& w) : window(w) {
    deviceContext = platform::openWindowSurface(w.handle, true);
    if (deviceContext) setUp();
    // The size is set even when no surface could be opened.
    width = w.width;
    height = w.height;
    adoptScale();
}

WindowPS::~WindowPS() {
    if (!deviceContext) return;
    finish();
    platform::closeSurface(deviceContext);
    deviceContext = nullptr;
}

RedrawPS::RedrawPS(Window& w) : window(w) {
    // The paint handler shows the backing image itself once this is done.
    deviceContext = platform::openWindowSurface(w.handle, false);
    if (deviceContext) setUp();
    width = w.width;
    height = w.height;
    adoptScale();
}

RedrawPS::~RedrawPS() {
    if (!deviceContext) return;
    finish();
    platform::closeSurface(deviceContext);
    deviceContext = nullptr;
}

BitmapPS::BitmapPS(Window& w, int scale) : window(w) {
    // A scale of zero or less means the window's own pixel ratio.
    const int s = scale > 0 ? scale : platform::windowPixelRatio(w.handle);
    width = w.width;
    height = w.height;
    // The surface is made in device pixels, while width and height stay in window units until
    // adoptScale multiplies them.
    deviceContext = platform::openBitmapSurface(w.width * s, w.height * s, s);
    if (deviceContext) setUp();
    adoptScale();
}

BitmapPS::~BitmapPS() {
    // The bands are bound to this surface, so they go before it is closed.
    for (BandPS*& b : bandList) {
        delete b;
        b = nullptr;
    }
    if (!deviceContext) return;
    finish();
    platform::closeSurface(deviceContext);
    deviceContext = nullptr;
}

void BitmapPS::copyTo(PS& target, int x, int y) {
    if (deviceContext && target.deviceContext)
        platform::copySurface(deviceContext, target.deviceContext, x, y);
}

// Splits the rows into n bands and returns them, or null when that fails and the caller has to
// draw without them. The bands stay owned by this bitmap and are bound again on the next call.
BandPS* const* BitmapPS::bands(int n) {
    if (!deviceContext || n < 1 || n > maxBands || n > height) return nullptr;
    for (int k = 0; k < n; ++k) {
        if (!bandList[k]) bandList[k] = new BandPS;
        // The end of one band and the start of the next come from the same formula, so no row is
        // lost or doubled: height 100 in three bands gives 0 to 33, 33 to 66 and 66 to 100.
        if (!bandList[k]->bind(*this, int(long(height) * k / n), int(long(height) * (k + 1) / n)))
            return nullptr;
    }
    bandCount = n;
    return bandList;
}

void BitmapPS::takeStateOfBand(int k) {
    // Only bands of the last successful split count; any other k changes nothing.
    if (k >= 0 && k < bandCount && bandList[k]) takeStateOf(*bandList[k]);
}

bool BandPS::bind(BitmapPS& whole, int y0, int y1) {
    if (!platform::bindBand(deviceContext, whole.deviceContext, y0, y1)) return false;
    // The size of the whole picture, not of the band, so shapes are placed and cut as they would
    // be there.
    width = whole.width;
    height = whole.height;
    takeStateOf(whole);
    int originX, originY;
    platform::surfaceOrigin(deviceContext, originX, originY);
    // Moved from surface rows to drawing coordinates, as in clipArea. takeStateOf does not carry
    // the rows over, so they are set for each binding.
    rowsFrom = double(y0) - originY;
    rowsTo = double(y1) - originY;
    return true;
}

BandPS::~BandPS() {
    if (!deviceContext) return;
    finish();
    platform::closeSurface(deviceContext);
    deviceContext = nullptr;
}
