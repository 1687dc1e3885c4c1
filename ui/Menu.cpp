/*
 * Builds a platform menu bar from a named resource and routes command numbers to handler
 * functions. The bar and the entries list are separate: add touches the list alone, append and
 * remove change both, and check, enable and the queries work on the bar. create makes the bar's
 * handle, so it comes before attach and whatever else uses the bar.
 */
#include "ui/Menu.h"

#include "ui/MenuTemplate.h"
#include "ui/StandardWindow.h"
#include "ui/platform/PlatformMenu.h"

using namespace platform;

namespace {

void build(Handle menu, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& item : items) {
        switch (item.kind) {
        case MENU_ITEM: appendMenuItem(menu, item.command, item.text); break;
        case MENU_SEPARATOR: appendSeparator(menu); break;
        case MENU_POPUP: build(appendPopup(menu, item.text), item.items); break;
        }
    }
}

}  // namespace

Menu::Menu(const char* name, StandardWindow& owner) : window(&owner), name(name) {}

Menu::~Menu() {
    while (entries) {
        Menuentry* e = entries;
        entries = e->next;
        delete e;
    }
}

void Menu::create() {
    window->menu = this;
    handle = createMenuBar();
    // A name without a resource leaves the bar empty.
    if (const MenuResource* resource = findMenuResource(name)) build(handle, resource->popups);
}

void Menu::attach() { attachMenu(window->handle, handle); }

bool Menu::dispatch(int command) {
    // Stored before the search, so a handler can read which command it serves, and it is set even
    // when no entry matches.
    lastCommand = std::int16_t(command);
    for (Menuentry* e = entries; e; e = e->next) {
        if (e->command == command) {
            e->handler();
            // The entry is not touched after its handler returns, so a handler may remove its own
            // entry.
            return true;
        }
    }
    return false;
}

void Menu::add(int command, MenuHandler handler) {
    // The command must fit 16 bits, since dispatch compares the full number with the stored one.
    entries = new Menuentry{entries, std::int16_t(command), handler};
}

void Menu::append(int position, int command, const char* text, MenuHandler handler) {
    appendMenuItem(menuPopup(handle, position), command, text);
    add(command, handler);
}

void Menu::remove(int position, int command) {
    deleteMenuItem(menuPopup(handle, position), command);
    // Only the newest entry of the number goes; an older one hidden behind it takes effect again.
    for (Menuentry** link = &entries; *link; link = &(*link)->next) {
        if ((*link)->command == command) {
            Menuentry* e = *link;
            *link = e->next;
            delete e;
            return;
        }
    }
}

void Menu::check(int command, bool on) { checkMenuItem(handle, command, on); }
void Menu::enable(int command, bool on) { enableMenuItem(handle, command, on); }
bool Menu::hasItem(int command) const { return menuItemState(handle, command) != MENU_MISSING; }
bool Menu::isEnabled(int command) const {
    const int state = menuItemState(handle, command);
    // A missing item is ruled out first, so that its marker value is never read as state bits.
    return state != MENU_MISSING && (state & MENU_ENABLED);
}
bool Menu::isChecked(int command) const {
    const int state = menuItemState(handle, command);
    return state != MENU_MISSING && (state & MENU_CHECKED);
}

namespace {
std::string findItemText(platform::Handle menu, int command) {
    const int count = platform::menuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        switch (platform::menuItemKind(menu, i)) {
        case platform::ENTRY_ITEM:
            if (platform::menuItemCommand(menu, i) == command) return platform::menuItemText(menu, i);
            break;
        case platform::ENTRY_POPUP: {
            std::string text = findItemText(platform::menuPopup(menu, i), command);
            // An empty text means not found in this popup, and the search goes on with the next
            // entry.
            if (!text.empty()) return text;
            break;
        }
        default: break;
        }
    }
    return {};
}
}  // namespace

std::string Menu::itemText(int command) const { return handle ? findItemText(handle, command) : std::string(); }
