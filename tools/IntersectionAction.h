#pragma once
#include "tools/Action.h"

#include <cstdint>

// Intersects two lines or circles; with a circle both points are made.
class IntersectionAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;
    bool isIdle() override { return state == 1; }
    bool nextPick(int& kindMask, Object*& held) override;

    std::int16_t state = 0;
    Object* firstPick = nullptr;
    Object* secondPick = nullptr;
};
