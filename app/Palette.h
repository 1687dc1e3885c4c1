#pragma once
// The tool palette as the command rows describe it: the buttons of its
// template and the rows the ToolDialog is handed.
#include "ui/ToolDialog.h"
#include "ui/platform/PlatformDialog.h"

#include <vector>

// The prompt line above a cell for each button, left to right: tools,
// colours, switches, a gap between the rows.
std::vector<ControlTemplate> paletteControls();
int paletteWidth();
const PaletteRows& paletteRows();
