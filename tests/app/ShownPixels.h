#pragma once
// What the screen shows of the started program's drawing area, and a drag
// whose steps change only part of it: after each step the screen must show
// what a whole redraw shows.
#include "app/MainWindow.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/platform/PlatformWindow.h"
#include "ui/platform/WindowDetail.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace shownPixels {

// The toolkit's own store of the window's pixels (what it pushed), not a
// fresh paint of the widget.
inline QImage shownDrawingArea() {
    QApplication::processEvents();
    QWidget* client = platform::detail::clientWidget(mainWindow.handle);
    QWidget* top = client->window();
    const QPoint at = client->mapTo(top, QPoint(0, 0));
    return client->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), client->width(), client->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The union of the areas the widget was asked to paint.
struct PaintedAreas : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

inline void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* w = platform::detail::clientWidget(mainWindow.handle);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Drags a point that a segment and a circle hang on, far from other objects
// that stay; each step's screen is held against a whole redraw.
inline void dragStepsEqualWholeRedraws() {
    QWidget* client = platform::detail::clientWidget(mainWindow.handle);
    mainWindow.setView(-2, 2, -1.5, 1.5);
    Document& d = doc();
    auto* a = new Point(d, -1.2, 0.8);
    auto* b = new Point(d, -0.6, 0.9);
    new Segment(d, a, b);
    new Circle(d, b, a);
    auto* c = new Point(d, 1.4, -1.0);
    auto* e = new Point(d, 1.7, -1.2);
    new Segment(d, c, e);
    installTool(moveTool);
    d.objects.redraw();
    auto pixelOf = [](double x, double y) {
        const View& v = mainWindow;
        return QPoint(int(std::lround((x - v.xmin) / (v.xmax - v.xmin) * v.clientWidth())),
                      int(std::lround((v.ymax - y) / (v.ymax - v.ymin) * v.clientHeight())));
    };
    const QImage before = shownDrawingArea();
    send(QEvent::MouseButtonPress, pixelOf(a->x, a->y), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(moveTool.grabbed, a);
    QApplication::processEvents();  // whatever the press showed

    // Far, one pixel, back where it was, partly out of the window.
    const QPoint steps[] = {pixelOf(-0.9, 0.4), pixelOf(-0.9, 0.4) + QPoint(1, 0), pixelOf(-1.2, 0.8),
                            QPoint(2, 3)};
    for (const QPoint& to : steps) {
        SCOPED_TRACE(testing::Message() << "step to " << to.x() << ", " << to.y());
        PaintedAreas areas;
        client->installEventFilter(&areas);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        const QImage afterStep = shownDrawingArea();
        client->removeEventFilter(&areas);
        // The step painted only a part: the pair of points far away stayed.
        EXPECT_FALSE(areas.painted.isEmpty());
        EXPECT_FALSE(areas.painted.contains(pixelOf(c->x, c->y)));
        platform::invalidate(mainWindow.handle);
        const QImage whole = shownDrawingArea();
        ASSERT_EQ(afterStep.size(), whole.size());
        EXPECT_TRUE(afterStep == whole);
    }
    send(QEvent::MouseButtonRelease, QPoint(2, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(shownDrawingArea() == before);

    // The halo drawn over the picture, and taken away again.
    for (bool onPoint : {true, false}) {
        SCOPED_TRACE(onPoint ? "halo" : "no halo");
        send(QEvent::MouseMove, pixelOf(onPoint ? c->x : 1.0, onPoint ? c->y : 0.0), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(programState().feedback.haloShown(), onPoint);
        const QImage afterMove = shownDrawingArea();
        platform::invalidate(mainWindow.handle);
        EXPECT_TRUE(afterMove == shownDrawingArea());
    }
}

}  // namespace shownPixels
