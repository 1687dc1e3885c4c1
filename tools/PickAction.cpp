/*
 * Runs the construction described by a Kind, which supplies the masks, prompts, refusals and the
 * function that makes the object. While the tool is active, state - 1 is the number of picks
 * completed and the index in picks of the next one; click fills that entry, checks it and either
 * advances state or calls make. A kind with a variant goes through variantClick after its first
 * pick, where the picks decide which of the two is made. A variable kind collects picks until the
 * first is clicked again or the maximum is reached.
 */
#include "tools/PickAction.h"

#include "model/Document.h"
#include "model/Kind.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

#include <algorithm>

namespace {
int mostPicks(const Kind& k) { return std::max(k.mostParents(), k.variant ? k.variant->mostParents() : 0); }
}  // namespace

// Sized for the longer of kind and variant; parents has one more entry for the null that ends a
// variable list, even one of maximum length.
PickAction::PickAction(const Kind& k)
    : kind(k), picks(std::size_t(mostPicks(k)), nullptr), parents(std::size_t(mostPicks(k)) + 1, nullptr) {}

// With a variant a pick may suit either kind, so the masks are joined: points (1) in one and lines
// (4) in the other give 5.
int PickAction::maskAt(int i) const {
    if (!kind.variant) return kind.parentAt(i).kinds;
    const Kind& v = *kind.variant;
    return (i < kind.parentCount ? kind.parents[i].kinds : 0) | (i < v.parentCount ? v.parents[i].kinds : 0);
}

std::int16_t PickAction::promptAt(int i) const {
    return kind.variant && i >= kind.parentCount ? kind.variant->parents[i].prompt : kind.parentAt(i).prompt;
}

// Tests the first count picks against k: each must match its mask, where 0 takes anything. The
// refusal is asked only once the picks are complete, because it gets the parents together, in slot
// order rather than click order.
bool PickAction::fitsSoFar(const Kind& k, int count) const {
    if (count > k.parentCount) return false;
    for (int p = 0; p < count; ++p)
        if (k.parents[p].kinds && !(picks[p]->kind & k.parents[p].kinds)) return false;
    if (count < k.parentCount || !k.refusal) return true;
    Object* held[3] = {};
    for (int p = 0; p < count; ++p) held[k.parents[p].slot] = picks[p];
    return k.refusal(held) == 0;
}

// The variant is tried first: a pick that fits it either completes it or moves on. Otherwise the
// first kind is made if its own picks are complete and fit; failing both, the click is refused and
// the entry cleared.
void PickAction::variantClick(int i, bool picked) {
    const Kind& v = *kind.variant;
    const int count = i + 1;
    if (picked && fitsSoFar(v, count)) {
        if (count == v.parentCount) {
            make(v, count);
        } else {
            highlight(picks[i]);
            doc().objects.redraw();
            ++state;
        }
        showPrompt();
        return;
    }
    // Nothing, or nothing the variant takes, after the first kind's picks:
    // the first kind it is (the rotation's angle typed).
    const int own = i >= kind.parentCount ? kind.parentCount : count;
    if (own == kind.parentCount && fitsSoFar(kind, own)) {
        if (i >= kind.parentCount) picks[i] = nullptr;
        // make takes state - 1 as the index of the last pick. With 2 picks for the kind and 3 for
        // the variant, a third click that fits nothing drops picks[2] and sets state to 2, so make
        // works on picks 0 and 1.
        state = std::int16_t(own);
        make(kind, own);
        showPrompt();
        return;
    }
    if (!picked) return;  // the pick said why
    Object* held[3] = {};
    for (int p = 0; p < count && p < kind.parentCount; ++p) held[kind.parents[p].slot] = picks[p];
    const int why = kind.refusal && count == kind.parentCount ? kind.refusal(held) : 0;
    if (why) refuse(why);
    else if (v.refusal && count == v.parentCount) {
        for (int p = 0; p < count; ++p) held[v.parents[p].slot] = picks[p];
        refuse(v.refusal(held));
    }
    picks[i] = nullptr;
}

