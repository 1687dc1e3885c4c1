/*
 * Deletes the owner of the clicked object with its dependants and redraws; a pick without result
 * changes nothing.
 */
#include "tools/DeleteAction.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"

void DeleteAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    Object* chosen = nullptr;
    if (!pick(wx, wy, chosen, PICK_ANY)) return;
    doc().objects.deleteWithDependants(chosen->owner());
    doc().objects.redraw();
}

void DeleteAction::showPrompt() { prompt(23); }
