#pragma once
// What the running program holds: the document it works on, which tool is
// current, what is drawn over the picture for it, and whether input waits.
// A test makes a fresh one (ProgramStateScope) and a fresh document
// (DocumentScope).
#include "model/Document.h"
#include "tools/ToolFeedback.h"

#include <cstdint>

class Action;

struct ProgramState {
    ProgramState();
    // Never null.
    Document* document;
    // Never null: the inert tool until start-up installs the point tool.
    Action* currentTool;
    // The tool before the current one; null until the first switch.
    Action* previousTool = nullptr;
    ToolFeedback feedback;
    // Not 0 while a construction or macro file is read: mouse input is ignored.
    std::int16_t busy = 0;
};

ProgramState& programState();
// The program's document: what the tools, the commands and the shell work on.
inline Document& doc() { return *programState().document; }

// A fresh document is the program's while this lives; the one before comes
// back afterwards.
class DocumentScope {
public:
    DocumentScope();
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;
    Document& document() { return fresh; }

private:
    Document fresh;
    Document* before;
};

// Input is ignored while it lives (a file being read); scopes nest.
class BusyScope {
public:
    BusyScope() { ++programState().busy; }
    ~BusyScope() { --programState().busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// A fresh program state, on the same document, while it lives; the one before
// comes back afterwards.
class ProgramStateScope {
public:
    ProgramStateScope();
    ~ProgramStateScope();
    ProgramStateScope(const ProgramStateScope&) = delete;
    ProgramStateScope& operator=(const ProgramStateScope&) = delete;

private:
    ProgramState fresh;
    ProgramState* before;
};
