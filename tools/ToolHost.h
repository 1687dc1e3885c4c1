#pragma once
// What the tools need of the application: the main window's cursor and mouse
// capture, the palette's prompt line and tool buttons, and the user's answer
// where a click alone does not say enough. The application fills these in at
// start-up; until then (and in tests) they do nothing and answer "cancelled".
#include <span>
#include <string>

class Object;
struct KindNumber;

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
    // Which of several objects under the click at (wx, wy) is meant; null: none.
    Object* (*choose)(std::span<Object* const> candidates, double wx, double wy);
    // Lets the user change the object's properties; the caller notes the undo step.
    void (*edit)(Object& object);
    // The number a kind takes after its picks, value its first guess; false:
    // cancelled. The answer is one the number accepts.
    bool (*askNumber)(const KindNumber& number, double& value);
    // A text object's text, typed in a dialog that starts with text; false: cancelled.
    bool (*askText)(std::string& text);
};

extern ToolHost toolHost;
// Puts the do-nothing defaults back.
void resetToolHost();
