#include "app/ScreenPlacement.h"

#include <algorithm>

namespace {

// Length of the overlap of [a, a + n) and [b, b + m), in 64 bits: the
// settings may hold any 16-bit numbers.
long long overlap(long long a, long long n, long long b, long long m) {
    return std::max(0LL, std::min(a + n, b + m) - std::max(a, b));
}

bool showsEnough(int x, int y, int w, int h, const platform::ScreenArea& s) {
    const long long needW = std::min(std::max(w, 1), MIN_VISIBLE), needH = std::min(std::max(h, 1), MIN_VISIBLE);
    return overlap(x, w, s.x, s.width) >= needW && overlap(y, h, s.y, s.height) >= needH;
}

// Moved along one axis just far enough to lie inside; the near edge wins
// when the window is larger than the screen.
int inside(int v, int n, int start, int length) {
    return int(std::max<long long>(start, std::min<long long>(v, (long long)start + length - n)));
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
