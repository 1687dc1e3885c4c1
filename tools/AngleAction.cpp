#include "tools/AngleAction.h"

#include "model/Angle.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/ToolHost.h"

void AngleAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (state == 1) {
        if (!pick(wx, wy, rightPoint, PICK_POINTS)) return;
        highlight(rightPoint);
        construction.redraw();
        state = 2;
    } else if (state == 2) {
        if (!pick(wx, wy, vertex, PICK_POINTS)) return;
        highlight(vertex);
        construction.redraw();
        state = 3;
    } else if (state == 3) {
        if (!pick(wx, wy, leftPoint, PICK_POINTS)) return;
        state = 1;
        unhighlight(rightPoint);
        unhighlight(vertex);
        new Angle(static_cast<Pointprim*>(rightPoint), static_cast<Pointprim*>(vertex),
                  static_cast<Pointprim*>(leftPoint));
        rightPoint = vertex = leftPoint = nullptr;
        construction.redraw();
    } else {
        return;
    }
    showPrompt();
}

void AngleAction::showPrompt() {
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
        if (state == 3) unhighlight(vertex);
        construction.redraw();
    }
    state = 0;
}
