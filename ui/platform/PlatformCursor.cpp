/*
 * Keeps the program's cursors in a table under handles and puts the current one on the target
 * widget. Cursors come from character pictures or from Qt's shapes and stay in the table until the
 * program ends. setCursor() records the handle even when there is no target, and setCursorTarget()
 * alone changes no pointer: the new target gets its cursor with the next setCursor().
 */
#include "ui/platform/PlatformCursor.h"

#include "ui/platform/PixelArt.h"
#include "ui/platform/WindowDetail.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>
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
// Counts upwards and gives no number twice, so a handle stays unique and 0 is free to mean the
// arrow.
Handle nextCursor = 0x10000;
// Filled at the first request for a kind, so that asking again returns the same handle and adds
// nothing to the table.
Handle systemHandles[5] = {};
Handle current = 0;
// Becomes null by itself when the widget is destroyed, so setCursor() does not reach a dead one.
QPointer<QWidget> target;

Handle add(const QCursor& c) {
    cursors()[nextCursor] = c;
    return nextCursor++;
}

// The system's "icon" cursor: an empty square.
QCursor squareCursor() {
    if (const int scale = detail::screenScale(); scale > 1) {
        QImage art(32, 32, QImage::Format_ARGB32);
        art.fill(Qt::transparent);
        QPainter p(&art);
        p.setPen(Qt::white);
        p.drawRect(7, 7, 17, 17);
        p.drawRect(9, 9, 13, 13);
        p.setPen(Qt::black);
        p.drawRect(8, 8, 15, 15);
        p.end();
        return QCursor(detail::pixelArtPixmap(art, scale), 16, 16);
    }
    QBitmap bitmap(32, 32), mask(32, 32);
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    QPainter b(&bitmap), m(&mask);
    b.setPen(Qt::color1);
    m.setPen(Qt::color1);
    // A pixel set in both bitmap and mask is black, one set in the mask alone is white, and one
    // set in neither is transparent.
    b.drawRect(8, 8, 15, 15);  // black outline
    m.drawRect(7, 7, 17, 17);  // with a white rim around it
    m.drawRect(8, 8, 15, 15);
    m.drawRect(9, 9, 13, 13);
    return QCursor(bitmap, mask, 16, 16);
}

QCursor cursorOf(Handle h) {
    // Handle 0 and unknown handles give the arrow.
    auto it = cursors().find(h);
    return it == cursors().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

}  // namespace

namespace detail {
void setCursorTarget(QWidget* widget) { target = widget; }
}  // namespace detail

Handle createCursor(const char* const* rows, int width, int height, int hotX, int hotY) {
    const int scale = detail::screenScale();
    if (scale > 1) {
        // In colour at the screen's pixels; the hot spot stays in logical ones.
        QImage art(width, height, QImage::Format_ARGB32);
        art.fill(Qt::transparent);
        // A row that is null or ends early leaves its remaining pixels transparent.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width && rows[y] && rows[y][x]; ++x)
                if (rows[y][x] != ' ') art.setPixel(x, y, rows[y][x] == '#' ? 0xFF000000u : 0xFFFFFFFFu);
        return add(QCursor(detail::pixelArtPixmap(art, scale), hotX, hotY));
    }
    QBitmap bitmap(width, height), mask(width, height);
    bitmap.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        // The inner block ends both painters before the bitmaps are handed to the cursor.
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
    // Kind 4 has no entry in shapes and is drawn instead.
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
