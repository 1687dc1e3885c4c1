#pragma once
// The check box of one colour group: toggling it shows or hides the objects
// of that colour at once.
#include "ui/Dialogitem.h"

class ColorToggle : public CheckItem {
public:
    ColorToggle(int control, Dialog* dialog, int colorIndex);
    void changed() override;
    std::int16_t colorIndex;
};

// CMD_COLOR_GROUPS: dialog 111 with one ColorToggle per colour.
void colorGroupsDialog();
