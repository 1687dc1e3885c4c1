#include "ui/platform/HelpPlacement.h"

#include <algorithm>
#include <optional>

namespace platform::detail {
namespace {

constexpr int GAP = 8;
// Less than this is too small to read a topic in.
constexpr QSize SMALLEST(320, 200);

enum Side { RIGHT, LEFT, BELOW, ABOVE };
constexpr Side sides[] = {RIGHT, LEFT, BELOW, ABOVE};

// The part of the screen on one side of r, a gap away from it.
QRect freeSide(const QRect& screen, const QRect& r, Side side) {
    switch (side) {
    case RIGHT: return QRect(QPoint(r.right() + 1 + GAP, screen.top()), screen.bottomRight()).intersected(screen);
    case LEFT: return QRect(screen.topLeft(), QPoint(r.left() - 1 - GAP, screen.bottom())).intersected(screen);
    case BELOW: return QRect(QPoint(screen.left(), r.bottom() + 1 + GAP), screen.bottomRight()).intersected(screen);
    case ABOVE: return QRect(screen.topLeft(), QPoint(screen.right(), r.top() - 1 - GAP)).intersected(screen);
    }
    return {};
}

// In the free part next to the window, level with its top (or left) edge as
// far as it goes; none when the free part is too small.
std::optional<QRect> besideIn(const QRect& free, const QRect& window, QSize wanted, Side side) {
    if (free.width() < SMALLEST.width() || free.height() < SMALLEST.height()) return std::nullopt;
    const QSize size = wanted.boundedTo(free.size());
    QPoint p;
    switch (side) {
    case RIGHT: p = QPoint(free.left(), window.top()); break;
    case LEFT: p = QPoint(free.right() + 1 - size.width(), window.top()); break;
    case BELOW: p = QPoint(window.left(), free.top()); break;
    case ABOVE: p = QPoint(window.left(), free.bottom() + 1 - size.height()); break;
    }
    p.setX(std::clamp(p.x(), free.left(), free.right() + 1 - size.width()));
    p.setY(std::clamp(p.y(), free.top(), free.bottom() + 1 - size.height()));
    return QRect(p, size);
}

bool coversAny(const QRect& r, const QList<QRect>& others) {
    return std::any_of(others.begin(), others.end(), [&](const QRect& o) { return r.intersects(o); });
}

}  // namespace

QRect helpPlacement(const QRect& screen, const QRect& window, const QList<QRect>& others, QSize wanted) {
    QRect all = window;
    for (const QRect& o : others) all = all.united(o);
    // Beside the main window, else beside it and the others together; best
    // clear of the others at the full size, then clear of them at all.
    std::optional<QRect> clear, anyBeside;
    for (const QRect& around : {window, all})
        for (Side side : sides) {
            const auto r = besideIn(freeSide(screen, around, side), window, wanted, side);
            if (!r) continue;
            if (!coversAny(*r, others)) {
                if (r->size() == wanted) return *r;
                if (!clear) clear = r;
            }
            if (!anyBeside) anyBeside = r;
        }
    if (clear) return *clear;
    if (anyBeside) return *anyBeside;
    // No side has room: on the screen at least, at its right edge.
    const QSize size = wanted.boundedTo(screen.size());
    return QRect(QPoint(screen.right() + 1 - size.width(), std::clamp(window.top(), screen.top(), screen.bottom() + 1 - size.height())), size);
}

}  // namespace platform::detail
