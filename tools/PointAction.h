#pragma once
#include "tools/Action.h"

// Places a free point wherever the user clicks, on top of anything there.
class PointAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
};
