#pragma once
#include "tools/Action.h"

// Opens the property dialog of an object.
class EditAction : public Action {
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
