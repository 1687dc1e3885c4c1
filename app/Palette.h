#pragma once
// The tool palette as the command rows describe it: the buttons of its
// template and the rows the ToolDialog is handed.
#include "app/Commands.h"
#include "ui/ToolDialog.h"
#include "ui/platform/PlatformDialog.h"

#include <vector>

// The prompt line above a cell for each button, left to right: tools,
// colours, switches, a gap between the rows; a row that would make the
// palette too wide for a small screen goes on a line of its own below.
std::vector<ControlTemplate> paletteControls();
// The rows of the command table with a place in that palette row, left to right.
std::vector<const CommandRow*> placedInPalette(PaletteRow paletteRow);
int paletteWidth();
int paletteHeight();
const PaletteRows& paletteRows();
