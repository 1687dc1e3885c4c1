#pragma once
#include "tools/Action.h"

// Starts recording the locus of a point, afresh if it had one.
class TrackAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    bool nextPick(int& kindMask, Object*& held) override {
        kindMask = PICK_POINTS;
        held = point;
        return true;
    }

    Object* point = nullptr;
};
