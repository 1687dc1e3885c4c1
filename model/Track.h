#pragma once
#include "ui/PS.h"

#include <cstdint>

class View;

// The recorded path of a traced point: a fixed record, so recording a sample
// while dragging is a store, never an allocation.
struct Track {
    static constexpr int CAPACITY = 1024;
    double x[CAPACITY];
    double y[CAPACITY];
    std::int16_t count = 0;
    Color penColor = 0;

    void addSample(double sx, double sy) {
        if (count >= CAPACITY) return;
        x[count] = sx;
        y[count] = sy;
        ++count;
    }
    void draw(PS& ps, const View& view) const;
};
