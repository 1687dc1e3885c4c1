/*
 * Makes the two-object constructions from code through the make functions in their kind tables,
 * hides the auxiliary point and returns the line or circle that goes with it.
 */
#include "model/Compounds.h"

#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/DepLine.h"
#include "model/Kind.h"
#include "model/Parallel.h"
#include "model/Rectangular.h"

namespace {
// As the creation tool makes it, in its first parent's document: the auxiliary
// point hidden.
template <class Aux>
Aux* made(const Kind& kind, Object* const* parents) {
    // The cast is unchecked: Aux must be the class that this kind's make creates.
    auto* aux = static_cast<Aux*>(kind.make(*parents[0]->doc, parents, 0, 0));
    aux->hidden = 1;
    return aux;
}
}  // namespace

DepLine* makeParallel(Pointprim* point, Lineprim* line) {
    Object* parents[] = {point, line};
    return made<Parallel>(parallelKind, parents)->depLine;
}

DepLine* makeRectangular(Pointprim* point, Lineprim* line) {
    Object* parents[] = {point, line};
    return made<Rectangular>(rectangularKind, parents)->depLine;
}

Circle3Circle* makeCircle3(Pointprim* center, Pointprim* radiusFrom, Pointprim* radiusTo) {
    // Centre first, as the make function of circle3 reads them, not in the order of getParents.
    Object* parents[] = {center, radiusFrom, radiusTo};
    return made<Circle3>(circle3Kind, parents)->circle;
}
