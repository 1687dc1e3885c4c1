/*
 * Works out window rectangles by plain arithmetic on screen areas, without moving any window. A
 * stored position is kept while one screen shows enough of it, otherwise it is shifted onto the
 * first screen. With nothing stored, the main window is sized to leave room for the palette, which
 * is then placed against the main window's actual rectangle.
 */
#include "app/ScreenPlacement.h"

#include <algorithm>

namespace {

// Length of the overlap of [a, a + n) and [b, b + m), in 64 bits: the
// settings may hold any 16-bit numbers.
long long overlap(long long a, long long n, long long b, long long m) {
    // Without the clamp to 0, two negative overlaps would multiply to a positive area in mostOf.
    return std::max(0LL, std::min(a + n, b + m) - std::max(a, b));
}

bool showsEnough(int x, int y, int w, int h, const platform::ScreenArea& s) {
    // At least 1 is needed, or a window of size 0 would count as shown anywhere.
    const long long needW = std::min(std::max(w, 1), MIN_VISIBLE), needH = std::min(std::max(h, 1), MIN_VISIBLE);
    return overlap(x, w, s.x, s.width) >= needW && overlap(y, h, s.y, s.height) >= needH;
}

// Moved along one axis just far enough to lie inside; the near edge wins
// when the window is larger than the screen.
int inside(int v, int n, int start, int length) {
    return int(std::max<long long>(start, std::min<long long>(v, (long long)start + length - n)));
}

const platform::ScreenArea& mostOf(const WindowPlace& w, const std::vector<platform::ScreenArea>& screens) {
    // Needs a non-empty list; the first screen stays chosen when none overlaps, and an earlier one
    // wins a tie.
    const platform::ScreenArea* best = &screens.front();
    long long bestArea = 0;
    for (const platform::ScreenArea& s : screens) {
        const long long area = overlap(w.x, w.width, s.x, s.width) * overlap(w.y, w.height, s.y, s.height);
        if (area > bestArea) best = &s, bestArea = area;
    }
    return *best;
}

}  // namespace

void keepOnScreen(int& x, int& y, int w, int h, const std::vector<platform::ScreenArea>& screens) {
    if (screens.empty()) return;
    for (const platform::ScreenArea& s : screens)
        if (showsEnough(x, y, w, h, s)) return;
    const platform::ScreenArea& first = screens.front();
    x = inside(x, w, first.x, first.width);
    y = inside(y, h, first.y, first.height);
}

void keepOnScreen(int& x, int& y, int w, int h) { keepOnScreen(x, y, w, h, platform::screenAreas()); }

WindowPlace firstPlace(const platform::ScreenArea& s, int paletteW, int paletteH) {
    WindowPlace p{0, 0, s.width * 2 / 3, s.height * 2 / 3};
    p.x = s.x + (s.width - p.width) / 2;
    p.y = s.y + (s.height - p.height) / 2;
    // On 1920 x 1080 with a 300 x 200 palette, the window is 1280 x 720 at y 180; roomBelow is
    // 150, so y becomes 150 and the palette ends exactly at 1080.
    const int roomBelow = s.height - p.height - PALETTE_GAP - paletteH;
    const int roomBeside = s.width - p.width - PALETTE_GAP - paletteW;
    if (roomBelow >= 0) {
        p.y = std::min(p.y, s.y + roomBelow);
    } else if (roomBeside >= 0) {
        p.x = std::min(p.x, s.x + roomBeside);
    } else {
        p.y = s.y;
        p.height = std::max(1, s.height - PALETTE_GAP - paletteH);
    }
    return p;
}

void placeBeside(const WindowPlace& m, int w, int h, const std::vector<platform::ScreenArea>& screens, int& x,
                 int& y) {
    x = m.x;
    y = m.y + m.height + PALETTE_GAP;
    if (screens.empty()) return;
    const platform::ScreenArea& s = mostOf(m, screens);
    const int right = s.x + s.width, bottom = s.y + s.height;
    // Right is tried before left; if neither fits, the final clamp pushes the palette up over the
    // main window.
    if (y + h > bottom) {
        if (m.x + m.width + PALETTE_GAP + w <= right) {
            x = m.x + m.width + PALETTE_GAP;
            y = m.y;
        } else if (m.x - PALETTE_GAP - w >= s.x) {
            x = m.x - PALETTE_GAP - w;
            y = m.y;
        }
    }
    x = inside(x, w, s.x, s.width);
    y = inside(y, h, s.y, s.height);
}
