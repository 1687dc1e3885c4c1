#include "tools/PickAction.h"

#include "model/Document.h"
#include "model/Kind.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

void PickAction::click(long x, long y) {
    const int count = kind.parentCount;
    if (state < 1 || state > count) return;
    double wx, wy;
    toWorld(x, y, wx, wy);
    const int i = state - 1;
    if (!pick(wx, wy, picks[i], kind.parents[i].kinds)) return;
    if (i > 0 && refused(i)) return;
    if (i + 1 < count) {
        highlight(picks[i]);
        doc().objects.redraw();
        ++state;
        if (i == 0 && kind.penWhilePicking) setCursor(CURSOR_PEN);
    } else {
        state = 1;
        if (kind.penWhilePicking) setCursor(CURSOR_POINTING);
        for (int h = 0; h < i; ++h) unhighlight(picks[h]);
        Object* parents[3];
        for (int p = 0; p < count; ++p) parents[kind.parents[p].slot] = picks[p];
        Object* made = kind.make(doc(), parents, 0, 0);
        if (kind.madeHidden) made->hidden = 1;
        for (int p = 0; p < count; ++p)
            if (p != kind.keptPick) picks[p] = nullptr;
        doc().objects.redraw();
    }
    showPrompt();
}

bool PickAction::refused(int i) {
    Object* first = picks[0];
    Object* last = picks[i];
    if (kind.distinct == Distinct::Objects && last == first) {
        refuse(REFUSED_SAME_OBJECT);
        return true;
    }
    if (kind.distinct == Distinct::Points) {
        auto* a = static_cast<Pointprim*>(first);
        auto* b = static_cast<Pointprim*>(last);
        if (a->distance(b->x, b->y) < 1e-10) {
            refuse(a == b ? REFUSED_SAME_POINT : REFUSED_POINTS_COINCIDE);
            return true;
        }
    }
    // The relation of the parents, once they are all there.
    if (kind.refusal && i + 1 == kind.parentCount) {
        Object* parents[3] = {};
        for (int p = 0; p < kind.parentCount; ++p) parents[kind.parents[p].slot] = picks[p];
        if (const int message = kind.refusal(parents)) {
            refuse(message);
            return true;
        }
    }
    return false;
}

void PickAction::showPrompt() {
    if (state >= 1 && state <= kind.parentCount) prompt(kind.parents[state - 1].prompt);
}

void PickAction::activate() {
    state = 1;
    setCursor(CURSOR_POINTING);
}

void PickAction::deactivate() {
    if (state >= 2) {
        for (int h = 0; h < state - 1; ++h) unhighlight(picks[h]);
        doc().objects.redraw();
    }
    state = 0;
}

bool PickAction::nextPick(int& kindMask, Object*& held) {
    if (state < 1 || state > kind.parentCount) return false;
    kindMask = kind.parents[state - 1].kinds;
    held = picks[state - 1];
    return true;
}

bool PickAction::previewing() {
    return kind.preview && state - 1 >= kind.previewFrom && state <= kind.parentCount;
}

void PickAction::drawPreview(PS& ps, double wx, double wy) { kind.preview(ps, picks, state - 1, wx, wy); }

void PickAction::forgetPicks() {
    for (Object*& p : picks) p = nullptr;
}
