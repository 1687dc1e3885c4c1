#pragma once
#include "ui/Dialogitem.h"

// The list of the macro choice: the macros newest first, the oldest
// selected; a double click chooses like OK.
class MacrosItem : public ListItem {
public:
    MacrosItem(int control, Dialog* dialog);
    void toControl() override;
    bool doubleClicked() override { return true; }
};
