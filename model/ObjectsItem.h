#pragma once
#include "model/DialogIds.h"
#include "ui/Dialogitem.h"

class Object;
class ObjectList;

// The list of the choice dialog: the names of the marked objects in list
// order, the newest selected; a double click chooses like OK. The selected
// entry is highlighted in the drawing while the user moves through the list.
class ObjectsItem : public ListItem {
public:
    ObjectsItem(Dialog* dialog, ObjectList& list);
    ~ObjectsItem() override;
    void toControl() override;
    bool command(platform::Handle controlHandle, unsigned notification) override;
    bool doubleClicked() override { return true; }
    Object* objectAt(int position) const;  // the marked object shown at that line
    void showInDrawing(int position);       // -1 takes the highlight away again
    ObjectList& list;

private:
    Object* shown = nullptr;
    std::int16_t shownWasHighlighted = 0;
};
