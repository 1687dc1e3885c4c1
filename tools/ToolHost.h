#pragma once
// What the tools need of the application: the main window's cursor and mouse
// capture, and the palette's prompt line and tool buttons. The application
// fills these in at start-up; until then (and in tests) they do nothing.

// The program's cursor resources.
enum ToolCursor { CURSOR_PEN = 1, CURSOR_POINTING = 2, CURSOR_GRABBING = 3 };
// The system's icon cursor (an empty square), used by the step mode.
constexpr int SYSTEM_CURSOR_ICON = 4;

struct ToolHost {
    void (*setCursor)(int resource);        // one of ToolCursor
    void (*setSystemCursor)(int kind);      // a system cursor kind
    void (*setPrompt)(const char* text);    // the palette's prompt line
    void (*sync)(int command);              // marks the selected tool in the palette
    void (*captureMouse)();                 // for the main window
    void (*releaseMouse)();
};

extern ToolHost toolHost;
// Puts the do-nothing defaults back.
void resetToolHost();
