/*
 * Intersects two picked lines or circles in a two-step cycle: state 1 waits for the first, 2 for
 * the second, and 0 ignores clicks. The first stays highlighted until the second pick creates the
 * intersection or the tool is deactivated.
 */
#include "tools/IntersectionAction.h"

#include "model/Document.h"
#include "model/Intersection.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

void IntersectionAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (state == 1) {
        if (!pick(wx, wy, firstPick, PICK_LINES_AND_CIRCLES)) return;
        highlight(firstPick);
        doc().objects.redraw();
        state = 2;
    } else if (state == 2) {
        if (!pick(wx, wy, secondPick, PICK_LINES_AND_CIRCLES)) return;
        // The same object twice is refused without leaving state 2: the first pick stays held and
        // highlighted, and the next click tries for the second again.
        if (secondPick == firstPick) {
            refuse(REFUSED_SAME_OBJECT);
            return;
        }
        state = 1;
        unhighlight(firstPick);
        new Intersection(doc(), firstPick, secondPick);
        firstPick = secondPick = nullptr;
        doc().objects.redraw();
    } else {
        return;
    }
    showPrompt();
}

void IntersectionAction::showPrompt() {
    if (state == 1) prompt(16);
    else if (state == 2) prompt(17);
}

void IntersectionAction::activate() {
    state = 1;
    setCursor(CURSOR_POINTING);
}

void IntersectionAction::deactivate() {
    if (state == 2) {
        unhighlight(firstPick);
        doc().objects.redraw();
    }
    state = 0;
}

bool IntersectionAction::nextPick(int& kindMask, Object*& held) {
    if (state != 1 && state != 2) return false;
    kindMask = PICK_LINES_AND_CIRCLES;
    held = state == 1 ? firstPick : secondPick;
    return true;
}
