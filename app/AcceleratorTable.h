#pragma once
#include "ui/Accelerators.h"

// The program's accelerator tables, made from the command rows and installed
// by start-up: table 100, the main window's keys.
const std::vector<AcceleratorTable>& programAccelerators();
