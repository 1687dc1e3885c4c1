/*
 * Moves a point along a line or circle in two phases told apart by dragMode. At 0, click picks and
 * highlights the target and sets dragMode to 1; from then on mouseEvent does the work: press grabs
 * a point, follow projects the pointer onto the target, and release ends the drag and returns to
 * 0. The undo step opened in press is committed by endStep, from release or deactivate.
 */
#include "tools/MoveonAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

void MoveonAction::click(long x, long y) {
    if (dragMode) return;
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (!pick(wx, wy, target, PICK_LINES_AND_CIRCLES)) return;
    highlight(target);
    doc().objects.redraw();
    dragMode = 1;
    showPrompt();
}

void MoveonAction::mouseEvent(int event, long x, long y) {
    if (!dragMode) return;
    double wx, wy;
    toWorld(x, y, wx, wy);
    switch (event) {
    case TOOL_LEFT_DOWN: press(wx, wy); break;
    case TOOL_MOVE:
        if (!grabbed) return;
        setCursor(CURSOR_GRABBING);
        follow(wx, wy);
        doc().objects.redraw();
        break;
    case TOOL_LEFT_UP: release(); break;
    default: break;
    }
}

void MoveonAction::press(double wx, double wy) {
    const auto candidates = doc().objects.pickAt(wx, wy, grabbed, PICK_MOVABLE, true);
    // The last candidate is taken without asking; if it is no point, the press fails and the
    // target stays chosen for another try.
    grabbed = candidates.empty() ? nullptr : candidates.back();
    // A label is movable too, but only a point is moved along an object.
    if (grabbed && !(grabbed->kind & KIND_POINT)) grabbed = nullptr;
    if (!grabbed) return;
    // A point the object is built on would drag the object along with it.
    doc().objects.markDependants(grabbed);
    if (target->marked) {
        grabbed = nullptr;
        return;
    }
    if (!recording) doc().undo.begin();
    recording = true;
    // Noted before follow, which moves the point onto the target already at the press.
    doc().undo.noteDependants(grabbed);
    follow(wx, wy);
    highlight(grabbed);
    toolHost.captureMouse();
    captured = true;
    doc().objects.redraw();
    prompt(13);
}

void MoveonAction::follow(double wx, double wy) {
    auto* point = static_cast<Pointprim*>(grabbed);
    double px = wx, py = wy;
    // project replaces px and py in place; when it returns false the point stays where it was.
    if (target->project(px, py)) {
        point->setPosition(px, py);
        point->recompute();
    }
    doc().objects.recomputeDependants(point);
}

void MoveonAction::release() {
    if (!grabbed) return;
    setCursor(CURSOR_POINTING);
    if (captured) toolHost.releaseMouse();
    captured = false;
    unhighlight(target);
    unhighlight(grabbed);
    // Cleared before showPrompt, which reads it: 0 gives prompt 38.
    dragMode = 0;
    doc().objects.redraw();
    showPrompt();
    grabbed = nullptr;
    endStep();
}

void MoveonAction::endStep() {
    if (recording) doc().undo.commit();
    recording = false;
}

void MoveonAction::showPrompt() { prompt(dragMode ? 14 : 38); }

void MoveonAction::activate() {
    dragMode = 0;
    grabbed = nullptr;
    setCursor(CURSOR_POINTING);
}

void MoveonAction::deactivate() {
    if (captured) toolHost.releaseMouse();
    captured = false;
    if (grabbed) unhighlight(grabbed);
    // dragMode still tells whether the target is highlighted, so it is cleared only afterwards.
    if (dragMode) unhighlight(target);
    dragMode = 0;
    grabbed = nullptr;
    doc().objects.redraw();
    endStep();
}
