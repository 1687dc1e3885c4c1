#pragma once
#include <string>

class FileSelector;
struct ReadFailureReport;

// Handlers of the file commands 1001 (open), 1003 (save), 1004 (save as).
void openConstruction();
// Both return whether the construction was written.
bool saveConstruction();
bool saveConstructionAs();
// Opens the file named on the command line.
void loadAtStart(const char* name);

FileSelector& openConstructionSelector();
FileSelector& saveConstructionSelector();

// Why a line of a construction file was refused, in words; empty when the
// reader gave no reason.
std::string loadFailureText(const ReadFailureReport& failure);
