#pragma once
#include "tools/Action.h"

// Deletes an object with everything built on it; a part of a compound takes the whole compound with it.
class DeleteAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    bool nextPick(int& kindMask, Object*& held) override {
        kindMask = PICK_ANY;
        held = nullptr;
        return true;
    }
};
