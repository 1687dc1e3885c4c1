#pragma once
class Menu;

// Enters every command of the menu and the accelerators into the menu's
// command table. Commands of features still to come have handlers that do
// nothing, so their items and keys are already in place.
void buildCommandTable(Menu& menu);
