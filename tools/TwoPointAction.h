/*
 * Collects two points in two clicks and constructs a T from them in that order. State 1 waits for
 * the first point, state 2 for the second with the first highlighted, and 0 ignores clicks. Which
 * T is made matters only for the constructor call and the shape of the preview.
 */
#pragma once
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "tools/Action.h"
#include "tools/Preview.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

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
            doc().objects.redraw();
            state = 2;
            setCursor(CURSOR_PEN);
        } else if (state == 2) {
            if (!pick(wx, wy, secondPick, PICK_POINTS)) return;
            auto* a = static_cast<Pointprim*>(firstPick);
            auto* b = static_cast<Pointprim*>(secondPick);
            // Catches the same point picked twice as well as two points in one place, such as (0,
            // 0) and (0, 1e-11). Returning here keeps state 2 and the first point, so only the
            // second click is repeated.
            if (a->distance(b->x, b->y) < 1e-10) {
                refuse(a == b ? REFUSED_SAME_POINT : REFUSED_POINTS_COINCIDE);
                return;
            }
            state = 1;
            setCursor(CURSOR_POINTING);
            // Done together with leaving state 2, the one state in which deactivate removes the
            // highlight.
            unhighlight(a);
            new T(doc(), a, b);
            // Both are cleared, so the next object starts without a held point.
            firstPick = secondPick = nullptr;
            doc().objects.redraw();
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
            doc().objects.redraw();
        }
        state = 0;
    }
    bool isIdle() override { return state == 1; }
    bool nextPick(int& kindMask, Object*& held) override {
        // In state 0 no pick is expected, so the outputs stay untouched.
        if (state != 1 && state != 2) return false;
        kindMask = PICK_POINTS;
        held = state == 1 ? firstPick : secondPick;
        return true;
    }
    bool previewing() override { return state == 2; }
    void drawPreview(PS& ps, double wx, double wy) override {
        auto* a = static_cast<Pointprim*>(firstPick);
        if (!a->valid) return;
        // With the first point at (1, 2) and the pointer at (4, 6), the line gets direction (3,
        // 4), the circle radius 5 and the midpoint (2.5, 4). The last branch takes every T not
        // named before it.
        if constexpr (std::is_same_v<T, Segment>) preview::segment(ps, a->x, a->y, wx, wy);
        else if constexpr (std::is_same_v<T, Ray>) preview::ray(ps, a->x, a->y, wx, wy);
        else if constexpr (std::is_same_v<T, Line>) preview::line(ps, a->x, a->y, wx - a->x, wy - a->y);
        else if constexpr (std::is_same_v<T, Circle>) preview::circle(ps, a->x, a->y, std::hypot(wx - a->x, wy - a->y));
        else preview::point(ps, (a->x + wx) / 2, (a->y + wy) / 2);
    }

    std::int16_t state = 0;
    std::int16_t firstPrompt;
    std::int16_t secondPrompt;
    Object* firstPick = nullptr;
    Object* secondPick = nullptr;
};
