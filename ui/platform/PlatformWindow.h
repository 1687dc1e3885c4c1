#pragma once
// Top-level windows, their messages, mouse capture and keyboard focus.
#include "ui/platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Window styles.
enum WindowStyle : std::uint32_t {
    STYLE_SIZEBORDER = 0x00040000,
    STYLE_MINIMIZEBOX = 0x00020000,
    STYLE_MAXIMIZEBOX = 0x00010000,
    STYLE_SYSMENU = 0x00080000,
    STYLE_CAPTION = 0x00C00000,
    STYLE_OVERLAPPEDWINDOW = STYLE_CAPTION | STYLE_SYSMENU | STYLE_SIZEBORDER |
                             STYLE_MINIMIZEBOX | STYLE_MAXIMIZEBOX,
};

constexpr int DEFAULT_POSITION = -32768;  // let the system place the window

// The message record of the message loop.
struct MessageRecord {
    Handle window = 0;
    unsigned message = MSG_NULL;
    WParam wParam = 0;
    LParam lParam = 0;
};

// A key press as the accelerator check sees it.
struct KeyPress {
    int virtualKey = 0;
    unsigned character = 0;  // what the key types, 0 for none
    bool control = false, shift = false, alt = false;
};
// Called for every key press before it becomes key and character messages;
// true swallows it. window is the top-level window the key went to.
using KeyFilter = bool (*)(Handle window, const KeyPress& key);
void setKeyFilter(KeyFilter filter);

// Window classes: the procedure and icon of the windows made with that name.
void registerWindowClass(const char* className, WindowProc procedure, int iconId);

// Outer size w x h; x = DEFAULT_POSITION lets the system choose the place.
Handle createWindow(const char* className, const char* title, std::uint32_t style,
                    int x, int y, int width, int height, Handle parent);
void destroyWindow(Handle window);  // delivers destroy first
bool isWindow(Handle window);
// The parts of the screens windows may use (without panels), the primary first.
struct ScreenArea {
    int x, y, width, height;
};
std::vector<ScreenArea> screenAreas();

// The class a window was made of, and whether its frame shows the icon
// registered under that name (the class's icon resource number).
std::string windowClassName(Handle window);
bool windowShowsIcon(Handle window, const char* iconName);

LParam sendMessage(Handle window, unsigned message, WParam wParam, LParam lParam);
void postMessage(Handle window, unsigned message, WParam wParam, LParam lParam);
LParam defaultWindowProc(Handle window, unsigned message, WParam wParam, LParam lParam);

void showWindow(Handle window);  // shows normally and paints at once
void hideWindow(Handle window);
bool isWindowVisible(Handle window);
void setWindowTitle(Handle window, const char* title);

// Outer rectangle (frame included) in screen pixels.
void windowRect(Handle window, int& x, int& y, int& width, int& height);
void moveWindow(Handle window, int x, int y);
void resizeWindow(Handle window, int width, int height);
void clientSize(Handle window, int& width, int& height);
// Turns a client size into the outer size of this window (with its menu bar when hasMenu).
void windowSizeForClient(Handle window, bool hasMenu, int& width, int& height);
void screenToClient(Handle window, int& x, int& y);
void clientToScreen(Handle window, int& x, int& y);
// Asks the window procedure for its tracking limits again and applies them.
void refreshTrackingLimits(Handle window);

// Marks the whole client area for repainting (erased to the window colour first).
void invalidate(Handle window);
// Paints now if something is marked.
void updateWindow(Handle window);
// Shows the backing image on screen without asking the program to paint
// (after drawing on the window outside a paint message).
void flushWindow(Handle window);
// The same for the box of device pixels of the image that changed alone.
void flushWindowPart(Handle window, int x, int y, int width, int height);

void setCapture(Handle window);
void releaseCapture();
Handle captureWindow();  // 0 when no window holds the mouse
void setFocus(Handle window);
Handle focusWindow();    // the top-level window with the keyboard focus, 0 for none

}  // namespace platform
