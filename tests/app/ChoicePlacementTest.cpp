/*
 * Checks where the dialog lands that asks which of several close objects was meant. Each round
 * puts two points one pixel apart, hands what pickAt finds there to chooseObject, and reads the
 * dialog's rectangle inside the automation callback, before the click that ends it.
 */
#include "model/Document.h"
#include "tests/app/ProgramFixture.h"

#include "app/ObjectChoice.h"

#include "model/Point.h"
#include "tools/ProgramState.h"
#include "ui/platform/PlatformDialogFrame.h"

namespace {

class ChoicePlacement : public StartedProgram {};

// The choice opens beside the clicked place, so the objects it asks about
// stay in sight, and inside the screen.
TEST_F(ChoicePlacement, TheDialogStandsBesideTheClickNotOverIt) {
    const double step = mainWindow.pixelSize;
    for (const double fraction : {0.5, 0.3}) {
        SCOPED_TRACE(fraction);
        const double x = mainWindow.xmin + fraction * (mainWindow.xmax - mainWindow.xmin);
        const double y = (mainWindow.ymin + mainWindow.ymax) / 2;
        new Point(doc(), x, y);
        new Point(doc(), x + step, y);
        // World to client pixels, then to screen pixels, which the dialog's rectangle is compared
        // in.
        int px = int((x - mainWindow.xmin) / step), py = int((mainWindow.ymax - y) / step);
        platform::clientToScreen(mainWindow.handle, px, py);
        int dx = 0, dy = 0, dw = 0, dh = 0;
        automation::onNextDialog([&](platform::Handle h) {
            platform::dialogRect(h, dx, dy, dw, dh);
            platform::user::click(h, 2);
        });
        chooseObject(doc().objects.pickAt(x, y, nullptr, 0, true), x, y);
        // A width still 0 means that no dialog was measured.
        ASSERT_GT(dw, 0);
        EXPECT_FALSE(px >= dx && px < dx + dw && py >= dy && py < dy + dh)
            << "click " << px << "," << py << " dialog " << dx << "," << dy << " " << dw << "x" << dh;
        // The vertical centres may differ by less than one dialog height.
        EXPECT_LT(std::abs(py - (dy + dh / 2)), dh) << "level with the click";
        doc().objects.clear();
    }
}

}  // namespace
