/*
 * Tests the document's object list: naming and lookup, deletion, picking, recomputation, tracks,
 * stepping through the construction, and the options and visibility of objects. A new object joins
 * the list when it is constructed and takes its name from a counter for its family. Expected
 * names, list positions and step numbers therefore follow from the order of the new expressions,
 * and an object inserted early in a test shifts those after it. Some constructions add a second,
 * auxiliary object, which has a place in the list too and is deleted together with its partner.
 * Settings such as showHidden or colorShown belong to the shared document and affect later calls
 * in the same test.
 */
#include "ModelFixture.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "model/Track.h"
#include "tools/ProgramState.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Hidden and auxiliary objects are included. The names are copied, so the result stays usable
// after objects are deleted.
std::vector<std::string> names() {
    std::vector<std::string> v;
    for (Object* o = doc().objects.head; o; o = o->next) v.push_back(o->name.c_str());
    return v;
}
}  // namespace

using Naming = ModelTest;

TEST_F(Naming, CountersSkipTakenNamesAndRestart) {
    new Point(doc(), 0, 0);
    new Point(doc(), 1, 0);
    auto* p3 = new Point(doc(), 2, 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Punkt_1", "Punkt_2", "Punkt_3"}));
    // Taking Punkt_5 by hand frees Punkt_3, but the counter goes on with 4 and does not return to
    // the gap. It then finds 5 taken and moves to 6.
    EXPECT_TRUE(p3->setName("Punkt_5"));
    auto* p = new Point(doc(), 3, 0);
    EXPECT_STREQ(p->name, "Punkt_4");
    EXPECT_STREQ((new Point(doc(), 4, 0))->name, "Punkt_6");
    doc().objects.clear();
    // Emptying the list and restarting the numbering are separate calls; the test makes both
    // before it expects Punkt_1 again.
    doc().counters.reset();
    EXPECT_STREQ((new Point(doc(), 0, 0))->name, "Punkt_1");
}

// The model's tests name objects with texts of their own: one for every family.
TEST_F(Naming, EveryFamilyHasItsPrefixInTheTestsTexts) {
    // Walking the list of counters covers a family added later without a change here.
    for (const NameCounter* c = nameCounters(); c; c = c->next)
        EXPECT_STRNE(messageText(c->prefix), "???") << "prefix message " << c->prefix;
}

TEST_F(Naming, UserNamedPointThreeMakesNextFour) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* g = new Line(doc(), a, b);  // the point counter is at 3
    // Names are unique across all kinds, so a line called Punkt_3 makes the point counter skip
    // that number.
    g->setName("Punkt_3");
    EXPECT_STREQ((new Point(doc(), 4, 0))->name, "Punkt_4");
}

TEST_F(Naming, IntersectionTwinTakesTheLowerNumberAndStandsBehind) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 0));
    auto* l = new Line(doc(), new Point(doc(), -2, 0), new Point(doc(), 2, 0));
    auto* s = new Intersection(doc(), l, k);
    // The twin gets its number first, yet it is placed directly behind the intersection in the
    // list. Name order and list order differ here.
    EXPECT_STREQ(s->name, "Schnitt_2");
    EXPECT_STREQ(s->other->name, "Schnitt_1");
    EXPECT_EQ(s->next, s->other);
    EXPECT_EQ(s->other->kind, 0x41);
    EXPECT_EQ(doc().objects.tail, s->other);
}

TEST_F(Naming, FamiliesAndAuxiliaryPoints) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* g = new Line(doc(), a, b);
    DepLine* d = makeParallel(b, g);
    Circle3Circle* c = makeCircle3(a, a, b);
    new Angle(doc(), b, a, new Point(doc(), 0, 1));
    new Middle(doc(), a, b);
    // The auxiliary points of the parallel and of the circle are named Objekt with their place in
    // the list, 4 and 6. They use up no point number, so the next free point is Punkt_3.
    EXPECT_EQ(names(), (std::vector<std::string>{"Punkt_1", "Punkt_2", "Gerade_1", "Objekt_4",
                                                 "Gerade_2", "Objekt_6", "Kreis_1", "Punkt_3",
                                                 "Winkel_1", "Mittelpunkt_1"}));
    // The visible object names its auxiliary point as owner, which ties the two together for
    // deletion.
    EXPECT_EQ(d->owner(), d->aux);
    EXPECT_EQ(c->owner(), c->radiusPoint);
    int counters = 0;
    for (NameCounter* n = nameCounters(); n; n = n->next) ++counters;
    // The number of name families in the whole program; a new family means raising it.
    EXPECT_EQ(counters, 21);  // with the locus curves', the polygons' and their corners', the arcs', the measurements', the texts'
}

