// A macro that records mappings, a typed angle and factor among them, and
// builds them again on other points.
#include "macros/Macro.h"
#include "macros/MacroList.h"
#include "model/Image.h"
#include "model/Kind.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tests/macros/MacroFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using MappingMacros = Macros;

// Each run goes through the fixture twice: define turns the objects built on p and q into text
// steps, then command and two clicks run those steps on c and d. The step texts are checked before
// the replay, and the new objects' coordinates after it. Replayed objects are found by their place
// at the end of the document's object list.
const double r3 = std::sqrt(3.0);

TEST_F(MappingMacros, RecordedAndReplayedOnTwoOtherPoints) {
    Point* p = new Point(doc(), -0.5, 0);
    Point* q = new Point(doc(), -0.3, 0);
    const auto map = [](const Kind& kind, Object* o, Object* by, double number) {
        Object* parents[] = {o, by};
        return kind.make(doc(), parents, number, 0);
    };
    Object* r = map(pointReflectKind, p, q, 0);
    auto* s = static_cast<Pointprim*>(map(rotateKind, r, q, 60));
    auto* t = static_cast<Segment*>(map(dilateKind, new Segment(doc(), p, q), q, -2));
    // The dilation sends p to -0.3 - 2 * (-0.2) = 0.1 and keeps q, so t runs from 0.1 to -0.3; x =
    // 0.05 lies on it but off the segment from p to q.
    define({p, q}, {{s, s->x, s->y}, {t, 0.05, 0}}, "Abbildungen");
    ASSERT_NE(macroList, nullptr);
    std::string steps;
    for (ConstructionStep* st = macroList->steps; st; st = st->next) steps += st->text.c_str();
    EXPECT_NE(steps.find("=rotate("), std::string::npos) << steps;
    EXPECT_NE(steps.find(",60);"), std::string::npos) << steps;
    EXPECT_NE(steps.find(",-2);"), std::string::npos) << steps;

    Point* c = new Point(doc(), 0, 0.2);
    Point* d = new Point(doc(), 0.2, 0.2);
    // Taken after c and d exist, so the walk from here meets only what the replay appended.
    Object* before = doc().objects.tail;
    command(10000);
    clickAt(c);
    clickAt(d);
    Pointprim* turned = nullptr;
    Segment* stretched = nullptr;
    for (Object* o = before->next; o; o = o->next) {
        if (o->type == &rotateKind) turned = static_cast<Pointprim*>(o);
        // A dilated object that is not a segment gives null, which the assertion below catches.
        if (o->type == &dilateKind) stretched = dynamic_cast<Segment*>(o);
    }
    ASSERT_NE(turned, nullptr);
    ASSERT_NE(stretched, nullptr);
    // c mirrored in d is (0.4, 0.2); turned by 60 degrees about d.
    EXPECT_NEAR(turned->x, 0.3, 1e-12);
    EXPECT_NEAR(turned->y, 0.2 + 0.1 * r3, 1e-12);
    EXPECT_FALSE(turned->hidden);
    // c stretched by -2 from d: 3d - 2c.
    EXPECT_NEAR(stretched->x1, 0.6, 1e-12);
    EXPECT_NEAR(stretched->y1, 0.2, 1e-12);
    EXPECT_NEAR(stretched->x2, 0.2, 1e-12);
    EXPECT_NEAR(stretched->length, 0.4, 1e-12);
}

}  // namespace
