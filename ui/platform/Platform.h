#pragma once
// The program's own small windowing API. Everything in ui/ above this folder
// talks to the platform only through these headers; none of them names Qt.
#include <cstdint>

namespace platform {

using Handle = std::uintptr_t;  // windows, dialogs, menus, cursors; 0 = none
using WParam = std::uintptr_t;
using LParam = std::intptr_t;

// Messages the back end delivers to window and dialog procedures.
enum Message : unsigned {
    MSG_NULL = 0,
    MSG_DESTROY,
    MSG_SIZE,           // lParam: client width (low word), height (high word); wParam SIZE_NEW_SCALE
                        // when only the screen's scale changed
    MSG_PAINT,
    MSG_CLOSE,
    MSG_QUIT,           // wParam: exit code
    MSG_SETCURSOR,      // lParam: screen x (low word), y (high word)
    MSG_GETMINMAXINFO,  // lParam: MinMaxInfo*
    MSG_KEYDOWN,        // wParam: virtual key
    MSG_KEYUP,          // wParam: virtual key
    MSG_CHAR,           // wParam: character (Unicode), lParam bits 16-23: scan code
    MSG_COMMAND,        // wParam: command or control number; lParam: see makeCommandParam
    MSG_MOUSEMOVE,      // lParam: client x (low word), y (high word), signed
    MSG_LBUTTONDOWN,
    MSG_LBUTTONUP,
    MSG_LBUTTONDBLCLK,
    MSG_RBUTTONDOWN,
    MSG_RBUTTONUP,
    MSG_RBUTTONDBLCLK,
    MSG_MBUTTONDOWN,
    MSG_MBUTTONUP,
    MSG_MBUTTONDBLCLK,
    MSG_INITDIALOG,
    // Numbered apart so that the messages above keep their values.
    MSG_MOUSEWHEEL = 250,  // wParam: wheel turn as a signed intptr_t, 120 a notch; lParam: client x, y
    MSG_DROPFILE = 251,    // wParam: const char*, a dropped file's name in the file system's bytes;
                           // the procedure returns non-zero when it took the file
    MSG_MOUSELEAVE = 252,  // the pointer left the client area
};

using WindowProc = LParam (*)(Handle, unsigned message, WParam, LParam);
using DialogProc = bool (*)(Handle, unsigned message, WParam, LParam);

struct MinMaxInfo {
    int minTrackWidth, minTrackHeight;
    int maxTrackWidth, maxTrackHeight;
};

// MSG_SIZE's wParam when the size stayed and the screen's scale changed.
constexpr WParam SIZE_NEW_SCALE = 1;

// Control notifications carried in the high word of a dialog command's lParam.
enum Notification : unsigned {
    NOTIFY_CLICKED = 0,
    NOTIFY_SELCHANGE = 1,
    NOTIFY_DBLCLK = 2,
    NOTIFY_CHANGE = 3,
};

inline LParam makeLParam(int low, int high) {
    return LParam(std::uint32_t(std::uint16_t(low)) | (std::uint32_t(std::uint16_t(high)) << 16));
}
inline int lowWord(LParam l) { return std::int16_t(std::uint16_t(std::uint32_t(l) & 0xFFFF)); }
inline int highWord(LParam l) { return std::int16_t(std::uint16_t((std::uint32_t(l) >> 16) & 0xFFFF)); }

// The program's virtual key numbers.
enum VirtualKey : int {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
    // '0'..'9' are 48..57, 'A'..'Z' are 65..90
    VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111,
    VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
    VK_OEM_PLUS = 187, VK_OEM_MINUS = 189,
};

// Application level.
void initApplication(int& argc, char** argv);  // once, before anything else
bool applicationReady();
const char* executableDirectory();              // with a trailing '/'
void postQuit(int exitCode);
bool quitPending();  // a quit was posted and has not reached the loop yet
// Waits for and delivers one message; false once "quit" arrived (exit code in exitCode).
bool runOneMessage(int& exitCode);
// Delivers what is pending without waiting (tests use it).
void processPendingMessages();

}  // namespace platform
