#include "tools/PointAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "tools/ProgramState.h"

void PointAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    // A second point on top of one is never meant and cannot be told apart.
    Object* there = nullptr;
    if (doc().objects.peekAt(wx, wy, nullptr, PICK_POINTS, there) > 0) {
        refuse(REFUSED_POINT_THERE);
        return;
    }
    new Point(doc(), wx, wy);
    doc().objects.redraw();
}

void PointAction::showPrompt() { prompt(6); }