void PickAction::click(long x, long y) {
    const int most = mostPicks(kind);
    if (state < 1 || state > most) return;
    double wx, wy;
    toWorld(x, y, wx, wy);
    const int i = state - 1;
    if (kind.variant && i > 0) {
        // Where a number can be typed instead, a click on nothing is no fault: silent.
        bool picked;
        if (i >= kind.parentCount && kind.number) {
            // Only what the variant takes there (an angle, not its vertex).
            std::vector<Object*> fitting;
            for (Object* c : doc().objects.pickAt(wx, wy, picks[i], maskAt(i), true, false)) {
                // fitsSoFar reads picks, so each candidate is put in place to be tested; choose
                // then sets the final value.
                picks[i] = c;
                if (fitsSoFar(*kind.variant, i + 1)) fitting.push_back(c);
            }
            picks[i] = choose(fitting, wx, wy);
            picked = picks[i] != nullptr;
        } else {
            picked = pick(wx, wy, picks[i], maskAt(i));
        }
        variantClick(i, picked);
        return;
    }
    if (!pick(wx, wy, picks[i], maskAt(i))) return;
    if (!kind.variable() && i > 0 && refused(i)) return;
    int count = i + 1;
    if (kind.variable() && i > 0 && picks[i] == picks[0]) {
        // The first pick again closes the list.
        if (i < kind.parentCount) {
            refuse(REFUSED_TOO_FEW_CORNERS);
            return;
        }
        // The closing click is no corner: with a minimum of 3, clicking the first again as the
        // fourth pick gives i = 3 and count = 3.
        count = i;
    } else if (kind.variable() && heldBefore(i)) {
        refuse(REFUSED_CORNER_TWICE);
        return;
    } else if (count < kind.parentCount || (kind.variable() && count < most)) {
        highlight(picks[i]);
        doc().objects.redraw();
        ++state;
        if (i == 0 && kind.penWhilePicking) setCursor(CURSOR_PEN);
        showPrompt();
        return;
    }
    make(kind, count);
    showPrompt();
}

bool PickAction::heldBefore(int i) const {
    for (int h = 0; h < i; ++h)
        if (picks[h] == picks[i]) return true;
    return false;
}

// The parameter hides the member kind and may be the variant. Picks before the last were
// highlighted by the clicks, the last only here while a number is asked for.
void PickAction::make(const Kind& kind, int count) {
    const int held = state - 1;
    double number = 0;
    if (kind.number) {
        // The picks stay in sight while the number is asked for.
        highlight(picks[held]);
        doc().objects.redraw();
        number = kind.number->initial;
        const bool answered = toolHost.askNumber(*kind.number, number);
        if (answered && !kind.number->accepts(number)) refuse(kind.number->refusal);
        if (!answered || !kind.number->accepts(number)) {
            for (int h = 0; h <= held; ++h) unhighlight(picks[h]);
            state = 1;
            if (kind.penWhilePicking) setCursor(CURSOR_POINTING);
            forgetPicks();
            doc().objects.redraw();
            return;
        }
        unhighlight(picks[held]);
    }
    state = 1;
    if (kind.penWhilePicking) setCursor(CURSOR_POINTING);
    for (int h = 0; h < held; ++h) unhighlight(picks[h]);
    if (kind.variable()) {
        for (int p = 0; p < count; ++p) parents[p] = picks[p];
        parents[count] = nullptr;
    } else {
        for (int p = 0; p < count; ++p) parents[kind.parents[p].slot] = picks[p];
    }
    Object* made = kind.make(doc(), parents.data(), number, 0);
    if (kind.madeHidden) made->hidden = 1;
    // The pick at keptPick stays in its entry and is the held object when that pick comes round
    // again.
    for (int p = 0; p <= held; ++p)
        if (p != kind.keptPick) picks[p] = nullptr;
    doc().objects.redraw();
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
        // Two point objects can share a place: less than 1e-10 apart they are refused too, with a
        // message of their own.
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
    if (state >= 1 && state <= mostPicks(kind)) prompt(promptAt(state - 1));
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
    if (state < 1 || state > mostPicks(kind)) return false;
    kindMask = maskAt(state - 1);
    held = picks[state - 1];
    return true;
}

bool PickAction::previewing() {
    // The upper bound is the first kind's: with at most 2 parents there and 3 in the variant,
    // nothing is previewed in state 3.
    return kind.preview && state - 1 >= kind.previewFrom && state <= kind.mostParents();
}

// Call only while previewing() is true, since kind.preview may be null.
void PickAction::drawPreview(PS& ps, double wx, double wy) { kind.preview(ps, picks.data(), state - 1, wx, wy); }

void PickAction::forgetPicks() {
    for (Object*& p : picks) p = nullptr;
}
