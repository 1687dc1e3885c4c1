#include "ui/platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::raster {

void patternOf(int style, int& period, int& on) {
    if (style == 1) { period = 8; on = 6; }
    else if (style == 2) { period = 3; on = 1; }
    else { period = 1; on = 1; }
}

namespace {

using i64 = std::int64_t;

i64 ceilDiv(i64 a, i64 b) {  // b > 0
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Narrows [ilo, ihi] to the steps whose pixels lie inside the box; false when none do.
bool visibleRun(const Target& t, bool xMajor, i64 dm, i64 dn, i64 sm, i64 sn, i64 M0, i64 N0,
                i64& ilo, i64& ihi) {
    const i64 mlo = xMajor ? t.x0 : t.y0, mhi = xMajor ? t.x1 : t.y1;
    const i64 nlo = xMajor ? t.y0 : t.x0, nhi = xMajor ? t.y1 : t.x1;
    if (sm > 0) { ilo = std::max(ilo, mlo - M0); ihi = std::min(ihi, mhi - 1 - M0); }
    else { ilo = std::max(ilo, M0 - (mhi - 1)); ihi = std::min(ihi, M0 - mlo); }
    if (ilo > ihi) return false;

    // Range of the minor offset q that stays inside the box.
    const i64 qa = sn > 0 ? nlo - N0 : N0 - (nhi - 1);
    const i64 qb = sn > 0 ? nhi - 1 - N0 : N0 - nlo;
    if (qb < 0 || qa > qb) return false;
    const i64 twoDm = 2 * dm, twoDn = 2 * dn;
    if (dn == 0) {
        if (qa > 0) return false;
    } else {
        if (qa > 0) ilo = std::max(ilo, ceilDiv(twoDm * qa - dm, twoDn));
        ihi = std::min(ihi, ceilDiv(twoDm * (qb + 1) - dm, twoDn) - 1);
    }
    return ilo <= ihi;
}

// One Bresenham line with small integer ends. The pixel i (0 <= i < n, n the
// longer extent) lies at major M0 + sm·i, minor N0 + sn·round(i·dn/dm), so the
// run inside the box is found by arithmetic and the loop never tests bounds.
void span(const Target& t, const Stroke& s, i64 X0, i64 Y0, i64 X1, i64 Y1) {
    const i64 dx = X1 - X0, dy = Y1 - Y0;
    const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const i64 dm = xMajor ? adx : ady, dn = xMajor ? ady : adx;
    if (dm == 0) return;
    const i64 sm = (xMajor ? dx : dy) < 0 ? -1 : 1, sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 M0 = xMajor ? X0 : Y0, N0 = xMajor ? Y0 : X0;

    i64 ilo = 0, ihi = dm - 1;
    const bool inside = X0 >= t.x0 && X0 < t.x1 && X1 >= t.x0 && X1 < t.x1 && Y0 >= t.y0 &&
                        Y0 < t.y1 && Y1 >= t.y0 && Y1 < t.y1;
    if (!inside && !visibleRun(t, xMajor, dm, dn, sm, sn, M0, N0, ilo, ihi)) return;
    const i64 twoDm = 2 * dm, twoDn = 2 * dn;
    const std::ptrdiff_t stepM = xMajor ? std::ptrdiff_t(sm) : std::ptrdiff_t(sm) * t.stride;
    const std::ptrdiff_t stepN = xMajor ? std::ptrdiff_t(sn) * t.stride : std::ptrdiff_t(sn);
    const std::uint32_t c = s.argb;
    // Pixel i of the line: its address and the error term that decides the
    // next minor step. Most lines start inside the box: no division then.
    auto locate = [&](i64 i, std::uint32_t*& p, i64& r) {
        i64 q = 0;
        r = dm;
        if (i > 0) {
            const i64 num = twoDn * i + dm;
            q = num / twoDm;
            r = num % twoDm;
        }
        const i64 m = M0 + sm * i, n = N0 + sn * q;
        const i64 x = xMajor ? m : n, y = xMajor ? n : m;
        p = t.bits + (std::ptrdiff_t(y) * t.stride + std::ptrdiff_t(x));
    };
    i64 count = ihi - ilo + 1;

    if (s.style == 0) {
        if (dn == 0) {  // axis-parallel: no error term at all
            std::uint32_t* p = t.bits + (std::ptrdiff_t(N0) * (xMajor ? t.stride : 1) +
                                         std::ptrdiff_t(M0 + sm * ilo) * (xMajor ? 1 : t.stride));
            if (xMajor) {
                std::fill_n(sm > 0 ? p : p - (count - 1), count, c);
            } else {
                for (; count > 0; --count, p += stepM) *p = c;
            }
            return;
        }
        // One Bresenham step; the minor step is due when the error term reaches 2·dm.
        auto step = [twoDn, twoDm, stepM, stepN](std::uint32_t*& p, i64& r) {
            r += twoDn;
            const bool minor = r >= twoDm;
            r -= minor ? twoDm : 0;
            p += stepM + (minor ? stepN : 0);
        };
        // Long runs as two walkers over the two halves at once: each walker's
        // error term is its own dependency chain, so they overlap in the CPU.
        constexpr i64 longRun = 64;
        if (count >= longRun) {
            const i64 half = count / 2;
            std::uint32_t *p0, *p1;
            i64 r0, r1;
            locate(ilo, p0, r0);
            locate(ilo + half, p1, r1);
            for (i64 k = half; k > 0; --k) {
                *p0 = c;
                *p1 = c;
                step(p0, r0);
                step(p1, r1);
            }
            if (count & 1) *p1 = c;  // the second half's last pixel
            return;
        }
        std::uint32_t* p;
        i64 r;
        locate(ilo, p, r);
        for (; count > 0; --count) {
            *p = c;
            step(p, r);
        }
        return;
    }
    std::uint32_t* p;
    i64 r;
    locate(ilo, p, r);
    int period, on;
    patternOf(s.style, period, on);
    period *= s.scale;
    on *= s.scale;
    int phase = int(ilo % period);
    for (; count > 0; --count) {
        if (phase < on) *p = c;
        if (++phase == period) phase = 0;
        p += stepM;
        r += twoDn;
        if (r >= twoDm) { r -= twoDm; p += stepN; }
    }
}

bool inArc(const ArcRange& a, double px, double py) {
    const double ep = a.ex * py - a.ey * px;  // >= 0: p lies clockwise (on screen) of the end
    const double ps = px * a.sy - py * a.sx;  // >= 0: the start lies clockwise of p
    const double es = a.ex * a.sy - a.ey * a.sx;
    if (es > 0) return ep >= 0 && ps >= 0;
    if (es < 0) return ep >= 0 || ps >= 0;
    return ep >= 0;  // start and end opposite
}

// Midpoint ellipse for moderate radii: calls plot with offsets from the centre.
// y only falls, so the walk ends once y drops below yStop (the rows nearer the
// centre than that lie outside the box).
template <class Plot>
void midpoint(i64 a, i64 b, Plot plot4, i64 yStop = 0) {
    const i64 a2 = a * a, b2 = b * b;
    i64 x = 0, y = b;
    i64 d = 4 * b2 - 4 * a2 * b + a2;
    while (b2 * x <= a2 * y) {
        if (y < yStop) return;
        plot4(x, y);
        if (d < 0) {
            d += 4 * b2 * (2 * x + 3);
        } else {
            d += 4 * b2 * (2 * x + 3) + 4 * a2 * (2 - 2 * y);
            --y;
        }
        ++x;
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= yStop) {
        plot4(x, y);
        if (d > 0) {
            d += 4 * a2 * (3 - 2 * y);
        } else {
            d += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
            ++x;
        }
        --y;
    }
}

// The four pixels (X ± x, Y ± y) of an ellipse, each kept to the box and the
// arc. Plain values, passed by value, so that nothing here lives in memory
// the pixel stores might alias.
struct ClippedPlot {
    std::uint32_t* bits;
    std::ptrdiff_t stride;
    i64 X, Y, x0, x1, y0, y1;
    std::uint32_t argb;
    const ArcRange* arc;
    [[gnu::always_inline]] void row(i64 x, i64 dy) const {
        const i64 py = Y + dy;
        if (py < y0 || py >= y1) return;
        std::uint32_t* r = bits + std::ptrdiff_t(py) * stride;
        if (X + x >= x0 && X + x < x1 && (!arc || inArc(*arc, double(x), double(dy)))) r[X + x] = argb;
        if (X - x >= x0 && X - x < x1 && (!arc || inArc(*arc, double(-x), double(dy)))) r[X - x] = argb;
    }
    [[gnu::always_inline]] void operator()(i64 x, i64 y) const {
        row(x, y);
        row(x, -y);
    }
};

i64 isqrt(i64 n) {
    if (n <= 0) return 0;
    i64 s = i64(std::sqrt(double(n)));
    while (s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

i64 ceilSqrt(i64 m) { return m <= 0 ? 0 : isqrt(m - 1) + 1; }

// The midpoint walk of a circle (a = b = r), entered at the offset yHi rather
// than at the top and left below yLo: a band of a picture walks only its own
// rows. Both halves of the walk have closed forms for their pixels (checked
// against the walk for every radius up to the large-radius limit): in the
// first, y(x) is the largest y with (2y - 1)² < 4r² - 4x²; in the second,
// x(y) is the largest x with (2x - 1)² + 4y² <= 4r², but at least the x where
// the first half ended. The decision term is the walk's own, divided by r².
template <class Plot>
void circleRows(i64 r, i64 yLo, i64 yHi, Plot plot4) {
    yHi = std::min(yHi, r);
    if (yLo > yHi) return;
    const i64 r4 = 4 * r * r;
    auto firstY = [r4](i64 x) { return ceilSqrt(r4 - 4 * x * x) / 2; };
    // Where the first half ends: the first x beyond its y.
    i64 xt = std::max<i64>(0, i64(double(r) * 0.70710678) - 2);
    while (xt > 0 && xt - 1 > firstY(xt - 1)) --xt;
    while (xt <= firstY(xt)) ++xt;
    const i64 yp = firstY(xt - 1);
    const i64 yt = yp - (4 * xt * xt + (2 * yp - 1) * (2 * yp - 1) - r4 >= 0 ? 1 : 0);

    i64 x = yHi >= r ? 0 : (ceilSqrt(r4 - (2 * yHi + 1) * (2 * yHi + 1)) + 1) / 2;
    if (x < xt) {
        i64 y = firstY(x);
        i64 d = 4 * (x + 1) * (x + 1) + (2 * y - 1) * (2 * y - 1) - r4;
        while (x <= y) {
            if (y < yLo) return;
            plot4(x, y);
            const i64 down = -i64(d >= 0);
            d += 4 * (2 * x + 3) + (down & (4 * (2 - 2 * y)));
            y += down;
            ++x;
        }
    }
    i64 y = std::min(yt, yHi);
    x = std::max(xt, (isqrt(r4 - 4 * y * y) + 1) / 2);
    i64 d = (2 * x + 1) * (2 * x + 1) + 4 * (y - 1) * (y - 1) - r4;
    while (y >= yLo) {
        plot4(x, y);
        const i64 right = -i64(d <= 0);
        d += 4 * (3 - 2 * y) + (right & (4 * (2 * x + 2)));
        x -= right;
        --y;
    }
}

}  // namespace

ArcRange makeArcRange(double sx, double sy, double ex, double ey) {
    ArcRange r{sx, sy, ex, ey, false};
    const double cross = ex * sy - ey * sx, dot = ex * sx + ey * sy;
    r.full = cross == 0 && dot > 0;  // the same radial twice: the whole ellipse
    return r;
}

bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0,
                 double x1, double y1, double margin) {
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    x0 -= margin; y0 -= margin; x1 += margin; y1 += margin;
    const bool aIn = ax >= x0 && ax <= x1 && ay >= y0 && ay <= y1;
    const bool bIn = bx >= x0 && bx <= x1 && by >= y0 && by <= y1;
    if (!aIn || !bIn) {
        // Halved differences cannot overflow; the ratios stay the same.
        const double hx = bx * 0.5 - ax * 0.5, hy = by * 0.5 - ay * 0.5;
        double t0 = 0, t1 = 1;
        int e0 = -1, e1 = -1;  // the edges that cut the segment
        auto edge = [&](int e, double p, double q) {
            if (p == 0) return q >= 0;
            const double r = q / p;
            if (p < 0) {
                if (r > t1) return false;
                if (r > t0) { t0 = r; e0 = e; }
            } else {
                if (r < t0) return false;
                if (r < t1) { t1 = r; e1 = e; }
            }
            return true;
        };
        if (!edge(0, -hx, (ax - x0) * 0.5) || !edge(1, hx, (x1 - ax) * 0.5) ||
            !edge(2, -hy, (ay - y0) * 0.5) || !edge(3, hy, (y1 - ay) * 0.5))
            return false;
        // The cut point from the edge itself, not from t: with far ends the
        // parameter has lost the digits that place the point.
        const double sx = ax, sy = ay;
        auto cut = [&](int e, double& px, double& py) {
            if (e < 2) {
                px = e == 0 ? x0 : x1;
                py = sy + (px - sx) * (hy / hx);
            } else {
                py = e == 2 ? y0 : y1;
                px = sx + (py - sy) * (hx / hy);
            }
        };
        if (e1 >= 0) cut(e1, bx, by);
        if (e0 >= 0) cut(e0, ax, ay);
        if (std::isnan(ax) || std::isnan(ay) || std::isnan(bx) || std::isnan(by)) return false;
        // Rounding may leave a cut end a hair outside the widened box.
        ax = std::clamp(ax, x0 - 1, x1 + 1); ay = std::clamp(ay, y0 - 1, y1 + 1);
        bx = std::clamp(bx, x0 - 1, x1 + 1); by = std::clamp(by, y0 - 1, y1 + 1);
    }
    return true;
}

void line(const Target& t, const Stroke& s, double ax, double ay, double bx, double by) {
    if (t.empty()) return;
    // The usual line lies near the box already (NaN fails these tests).
    const double l = t.x0 - rasterMargin, r = t.x1 + rasterMargin;
    const double top = t.y0 - rasterMargin, bottom = t.y1 + rasterMargin;
    const bool near = ax >= l && ax <= r && bx >= l && bx <= r && ay >= top && ay <= bottom &&
                      by >= top && by <= bottom;
    if (!near && !clipSegment(ax, ay, bx, by, t.x0, t.y0, t.x1, t.y1, rasterMargin)) return;
    const i64 X0 = i64(ax), Y0 = i64(ay), X1 = i64(bx), Y1 = i64(by);  // truncates toward zero
    if (s.width <= 1 && s.scale <= 1) {
        span(t, s, X0, Y0, X1, Y1);
        return;
    }
    // A wide pen as parallel lines stacked across the minor direction; at a
    // higher scale each logical line of the stack becomes scale lines.
    const bool xMajor = (X1 > X0 ? X1 - X0 : X0 - X1) >= (Y1 > Y0 ? Y1 - Y0 : Y0 - Y1);
    const int w = std::clamp(s.width, 1, 64), scale = std::clamp(s.scale, 1, 16);
    for (int k = -(w / 2) * scale; k < (w - w / 2) * scale; ++k) {
        if (xMajor) span(t, s, X0, Y0 + k, X1, Y1 + k);
        else span(t, s, X0 + k, Y0, X1 + k, Y1);
    }
}

bool ellipseCrossesBox(double cx, double cy, double a, double b, double x0, double y0,
                       double x1, double y1) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(a) || !std::isfinite(b))
        return false;
    if (cx + a < x0 || cx - a >= x1 || cy + b < y0 || cy - b >= y1) return false;
    // Holds the box: every corner well inside (outline pixels lie within a
    // pixel of the true curve, so shrink the radii by two).
    if (a > 2 && b > 2) {
        const double ia = 1 / (a - 2), ib = 1 / (b - 2);
        auto inside = [&](double x, double y) {
            const double u = (x - cx) * ia, v = (y - cy) * ib;
            return u * u + v * v < 1;
        };
        if (inside(x0, y0) && inside(x1 - 1, y0) && inside(x0, y1 - 1) && inside(x1 - 1, y1 - 1))
            return false;
    }
    return true;
}

