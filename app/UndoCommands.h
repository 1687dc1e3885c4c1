#pragma once
// Undo and redo of the construction.

void undoCommand();
void redoCommand();
