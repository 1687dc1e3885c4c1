#pragma once
// Which tool is current, switching between tools, and the routing of the
// drawing area's mouse events to the current tool.
#include <cstdint>

class Action;

// Never null: the inert tool until start-up installs the point tool.
extern Action* currentTool;
// The tool before the current one; null until the first switch.
extern Action* previousTool;
// 1 while a construction or macro file is read: mouse input is ignored.
extern std::int16_t busy;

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
// Back to the state at program start (NoAction current, no previous tool).
void resetToolState();
