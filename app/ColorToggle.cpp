#include "app/ColorToggle.h"

#include "app/AppCommands.h"
#include "app/MainWindow.h"
#include "app/Palette.h"
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Help.h"

#include <deque>

namespace {
constexpr int COLOR_GROUPS_DIALOG = 111;
constexpr int COLOR_GROUPS_HELP = 6;
}  // namespace

ColorToggle::ColorToggle(int control, Dialog* dialog, int index)
    : CheckItem(control, dialog, doc().colorShown[index] != 0), colorIndex(std::int16_t(index)) {}

void ColorToggle::changed() {
    doc().colorShown[colorIndex] = checked;
    doc().objects.redraw();
}

void colorGroupsDialog() {
    Dialog dialog(&mainWindow, COLOR_GROUPS_DIALOG, &help, COLOR_GROUPS_HELP);
    // Each toggle acts the moment it is clicked, so how the dialog ends does not matter.
    std::deque<ColorToggle> toggles;  // the dialog keeps their addresses
    for (const PaletteButton& b : paletteRows().colors)
        toggles.emplace_back(b.control, &dialog, colorOfCommand(b.command));
    dialog.run();
}
