#include "ui/platform/PlatformCursor.h"

#include "ui/platform/WindowDetail.h"

#include <QBitmap>
#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace platform {
namespace {

std::unordered_map<Handle, QCursor>& cursors() {
    static std::unordered_map<Handle, QCursor> map;
    return map;
}
Handle nextCursor = 0x10000;
Handle systemHandles[5] = {};
Handle current = 0;
QPointer<QWidget> target;

Handle add(const QCursor& c) {
    cursors()[nextCursor] = c;
    return nextCursor++;
}

// The system's "icon" cursor: an empty square.
QCursor squareCursor() {
    QBitmap bitmap(32, 32), mask(32, 32);
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    QPainter b(&bitmap), m(&mask);
    b.setPen(Qt::color1);
    m.setPen(Qt::color1);
    b.drawRect(8, 8, 15, 15);  // black outline
    m.drawRect(7, 7, 17, 17);  // with a white rim around it
    m.drawRect(8, 8, 15, 15);
    m.drawRect(9, 9, 13, 13);
    return QCursor(bitmap, mask, 16, 16);
}

QCursor cursorOf(Handle h) {
    auto it = cursors().find(h);
    return it == cursors().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

}  // namespace

namespace detail {
void setCursorTarget(QWidget* widget) { target = widget; }
}  // namespace detail

Handle createCursor(const char* const* rows, int width, int height, int hotX, int hotY) {
    QBitmap bitmap(width, height), mask(width, height);
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        QPainter b(&bitmap), m(&mask);
        b.setPen(Qt::color1);
        m.setPen(Qt::color1);
        for (int y = 0; y < height; ++y) {
            const char* row = rows[y];
            for (int x = 0; x < width && row && row[x]; ++x) {
                if (row[x] == ' ') continue;
                m.drawPoint(x, y);
                if (row[x] == '#') b.drawPoint(x, y);
            }
        }
    }
    return add(QCursor(bitmap, mask, hotX, hotY));
}

Handle systemCursor(int kind) {
    static const Qt::CursorShape shapes[4] = {Qt::ArrowCursor, Qt::IBeamCursor, Qt::CrossCursor,
                                              Qt::WaitCursor};
    if (kind < 0 || kind > 4) return 0;
    if (!systemHandles[kind]) systemHandles[kind] = add(kind == 4 ? squareCursor() : QCursor(shapes[kind]));
    return systemHandles[kind];
}

Handle setCursor(Handle cursor) {
    const Handle before = current;
    current = cursor;
    if (target) target->setCursor(cursorOf(cursor));
    return before;
}

Handle currentCursor() { return current; }

}  // namespace platform
