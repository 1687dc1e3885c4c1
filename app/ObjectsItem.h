#pragma once
#include "ui/Dialogitem.h"

#include <span>
#include <vector>

class Object;

// The list of the choice dialog: the candidates' names in list order,
// firstOffered of them (model/ObjectList.h) selected; a double click chooses
// like OK. The selected entry is highlighted in the drawing while the user
// moves through the list.
class ObjectsItem : public ListItem {
public:
    ObjectsItem(Dialog* dialog, std::span<Object* const> candidates);
    ~ObjectsItem() override;
    void toControl() override;
    bool command(platform::Handle controlHandle, unsigned notification) override;
    bool doubleClicked() override { return true; }
    Object* objectAt(int position) const;  // the candidate shown at that line
    void showInDrawing(int position);       // -1 takes the highlight away again

private:
    // A copy: the pick's answer is the list's and may be asked for again meanwhile.
    std::vector<Object*> candidates;
    Object* shown = nullptr;
    std::int16_t shownWasHighlighted = 0;
};
