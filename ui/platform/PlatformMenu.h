#pragma once
// Menu bars and their popups. Items are found by command number; positions
// count from 0.
#include "ui/platform/Platform.h"

namespace platform {

Handle createMenuBar();
Handle appendPopup(Handle menu, const char* text);  // menu: a bar or a popup
void appendMenuItem(Handle popup, int command, const char* text);
void appendSeparator(Handle popup);
bool deleteMenuItem(Handle popup, int command);
Handle menuPopup(Handle menu, int position);        // 0 when that position holds no popup
void attachMenu(Handle window, Handle menu);         // shows the bar in the window

// Anywhere in the menu and its popups; false when no item has the number.
bool checkMenuItem(Handle menu, int command, bool on);
bool enableMenuItem(Handle menu, int command, bool on);
enum MenuItemState { MENU_MISSING = -1, MENU_ENABLED = 1, MENU_CHECKED = 2 };
int menuItemState(Handle menu, int command);         // MENU_MISSING or a set of flags

// Reading a menu's items, for checks of the structure.
int menuItemCount(Handle menu);
enum MenuEntryKind { ENTRY_NONE, ENTRY_ITEM, ENTRY_SEPARATOR, ENTRY_POPUP };
MenuEntryKind menuItemKind(Handle menu, int position);
int menuItemCommand(Handle menu, int position);
const char* menuItemText(Handle menu, int position);  // valid until the next call

}  // namespace platform