TEST_F(Naming, SetNameRefusesDuplicatesAndReplacesQuotes) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    // An object's own name does not count as taken, so setting it again succeeds.
    EXPECT_TRUE(a->setName("Punkt_1"));
    // A refused name leaves the old one in place.
    EXPECT_FALSE(a->setName("Punkt_2"));
    EXPECT_STREQ(a->name, "Punkt_1");
    EXPECT_TRUE(b->setName("say \"hi\""));
    EXPECT_STREQ(b->name, "say 'hi'");
    EXPECT_EQ(doc().objects.find("say 'hi'"), b);
    // After a rename the old name must no longer lead to the object.
    EXPECT_EQ(doc().objects.find("Punkt_2"), nullptr);
}

using Find = ModelTest;

TEST_F(Find, KindMaskStopAtAndTranslation) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* g = new Line(doc(), a, b);
    EXPECT_EQ(doc().objects.find("Gerade_1"), g);
    EXPECT_EQ(doc().objects.find("Gerade_1", KIND_LINE), g);
    // The second argument is a mask of kinds in which 0 accepts every kind. A matching name of the
    // wrong kind is not found.
    EXPECT_EQ(doc().objects.find("Gerade_1", KIND_POINT | KIND_CIRCLE), nullptr);
    // The third argument ends the search just before that object: g is not found when stopping at
    // g, but a, which stands earlier, is.
    EXPECT_EQ(doc().objects.find("Gerade_1", 0, g), nullptr);
    EXPECT_EQ(doc().objects.find("Punkt_1", 0, g), a);
    EXPECT_EQ(doc().objects.find("Punkt_2", 0, b), nullptr);
    EXPECT_EQ(doc().objects.find("punkt_1"), nullptr);
    // The object passed along is left out of the check, so it can keep its own name.
    EXPECT_TRUE(doc().objects.nameTaken("Punkt_1", b));
    EXPECT_FALSE(doc().objects.nameTaken("Punkt_1", a));

    // While a translation is set, find looks up what it returns, and null means there is no such
    // name. So "A" leads to Punkt_2, and "Punkt_2" itself leads nowhere.
    nameTranslation = [](const char* n) -> const char* {
        return std::strcmp(n, "A") == 0 ? "Punkt_2" : nullptr;
    };
    EXPECT_EQ(doc().objects.find("A"), b);
    EXPECT_EQ(doc().objects.find("Punkt_2"), nullptr);
    // The hook is global and would change lookups in later tests if it stayed set.
    nameTranslation = nullptr;
    // Renamed and deleted objects leave the index with them.
    b->setName("B");
    EXPECT_EQ(doc().objects.find("Punkt_2"), nullptr);
    EXPECT_EQ(doc().objects.find("B"), b);
    // The line rests on b and goes with it, which leaves only a.
    doc().objects.deleteWithDependants(b);
    EXPECT_EQ(doc().objects.find("B"), nullptr);
    EXPECT_EQ(doc().objects.find("Gerade_1"), nullptr);
    EXPECT_EQ(doc().objects.count(), 1);
}

