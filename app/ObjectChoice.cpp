/*
 * Lets the user pick one of several objects from a list dialog placed near the click, and returns
 * the object at the selected line, or null.
 */
#include "app/ObjectChoice.h"

#include "app/MainWindow.h"
#include "app/ObjectsItem.h"
#include "model/Document.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"

namespace {
constexpr int DIALOG_OBJECT_CHOICE = 100;
constexpr int HELP_OBJECT_CHOICE = 8;
constexpr int MESSAGE_WHICH_OBJECT = 200;  // the dialog says why it appeared
}  // namespace

Object* chooseObject(std::span<Object* const> candidates, double wx, double wy) {
    Dialog dialog(doc().view->window, DIALOG_OBJECT_CHOICE, &help, HELP_OBJECT_CHOICE);
    TextItem why(101, &dialog, messageText(MESSAGE_WHICH_OBJECT));
    ObjectsItem list(&dialog, candidates);
    if (doc().view->window) {
        // Beside the place, so that the objects in question stay in sight.
        const int px = int((wx - doc().view->xmin) / doc().view->pixelSize);
        // World y grows upwards while pixels count downwards, hence the distance from ymax: with
        // ymax 5 and pixelSize 0.5, wy 3 is pixel row 4.
        const int py = int((doc().view->ymax - wy) / doc().view->pixelSize);
        dialog.placeBeside(*doc().view->window, px, py);
    }
    dialog.run();
    // A double click ends the dialog with the list's control number instead of 1; both count as a
    // choice.
    if (dialog.result != 1 && dialog.result != list.control) return nullptr;
    return list.objectAt(list.selected);
}
