#pragma once
#include "tools/Action.h"

#include <cstdint>

class Macro;
class ParameterList;

// Records a macro: first the parameters (each with its prompt), then the
// targets; the name then turns the part of the construction the targets
// need into a macro.
class MacroDefineAction : public Action {
public:
    ~MacroDefineAction() override;
    void click(long x, long y) override;
    void showPrompt() override;
    void activate() override;
    void deactivate() override;

    // Whether the object can be built from the marked objects, not through
    // a parameter's twin; marks what it walks.
    bool isConstructible(Object* object);
    // Both say so with message 67 when a target cannot be built from the parameters.
    bool checkTarget(Object* object);
    bool checkTargets();
    // Hiding the auxiliaries writes every step object that is no target
    // hidden, so that an application shows the targets only.
    void defineMacro(const char* name, bool hideAuxiliaries = true);
    void addMacro(Macro* macro);
    void removeMacro(Macro* macro);
    Macro* findMacro(const char* name);

    // The three commands.
    void setParameters();
    void setTargets();
    void define();

    ParameterList* parameters = nullptr;
    ParameterList* targets = nullptr;
    std::int16_t state = 0;  // 0 inactive, 1 picking parameters, 2 picking targets
    // Whether setting the targets and defining the macro are offered now.
    bool targetsOpen = false;
    bool defineOpen = false;

private:
    bool isParameter(const Object* object) const;
    bool isTarget(const Object* object) const;
    // The object's line; valid until the next line is written.
    const char* stepText(Object& object, bool hideAuxiliaries);
    void discardLists();
    void unhighlightLists();
    void append(ParameterList*& list, ParameterList* node);
    void takeParameter(Object* object);
    void takeTarget(Object* object);
};

extern MacroDefineAction macroDefineTool;

// The handlers of CMD_MACRO_PARAMETERS, CMD_MACRO_TARGETS and CMD_MACRO_DEFINE.
void setParametersCommand();
void setTargetsCommand();
void defineMacroCommand();
