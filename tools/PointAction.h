#pragma once
#include "tools/Action.h"

// Places a free point wherever the user clicks, on a line or circle as well
// (unbound), but never on a point already there.
class PointAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
};