void ellipse(const Target& target, std::uint32_t argb, double cx, double cy, double a, double b,
             const ArcRange* arc) {
    // A copy the pixel stores cannot alias: the bounds stay in registers.
    const Target t = target;
    if (t.empty()) return;
    a = std::fabs(a);
    b = std::fabs(b);
    if (!ellipseCrossesBox(cx, cy, a, b, t.x0, t.y0, t.x1, t.y1)) return;
    if (arc && arc->full) arc = nullptr;
    std::uint32_t* const bits = t.bits;
    const std::ptrdiff_t stride = t.stride;

    if (a > bigRadius || b > bigRadius) {
        // Only the columns and rows of the box: one pixel per column where the
        // curve is flat, one per row where it is steep.
        auto put = [&](double x, double y) {
            if (x < t.x0 || x >= t.x1 || y < t.y0 || y >= t.y1) return;
            if (arc && !inArc(*arc, x - cx, y - cy)) return;
            bits[std::ptrdiff_t(y) * stride + std::ptrdiff_t(x)] = argb;
        };
        const double diag = std::sqrt(a * a + b * b);
        const double xc = a * a / diag, yc = b * b / diag;
        const double cL = std::max<double>(t.x0, std::ceil(cx - xc));
        const double cR = std::min<double>(t.x1 - 1, std::floor(cx + xc));
        for (double x = cL; x <= cR; ++x) {
            const double u = (x - cx) / a;
            const double h = b * std::sqrt(std::max(0.0, 1 - u * u));
            put(x, std::floor(cy - h + 0.5));
            put(x, std::floor(cy + h + 0.5));
        }
        const double rT = std::max<double>(t.y0, std::ceil(cy - yc));
        const double rB = std::min<double>(t.y1 - 1, std::floor(cy + yc));
        for (double y = rT; y <= rB; ++y) {
            const double v = (y - cy) / b;
            const double w = a * std::sqrt(std::max(0.0, 1 - v * v));
            put(std::floor(cx - w + 0.5), y);
            put(std::floor(cx + w + 0.5), y);
        }
        return;
    }

    // The centre lies within a few thousand pixels of the box here.
    const i64 X = i64(cx), Y = i64(cy), A = i64(a), B = i64(b);
    const bool inside = X - A >= t.x0 && X + A < t.x1 && Y - B >= t.y0 && Y + B < t.y1;
    const std::ptrdiff_t centre = std::ptrdiff_t(Y) * stride + std::ptrdiff_t(X);
    if (B == 0 || A == 0) {
        for (i64 k = -(A + B); k <= A + B; ++k) {
            const i64 px = B == 0 ? X + k : X, py = B == 0 ? Y : Y + k;
            if (px < t.x0 || px >= t.x1 || py < t.y0 || py >= t.y1) continue;
            if (arc && !inArc(*arc, double(px - X), double(py - Y))) continue;
            bits[std::ptrdiff_t(py) * stride + std::ptrdiff_t(px)] = argb;
        }
        return;
    }
    if (inside && !arc) {
        midpoint(A, B, [&](i64 x, i64 y) {
            const std::ptrdiff_t ox = std::ptrdiff_t(x), oy = std::ptrdiff_t(y) * stride;
            bits[centre + oy + ox] = argb;
            bits[centre + oy - ox] = argb;
            bits[centre - oy + ox] = argb;
            bits[centre - oy - ox] = argb;
        });
        return;
    }
    // A box that holds only some rows of the ellipse (a band of a picture, a
    // clip) skips the others at the cost of two comparisons.
    const i64 yStop = Y < t.y0 ? t.y0 - Y : Y >= t.y1 ? Y - (t.y1 - 1) : 0;
    const ClippedPlot plot{bits, stride, X, Y, t.x0, t.x1, t.y0, t.y1, argb, arc};
    if (A == B && (Y - B < t.y0 || Y + B >= t.y1)) {
        circleRows(A, yStop, std::max(t.y1 - 1 - Y, Y - t.y0), plot);
        return;
    }
    midpoint(A, B, plot, yStop);
}

