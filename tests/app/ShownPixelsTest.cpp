// A drag step shows only the part of the drawing area that changed; the
// screen then still equals a whole redraw. (At scale 2 in
// HighResolutionScreenTest.)
#include "tests/app/ProgramFixture.h"
#include "tests/app/ShownPixels.h"

#include "app/MyBitmapPS.h"

namespace {

using ShownPixels = StartedProgram;

TEST_F(ShownPixels, ADragStepThatChangesAPartEqualsAWholeRedraw) { shownPixels::dragStepsEqualWholeRedraws(); }

}  // namespace

namespace {

// A paint of a corner lets the program draw its whole image anew; the screen
// got only that corner, so the next step must show more than its own change.
TEST_F(ShownPixels, AfterAPaintOfAPartTheNextStepShowsWhatThatPaintDrewElsewhere) {
    using namespace shownPixels;
    mainWindow.setView(-2, 2, -1.5, 1.5);
    Document& d = doc();
    auto* a = new Point(d, -1.2, 0.8);
    d.objects.redraw();
    shownDrawingArea();
    new Point(d, 1.4, -1.0);  // in the picture's next drawing, not yet on the screen
    offscreenPicture->dirty = 1;
    QWidget* client = platform::detail::clientWidget(mainWindow.handle);
    client->repaint(QRect(0, 0, 4, 4));

    installTool(moveTool);
    double px, py;
    mainWindow.toDevice(a->x, a->y, *offscreenPicture, px, py);
    send(QEvent::MouseButtonPress, QPoint(int(px), int(py)), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(moveTool.grabbed, a);
    send(QEvent::MouseMove, QPoint(int(px) + 20, int(py) + 10), Qt::NoButton, Qt::LeftButton);
    const QImage afterStep = shownDrawingArea();
    platform::invalidate(mainWindow.handle);
    EXPECT_TRUE(afterStep == shownDrawingArea());
    send(QEvent::MouseButtonRelease, QPoint(int(px) + 20, int(py) + 10), Qt::LeftButton, Qt::NoButton);
}

}  // namespace
