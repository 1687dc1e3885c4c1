/*
 * Shows the candidates' names in a list and highlights the selected one in the drawing. toControl
 * fills the list and marks the first offer, command follows the selection, and the destructor
 * takes the mark away. showInDrawing does the switching, so that the list marks at most one object
 * at a time.
 */
#include "app/ObjectsItem.h"

#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/platform/PlatformDialog.h"

#include <algorithm>

ObjectsItem::ObjectsItem(Dialog* dialog, std::span<Object* const> c)
    : ListItem(100, dialog), candidates(c.begin(), c.end()) {}

ObjectsItem::~ObjectsItem() {
    // Whatever the user chose, the drawing goes back to how it was.
    if (shown) showInDrawing(-1);
}

void ObjectsItem::toControl() {
    for (Object* o : candidates) addString(o->name);
    // Without candidates there is no first offer to look for, and nothing is highlighted.
    if (candidates.empty()) return;
    const int first = int(std::ranges::find(candidates, firstOffered(candidates)) - candidates.begin());
    select(first);
    showInDrawing(first);
}

bool ObjectsItem::command(platform::Handle controlHandle, unsigned notification) {
    if (notification == platform::NOTIFY_SELCHANGE)
        showInDrawing(platform::listSelection(dialog->handle, control));
    return ListItem::command(controlHandle, notification);
}

Object* ObjectsItem::objectAt(int position) const {
    if (position < 0 || position >= int(candidates.size())) return nullptr;
    return candidates[std::size_t(position)];
}

void ObjectsItem::showInDrawing(int position) {
    Object* next = objectAt(position);
    if (next == shown) return;
    // A tool may have highlighted the object itself; that stays.
    if (shown) shown->highlighted = shownWasHighlighted;
    // shown changes only after the old object has its former flag back, since shownWasHighlighted
    // has room for the flag of one object.
    shown = next;
    if (shown) {
        shownWasHighlighted = shown->highlighted;
        shown->highlighted = 1;
    }
    doc().objects.redraw();
}
