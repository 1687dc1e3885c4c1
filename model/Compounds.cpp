#include "model/Compounds.h"

#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/DepLine.h"
#include "model/Parallel.h"
#include "model/Rectangular.h"

DepLine* makeParallel(Pointprim* point, Lineprim* line) {
    auto* a = new Parallel(*point->doc, point, line);
    a->hidden = 1;
    auto* d = new DepLine(*point->doc, a, point);
    a->depLine = d;
    return d;
}

DepLine* makeRectangular(Pointprim* point, Lineprim* line) {
    auto* a = new Rectangular(*point->doc, point, line);
    a->hidden = 1;
    auto* d = new DepLine(*point->doc, a, point);
    a->depLine = d;
    return d;
}

Circle3Circle* makeCircle3(Pointprim* center, Pointprim* radiusFrom, Pointprim* radiusTo) {
    auto* c3 = new Circle3(*center->doc, center, radiusFrom, radiusTo);
    c3->hidden = 1;
    auto* c = new Circle3Circle(*center->doc, center, c3);
    c3->circle = c;
    return c;
}
