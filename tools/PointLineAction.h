/*
 * Runs a two-click cycle: the first click takes a line, the second a point, and the construction
 * is made from the two. The state is 1 while a line is wanted, 2 while a point is, and 0 after
 * deactivation, when clicks do nothing. Line and preview belong together: state 2 is entered only
 * with a line picked and highlighted, and that line gives the preview its direction.
 */
#pragma once
#include "model/Compounds.h"
#include "model/Document.h"
#include "model/Lineprim.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/Action.h"
#include "tools/Preview.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

#include <cstdint>
#include <type_traits>

// Makes the perpendicular (T = Rectangular) or the parallel (T = Parallel)
// to a line through a point: a hidden auxiliary point and its line.
template <class T>
class PointLineAction : public Action {
public:
    PointLineAction(std::int16_t first, std::int16_t second) : firstPrompt(first), secondPrompt(second) {}

    void click(long x, long y) override {
        double wx, wy;
        toWorld(x, y, wx, wy);
        if (state == 1) {
            if (!pick(wx, wy, linePick, PICK_LINES)) return;
            highlight(linePick);
            doc().objects.redraw();
            state = 2;
            setCursor(CURSOR_PEN);
        } else if (state == 2) {
            if (!pick(wx, wy, pointPick, PICK_POINTS)) return;
            state = 1;
            setCursor(CURSOR_POINTING);
            // The highlight belongs to state 2, so it must go here with the state: deactivate
            // would no longer remove it in state 1.
            unhighlight(linePick);
            make(static_cast<Pointprim*>(pointPick), static_cast<Lineprim*>(linePick));
            // The line stays chosen, so a crowded place does not ask for it again.
            pointPick = nullptr;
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
            unhighlight(linePick);
            doc().objects.redraw();
        }
        state = 0;
    }
    bool isIdle() override { return state == 1; }
    bool nextPick(int& kindMask, Object*& held) override {
        // In state 1 the held object is the line of the previous construction, if there was one.
        if (state != 1 && state != 2) return false;
        kindMask = state == 1 ? PICK_LINES : PICK_POINTS;
        held = state == 1 ? linePick : pointPick;
        return true;
    }
    bool previewing() override { return state == 2; }
    void drawPreview(PS& ps, double wx, double wy) override {
        auto* l = static_cast<Lineprim*>(linePick);
        if (!l->valid) return;
        // Swapping the components and negating one turns the direction by 90 degrees: (3, 1)
        // becomes (-1, 3), and 3 * -1 + 1 * 3 = 0.
        if constexpr (std::is_same_v<T, Rectangular>) preview::line(ps, wx, wy, -l->dy, l->dx);
        else preview::line(ps, wx, wy, l->dx, l->dy);
    }

    std::int16_t state = 0;
    std::int16_t firstPrompt;
    std::int16_t secondPrompt;
    Object* pointPick = nullptr;
    Object* linePick = nullptr;

private:
    static void make(Pointprim* point, Lineprim* line) {
        // Without this check another T would silently make a parallel.
        static_assert(std::is_same_v<T, Rectangular> || std::is_same_v<T, Parallel>);
        if constexpr (std::is_same_v<T, Rectangular>) makeRectangular(point, line);
        else makeParallel(point, line);
    }
};
