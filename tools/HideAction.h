#pragma once
#include "tools/Action.h"

// Shows a hidden object or hides a visible one; hidden ones can be reached only while hidden objects are shown.
class HideAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    bool nextPick(int& kindMask, Object*& held) override {
        kindMask = PICK_ANY;
        held = nullptr;
        return true;
    }
    void activate() override;
};