TEST_F(Find, DuplicateNamesFindTheFirstInListOrder) {
    // Names are unique through setName; the index still keeps list order
    // should two objects ever carry one.
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    // rename does not refuse a taken name as setName does, which is how two objects can share one
    // here. b gets the name first, but a stands earlier in the list and is the one found.
    doc().objects.rename(b, "X");
    doc().objects.rename(a, "X");
    EXPECT_EQ(doc().objects.find("X"), a);
    EXPECT_EQ(doc().objects.find("X", 0, a), nullptr);
    doc().objects.remove(a);
    EXPECT_EQ(doc().objects.find("X"), b);
    // The first bearer renamed away or removed: the next one is found by the name.
    auto* c = new Point(doc(), 2, 0);
    doc().objects.rename(c, "X");
    doc().objects.rename(b, "Y");
    EXPECT_EQ(doc().objects.find("X"), c);
    EXPECT_EQ(doc().objects.find("Y"), b);
    // c joins b under the name Y. b stands earlier and is still found, and stopping at b finds
    // nothing.
    doc().objects.rename(c, "Y");
    EXPECT_EQ(doc().objects.find("X"), nullptr);
    EXPECT_FALSE(doc().objects.nameTaken("X", nullptr));
    EXPECT_EQ(doc().objects.find("Y"), b);
    EXPECT_EQ(doc().objects.find("Y", 0, b), nullptr);
    doc().objects.remove(b);
    EXPECT_EQ(doc().objects.find("Y"), c);
    // c is now the only bearer and is left out of the check, so the name counts as free.
    EXPECT_FALSE(doc().objects.nameTaken("Y", c));
}

using Deletion = ModelTest;

TEST_F(Deletion, DependantsAndOwners) {
    auto* early = new Point(doc(), 5, 5);
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* k = new Circle(doc(), a, b);
    auto* l = new Line(doc(), new Point(doc(), -2, 0), new Point(doc(), 2, 0));
    auto* s = new Intersection(doc(), l, k);
    new Segment(doc(), s, early);
    // Deleting the twin takes the intersection that it belongs to and the segment built on that.
    // The line and the circle are parents and stay.
    doc().objects.deleteWithDependants(s->other);
    EXPECT_EQ(names(), (std::vector<std::string>{"Punkt_1", "Punkt_2", "Punkt_3", "Kreis_1",
                                                 "Punkt_4", "Punkt_5", "Gerade_1"}));
    // Only what rests on a goes, here the circle. b was just another parent of that circle and
    // survives.
    doc().objects.deleteWithDependants(a);
    EXPECT_EQ(names(), (std::vector<std::string>{"Punkt_1", "Punkt_3", "Punkt_4", "Punkt_5",
                                                 "Gerade_1"}));
    DepLine* d = makeRectangular(early, l);
    // The auxiliary point goes with its line, so the count returns to 5.
    doc().objects.deleteWithDependants(d);
    EXPECT_EQ(doc().objects.count(), 5);
    d = makeParallel(early, l);
    // This time the parent is deleted: the parallel and its auxiliary point go with it, while the
    // two points that l was drawn through stay.
    doc().objects.deleteWithDependants(l);
    EXPECT_EQ(names(), (std::vector<std::string>{"Punkt_1", "Punkt_3", "Punkt_4", "Punkt_5"}));
    Circle3Circle* c = makeCircle3(early, early, b);
    // The circle takes its radius point along, and the tail must then be the last remaining point
    // again.
    doc().objects.deleteWithDependants(c);
    EXPECT_EQ(doc().objects.count(), 4);
    EXPECT_EQ(doc().objects.tail->name, "Punkt_5");
    EXPECT_EQ(doc().objects.changed, 1);
}

using Picking = ModelTest;

