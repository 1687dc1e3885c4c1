/*
 * Runs modal and modeless dialogs and routes the platform's messages to the Dialog they belong to.
 * run and create announce the object through creatingDialog, then hand its template and DIALOGPROC
 * to the platform. MSG_INITDIALOG stores the handle, fills the controls and moves the object to
 * the openDialogs list, where later messages find it by handle. A command goes first to the item
 * bound to its control; closing reads the items back and ends the dialog with the command's number
 * as its result.
 */
#include "ui/Dialog.h"

#include "ui/DialogTemplate.h"
#include "ui/Dialogitem.h"
#include "ui/Help.h"
#include "ui/MessageBox.h"
#include "ui/Window.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformDialogFrame.h"
#include "ui/platform/PlatformWindow.h"

namespace {

void unlinkOpen(Dialog* dialog) {
    // link points at the pointer that leads to each dialog, so removing the head needs no special
    // case.
    for (Dialog** link = &openDialogs(); *link; link = &(*link)->nextOpen) {
        if (*link == dialog) {
            *link = dialog->nextOpen;
            break;
        }
    }
    dialog->nextOpen = nullptr;
}

Dialog* findDialog(platform::Handle handle) {
    // Until MSG_INITDIALOG has stored the handle there is nothing to compare, so the dialog being
    // made gets every message.
    if (creatingDialog()) return creatingDialog();
    for (Dialog* d = openDialogs(); d; d = d->nextOpen)
        if (d->handle == handle) return d;
    return nullptr;
}

bool closeDialog(Dialog* dialog, int number) {
    dialog->result = std::int16_t(number);
    unlinkOpen(dialog);
    // Cancel reads the controls too; callers decide by result whether to use them.
    for (Dialogitem* item = dialog->items; item; item = item->next) item->fromControl();
    platform::endDialog(dialog->handle, number);
    return true;
}

void reportFailure(Dialog* dialog) {
    // Left set, it would draw every later message to the dialog that failed; it is cleared before
    // the warning opens.
    if (creatingDialog() == dialog) creatingDialog() = nullptr;
    warning("Could not create the Dialog!", "Error");
}

platform::Handle ownerHandle(const Window* owner) { return owner ? owner->handle : 0; }

}  // namespace

Dialog*& creatingDialog() {
    static Dialog* dialog = nullptr;
    return dialog;
}

Dialog*& openDialogs() {
    static Dialog* head = nullptr;
    return head;
}

Dialog::Dialog(Window* o, int t, Help* h, int c)
    : owner(o), templateId(std::int16_t(t)), help(h), helpContext(std::int16_t(c)) {}

Dialog::~Dialog() {
    // Only a modeless dialog can still be open here.
    unlinkOpen(this);
    if (creatingDialog() == this) creatingDialog() = nullptr;
    if (handle) platform::destroyDialog(handle);
}

void Dialog::create() {
    creatingDialog() = this;
    const DialogTemplate* t = findDialogTemplate(templateId);
    const platform::Handle made = t ? platform::createDialog(*t, ownerHandle(owner), DIALOGPROC) : 0;
    if (!made) {
        reportFailure(this);
        return;
    }
    handle = made;
}

// Has an effect only before the dialog opens, since the point is used during MSG_INITDIALOG.
void Dialog::placeBeside(const Window& window, int clientX, int clientY) {
    if (!window.handle) return;
    platform::clientToScreen(window.handle, clientX, clientY);
    besidePoint = true;
    besideX = clientX;
    besideY = clientY;
}

void Dialog::run() {
    creatingDialog() = this;
    const DialogTemplate* t = findDialogTemplate(templateId);
    // A missing template is treated like the platform's own failure, -1; result then stays as it
    // was.
    const int ended = t ? platform::runDialog(*t, ownerHandle(owner), DIALOGPROC) : -1;
    handle = 0;
    unlinkOpen(this);  // in case the platform ended it without a closing command
    if (ended == -1) reportFailure(this);
}

bool DIALOGPROC(platform::Handle handle, unsigned message, platform::WParam wParam, platform::LParam lParam) {
    Dialog* dialog = findDialog(handle);
    if (!dialog) return false;
    switch (message) {
    case platform::MSG_INITDIALOG:
        dialog->handle = handle;
        for (Dialogitem* item = dialog->items; item; item = item->next) item->toControl();
        if (dialog->focusItem) platform::setControlFocus(handle, dialog->focusItem);
        else if (const int first = platform::firstControl(handle); first && platform::isTextField(handle, first))
            platform::setControlFocus(handle, first);  // else the typing would reach no field
        if (dialog->besidePoint) platform::placeDialogBeside(handle, dialog->besideX, dialog->besideY);
        // Listed before creatingDialog is cleared, so a lookup finds the dialog at every moment.
        dialog->nextOpen = openDialogs();
        openDialogs() = dialog;
        creatingDialog() = nullptr;
        return true;
    case platform::MSG_COMMAND: {
        // The low 16 bits, read as signed to match control: 0xFFFF becomes -1.
        const int number = std::int16_t(std::uint16_t(wParam));
        const platform::Handle control = std::uint16_t(platform::lowWord(lParam));
        const unsigned notification = std::uint16_t(platform::highWord(lParam));
        for (Dialogitem* item = dialog->items; item; item = item->next) {
            if (item->control != number) continue;
            dialog->result = std::int16_t(number);
            // True keeps the dialog open, though result already holds this number; false closes
            // it.
            if (item->command(control, notification)) return true;
            return closeDialog(dialog, number);
        }
        // Reached only when no item is bound to the number, so OK and Cancel need no items.
        if (number == 1 || number == 2) return closeDialog(dialog, number);
        if (number == 998 && dialog->help) dialog->help->context(dialog->helpContext);
        return true;
    }
    default:
        return false;
    }
}
