#pragma once
// The grid and axes under the construction, and the commands that set them.
// None of these settings outlives the run.
#include <cstdint>

class PS;

extern std::int16_t gridShown;       // the grid is drawn
extern std::int16_t showAxes;        // the axes are drawn while the grid is on
extern double gridSpacing;           // distance of the solid lines
extern double fineGridSpacing;       // distance of the dotted lines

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
