#pragma once
#include "model/NameCounter.h"
#include "model/Pointprim.h"

extern const Kind pointKind;
extern NameCounter pointCounter;

// A free point: its position is the user's.
class Point : public Pointprim {
public:
    Point(Document& document, double x, double y);
};
