#include "tools/PointonAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Pointon.h"
#include "tools/ProgramState.h"

void PointonAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (!pick(wx, wy, target, PICK_LINES_AND_CIRCLES)) return;
    new Pointon(doc(), target, wx, wy);
    doc().objects.redraw();
}

void PointonAction::showPrompt() { prompt(87); }
