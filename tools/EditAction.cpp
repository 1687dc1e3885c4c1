#include "tools/EditAction.h"

#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "tools/ToolHost.h"

void EditAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    Object* chosen = nullptr;
    if (!pick(wx, wy, chosen, PICK_ANY)) return;
    highlight(chosen);
    construction.redraw();
    // A new position recomputes everything built on the object.
    undoHistory().noteDependants(chosen);
    toolHost.edit(*chosen);
    construction.recomputeDependants(chosen);
    unhighlight(chosen);
    construction.redraw();
}

void EditAction::showPrompt() { prompt(44); }

void EditAction::activate() { setCursor(CURSOR_POINTING); }
