/*
 * Links each counter into one list and gives it the next index, starting at 0.
 */
#include "model/NameCounter.h"

#include <cstdlib>

NameCounter*& nameCounters() {
    // Local to the function, so it exists whichever global counter is constructed first.
    static NameCounter* head = nullptr;
    return head;
}

NameCounter::NameCounter(int prefixMessage)
    : prefix(prefixMessage), index(nameCounters() ? nameCounters()->index + 1 : 0), next(nameCounters()) {
    if (index >= MAX_NAME_FAMILIES) std::abort();  // MAX_NAME_FAMILIES is too small
    nameCounters() = this;
}
