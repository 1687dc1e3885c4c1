#pragma once
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/Action.h"
#include "tools/ToolHost.h"

#include <cstdint>

// Makes a T (segment, ray, line, circle, midpoint) from two distinct points.
template <class T>
class TwoPointAction : public Action {
public:
    TwoPointAction(std::int16_t first, std::int16_t second) : firstPrompt(first), secondPrompt(second) {}

    void click(long x, long y) override {
        double wx, wy;
        toWorld(x, y, wx, wy);
        if (state == 1) {
            if (!pick(wx, wy, firstPick, PICK_POINTS)) return;
            highlight(firstPick);
            construction.redraw();
            state = 2;
            setCursor(CURSOR_PEN);
        } else if (state == 2) {
            if (!pick(wx, wy, secondPick, PICK_POINTS)) return;
            auto* a = static_cast<Pointprim*>(firstPick);
            auto* b = static_cast<Pointprim*>(secondPick);
            if (a->distance(b->x, b->y) < 1e-10) return;
            state = 1;
            setCursor(CURSOR_POINTING);
            unhighlight(a);
            new T(a, b);
            firstPick = secondPick = nullptr;
            construction.redraw();
        } else {
            return;
        }
        showPrompt();
    }
    void showPrompt() override {
        if (state == 1) prompt(firstPrompt);
        else if (state == 2) prompt(secondPrompt);
    }
    void activate() override {
        state = 1;
        setCursor(CURSOR_POINTING);
    }
    void deactivate() override {
        if (state == 2) {
            unhighlight(firstPick);
            construction.redraw();
        }
        state = 0;
    }
    bool isIdle() override { return state == 1; }

    std::int16_t state = 0;
    std::int16_t firstPrompt;
    std::int16_t secondPrompt;
    Object* firstPick = nullptr;
    Object* secondPick = nullptr;
};