void fill(const Target& t, std::uint32_t argb, double x0, double y0, double x1, double y1) {
    if (t.empty()) return;
    if (!(x0 < x1) || !(y0 < y1)) return;  // also NaN
    x0 = std::max<double>(x0, t.x0); x1 = std::min<double>(x1, t.x1);
    y0 = std::max<double>(y0, t.y0); y1 = std::min<double>(y1, t.y1);
    if (!(x0 < x1) || !(y0 < y1)) return;
    const int l = int(x0), r = int(x1), top = int(y0), bottom = int(y1);
    std::uint32_t* const first = t.bits + std::ptrdiff_t(top) * t.stride + l;
    const std::size_t n = std::size_t(r - l);
    // Clearing to white or black: four equal bytes, which memset stores in wide words.
    const bool sameBytes = argb == (argb & 0xFFu) * 0x01010101u;
    if (sameBytes && l == 0 && r == t.stride) {
        std::memset(first, int(argb & 0xFFu), n * std::size_t(bottom - top) * 4);
        return;
    }
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = first + std::ptrdiff_t(y - top) * t.stride;
        if (sameBytes) std::memset(row, int(argb & 0xFFu), n * 4);
        else std::fill_n(row, n, argb);
    }
}

void pixel(const Target& t, std::uint32_t argb, double x, double y) {
    if (!(x >= t.x0 && x < t.x1 && y >= t.y0 && y < t.y1)) return;
    t.bits[std::ptrdiff_t(y) * t.stride + std::ptrdiff_t(x)] = argb;
}

