#pragma once
// The tool palette as the command rows describe it: the buttons of its
// template and the rows the ToolDialog is handed.
#include "app/Commands.h"
#include "ui/ToolDialog.h"
#include "ui/platform/PlatformDialog.h"

#include <vector>

// The prompt line above a cell for each button: the groups in their order
// (tools, colours, switches) with a gap between them, in two lines that are
// as even as whole groups allow.
std::vector<ControlTemplate> paletteControls();
// The rows of the command table with a place in that palette row or group,
// in the palette's order.
std::vector<const CommandRow*> placedInPalette(PaletteRow paletteRow);
std::vector<const CommandRow*> placedInGroup(PaletteGroup group);
int paletteWidth();
int paletteHeight();
const PaletteRows& paletteRows();