TEST_F(Picking, NewestWinsPassedChoiceKeptAndFilters) {
    // The size of a pixel in world units. The distances below are given in pixels, since an object
    // is picked within 4 of them at any zoom.
    double px = view.pixelSize;
    Object* chosen = nullptr;
    EXPECT_EQ(pickNewest(0, 0, chosen, 0), 0u);
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2 * px, 0);
    // Both points are one pixel away. The return value counts the candidates, and chosen receives
    // the newest.
    EXPECT_EQ(pickNewest(px, 0, chosen, 0), 2u);
    EXPECT_EQ(chosen, b);
    const auto both = doc().objects.pickAt(px, 0, nullptr, 0, true);
    EXPECT_EQ(std::vector<Object*>(both.begin(), both.end()), (std::vector<Object*>{a, b})) << "in list order";
    chosen = a;
    // chosen is read as well as written: an object passed in that is still within reach is kept
    // and counts as the only candidate.
    EXPECT_EQ(pickNewest(px, 0, chosen, 0), 1u);
    EXPECT_EQ(chosen, a);
    // Now b is 3.9 pixels away and a 5.9. The choice passed in is out of reach, so b replaces it.
    EXPECT_EQ(pickNewest(3.9 * px + 2 * px, 0, chosen, 0), 1u);
    EXPECT_EQ(chosen, b);
    // Just over 4 pixels nothing is found, and chosen is set back to null.
    EXPECT_EQ(pickNewest(4.01 * px + 2 * px, 0, chosen, 0), 0u);
    EXPECT_EQ(chosen, nullptr);

    b->highlighted = 1;
    // With false as last argument highlighted objects are passed over.
    EXPECT_EQ(pickNewest(px, 0, chosen, 0, false), 1u);
    EXPECT_EQ(chosen, a);
    b->highlighted = 0;
    b->hidden = 1;
    EXPECT_EQ(pickNewest(px, 0, chosen, 0), 1u);
    EXPECT_EQ(chosen, a);
    doc().showHidden = 1;
    // Without this the a from the call before would be kept and the count would be 1, not 2.
    chosen = nullptr;
    EXPECT_EQ(pickNewest(px, 0, chosen, 0), 2u);
    EXPECT_EQ(chosen, b);
    a->color = 3;
    // Switching off a colour makes its objects invisible and so keeps them from being picked.
    doc().colorShown[3] = 0;
    EXPECT_EQ(pickNewest(px, 0, chosen, 0), 1u);
    EXPECT_EQ(chosen, b);
    EXPECT_TRUE(a->isInvisible());

    auto* g = new Line(doc(), a, new Point(doc(), 1, 1));
    doc().colorShown[3] = 1;
    // The line runs through (0.5, 0.5), but no point lies near it, so the same place gives one hit
    // for lines and none for points.
    EXPECT_EQ(pickNewest(0.5, 0.5, chosen, KIND_LINE), 1u);
    EXPECT_EQ(chosen, g);
    EXPECT_EQ(pickNewest(0.5, 0.5, chosen, KIND_POINT), 0u);
}

TEST_F(Picking, AngleAtItsVertexOnly) {
    auto* v = new Point(doc(), 0, 0);
    auto* ang = new Angle(doc(), new Point(doc(), 1, 0), v, new Point(doc(), 0, 1));
    Object* chosen = nullptr;
    EXPECT_EQ(pickNewest(0, 0, chosen, 0), 1u);
    EXPECT_EQ(chosen, v) << "the vertex wins over the angle";
    v->hidden = 1;
    // The hidden vertex no longer takes part, and the angle can be picked in its place.
    EXPECT_EQ(pickNewest(0, 0, chosen, 0), 1u);
    EXPECT_EQ(chosen, ang);
    // Each coordinate is 20 pixels times sqrt(0.5), which puts the spot 20 pixels from the vertex,
    // in the middle of the angle.
    double onArc = 20 * view.pixelSize * std::sqrt(0.5);
    EXPECT_EQ(pickNewest(onArc, onArc, chosen, 0), 0u);
}

