#pragma once
#include "ui/String.h"
#include "ui/Window.h"
#include "ui/WindowObject.h"
#include "ui/platform/Platform.h"

#include <cstdint>

class Menu;
class Cursor;
class PS;

// A framework window: the platform's messages arrive through STANDARDPROC
// and become calls of the virtual operations below.
class StandardWindow : public Window, public WindowObject {
public:
    // width x height: the outer size asked for; 0 lets the system choose.
    explicit StandardWindow(const char* title = "", int width = 0, int height = 0);
    ~StandardWindow() override;

    void create() override;
    virtual void paint(PS& ps);
    virtual void resized();
    virtual void key(int event, int character, int keyCode);
    virtual void mouse(int x, int y, int event);
    virtual bool canClose();
    // The wheel turned over the client area at (x, y); delta in 120ths of a notch,
    // positive away from the user.
    virtual void wheel(int x, int y, int delta);
    // A file was dropped on the window; true when the window took it.
    virtual bool fileDropped(const char* name);

    void show();
    void setMinSize(int w, int h);
    void setClientSize(int w, int h);
    void setCursor(const Cursor& c);
    void setCursor(const Cursor* c);
    void setCursor(int kind);  // 0 arrow, 1 text, 2 cross, 3 hourglass, 4 square; 5 back to the saved one
    // Leaves the window table and closes the platform window without a destroy event.
    void destroy();

    Menu* menu = nullptr;
    String title;
    std::uint32_t style;
    platform::Handle parent = 0;
    platform::Handle savedCursor = 0;
    platform::Handle cursor = 0;
    std::int16_t leftDown = 0, rightDown = 0, middleDown = 0;
    std::int16_t minWidth = 0, maxWidth = 10000, minHeight = 0, maxHeight = 10000;
};

// Mouse and key event codes of the window layer.
enum MouseEvent { MOUSE_LEFT_UP = 0, MOUSE_LEFT_DOWN = 1, MOUSE_LEFT_DOUBLE = 2,
                  MOUSE_RIGHT_UP = 3, MOUSE_RIGHT_DOWN = 4, MOUSE_RIGHT_DOUBLE = 5,
                  MOUSE_MIDDLE_UP = 6, MOUSE_MIDDLE_DOWN = 7, MOUSE_MIDDLE_DOUBLE = 8,
                  MOUSE_MOVE = 9, MOUSE_LEAVE = 10 };
enum KeyEvent { KEY_UP = 5, KEY_DOWN = 6, KEY_CHAR = 9 };

// The window table: the window being created, and every created window, newest first.
struct Windownode {
    Windownode* next;
    platform::Handle handle;
    StandardWindow* window;
};
extern StandardWindow* creatingWindow;
extern Windownode* windowTable;
StandardWindow* findWindow(platform::Handle handle);

platform::LParam STANDARDPROC(platform::Handle handle, unsigned message, platform::WParam wParam,
                              platform::LParam lParam);
