/*
 * Drags a movable point: press grabs it, move events drag it and recompute its dependants, and
 * release lets go of it. When a press finds several candidates, the chosen one stays grabbed with
 * choseFromList set, moves and releases are ignored, and a second press starts the drag. Mouse
 * capture and the undo step are opened in press and closed in letGo, which release and deactivate
 * share.
 */
#include "tools/MoveAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolTable.h"

void MoveAction::mouseEvent(int event, long x, long y) {
    if (!grabbed) choseFromList = 0;
    double wx, wy;
    switch (event) {
    case TOOL_LEFT_DOWN:
    case TOOL_RIGHT_DOWN:
        toWorld(x, y, wx, wy);
        press(wx, wy);
        break;
    case TOOL_MOVE:
        if (!grabbed || choseFromList) return;
        toWorld(x, y, wx, wy);
        setCursor(CURSOR_GRABBING);
        grabbed->dragTo(wx, wy);
        doc().objects.recomputeDependants(grabbed);
        doc().objects.redraw();
        moved = 1;
        break;
    case TOOL_LEFT_UP:
    case TOOL_RIGHT_UP:
        release(event, x, y);
        break;
    default:
        break;
    }
}

void MoveAction::press(double wx, double wy) {
    moved = 0;
    Object* held = choseFromList ? grabbed : nullptr;
    if (held) unhighlight(held);
    const auto candidates = doc().objects.pickAt(wx, wy, grabbed, PICK_MOVABLE, true);
    const auto n = candidates.size();
    // After a choice the last candidate is taken without asking again.
    if (choseFromList) grabbed = candidates.empty() ? nullptr : candidates.back();
    else grabbed = choose(candidates, wx, wy);
    if (!grabbed) return;
    grabbed->grabbedAt(wx, wy);
    highlight(grabbed);
    // Only the point's colour changed: a large construction need not be drawn whole.
    if (held && held != grabbed) doc().objects.redraw();
    else doc().objects.redrawAround(grabbed);
    prompt(13);
    if (n == 1) {
        toolHost.captureMouse();
        captured = true;
        choseFromList = 0;
        // Opened once per drag: the other button pressed during a drag can lead here again and
        // must not begin a second step.
        if (!recording) doc().undo.begin();
        recording = true;
        doc().undo.noteMove(grabbed);
    } else {
        // Chosen but not dragged: the next press on it drags it without asking,
        // because the pick prefers the point already held.
        choseFromList = 1;
    }
}

void MoveAction::release(int event, long x, long y) {
    // After a choice the button comes up but the point stays held, so that the next press can take
    // it.
    if (choseFromList) return;
    setCursor(CURSOR_POINTING);
    // Letting go comes first, so the drag's undo step is closed before the edit tool runs.
    if (grabbed) letGo();
    if (!moved && event == TOOL_RIGHT_UP) editTool.click(x, y);
    showPrompt();
    grabbed = nullptr;
}

void MoveAction::letGo() {
    if (captured) toolHost.releaseMouse();
    captured = false;
    unhighlight(grabbed);
    doc().objects.redrawAround(grabbed);
    if (recording) doc().undo.commit();
    recording = false;
}

void MoveAction::showPrompt() { prompt(14); }

void MoveAction::activate() {
    grabbed = nullptr;
    setCursor(CURSOR_POINTING);
}

void MoveAction::deactivate() {
    if (!grabbed) return;
    letGo();
    grabbed = nullptr;
    choseFromList = 0;
}
