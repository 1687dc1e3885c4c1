#pragma once
#include "ui/String.h"
#include "ui/WindowObject.h"
#include "ui/platform/Platform.h"

#include <cstdint>
#include <string>

class StandardWindow;

using MenuHandler = void (*)();

struct Menuentry {
    Menuentry* next;
    std::int16_t command;
    MenuHandler handler;
};

// The menu bar of a window and its command table. A number may be entered
// more than once; the newest entry wins.
class Menu : public WindowObject {
public:
    Menu(const char* name, StandardWindow& owner);
    ~Menu() override;
    void create() override;  // binds to the window and loads the resource
    void attach();           // shows the bar in the window
    bool dispatch(int command);
    void add(int command, MenuHandler handler);  // a table entry without a menu item
    void append(int position, int command, const char* text, MenuHandler handler);
    void remove(int position, int command);
    void check(int command, bool on);
    void enable(int command, bool on);
    bool hasItem(int command) const;
    bool isEnabled(int command) const;
    bool isChecked(int command) const;
    // The item's text as the menu resource has it ("&Strecke \tS"); empty when
    // no item has the number.
    std::string itemText(int command) const;

    Menuentry* entries = nullptr;
    StandardWindow* window;
    platform::Handle handle = 0;
    std::int16_t lastCommand = 0;
    String name;
};
