#pragma once
// Menus are data: popups holding items, separators and further popups, read
// the way a resource script reads. The application installs its table at
// start-up; a Menu loads its resource by name.
#include <vector>

enum MenuItemKind { MENU_ITEM, MENU_SEPARATOR, MENU_POPUP };

struct MenuItemTemplate {
    MenuItemKind kind;
    const char* text = "";   // "&" marks the mnemonic, "\t" starts the key hint
    int command = 0;
    std::vector<MenuItemTemplate> items;  // of a popup
};

inline MenuItemTemplate menuItem(const char* text, int command) {
    return {MENU_ITEM, text, command, {}};
}
inline MenuItemTemplate menuSeparator() { return {MENU_SEPARATOR, "", 0, {}}; }
inline MenuItemTemplate menuPopup(const char* text, std::vector<MenuItemTemplate> items) {
    return {MENU_POPUP, text, 0, std::move(items)};
}

struct MenuResource {
    const char* name;
    std::vector<MenuItemTemplate> popups;  // the menu bar, left to right
};

void setMenuResources(const std::vector<MenuResource>* table);
const MenuResource* findMenuResource(const char* name);  // null when missing
