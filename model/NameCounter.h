#pragma once
#include <array>
#include <cstdint>

// The next number of an automatic name family.
struct NameCounter {
    std::int32_t value = 1;
};

// One document's counters, one per family.
struct NameCounters {
    NameCounter object, point, line, ray, segment, circle, middle, intersection, pointon, angle;

    // Every counter in a fixed order (the undo history keeps their values).
    std::array<NameCounter*, 10> all() {
        return {&object, &point, &line, &ray, &segment, &circle, &middle, &intersection, &pointon, &angle};
    }
    void reset() {
        for (NameCounter* c : all()) c->value = 1;
    }
};

// Message numbers of the family prefixes.
enum NamePrefix {
    PREFIX_OBJECT = 2, PREFIX_POINT = 5, PREFIX_LINE = 7, PREFIX_CIRCLE = 10,
    PREFIX_INTERSECTION = 15, PREFIX_RAY = 26, PREFIX_SEGMENT = 29, PREFIX_MIDDLE = 49,
    PREFIX_POINTON = 50, PREFIX_ANGLE = 56,
};
