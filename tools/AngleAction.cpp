/*
 * Builds an angle from three clicked points, with state naming the pick awaited: 1 right point, 2
 * vertex, 3 left point, 0 inactive. The first two picks are stored and highlighted; the third
 * creates the angle, clears the fields and returns to state 1. A failed pick leaves the state
 * alone, so the same point is asked for again. Preview and deactivation rely on state to know
 * which fields are filled.
 */
#include "tools/AngleAction.h"

#include "model/Angle.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/Preview.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

void AngleAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (state == 1) {
        if (!pick(wx, wy, rightPoint, PICK_POINTS)) return;
        highlight(rightPoint);
        doc().objects.redraw();
        state = 2;
    } else if (state == 2) {
        if (!pick(wx, wy, vertex, PICK_POINTS)) return;
        highlight(vertex);
        doc().objects.redraw();
        state = 3;
    } else if (state == 3) {
        if (!pick(wx, wy, leftPoint, PICK_POINTS)) return;
        state = 1;
        unhighlight(rightPoint);
        unhighlight(vertex);
        new Angle(doc(), static_cast<Pointprim*>(rightPoint), static_cast<Pointprim*>(vertex),
                  static_cast<Pointprim*>(leftPoint));
        rightPoint = vertex = leftPoint = nullptr;
        doc().objects.redraw();
    } else {
        return;
    }
    showPrompt();
}

void AngleAction::showPrompt() {
    // Entry 0 is a filler so that state indexes directly: state 2 gives 54.
    static const int prompts[] = {0, 53, 54, 55};
    if (state >= 1 && state <= 3) prompt(prompts[state]);
}

void AngleAction::activate() {
    state = 1;
    setCursor(CURSOR_POINTING);
}

void AngleAction::deactivate() {
    if (state >= 2) {
        unhighlight(rightPoint);
        // In state 2 the vertex may still be null, and unhighlight dereferences its argument.
        if (state == 3) unhighlight(vertex);
        doc().objects.redraw();
    }
    state = 0;
}

bool AngleAction::nextPick(int& kindMask, Object*& held) {
    Object* fields[] = {nullptr, rightPoint, vertex, leftPoint};
    if (state < 1 || state > 3) return false;
    kindMask = PICK_POINTS;
    held = fields[state];
    return true;
}

// Waiting for the vertex, the right leg swings about the pointer; then the
// arc opens from the right leg to the pointer, with both legs as a guide.
void AngleAction::drawPreview(PS& ps, double wx, double wy) {
    // Needs the right point, so this may run only while previewing() is true.
    auto* r = static_cast<Pointprim*>(rightPoint);
    if (!r->valid) return;
    if (state == 2) {
        preview::segment(ps, wx, wy, r->x, r->y);
        return;
    }
    auto* v = static_cast<Pointprim*>(vertex);
    if (!v->valid) return;
    preview::segment(ps, v->x, v->y, r->x, r->y);
    preview::segment(ps, v->x, v->y, wx, wy);
    preview::angle(ps, r->x, r->y, v->x, v->y, wx, wy);
}
