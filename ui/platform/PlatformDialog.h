#pragma once
// Dialogs built from templates, and access to their controls by number.
// Texts are UTF-8. Calls on a handle or control that does not exist do nothing
// and read as empty, unchecked or -1.
#include "ui/platform/Platform.h"

#include <cstdint>
#include <string>

struct DialogTemplate;

namespace platform {

// Modal: builds the dialog, sends MSG_INITDIALOG, runs a nested event loop
// and returns the result given to endDialog.
int runDialog(const DialogTemplate& dialog, Handle owner, DialogProc procedure);
// Modeless: builds, initialises and shows the dialog; 0 on failure.
Handle createDialog(const DialogTemplate& dialog, Handle owner, DialogProc procedure);
void endDialog(Handle dialog, int result);
void destroyDialog(Handle dialog);  // a modeless dialog that is still open
bool dialogOpen(Handle dialog);
void moveDialog(Handle dialog, int x, int y);  // screen position of the frame, not activated

Handle dialogControl(Handle dialog, int control);  // 0 when there is none

void setControlText(Handle dialog, int control, const char* text);
std::string controlText(Handle dialog, int control);
void setChecked(Handle dialog, int control, bool checked);
bool isChecked(Handle dialog, int control);
void setControlReadOnly(Handle dialog, int control, bool readOnly);
void setTextLimit(Handle dialog, int control, int limit);  // 0 = none
void setControlFocus(Handle dialog, int control);
bool hasControlFocus(Handle dialog, int control);
void enableControl(Handle dialog, int control, bool enabled);

// List boxes. Lines are numbered from 0 in display order (sorted when the
// template asks for it).
void listAddLine(Handle dialog, int control, const char* text);
void listClear(Handle dialog, int control);
int listCount(Handle dialog, int control);
int listSelection(Handle dialog, int control);  // -1 for none
void listSelect(Handle dialog, int control, int index);  // -1 clears
std::string listLine(Handle dialog, int control, int index);

// Icons named by CTRL_ICON texts: 32-bit ARGB pixels, row by row.
void registerDialogIcon(const char* name, const std::uint32_t* argb, int width, int height);

// What a user does, with the notifications a user's action gives (tests and
// automation drive dialogs through these).
namespace user {
void click(Handle dialog, int control);  // push button, check box or radio button
void typeText(Handle dialog, int control, const char* text);
void selectLine(Handle dialog, int control, int index);
void doubleClickLine(Handle dialog, int control, int index);
void pressEnter(Handle dialog);
void pressEscape(Handle dialog);
void closeWindow(Handle dialog);  // the frame's close box
}  // namespace user

}  // namespace platform
