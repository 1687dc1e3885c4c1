/*
 * Picks one object per click and has the host edit it, highlighted while the edit call runs.
 */
#include "tools/EditAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

void EditAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    Object* chosen = nullptr;
    if (!pick(wx, wy, chosen, PICK_ANY)) return;
    highlight(chosen);
    doc().objects.redraw();
    // A new position recomputes everything built on the object.
    doc().undo.noteDependants(chosen);
    toolHost.edit(*chosen);
    // The edit may have changed the object, so its dependants are brought up to date before the
    // redraw.
    doc().objects.recomputeDependants(chosen);
    unhighlight(chosen);
    doc().objects.redraw();
}

void EditAction::showPrompt() { prompt(44); }

void EditAction::activate() { setCursor(CURSOR_POINTING); }
