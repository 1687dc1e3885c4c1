#include "model/Point.h"

#include "model/Document.h"
#include "model/NameCounter.h"

Point::Point(Document& document, double px, double py) : Pointprim(document, px, py) {
    kind |= KIND_FREE | KIND_MOVABLE;
    autoName(PREFIX_POINT, doc->counters.point);
}
