#pragma once
// The list of the configured printers in a dialog, with one shown as chosen.
#include "ui/Dialogitem.h"
#include "ui/String.h"

class PrinterItem : public ListItem {
public:
    PrinterItem(int control, Dialog* dialog, const char* current);
    void toControl() override;
    String current;  // the printer to select; empty: the system's default
};
