#include "tools/PointAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "tools/ProgramState.h"

void PointAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    new Point(doc(), wx, wy);
    doc().objects.redraw();
}

void PointAction::showPrompt() { prompt(6); }
