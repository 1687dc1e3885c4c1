#pragma once
#include "model/Line.h"

class Document;

// The parallel or perpendicular: a line from its auxiliary point through the
// point it passes; deleted together with the auxiliary point.
class DepLine : public Line {
public:
    DepLine(Document& document, Pointprim* aux, Pointprim* through);
    void recompute() override;
    Object* owner() override;
    Pointprim* aux;
};
