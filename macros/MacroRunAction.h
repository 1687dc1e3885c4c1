#pragma once
#include "tools/Action.h"

#include <vector>

class Macro;
class Object;
class ParameterList;
class TranslationList;

// Applies a macro: asks for its parameters one by one, then replays its
// steps on the objects chosen, and starts again with the first parameter.
class MacroRunAction : public Action {
public:
    ~MacroRunAction() override;
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;

    void restart();
    // The object for the pending parameter; after the last one the steps
    // are replayed and the tool restarts.
    void choose(Object* object);
    // Builds the steps on the chosen objects; false (and message 81) when a
    // step could not be built. What the earlier steps built stays.
    bool replay();
    // A macro that is deleted must not be applied any further.
    void forget(Macro* deleted);

    Macro* macro = nullptr;
    ParameterList* currentParameter = nullptr;
    TranslationList* translations = nullptr;

private:
    void discardTranslations();
    // What this application has highlighted: restarting after a replay
    // un-highlights these instead of walking the whole construction.
    std::vector<Object*> chosen;
};

extern MacroRunAction macroRunTool;

// The choice of a macro from the list (dialog 104); null when cancelled or
// when there is no macro.
Macro* chooseMacro();

// The handlers of CMD_MACRO_CALL and of the macros' own menu items.
void callMacroCommand();
void applyMacroItem();
