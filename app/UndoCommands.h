#pragma once
// Undo and redo of the construction (7301, 7302), and the greying of their items.

constexpr int COMMAND_UNDO = 7301;
constexpr int COMMAND_REDO = 7302;

void undoCommand();
void redoCommand();
// Enables each item while there is something to undo or redo.
void syncUndoMenu();
