#pragma once
#include "model/Kind.h"
#include "model/Pointon.h"
#include "tools/Action.h"

// Puts a point on a line or circle where the user clicks.
class PointonAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    bool nextPick(int& kindMask, Object*& held) override {
        kindMask = pointonKind.parents[0].kinds;
        held = target;
        return true;
    }

    // Kept between clicks, so a crowded place does not ask for it again.
    Object* target = nullptr;
};
