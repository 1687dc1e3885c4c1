#pragma once
class PS;

// Axes and grid, drawn under the construction.
void drawGrid(PS& ps);
