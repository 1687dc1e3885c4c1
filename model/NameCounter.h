#pragma once
#include <cstdint>

// The next number of an automatic name family. Every counter links itself
// into one registry so that a new construction can restart them all.
struct NameCounter {
    NameCounter();
    std::int32_t value = 1;
    NameCounter* next = nullptr;
};

NameCounter*& nameCounters();  // head of the registry
void resetNameCounters();

extern NameCounter objectCounter, pointCounter, lineCounter, rayCounter, segmentCounter,
    circleCounter, middleCounter, intersectionCounter, pointonCounter, angleCounter;

// Message numbers of the family prefixes.
enum NamePrefix {
    PREFIX_OBJECT = 2, PREFIX_POINT = 5, PREFIX_LINE = 7, PREFIX_CIRCLE = 10,
    PREFIX_INTERSECTION = 15, PREFIX_RAY = 26, PREFIX_SEGMENT = 29, PREFIX_MIDDLE = 49,
    PREFIX_POINTON = 50, PREFIX_ANGLE = 56,
};