// A triangle's vertex A with its two sides, the circle about B through A, a
// second point A2 two pixels beside A, and what picking there gives.
TEST_F(Picking, TheLonePointAmongCandidatesWinsAndIsOfferedFirst) {
    const double px = view.pixelSize;
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 0.8, 0);
    auto* c = new Point(doc(), 0, 0.8);
    auto* ab = new Segment(doc(), a, b);
    auto* ca = new Segment(doc(), c, a);
    auto* k = new Circle(doc(), b, a);
    struct Case {
        const char* what;
        double x, y;
        // The object already chosen. If it is within reach it beats even a lone point, as the
        // third row shows.
        const Object* held;
        int mask;
        std::vector<Object*> picked;
        Object* offered;  // peekAt's object
    } cases[] = {
        {"the vertex alone", 0, 0, nullptr, 0, {a}, a},
        {"the vertex, lines and circles not asked for", 0, 0, nullptr, KIND_LINE | KIND_CIRCLE, {ab, ca, k}, k},
        {"the side held wins over the point", 0, 0, ab, 0, {ab}, ab},
        {"a side alone", 0.4, 0, nullptr, 0, {ab}, ab},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        // At the vertex the point, both sides and the circle are all within reach. A single point
        // among them narrows the result to itself; once the mask leaves points out, the other
        // three remain and the newest is offered.
        const auto got = doc().objects.pickAt(t.x, t.y, t.held, t.mask, true);
        EXPECT_EQ(std::vector<Object*>(got.begin(), got.end()), t.picked);
        Object* found = nullptr;
        EXPECT_EQ(doc().objects.peekAt(t.x, t.y, t.held, t.mask, found), std::int16_t(t.picked.size()));
        EXPECT_EQ(found, t.offered);
        // peekAt and firstOffered must agree on the object, since one searches by position and the
        // other starts from a finished list.
        EXPECT_EQ(firstOffered(got), t.offered);
    }
    // Two points there: all candidates, and the first point offered.
    auto* a2 = new Point(doc(), 2 * px, 0);
    // The spot is one pixel from either point, so no point stands alone and nothing is narrowed
    // down. The first point in list order is offered, whereas pickNewest would take the last
    // candidate.
    const auto got = doc().objects.pickAt(px, 0, nullptr, 0, true);
    EXPECT_EQ(std::vector<Object*>(got.begin(), got.end()), (std::vector<Object*>{a, ab, ca, k, a2}));
    EXPECT_EQ(firstOffered(got), a);
    Object* found = nullptr;
    EXPECT_EQ(doc().objects.peekAt(px, 0, nullptr, 0, found), 5);
    EXPECT_EQ(found, a);
}

using Dependants = ModelTest;

TEST_F(Dependants, RecomputeFollowsAndMarksOnlyDependants) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* other = new Point(doc(), 9, 9);
    auto* m = new Middle(doc(), a, b);
    auto* m2 = new Middle(doc(), m, other);
    // Cleared first, so that the check below shows that the recomputation set it.
    doc().objects.changed = 0;
    a->setPosition(2, 2);
    doc().objects.recomputeDependants(a);
    // The middle of (2, 2) and (2, 0) is (2, 1), and m2 lies halfway from there to (9, 9), at x =
    // 5.5. That needs m to be recomputed before m2.
    EXPECT_DOUBLE_EQ(m->x, 2);
    EXPECT_DOUBLE_EQ(m->y, 1);
    EXPECT_DOUBLE_EQ(m2->x, 5.5);
    // The moved point is marked along with everything that rests on it. b and other are only
    // fellow parents and stay unmarked.
    EXPECT_TRUE(a->marked && m->marked && m2->marked);
    EXPECT_FALSE(b->marked || other->marked);
    EXPECT_EQ(doc().objects.changed, 1);
    // A point on top of the other makes the line invalid, and its dependants too.
    auto* g = new Line(doc(), a, b);
    auto* s = new Segment(doc(), m, other);
    // The line is the vertical x = 2 and the segment starts on it at m, so they meet at the
    // segment's very end, which counts as valid.
    auto* x = new Intersection(doc(), g, s);
    EXPECT_TRUE(x->valid);
    a->setPosition(2, 0);
    doc().objects.recomputeDependants(a);
    EXPECT_FALSE(g->valid);
    EXPECT_FALSE(x->valid);
}

using Tracks = ModelTest;

TEST_F(Tracks, SamplesCapacityAndClearing) {
    auto* a = new Point(doc(), 0, 0);
    auto* m = new Middle(doc(), a, new Point(doc(), 2, 0));
    m->startTrack();
    ASSERT_NE(m->track, nullptr);
    // Starting a track records the present position as its first sample.
    EXPECT_EQ(m->track->count, 1);
    EXPECT_TRUE(m->traced && m->highlighted);
    // Each recomputation adds a sample even if nothing has moved: 1 + 3 = 4.
    for (int i = 0; i < 3; ++i) doc().objects.recomputeDependants(a);
    EXPECT_EQ(m->track->count, 4);
    EXPECT_EQ(m->track->x[3], 1);
    for (int i = 0; i < 2000; ++i) {
        a->setPosition(i, 0);
        doc().objects.recomputeDependants(a);
    }
    // A track holds 1024 samples and then drops new ones, keeping the old. Four were there, so the
    // last one stored is for i = 1019, with x = (1019 + 2) / 2 = 510.5.
    EXPECT_EQ(m->track->count, 1024);
    EXPECT_EQ(m->track->x[1023], (1019 + 2) / 2.0);
    doc().objects.clearHighlights();
    // A traced object keeps its highlight when highlights are cleared; it loses it only with the
    // track.
    EXPECT_TRUE(m->highlighted);
    m->startTrack();
    // Starting again throws the old samples away and begins with one.
    EXPECT_EQ(m->track->count, 1);
    doc().objects.clearTracks();
    EXPECT_EQ(m->track, nullptr);
    EXPECT_FALSE(m->traced || m->highlighted);
}

