#pragma once
#include "ui/Accelerators.h"

// The program's accelerator tables (table 100), installed by start-up.
const std::vector<AcceleratorTable>& programAccelerators();
