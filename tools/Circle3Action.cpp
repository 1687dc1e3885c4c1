/*
 * Builds a circle from three clicked points: the centre, then two points whose distance is the
 * radius. click advances state from 1 to 3 as picks succeed; the third success creates the circle,
 * clears the fields and starts over at 1. In state 0 clicks are ignored. The highlights on the
 * first two picks are undone by the third pick or by deactivate.
 */
#include "tools/Circle3Action.h"

#include "model/Compounds.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/Preview.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

#include <cmath>

void Circle3Action::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (state == 1) {
        if (!pick(wx, wy, centre, PICK_POINTS)) return;
        highlight(centre);
        doc().objects.redraw();
        state = 2;
    } else if (state == 2) {
        if (!pick(wx, wy, radiusPoint1, PICK_POINTS)) return;
        highlight(radiusPoint1);
        doc().objects.redraw();
        state = 3;
    } else if (state == 3) {
        if (!pick(wx, wy, radiusPoint2, PICK_POINTS)) return;
        state = 1;
        unhighlight(centre);
        unhighlight(radiusPoint1);
        makeCircle3(static_cast<Pointprim*>(centre), static_cast<Pointprim*>(radiusPoint1),
                    static_cast<Pointprim*>(radiusPoint2));
        centre = radiusPoint1 = radiusPoint2 = nullptr;
        doc().objects.redraw();
    } else {
        return;
    }
    showPrompt();
}

void Circle3Action::showPrompt() {
    static const int prompts[] = {0, 34, 35, 36};
    if (state >= 1 && state <= 3) prompt(prompts[state]);
}

void Circle3Action::activate() {
    state = 1;
    setCursor(CURSOR_POINTING);
}

void Circle3Action::deactivate() {
    if (state >= 2) {
        unhighlight(centre);
        if (state == 3) unhighlight(radiusPoint1);
        doc().objects.redraw();
    }
    state = 0;
}

bool Circle3Action::nextPick(int& kindMask, Object*& held) {
    // In click order, not the header's order, so that state is the index.
    Object* fields[] = {nullptr, centre, radiusPoint1, radiusPoint2};
    if (state < 1 || state > 3) return false;
    kindMask = PICK_POINTS;
    held = fields[state];
    return true;
}

// Reads both earlier picks, so it may run only in state 3. With radiusPoint1 at (0, 0) and the
// pointer at (3, 4) the radius is 5.
void Circle3Action::drawPreview(PS& ps, double wx, double wy) {
    auto* c = static_cast<Pointprim*>(centre);
    auto* r = static_cast<Pointprim*>(radiusPoint1);
    if (!c->valid || !r->valid) return;
    preview::circle(ps, c->x, c->y, std::hypot(wx - r->x, wy - r->y));
}
