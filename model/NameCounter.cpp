#include "model/NameCounter.h"



NameCounter*& nameCounters() {
    static NameCounter* head = nullptr;
    return head;
}

NameCounter::NameCounter(int prefixMessage) : prefix(prefixMessage), next(nameCounters()) { nameCounters() = this; }

void resetNameCounters() {
    for (NameCounter* c = nameCounters(); c; c = c->next) c->value = 1;
}
