#pragma once
#include "ui/CursorResource.h"

// The program's cursor resources 1 to 3, installed by start-up.
const std::vector<CursorResource>& programCursors();
