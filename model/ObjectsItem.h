#pragma once
#include "model/DialogIds.h"
#include "ui/Dialogitem.h"

class ObjectList;

// The list of the choice dialog: the names of the marked objects in list
// order, the newest selected; a double click chooses like OK.
class ObjectsItem : public ListItem {
public:
    ObjectsItem(Dialog* dialog, ObjectList& list);
    void toControl() override;
    bool doubleClicked() override { return true; }
    ObjectList& list;
};
