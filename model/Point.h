#pragma once
#include "model/Pointprim.h"

class Document;

// A free point: its position is the user's.
class Point : public Pointprim {
public:
    Point(Document& document, double x, double y);
};
