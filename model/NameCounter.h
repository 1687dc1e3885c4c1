#pragma once
#include <array>
#include <cstdint>

// An automatic name family, and the message that is its prefix. Every family
// links itself into one registry; each lives with its kind. Its next number
// is a document's (NameCounters).
struct NameCounter {
    explicit NameCounter(int prefixMessage);
    int prefix;
    int index;  // its place in every document's counters
    NameCounter* next = nullptr;
};

NameCounter*& nameCounters();  // head of the registry

constexpr int MAX_NAME_FAMILIES = 32;

// One document's next numbers, one per family.
struct NameCounters {
    NameCounters() { reset(); }
    std::int32_t& of(const NameCounter& family) { return values[family.index]; }
    void reset() { values.fill(1); }
    std::array<std::int32_t, MAX_NAME_FAMILIES> values;
};
