#include "tools/PointonAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"

void PointonAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (!pick(wx, wy, target, pointonKind.parents[0].kinds)) return;
    new Pointon(doc(), target, wx, wy);
    doc().objects.redraw();
}

// The carrier is the kind's one parent; the click gives the place as well.
void PointonAction::showPrompt() { prompt(pointonKind.parents[0].prompt); }