void blendPolygon(const Target& t, std::uint32_t argb, int weight, const double* xy, int n) {
    if (t.empty() || n < 3) return;
    double top = xy[1], bottom = xy[1];
    for (int i = 1; i < n; ++i) {
        top = std::min(top, xy[2 * i + 1]);
        bottom = std::max(bottom, xy[2 * i + 1]);
    }
    if (!(top < bottom)) return;  // also NaN
    const int y0 = std::max<int>(t.y0, int(std::max(-1.0, std::ceil(top - 0.5))));
    const int y1 = std::min<int>(t.y1, int(std::min(double(t.y1), std::ceil(bottom - 0.5))));
    // Kept from call to call on each drawing thread: a fill allocates once.
    thread_local std::vector<double> crossings;
    // Red and blue are mixed side by side in one word, green on its own.
    const std::uint32_t w = std::uint32_t(weight), keep = 256 - w;
    const std::uint32_t redBlue = (argb & 0xFF00FFu) * w, green = (argb & 0xFF00u) * w;
    for (int y = y0; y < y1; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (int i = 0, j = n - 1; i < n; j = i++) {
            const double ax = xy[2 * j], ay = xy[2 * j + 1], bx = xy[2 * i], by = xy[2 * i + 1];
            if ((ay <= cy) == (by <= cy)) continue;
            crossings.push_back(ax + (cy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(crossings.begin(), crossings.end());
        std::uint32_t* row = t.bits + std::ptrdiff_t(y) * t.stride;
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const double from = std::max<double>(t.x0, std::ceil(crossings[k] - 0.5));
            const double to = std::min<double>(t.x1, std::ceil(crossings[k + 1] - 0.5));
            for (int x = int(from); x < int(to); ++x) {
                const std::uint32_t old = row[x];
                row[x] = 0xFF000000u | ((((old & 0xFF00FFu) * keep + redBlue) >> 8) & 0xFF00FFu) |
                         ((((old & 0xFF00u) * keep + green) >> 8) & 0xFF00u);
            }
        }
    }
}

void clipBox(int x, int y, int w, int h, int& x0, int& y0, int& x1, int& y1) {
    auto clampInt = [](long long v) { return int(std::clamp(v, -(1LL << 30), 1LL << 30)); };
    const long long xa = x, ya = y, xb = xa + w, yb = ya + h;
    x0 = clampInt(std::min(xa, xb)); x1 = clampInt(std::max(xa, xb));
    y0 = clampInt(std::min(ya, yb)); y1 = clampInt(std::max(ya, yb));
}

std::uint32_t argbOf(std::uint32_t c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

void scaledPixel(const Target& t, std::uint32_t argb, double x, double y, int scale) {
    if (scale > 1) fill(t, argb, x, y, x + scale, y + scale);
    else pixel(t, argb, x, y);
}

// Where an arc starts and how far it sweeps, counter-clockwise on screen
// from three o'clock; the whole turn without an arc.
void arcAngles(const ArcRange* arc, double& from, double& sweep) {
    constexpr double pi = 3.14159265358979323846;
    from = 0;
    sweep = 2 * pi;
    if (!arc || arc->full) return;
    from = std::atan2(-arc->sy, arc->sx);
    const double to = std::atan2(-arc->ey, arc->ex);
    sweep = std::fmod(to - from, 2 * pi);
    if (sweep <= 0) sweep += 2 * pi;
}

// A dashed or dotted outline on a raster image: the line pattern laid along
// the curve by the angle (so it stays put while the curve moves), each dash
// as short chords of the pen's width. Only the angles that can reach the box
// are walked: a circle far larger than the picture costs what its visible
// part does.
namespace {
void dashedEllipse(const Target& t, std::uint32_t argb, double cx, double cy, double a, double b,
                   const ArcRange* arc, int scale, int width, int style) {
    constexpr double pi = 3.14159265358979323846;
    int period, on;
    patternOf(style, period, on);
    const Stroke stroke{argb, 0, width, scale};
    double from, sweep;
    arcAngles(arc, from, sweep);
    double lo = from, hi = from + sweep;
    const double m = 2.0 + width * scale;
    const bool outside = cx < t.x0 - m || cx > t.x1 + m || cy < t.y0 - m || cy > t.y1 + m;
    if (!arc && outside) {
        // The box seen from the centre: the corners' angles about the one to its middle.
        const double mid = std::atan2(cy - (t.y0 + t.y1) / 2.0, (t.x0 + t.x1) / 2.0 - cx);
        double d0 = 0, d1 = 0;
        for (const double x : {t.x0 - m, t.x1 + m})
            for (const double y : {t.y0 - m, t.y1 + m}) {
                double d = std::remainder(std::atan2(cy - y, x - cx) - mid, 2 * pi);
                d0 = std::min(d0, d);
                d1 = std::max(d1, d);
            }
        lo = mid + d0;
        hi = mid + d1;
    }
    // The chords' ends lie on one grid of angles, whole turns of it for a
    // whole outline, whatever part is walked: bands of a picture draw the
    // same pixels as the whole.
    const bool partial = arc && !arc->full;
    const double radius = (a + b) / 2, around = std::ceil(2 * pi * std::max(4.0, std::max(a, b)));
    const double step = 2 * pi / around;
    auto index = [&](double k) { return partial ? k : k - std::floor(k / around) * around; };
    const double first = std::floor((lo - from) / step), last = std::ceil((hi - from) / step);
    const double count = std::min(last - first, 1e6);
    auto at = [&](double k, double& x, double& y) {
        const double angle = from + (partial ? std::min(k * step, sweep) : index(k) * step);
        x = cx + a * std::cos(angle);
        y = cy - b * std::sin(angle);
    };
    double px, py;
    at(first, px, py);
    for (double i = 1; i <= count; ++i) {
        double x, y;
        at(first + i, x, y);
        const double along = (index(first + i - 1) + 0.5) * step * radius / scale;
        const double phase = along - std::floor(along / period) * period;
        if (phase < on) line(t, stroke, px, py, x, y);
        px = x;
        py = y;
    }
}

}  // namespace

void stampedEllipse(const Target& t, std::uint32_t argb, double cx, double cy, double a, double b,
                    const ArcRange* arc, int scale, int width, int style) {
    if (style != 0) {
        dashedEllipse(t, argb, cx, cy, std::fabs(a), std::fabs(b), arc, scale, width, style);
        return;
    }
    // A wider pen is the one-pixel outline stamped across its width, centred
    // on it; one pixel wide, at scale s it is stamped s × s times to the
    // right and below, as a pen of s pixels square would draw it.
    const int stamp = std::max(width, 1) * scale, from = -((stamp - scale) / 2);
    for (int dy = from; dy < from + stamp; ++dy)
        for (int dx = from; dx < from + stamp; ++dx) ellipse(t, argb, cx + dx, cy + dy, a, b, arc);
}

void framedRectangle(const Target& t, const Stroke& stroke, std::uint32_t inner, double x0, double y0,
                     double x1, double y1) {
    if (!(x0 < x1) || !(y0 < y1)) return;
    const std::uint32_t border = stroke.argb;
    if (stroke.scale > 1 && border != inner && stroke.style == 0) {
        // The border as four strips, scale pixels thick, inside the rectangle.
        const double k = std::min<double>(stroke.scale, std::min(x1 - x0, y1 - y0) / 2);
        fill(t, inner, x0, y0, x1, y1);
        fill(t, border, x0, y0, x1, y0 + k);
        fill(t, border, x0, y1 - k, x1, y1);
        fill(t, border, x0, y0, x0 + k, y1);
        fill(t, border, x1 - k, y0, x1, y1);
        return;
    }
    if (border == inner || stroke.style != 0) {
        fill(t, inner, x0, y0, x1, y1);
        if (border == inner) return;
    } else {
        fill(t, inner, x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    }
    line(t, stroke, x0, y0, x1 - 1, y0);
    line(t, stroke, x1 - 1, y0, x1 - 1, y1 - 1);
    line(t, stroke, x1 - 1, y1 - 1, x0, y1 - 1);
    line(t, stroke, x0, y1 - 1, x0, y0);
    if (x1 - x0 <= 1 && y1 - y0 <= 1) pixel(t, border, x0, y0);  // no stroke has length
}

}  // namespace platform::raster
