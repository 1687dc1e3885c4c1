#pragma once
#include "tools/Action.h"

// Drags a point along a chosen line or circle. A click tool while it waits
// for the object, a drag tool once the object is chosen.
class MoveonAction : public Action {
public:
    void click(long x, long y) override;
    void mouseEvent(int event, long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;
    bool nextPick(int& kindMask, Object*& held) override {
        if (dragMode && grabbed) return false;
        kindMask = dragMode ? PICK_MOVABLE : PICK_LINES_AND_CIRCLES;
        held = dragMode ? nullptr : target;
        return true;
    }

    Object* grabbed = nullptr;
    Object* target = nullptr;

private:
    void press(double wx, double wy);
    void follow(double wx, double wy);
    void release();
    void endStep();
    bool captured = false;
    bool recording = false;  // the drag's undo step is open
};
