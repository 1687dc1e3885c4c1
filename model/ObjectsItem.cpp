#include "model/ObjectsItem.h"

#include "model/ObjectList.h"

ObjectsItem::ObjectsItem(Dialog* dialog, ObjectList& l) : ListItem(100, dialog), list(l) {}

void ObjectsItem::toControl() {
    int count = 0;
    for (Object* o = list.head; o; o = o->next) {
        if (!o->marked) continue;
        addString(o->name);
        ++count;
    }
    if (count > 0) select(count - 1);
}
