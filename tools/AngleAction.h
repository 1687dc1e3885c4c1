#pragma once
#include "tools/Action.h"

#include <cstdint>

// The angle from a point on the right ray, over the vertex, to a point on the left ray.
class AngleAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;
    bool isIdle() override { return state == 1; }
    bool nextPick(int& kindMask, Object*& held) override;
    bool previewing() override { return state == 2 || state == 3; }
    void drawPreview(PS& ps, double wx, double wy) override;

    std::int16_t state = 0;
    Object* rightPoint = nullptr;
    Object* leftPoint = nullptr;
    Object* vertex = nullptr;
};
