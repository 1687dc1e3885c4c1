#pragma once
#include "tools/Action.h"

// Places a text object where the user clicks, its text typed in a dialog.
class TextAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
};
