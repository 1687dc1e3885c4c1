#pragma once
// Dialogs built from templates, and access to their controls by number.
// Texts are UTF-8. Calls on a handle or control that does not exist do nothing
// and read as empty, unchecked or -1.
#include "ui/platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

// A dialog as data: a number, a caption, a size and controls with numbers,
// kinds, texts and positions in pixels.
enum ControlKind {
    CTRL_STATIC,          // text
    CTRL_EDIT,            // one-line edit field
    CTRL_MULTILINE,       // multi-line edit field
    CTRL_CHECKBOX,
    CTRL_RADIO,
    CTRL_BUTTON,
    CTRL_DEFAULT_BUTTON,  // pressed by Enter
    CTRL_LISTBOX,
    CTRL_GROUPBOX,
    CTRL_ICON,            // text names the icon
};

enum ControlStyle : unsigned {
    STYLE_GROUP = 0x1,     // starts a group of radio buttons
    STYLE_SORTED = 0x2,    // list box sorts its lines
    STYLE_CENTERED = 0x4,  // static text centred
    STYLE_PUSHLIKE = 0x8,  // radio button or check box drawn as a button showing its icon
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;
    unsigned style = 0;
    const char* icon = nullptr;  // a registered icon shown on a button, radio button or check box
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width, height;
    std::vector<ControlTemplate> controls;
    bool closeBox = true;  // the palette has none
    // A tool window beside its owner (the palette): no frame buttons, its
    // controls never take the keyboard, and keys pressed in it reach the owner.
    bool toolWindow = false;
};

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
// The first control of the template that can take the keyboard; 0: none.
int firstControl(Handle dialog);
// A line or a text the user can change.
bool isTextField(Handle dialog, int control);
void enableControl(Handle dialog, int control, bool enabled);
void setControlTooltip(Handle dialog, int control, const char* text);
std::string controlTooltip(Handle dialog, int control);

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
// Typed on the keyboard: lands wherever the dialog's keyboard is.
void typeKeys(Handle dialog, const char* text);
void selectLine(Handle dialog, int control, int index);
void doubleClickLine(Handle dialog, int control, int index);
void pressEnter(Handle dialog);
void pressEscape(Handle dialog);
void closeWindow(Handle dialog);  // the frame's close box
}  // namespace user

}  // namespace platform
