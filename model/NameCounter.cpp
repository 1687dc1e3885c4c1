#include "model/NameCounter.h"

NameCounter*& nameCounters() {
    static NameCounter* head = nullptr;
    return head;
}

NameCounter::NameCounter() : next(nameCounters()) { nameCounters() = this; }

void resetNameCounters() {
    for (NameCounter* c = nameCounters(); c; c = c->next) c->value = 1;
}

// All counters live in this one unit so that they are registered together.
NameCounter objectCounter, pointCounter, lineCounter, rayCounter, segmentCounter, circleCounter,
    middleCounter, intersectionCounter, pointonCounter, angleCounter;
