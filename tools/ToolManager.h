#pragma once
// Which tool is current, switching between tools, and the routing of the
// drawing area's mouse events to the current tool.
#include <cstdint>

class Action;

// The current and previous tool and `busy` are the program's (tools/ProgramState.h).

// The handler of the tool commands; an unknown command does nothing.
// Selecting the current tool again restarts it.
void selectTool(int command);
// Esc: the current tool starts again from its first state.
void resetTool();
// Switches without touching the palette (start-up, step mode, macros).
void installTool(Action& tool);
// Makes the previous tool current again without deactivating the current one.
void restorePreviousTool();
// The main window's mouse events in client pixels, with the window layer's codes.
void routeMouse(int event, int x, int y);
