#pragma once
#include "model/Pointprim.h"

// A free point: its position is the user's.
class Point : public Pointprim {
public:
    Point(double x, double y);
};
