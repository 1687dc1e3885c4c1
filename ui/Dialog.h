#pragma once
#include "ui/WindowObject.h"
#include "ui/platform/Platform.h"

#include <cstdint>

struct Window;
class Help;
class Dialogitem;

// A dialog built from a template, with items bound to its controls.
// Modal dialogs are stack objects: construct, add items, run, read result.
class Dialog : public WindowObject {
public:
    Dialog(Window* owner, int templateId, Help* help = nullptr, int helpContext = 0);
    ~Dialog() override;
    void create() override;  // modeless
    void run();              // modal; result tells how it closed (1 = OK, 2 = Cancel)
    // Opens beside this client point of the window instead of over its middle.
    void placeBeside(const Window& window, int clientX, int clientY);

    Window* owner;
    std::int16_t templateId;
    platform::Handle handle = 0;
    Dialog* nextOpen = nullptr;
    std::int16_t result = -1;
    Dialogitem* items = nullptr;
    Help* help;
    std::int16_t helpContext;
    // The control the keyboard starts in; 0: the first control, when it is a text field.
    std::int16_t focusItem = 0;
    bool besidePoint = false;
    int besideX = 0, besideY = 0;  // screen position
};

bool DIALOGPROC(platform::Handle handle, unsigned message, platform::WParam wParam,
                platform::LParam lParam);

// Shared state of the dialog layer.
Dialog*& creatingDialog();
Dialog*& openDialogs();