using Stepping = ModelTest;

// steps is the number of objects shown from the start of the list, and 0 means that step mode is
// off. The numbers beside the objects are their places in the list, which the expected values
// refer to.
TEST_F(Stepping, ForwardAndBackWithHiddenAndAuxiliary) {
    doc().objects.steps = 1;
    doc().objects.step(1);
    EXPECT_EQ(doc().objects.steps, 0);  // empty list
    auto* a = new Point(doc(), 0, 0);          // 1
    auto* b = new Point(doc(), 1, 0);          // 2
    auto* h = new Point(doc(), 5, 5);          // 3 hidden
    h->hidden = 1;
    auto* l = new Line(doc(), a, b);           // 4
    makeParallel(a, l);                 // 5 aux (hidden), 6 line
    auto* k = new Circle(doc(), a, b);         // 7
    new Intersection(doc(), l, k);             // 8 twin 9 (auxiliary)
    new Point(doc(), 3, 3);                    // 10
    doc().objects.steps = 1;
    doc().objects.step(1);
    EXPECT_EQ(doc().objects.steps, 2);
    doc().objects.step(1);               // skips the hidden point; the line takes the auxiliary point
    EXPECT_EQ(doc().objects.steps, 5);
    doc().objects.step(1);
    EXPECT_EQ(doc().objects.steps, 6);
    doc().objects.step(2);               // circle, then the intersection with its twin
    EXPECT_EQ(doc().objects.steps, 9);
    // Stepping past the end stops at the last object.
    doc().objects.step(5);
    EXPECT_EQ(doc().objects.steps, 10);
    doc().objects.step(-1);
    EXPECT_EQ(doc().objects.steps, 9);
    // Going back skips the same places as going forward: from 9 over the twin and the intersection
    // to 7, then to 6.
    doc().objects.step(-2);              // back over the twin and the intersection, then the circle
    EXPECT_EQ(doc().objects.steps, 6);
    doc().objects.step(-1);
    EXPECT_EQ(doc().objects.steps, 5);
    doc().objects.step(-10);
    EXPECT_EQ(doc().objects.steps, 1);
    // The place step mode shows is counted in those stops: 1, 2, 5, 6, 7, 9, 10.
    std::vector<std::pair<int, int>> places;
    // Eight rounds for seven stops: the last round shows that stepping at the end changes nothing.
    for (int i = 0; i < 8; ++i) {
        int shown, total;
        doc().objects.stepPlace(shown, total);
        places.emplace_back(shown, total);
        doc().objects.step(1);
    }
    const std::vector<std::pair<int, int>> expected = {{1, 7}, {2, 7}, {3, 7}, {4, 7},
                                                       {5, 7}, {6, 7}, {7, 7}, {7, 7}};
    EXPECT_EQ(places, expected);
    doc().objects.steps = 20;
    doc().objects.step(1);
    EXPECT_EQ(doc().objects.steps, 20);  // no object at that position: nothing moves
    doc().objects.steps = 0;
    doc().objects.step(1);
    EXPECT_EQ(doc().objects.steps, 0);
    // Starting at -1 shows that stepPlace really writes both zeros.
    int shown = -1, total = -1;
    doc().objects.stepPlace(shown, total);
    EXPECT_EQ(std::make_pair(shown, total), std::make_pair(0, 0)) << "not in step mode";
}

using Options = ModelTest;

