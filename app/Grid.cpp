#include "app/Grid.h"

#include "ui/PS.h"

// The grid settings and their drawing are still to come; until then the
// construction stands on a plain background.
void drawGrid(PS&) {}
