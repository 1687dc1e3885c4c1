#pragma once
#include "tools/Action.h"

#include <cstdint>

// Drags a movable point with everything that depends on it. Also the tool a
// right-button press lends to every click tool; a right click without motion
// opens the property dialog of the object under the pointer.
class MoveAction : public Action {
public:
    MoveAction() { dragMode = 1; }
    void mouseEvent(int event, long x, long y) override;
    void showPrompt() override;
    void activate() override;
    // A drag cut short by a keyboard command lets go of the point and the mouse.
    void deactivate() override;
    bool isIdle() override { return grabbed == nullptr; }
    // A point held after a choice is taken again by the next press.
    bool nextPick(int& kindMask, Object*& held) override {
        if (grabbed && !choseFromList) return false;
        kindMask = PICK_MOVABLE;
        held = grabbed;
        return true;
    }

    Object* grabbed = nullptr;
    std::int16_t moved = 0;
    std::int16_t choseFromList = 0;

private:
    void press(double wx, double wy);
    void release(int event, long x, long y);
    void letGo();
    bool captured = false;
    bool recording = false;  // the drag's undo step is open
};
