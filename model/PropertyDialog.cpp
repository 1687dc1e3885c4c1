/*
 * Builds the controls common to the property dialogs from an object's present values and writes
 * the results back on request. Construct it, call run, and call the apply functions when run
 * returns true; nothing changes the object before that. The dialog keeps a reference to the
 * object, which must outlive it.
 */
#include "model/PropertyDialog.h"

#include "model/Document.h"
#include "model/View.h"
#include "model/ModelSettings.h"
#include "model/Object.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

namespace {
constexpr int NAME_NOT_IN_FILE = 160;  // message
const char* describe(Object& o) { return objectDescription ? objectDescription(o) : ""; }
// A colour outside the table selects the first button instead of none.
int shownColor(int color) { return color >= 0 && color < COLOR_COUNT ? color : 0; }
}  // namespace

ObjectColorItem::ObjectColorItem(Dialog* dialog, int color)
    : RadioItem(dialog, {130, 114, 141, 115, 140, 145}, shownColor(color)) {}

PropertyDialog::PropertyDialog(int templateId, Object& o, bool withShowName)
    : dialog(o.doc->view->window, templateId, modelHelp, HELP_PROPERTIES),
      object(o),
      description(102, &dialog, describe(o)),
      name(101, &dialog, o.name, MAX_NAME_CHARACTERS),
      colors(&dialog, o.color),
      hidden(109, &dialog, o.hidden != 0) {
    description.setReadOnly();
    dialog.focusItem = 101;  // renaming is what the dialog is opened for most
    if (withShowName) showName.emplace(110, &dialog, o.showName != 0);
}

bool PropertyDialog::run() {
    dialog.run();
    return dialog.result == 1;
}

void PropertyDialog::applyName() {
    // An unchanged name skips both checks, so it cannot raise a warning.
    if (name.text == object.name) return;
    // A name the file cannot carry would stop every later load at its line.
    if (!nameFitsFile(name.text)) {
        warning(messageText(NAME_NOT_IN_FILE), messageText(1), object.doc->view->window);
        return;
    }
    if (!object.setName(name.text)) warning(messageText(48), messageText(1), object.doc->view->window);
}

void PropertyDialog::applyColor() { object.color = colors.selected; }
void PropertyDialog::applyHidden() { object.hidden = hidden.checked; }
void PropertyDialog::applyShowName() {
    // Without the check box the object's setting stays as it was.
    if (showName) object.showName = showName->checked;
}
