#pragma once
#include "tools/Action.h"

// Starts recording the locus of a point, afresh if it had one.
class TrackAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;

    Object* point = nullptr;
};
