/*
 * Flips the hidden flag of the clicked object, keeping no state between clicks.
 */
#include "tools/HideAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

void HideAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    Object* chosen = nullptr;
    if (!pick(wx, wy, chosen, PICK_ANY)) return;
    // Noted before the flip, so that undo has the old flag.
    doc().undo.note(chosen);
    chosen->hidden = !chosen->hidden;
    doc().objects.redraw();
}

void HideAction::showPrompt() { prompt(18); }

void HideAction::activate() { setCursor(CURSOR_POINTING); }