TEST_F(Options, BaseAndClassOptions) {
    auto* p = new Point(doc(), 0, 0);
    // "hiddenX" is accepted as hidden, so only the beginning of that word is compared.
    // "uncomplete" further down must match in full.
    const char* tokens[] = {"hiddenX", "color:green", "showname", "symbol:cross", "fixed"};
    EXPECT_TRUE(p->applyOptions(tokens, 5));
    EXPECT_TRUE(p->hidden && p->showName);
    EXPECT_EQ(p->color, 3);
    EXPECT_EQ(p->style, STYLE_CROSS);
    EXPECT_FALSE(p->kind & KIND_MOVABLE);
    // Options are appended to text that is already there. After an opening bracket no comma is
    // needed; after other text, such as the x further down, one comes first.
    String line("\"P\"(");
    p->writeOptions(line);
    // Only the symbol and fixed are written here, although hidden, the colour and the name display
    // were set too.
    EXPECT_STREQ(line, "\"P\"(symbol:cross,fixed");
    const char* bad[] = {"color:purple", "symbol:star"};
    // One unknown value makes the whole call report false, and an unknown colour leaves the object
    // with colour 0, not with its earlier 3.
    EXPECT_FALSE(p->applyOptions(bad, 2));
    EXPECT_EQ(p->color, 0);

    auto* m = new Middle(doc(), p, new Point(doc(), 1, 1));
    // A middle follows its parents and cannot be fixed, so that option is refused, while a symbol
    // is accepted.
    EXPECT_FALSE(m->readOption("fixed"));
    EXPECT_TRUE(m->readOption("symbol:square"));
    String empty("");
    m->writeOptions(empty);
    EXPECT_STREQ(empty, "");

    auto* k = new Circle(doc(), p, m);
    String circleLine("x");
    k->writeOptions(circleLine);
    EXPECT_STREQ(circleLine, "x");
    EXPECT_TRUE(k->readOption("uncomplete"));
    EXPECT_FALSE(k->readOption("uncompleted"));
    k->writeOptions(circleLine);
    EXPECT_STREQ(circleLine, "x,uncomplete");
}

TEST_F(Options, ColoursAndVisibility) {
    doc().currentColor = 2;
    auto* p = new Point(doc(), 0, 0);
    // New objects take the document's current colour when they are created.
    EXPECT_EQ(p->color, 2);
    EXPECT_EQ(p->drawColor(), rgb(140, 0, 160));
    p->hidden = 1;
    // Hidden objects are drawn in a lighter shade of their own colour, and a highlight overrides
    // both.
    EXPECT_EQ(p->drawColor(), rgb(240, 128, 255));
    p->highlighted = 1;
    EXPECT_EQ(p->drawColor(), rgb(240, 120, 0));
    // The highlight changes the colour only: a hidden object stays invisible until hidden ones are
    // shown.
    EXPECT_TRUE(p->isInvisible());
    doc().showHidden = 1;
    EXPECT_FALSE(p->isInvisible());
}

// The size is measured counter-clockwise from the right point to the left one, from 0 up to below
// 360 degrees. From (0, 1) round to (1, 0) that is 270, not 90.
TEST(AngleSize, QuadrantsAndDegenerate) {
    struct Case { double rx, ry, lx, ly; bool valid; double degrees; } cases[] = {
        {1, 0, 0, 1, true, 90},
        {0, 1, 1, 0, true, 270},
        {1, 0, 2, 0, true, 0},
        {1, 0, -1, 0, true, 180},
        {0, 0, 0, 1, false, 0},  // the right point on the vertex
        {1, 0, 0, 0, false, 0},  // the left point on the vertex
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rx << "," << c.ry << " " << c.lx << "," << c.ly);
        doc().objects.clear();
        auto* ang = new Angle(doc(), new Point(doc(), c.rx, c.ry), new Point(doc(), 0, 0), new Point(doc(), c.lx, c.ly));
        EXPECT_EQ(ang->valid, c.valid);
        if (c.valid) {
            EXPECT_NEAR(ang->degrees(), c.degrees, 1e-9);
        }
    }
    // This test runs without the fixture, so it empties the shared list itself at the end.
    doc().objects.clear();
}
