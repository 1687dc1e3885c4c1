#include "model/OtherIntersection.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/Intersection.h"
#include "model/NameCounter.h"

OtherIntersection::OtherIntersection(Document& document, Intersection* p) : Pointprim(document, 0, 0), partner(p) {
    io = &io::silent;
    kind = KIND_POINT | KIND_AUXILIARY;
    autoName(PREFIX_INTERSECTION, doc->counters.intersection);
}

std::int16_t OtherIntersection::getParents(Object** out) {
    out[0] = partner;
    out[1] = partner->first;
    out[2] = partner->second;
    return 3;
}

Object* OtherIntersection::owner() { return partner; }

Pointprim* OtherIntersection::resolve(bool alternative) {
    return alternative ? static_cast<Pointprim*>(partner) : this;
}
