/*
 * A point without arithmetic of its own: the partner intersection supplies its coordinates through
 * the private place(), and questions about its parents, its owner or its twin lead back to that
 * partner.
 */
#include "model/OtherIntersection.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Kind.h"
#include "model/PropertySheet.h"

namespace {
KindIO otherIntersectionIO(otherIntersectionKind);
}  // namespace

// Made and written by its partner.
constinit const Kind otherIntersectionKind{
    .className = "OtherIntersection",
    .caption = 271,
    .names = &intersectionCounter,
    .io = &otherIntersectionIO,
    .properties = &pointProperties,
    .sentence = 681,
};

OtherIntersection::OtherIntersection(Document& document, Intersection* p) : Pointprim(document, 0, 0), partner(p) {
    setType(otherIntersectionKind);
    kind = KIND_POINT | KIND_AUXILIARY;
    autoName(intersectionCounter);
}

// The partner's own two parents follow it in the list, so the array handed in needs room for three
// entries.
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
