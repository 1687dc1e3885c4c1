#pragma once
#include "tools/Action.h"

// Opens the property dialog of an object.
class EditAction : public Action {
public:
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
};
