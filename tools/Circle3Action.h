#pragma once
#include "tools/Action.h"

#include <cstdint>

// The circle around a centre with the distance of two points as radius.
class Circle3Action : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;
    bool isIdle() override { return state == 1; }
    bool nextPick(int& kindMask, Object*& held) override;
    bool previewing() override { return state == 3; }
    void drawPreview(PS& ps, double wx, double wy) override;

    std::int16_t state = 0;
    Object* radiusPoint1 = nullptr;
    Object* radiusPoint2 = nullptr;
    Object* centre = nullptr;
};
