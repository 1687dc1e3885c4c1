#pragma once
// The grid and axes under the construction, and the commands that set them.
// The settings are the document's (GridSettings); none of them outlives the run.
#include <cstdint>

class PS;

// Below this many pixels per fine step no grid line is drawn; the axes stay.
constexpr int GRID_MIN_STEP = 3;
// Each of the four line loops looks at no more candidates than this, or than
// the lines the surface can hold GRID_MIN_STEP pixels apart, whichever is more.
constexpr int GRID_LINE_BUDGET = 100;

// Axes and grid with the current view, drawn under the construction.
void drawGrid(PS& ps);

// The grid dialog's repairs: a fine spacing below 0.0001 (or none at all)
// becomes 0.0001; a spacing not above it becomes ten times the fine spacing.
void repairGridSpacing(double& spacing, double& fine);

void toggleGrid();  // CMD_GRID
void gridDialog();  // CMD_GRID_SETTINGS
