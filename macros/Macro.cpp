/*
 * Stores a macro as two owned linked lists, parameters and steps, and frees each from its head.
 * The append methods remember the last node, found by a walk if it is not yet known, so nothing
 * else may remove or replace the end of a list afterwards.
 */
#include "macros/Macro.h"

namespace {
// Iteratively, so a long chain cannot exhaust the stack.
template <typename Node>
void deleteRest(Node* node) {
    // The first node is left to its running destructor; the others are detached one by one before
    // they are deleted.
    Node* n = node->next;
    node->next = nullptr;
    while (n) {
        Node* after = n->next;
        n->next = nullptr;
        delete n;
        n = after;
    }
}
}  // namespace

ParameterList::ParameterList(Object* o, const char* p, const char* n, int k)
    : object(o), prompt(p), name(n), kind(std::int16_t(k)) {}

ParameterList::~ParameterList() { deleteRest(this); }

ConstructionStep::ConstructionStep(const char* t) : text(t) {}

ConstructionStep::~ConstructionStep() { deleteRest(this); }

Macro::Macro(const char* n, int c) : name(n), comment("", MACRO_COMMENT_CAPACITY), command(std::int16_t(c)) {}

Macro::~Macro() {
    delete parameters;
    delete steps;
}

// The node must not be null. It may bring a whole chain, in which case the remembered end moves to
// the chain's last node.
void Macro::appendParameter(ParameterList* parameter) {
    if (!lastParameter) {
        lastParameter = parameters;
        while (lastParameter && lastParameter->next) lastParameter = lastParameter->next;
    }
    if (lastParameter) lastParameter->next = parameter; else parameters = parameter;
    lastParameter = parameter;
    while (lastParameter->next) lastParameter = lastParameter->next;
}

void Macro::appendStep(const char* text) {
    auto* step = new ConstructionStep(text);
    if (!lastStep) {
        lastStep = steps;
        while (lastStep && lastStep->next) lastStep = lastStep->next;
    }
    if (lastStep) lastStep->next = step; else steps = step;
    lastStep = step;
}

int Macro::parameterCount() const {
    int n = 0;
    for (const ParameterList* p = parameters; p; p = p->next) ++n;
    return n;
}

int Macro::stepCount() const {
    int n = 0;
    for (const ConstructionStep* s = steps; s; s = s->next) ++n;
    return n;
}
