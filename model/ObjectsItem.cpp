/*
 * Fills the choice list with the names of the marked objects and highlights the selected one in
 * the drawing. A list position is turned back into an object by counting marked objects again, so
 * the marks must not change while the list is shown. One highlight is borrowed at a time: it is
 * given back when the selection moves on or the item is destroyed.
 */
#include "model/ObjectsItem.h"

#include "model/Object.h"
#include "model/ObjectList.h"
#include "ui/Dialog.h"
#include "ui/platform/PlatformDialog.h"

ObjectsItem::ObjectsItem(Dialog* dialog, ObjectList& l) : ListItem(100, dialog), list(l) {}

ObjectsItem::~ObjectsItem() {
    // Whatever the user chose, the drawing goes back to how it was.
    if (shown) showInDrawing(-1);
}

void ObjectsItem::toControl() {
    int count = 0;
    for (Object* o = list.head; o; o = o->next) {
        if (!o->marked) continue;
        addString(o->name);
        ++count;
    }
    if (count > 0) {
        select(count - 1);
        showInDrawing(count - 1);
    }
}

bool ObjectsItem::command(platform::Handle controlHandle, unsigned notification) {
    if (notification == platform::NOTIFY_SELCHANGE)
        showInDrawing(platform::listSelection(dialog->handle, control));
    return ListItem::command(controlHandle, notification);
}

Object* ObjectsItem::objectAt(int position) const {
    if (position < 0) return nullptr;
    int line = 0;
    for (Object* o = list.head; o; o = o->next) {
        if (!o->marked) continue;
        if (line++ == position) return o;
    }
    return nullptr;
}

void ObjectsItem::showInDrawing(int position) {
    Object* next = objectAt(position);
    if (next == shown) return;
    // A tool may have highlighted the object itself; that stays.
    if (shown) shown->highlighted = shownWasHighlighted;
    shown = next;
    if (shown) {
        // Must be read before the next line overwrites it, as this value is what gets put back
        // later.
        shownWasHighlighted = shown->highlighted;
        shown->highlighted = 1;
    }
    list.redraw();
}
