#pragma once
#include <cstdint>

// The next number of an automatic name family, and the message that is its
// prefix. Every counter links itself into one registry so that a new
// construction can restart them all. Each family lives with its kind.
struct NameCounter {
    explicit NameCounter(int prefixMessage);
    int prefix;
    std::int32_t value = 1;
    NameCounter* next = nullptr;
};

NameCounter*& nameCounters();  // head of the registry
void resetNameCounters();
