#pragma once
#include "tools/Action.h"

#include <cstdint>
#include <vector>

struct Kind;

// The creation tool of a kind made from picks alone: it asks for the
// parents the kind names, in their order and with their prompts, holds them
// highlighted, previews the object, asks for the number the kind takes and
// makes it with the kind's factory. A kind of a variable number of parents
// is made when the first pick is picked again, or with its last one.
class PickAction : public Action {
public:
    explicit PickAction(const Kind& kind);

    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;
    bool isIdle() override { return state == 1; }
    bool nextPick(int& kindMask, Object*& held) override;
    bool previewing() override;
    void drawPreview(PS& ps, double wx, double wy) override;
    // Lets go of every pick, held or kept.
    void forgetPicks();

    const Kind& kind;
    // 1 + the picks held; 0 while another tool is current.
    std::int16_t state = 0;
    // The picks in the kind's order; a pick is a hint for the next one in its
    // field until the object is made.
    std::vector<Object*> picks;

private:
    // Whether pick i, after the first, is refused; says why.
    bool refused(int i);
    bool heldBefore(int i) const;
    void make(const Kind& made, int count);
    // With a Kind::variant: what pick i may be, and how it is asked for.
    int maskAt(int i) const;
    std::int16_t promptAt(int i) const;
    // Pick i of a kind with a variant: the picks so far decide which of the
    // two is made; a click on nothing after the first kind's picks makes it.
    void variantClick(int i, bool picked);
    bool fitsSoFar(const Kind& k, int count) const;
    std::vector<Object*> parents;  // the factory's, in slot order
};
