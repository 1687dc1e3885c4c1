#pragma once
#include "ui/String.h"

#include <cstdint>
#include <string>

class Object;

// One node of a list of parameters (or of picked targets). A node owns the
// rest of its chain.
class ParameterList {
public:
    ParameterList(Object* object, const char* prompt = "", const char* name = "", int kind = 0);
    ~ParameterList();
    ParameterList(const ParameterList&) = delete;
    ParameterList& operator=(const ParameterList&) = delete;

    Object* object;               // only while a macro is being defined
    ParameterList* next = nullptr;
    String prompt;                // asks for this parameter when the macro is applied
    String name;                  // the name by which the steps refer to it
    std::int16_t kind;            // an object must share one of these kind flags
};

// One recorded line of the construction file format, with its line feed.
// A node owns the rest of its chain.
class ConstructionStep {
public:
    explicit ConstructionStep(const char* text);
    ~ConstructionStep();
    ConstructionStep(const ConstructionStep&) = delete;
    ConstructionStep& operator=(const ConstructionStep&) = delete;

    ConstructionStep* next = nullptr;
    String text;
};

constexpr int MACRO_COMMENT_CAPACITY = 2048;

// A recorded macro: parameters in picking order, steps in construction order.
// The macro list owns it; the macro owns its parameters and steps.
class Macro {
public:
    Macro(const char* name, int command);
    ~Macro();
    Macro(const Macro&) = delete;
    Macro& operator=(const Macro&) = delete;

    // Both keep the order of the lists and cost the same however long they are.
    void appendParameter(ParameterList* parameter);
    void appendStep(const char* text);
    int parameterCount() const;
    int stepCount() const;

    Macro* next = nullptr;          // the next older macro
    Macro** prevLink = nullptr;     // the link that points to this macro
    ParameterList* parameters = nullptr;
    String name;
    String comment;
    ConstructionStep* steps = nullptr;
    std::int16_t command;
    // The file it was read from or saved to last; empty: none. Not part of the file.
    std::string file;

private:
    ParameterList* lastParameter = nullptr;
    ConstructionStep* lastStep = nullptr;
};
