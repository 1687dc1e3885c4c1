#pragma once
#include "tools/Action.h"

// The tool before there is any: it only says so.
class NoAction : public Action {
public:
    void showPrompt() override;
};
