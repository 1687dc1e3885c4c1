#pragma once
#include "tools/Action.h"

// Replays the construction object by object: while current, only the first
// objects are drawn, and each click shows one more.
class StepAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;

    // The tool step mode goes back to when it ends.
    Action* startedFrom = nullptr;
};

// The step commands: enter step mode (or end it, when in it), and move the
// boundary while in it.
void startStepMode();
void stepForward();
void stepBack();
void stepForward10();
void stepBack10();
