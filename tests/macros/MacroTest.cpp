/*
 * Tests recording part of a drawing as a macro and replaying it on other objects, driven through
 * menu commands, clicks and queued dialog answers. Command 5001 starts the choice of parameters,
 * 5002 that of targets, and 5003 asks for a name and puts the finished macro into macroList and
 * the menu. Sending the macro's own command number then activates macroRunTool, which asks for the
 * parameters one by one and runs the stored step texts after the last. The tests share the
 * document, the macro list, the two tools and the automation queue, so an answer has to be queued
 * before the action that opens its dialog or box. Where the recording itself is not under test,
 * macroOf builds the macro directly from step texts.
 */
#include "files/IO.h"
#include "files/TranslationList.h"
#include "macros/Macro.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/Circle.h"
#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Segment.h"
#include "model/AngleBisector.h"
#include "model/PerpBisector.h"
#include "model/Tangent.h"
#include "model/Vector.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/macros/MacroFixture.h"

using namespace platform;

namespace {

// Runs the parameter prompt through its outcomes on one running definition. The cases build on
// each other: what one case adds is still in the list when the next is checked.
TEST_F(Macros, ParameterPromptsProposeTheKindAndCanBeCancelled) {
    Point* e = new Point(doc(), -0.8, -0.8);
    Line* l = new Line(doc(), new Point(doc(), -0.5, 0.6), new Point(doc(), 0.5, 0.6));
    Point* c = new Point(doc(), 0, -0.4);
    Circle* k = new Circle(doc(), c, new Point(doc(), 0.3, -0.4));
    command(5001);
    EXPECT_EQ(programState().currentTool, &macroDefineTool);
    EXPECT_EQ(prompt(), text(60));
    EXPECT_FALSE(commandMenu.isEnabled(5002));

    // Typed null leaves the proposed text as it stands, while an empty string clears it; the
    // circle's case shows that a cleared prompt is stored as "Kein Prompt." and not as an empty
    // text. Button 1 accepts and 2 cancels. Proposed is the message number of the text expected in
    // the dialog: 63 for the point, 64 for the line, 65 for the circle.
    struct Case {
        const Object* object;
        double x, y;
        const char* typed;
        int button;
        int proposed;
        const char* kept;  // null: not taken
    } cases[] = {
        {e, -0.8, -0.8, nullptr, 2, 63, nullptr},  // cancelled
        {e, -0.8, -0.8, nullptr, 1, 63, "Wählen Sie einen Punkt!"},
        {l, 0, 0.6, "Die Gerade", 1, 64, "Die Gerade"},
        {k, 0, -0.1, "", 1, 65, "Kein Prompt."},
    };
    // Grows only with the accepted cases, so the sizes checked are 0, 1, 2 and 3. Comparing it
    // with the whole list also pins the order: a new parameter goes to the end. The cancelled case
    // must leave nothing behind, neither an entry nor a highlight nor an enabled 5002.
    std::vector<std::string> kept;
    for (const Case& t : cases) {
        Seen seen;
        parameter(t.object, t.x, t.y, t.typed, t.button, &seen);
        EXPECT_EQ(seen.templateId, 102);
        EXPECT_EQ(seen.helpContext, 2);
        EXPECT_EQ(seen.text, text(t.proposed));
        if (t.kept) kept.push_back(t.kept);
        std::vector<std::string> prompts;
        for (ParameterList* p = macroDefineTool.parameters; p; p = p->next) prompts.push_back(p->prompt.c_str());
        EXPECT_EQ(prompts, kept);
        EXPECT_EQ(commandMenu.isEnabled(5002), !kept.empty());
        EXPECT_EQ(highlightedCount(), int(kept.size()));
    }
    clickAt(e);  // already a parameter: highlighted, so not offered again
    // Three of the four cases were kept, so the third entry must still be the last.
    EXPECT_EQ(macroDefineTool.parameters->next->next->next, nullptr);
}

// The point a is an end of both segments and also lies on the circle, so a click there hits four
// objects. The point has to win without a dialog to choose among them.
TEST_F(Macros, AVertexIsTakenAsParameterWithoutAskingAmongItsSidesAndCircle) {
    Point* a = new Point(doc(), 0, 0);
    Point* b = new Point(doc(), 0.6, 0);
    new Segment(doc(), a, b);
    new Segment(doc(), new Point(doc(), 0, 0.6), a);
    new Circle(doc(), b, a);
    command(5001);
    answer(nullptr);  // the parameter's prompt, and no choice before it
    clickAt(a);
    ASSERT_NE(macroDefineTool.parameters, nullptr);
    EXPECT_EQ(macroDefineTool.parameters->object, a);
}

TEST_F(Macros, SegmentMacroRecordsOneStepAndIsAppliedToAnyTwoPoints) {
    Point* a = new Point(doc(), -0.8, 0.5);
    Point* b = new Point(doc(), 0.8, 0.5);
    Segment* ab = new Segment(doc(), a, b);
    new Middle(doc(), a, b);  // depends on the parameters, but no target needs it
    // The segment's line as the document would write it serves as the expected text of the
    // recorded step further down.
    const std::string line = ab->io()->write(*ab);
    EXPECT_FALSE(macroCommandsEnabled());

    command(5001);
    parameter(a);
    parameter(b, "Zweiter Punkt?");
    command(5002);
    EXPECT_EQ(prompt(), text(61));
    EXPECT_EQ(highlightedCount(), 0);  // the parameters stay, unlit
    EXPECT_FALSE(commandMenu.isEnabled(5003));
    target(ab, -0.4, 0.5);
    EXPECT_TRUE(commandMenu.isEnabled(5003));
    Seen seen;
    // The name dialog opens and closes within command 5003, so its answer is queued first; seen is
    // filled while the dialog is up and can be read only afterwards.
    answer("Strecke AB", 1, &seen);
    command(5003);
    EXPECT_EQ(seen.templateId, 103);
    EXPECT_EQ(seen.helpContext, 3);
    EXPECT_EQ(seen.text, "");

    ASSERT_NE(macroList, nullptr);
    Macro* m = macroList;
    EXPECT_EQ(m->name, "Strecke AB");
    // The number is both the macro's identity in the menu and the command sent below to apply it.
    EXPECT_EQ(m->command, 10000);
    EXPECT_EQ(m->comment, "");
    EXPECT_EQ(m->stepCount(), 1);
    EXPECT_EQ(std::string(m->steps->text.c_str()), line);
    ASSERT_EQ(m->parameterCount(), 2);
    EXPECT_EQ(m->parameters->name, a->name.c_str());
    EXPECT_EQ(m->parameters->kind, a->kind);
    EXPECT_EQ(m->parameters->next->prompt, "Zweiter Punkt?");
    // Ready for the next definition, and the macro is in its menu.
    EXPECT_EQ(programState().currentTool, &macroDefineTool);
    EXPECT_EQ(macroDefineTool.state, 1);
    EXPECT_EQ(macroDefineTool.parameters, nullptr);
    EXPECT_EQ(macroDefineTool.targets, nullptr);
    EXPECT_EQ(prompt(), text(60));
    EXPECT_EQ(highlightedCount(), 0);
    EXPECT_FALSE(commandMenu.isEnabled(5002) || commandMenu.isEnabled(5003));
    EXPECT_EQ(macroItems(), std::vector<int>{10000});
    const Handle popup = menuPopup(commandMenu.handle, MACROS_POPUP);
    EXPECT_STREQ(menuItemText(popup, menuItemCount(popup) - 1), "Strecke AB");
    EXPECT_TRUE(macroCommandsEnabled());

    Point* c = new Point(doc(), -0.6, -0.5);
    Point* d = new Point(doc(), 0.6, -0.5);
    // Taken after c and d exist, so that the counts below rise only by what the macro builds, one
    // segment for each full set of picks.
    const int before = doc().objects.count();
    command(10000);
    EXPECT_EQ(programState().currentTool, &macroRunTool);
    EXPECT_EQ(prompt(), "Strecke AB : Wählen Sie einen Punkt!");
    clickAt(c);
    EXPECT_EQ(prompt(), "Strecke AB : Zweiter Punkt?");
    EXPECT_EQ(highlightedCount(), 1);
    clickAt(d);
    ASSERT_EQ(doc().objects.count(), before + 1);
    auto* cd = dynamic_cast<Segment*>(doc().objects.tail);
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->name, "Strecke_2");
    EXPECT_EQ(cd->p1, c);
    EXPECT_EQ(cd->p2, d);
    EXPECT_EQ(prompt(), "Strecke AB : Wählen Sie einen Punkt!");
    EXPECT_EQ(highlightedCount(), 0);

    // Again, the other way round, and then one point for both parameters.
    clickAt(d);
    // Together with the click on d this makes four picks for two parameters, hence two
    // applications without choosing the macro again. The last one picks c twice: a highlighted
    // object is refused as a second parameter of a definition, but may fill several parameters of
    // an application.
    clickAt(c);
    clickAt(c);
    clickAt(c);
    ASSERT_EQ(doc().objects.count(), before + 3);
    // New objects go to the end of the list, so the later application is the tail and the earlier
    // one stands just before it.
    auto* dc = static_cast<Segment*>(doc().objects.tail->prev);
    auto* cc = static_cast<Segment*>(doc().objects.tail);
    EXPECT_EQ(dc->name, "Strecke_3");
    EXPECT_TRUE(dc->p1 == d && dc->p2 == c);
    EXPECT_EQ(cc->name, "Strecke_4");
    EXPECT_TRUE(cc->p1 == c && cc->p2 == c);
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
}

// The curve of the midpoint of Q and a point running round the circle
// about M through R, made again from three other points.
TEST_F(Macros, ALocusCurveIsRecordedWithItsChainAndReplayed) {
    Point* m = new Point(doc(), 0, 0);
    Point* r = new Point(doc(), 0.8, 0);
    Point* q = new Point(doc(), 0.4, 0);
    auto* d = new Pointon(doc(), new Circle(doc(), m, r), 0, 0.8);
    auto* curve = new Locuscurve(doc(), new Middle(doc(), d, q), d);
    // The point runs at radius 0.8 about m, so its midpoint with q runs at radius 0.4 about (0.2,
    // 0), the middle of m and q. Hence (0.6, 0) lies on the curve and can be clicked as the
    // target.
    define({m, r, q}, {{curve, 0.6, 0}}, "Mittenkurve");
    ASSERT_NE(macroList, nullptr);
    EXPECT_EQ(macroList->stepCount(), 4);  // circle, point on it, midpoint, curve

    Point* m2 = new Point(doc(), -0.5, -0.2);
    Point* r2 = new Point(doc(), -0.1, -0.2);
    Point* q2 = new Point(doc(), -0.5, 0.2);
    command(macroList->command);
    clickAt(m2);
    clickAt(r2);
    clickAt(q2);
    auto* made = dynamic_cast<Locuscurve*>(doc().objects.tail);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, curve);
    // Radius 0.2 about the middle of M2 and Q2.
    double x0, y0, x1, y1;
    // M2 and R2 are 0.4 apart, which halves to 0.2, and the middle of M2 and Q2 is (-0.5, 0). That
    // gives x from -0.7 to -0.3 and y from -0.2 to 0.2.
    ASSERT_TRUE(made->bounds(x0, y0, x1, y1));
    // The samples' box: within a quarter pixel of the circle's.
    EXPECT_NEAR(x0, -0.7, 1e-3);
    EXPECT_NEAR(x1, -0.3, 1e-3);
    EXPECT_NEAR(y0, -0.2, 1e-3);
    EXPECT_NEAR(y1, 0.2, 1e-3);
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
}

// Builds the midpoint of a and b from two circles, their two intersections, the chord and the base
// line. The flags differ from object to object so that a lost or swapped option shows up in the
// replay.
TEST_F(Macros, EveryNeededStepIsRecordedInOrderWithItsOptionsAndReplayedSo) {
    Point* a = new Point(doc(), -0.5, 0);
    Point* b = new Point(doc(), 0.5, 0);
    Circle* ca = new Circle(doc(), a, b);
    Circle* cb = new Circle(doc(), b, a);
    ca->hidden = 1;
    cb->color = 1;  // blue
    auto* i = new Intersection(doc(), ca, cb);
    i->hidden = 1;
    i->other->hidden = 1;
    Line* chord = new Line(doc(), i, i->other);
    chord->hidden = 1;
    Line* base = new Line(doc(), a, b);
    base->hidden = 1;
    new Point(doc(), 0.9, 0.9);  // not needed
    auto* m = new Intersection(doc(), chord, base);
    std::vector<std::string> lines;
    // Six lines stand for seven objects: i and i->other are made by the single line of i, so the
    // twin must not appear as a step of its own.
    for (Object* o : std::initializer_list<Object*>{ca, cb, i, chord, base, m}) lines.push_back(o->io()->write(*o));

    // With false as the last argument the auxiliaries keep their own visibility: cb is neither
    // hidden nor a target, and its step must still equal its own line.
    define({a, b}, {{m, 0, 0}}, "Mitte", false);
    ASSERT_NE(macroList, nullptr);
    std::vector<std::string> steps;
    for (ConstructionStep* s = macroList->steps; s; s = s->next) steps.push_back(s->text.c_str());
    EXPECT_EQ(steps, lines);

    doc().currentColor = 3;  // green
    Point* c = new Point(doc(), -0.2, 0.6);
    Point* d = new Point(doc(), 0.6, 0.2);
    // Marks the end of the document before the replay; whatever follows it afterwards was made by
    // the macro. The points c and d therefore have to be created before this.
    Object* last = doc().objects.tail;
    command(10000);
    clickAt(c);
    clickAt(d);
    std::vector<Object*> made;
    for (Object* o = last->next; o; o = o->next) made.push_back(o);
    ASSERT_EQ(made.size(), 7u);  // with the twin of the circles' intersection
    struct Expected {
        std::int16_t hidden;
        // In the order of creation: the two circles, the intersection and its twin, the chord, the
        // base line and the target. Only the second circle brings its own colour 1; the others
        // take the colour current at the replay, 3, and not the one from the time of recording.
        int color;
    } expected[] = {{1, 3}, {0, 1}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {0, 3}};
    for (std::size_t k = 0; k < made.size(); ++k) {
        EXPECT_EQ(made[k]->hidden, expected[k].hidden) << k;
        EXPECT_EQ(made[k]->color, expected[k].color) << k;
    }
    EXPECT_EQ(static_cast<Circle*>(made[0])->center, c);
    EXPECT_NE(made[0]->name, ca->name);
    auto* mid = dynamic_cast<Intersection*>(made.back());
    ASSERT_NE(mid, nullptr);
    EXPECT_TRUE(mid->valid);
    // The middle of (-0.2, 0.6) and (0.6, 0.2) is (0.2, 0.4).
    EXPECT_NEAR(mid->x, 0.2, 1e-9);
    EXPECT_NEAR(mid->y, 0.4, 1e-9);
}

TEST_F(Macros, TargetsThatCannotBeTakenAreRefused) {
    Point* a = new Point(doc(), -0.6, 0);
    Point* b = new Point(doc(), 0.6, 0);
    Point* free = new Point(doc(), 0, 0.6);
    Segment* toFree = new Segment(doc(), a, free);
    Segment* ab = new Segment(doc(), a, b);
    command(5001);
    parameter(a);
    automation::answerNextMessageBox(ANSWER_YES);
    command(5003);  // no targets yet
    expectWarning(66);
    // The refused command left the choice of parameters running, so a second one can still be
    // taken.
    parameter(b);
    command(5002);

    // The segment toFree hangs on the point free, which is neither a parameter nor built from one,
    // so the macro could not rebuild it; warning 67 names it. The point a is itself a parameter
    // and gets warning 68. Neither refusal may leave an entry in the targets.
    automation::answerNextMessageBox(ANSWER_YES);
    target(toFree, -0.3, 0.3);
    expectWarning(67, toFree->name);
    automation::answerNextMessageBox(ANSWER_YES);
    target(a, a->x, a->y);
    expectWarning(68);
    EXPECT_EQ(macroDefineTool.targets, nullptr);
    EXPECT_FALSE(commandMenu.isEnabled(5003));

    target(ab, 0.3, 0);
    EXPECT_NE(macroDefineTool.targets, nullptr);
    EXPECT_EQ(highlightedCount(), 1);
    command(5002);  // again: the targets are dropped, the choice starts over
    EXPECT_EQ(macroDefineTool.state, 2);
    EXPECT_EQ(macroDefineTool.targets, nullptr);
    EXPECT_NE(macroDefineTool.parameters, nullptr);
    EXPECT_EQ(highlightedCount(), 0);
    EXPECT_FALSE(commandMenu.isEnabled(5003));
    // Warnings 66, 67 and 68, one each; dropping the targets with the second 5002 asked nothing.
    EXPECT_EQ(automation::messageBoxes().size(), 3u);
}

TEST_F(Macros, TheNameIsAskedUntilGivenAndAnExistingMacroIsReplacedOnlyOnYes) {
    Point* a = new Point(doc(), -0.6, 0);
    Point* b = new Point(doc(), 0.6, 0);
    Segment* ab = new Segment(doc(), a, b);
    command(5001);
    parameter(a);
    parameter(b);
    command(5002);
    target(ab, 0, 0);
    Seen again;
    // The queue is worked off in this order within the one command: the empty name, the warning
    // about it, then the dialog that opens again and gets "S".
    answer("");
    automation::answerNextMessageBox(ANSWER_YES);
    answer("S", 1, &again);
    command(5003);
    expectWarning(70);
    EXPECT_EQ(again.templateId, 103);
    ASSERT_NE(macroList, nullptr);
    EXPECT_EQ(macroList->name, "S");

    define({a, b}, {{ab, 0, 0}}, nullptr);  // the name is not typed ...
    automation::reset();
    answer(nullptr, 2);                     // ... and then cancelled
    command(5003);
    EXPECT_EQ(macroList->next, nullptr);
    EXPECT_EQ(macroDefineTool.state, 2);

    automation::answerNextMessageBox(ANSWER_NO);
    answer("S");
    command(5003);
    expectWarning(72, "S");
    // Neither the cancelled nor the declined attempt uses up a command number, which is why the
    // replacement below gets 10001.
    EXPECT_EQ(macroList->command, 10000);  // the old one stays, none is made
    EXPECT_EQ(macroList->next, nullptr);
    EXPECT_EQ(macroDefineTool.state, 2);   // the definition is kept
    EXPECT_NE(macroDefineTool.targets, nullptr);
    EXPECT_FALSE(commandMenu.isEnabled(5002) || commandMenu.isEnabled(5003));

    automation::answerNextMessageBox(ANSWER_YES);
    answer("S");
    command(5003);
    EXPECT_EQ(macroList->command, 10001);
    EXPECT_EQ(macroList->next, nullptr);
    EXPECT_EQ(macroItems(), std::vector<int>{10001});
    // With the old macro its menu item must go too, or 10000 would still be dispatched for a macro
    // that no longer exists.
    EXPECT_FALSE(commandMenu.dispatch(10000));

    define({a, b}, {{ab, 0, 0}}, "T");
    EXPECT_EQ(macroList->command, 10002);
    // The newest macro heads the list, so T is first and S follows. S goes first because it is
    // reached through T; once T were removed, S would be the head and its next null.
    macroDefineTool.removeMacro(macroList->next);
    macroDefineTool.removeMacro(macroList);
    EXPECT_FALSE(macroCommandsEnabled());
    EXPECT_EQ(macroItems(), std::vector<int>{});
    define({a, b}, {{ab, 0, 0}}, "S");
    EXPECT_EQ(macroList->command, 10003);  // never given twice
    EXPECT_TRUE(macroCommandsEnabled());
}

// A macro put together by hand, as a macro file may bring it.
Macro* macroOf(const char* name, std::vector<std::pair<const char*, int>> parameters,
               std::vector<const char*> steps) {
    // Takes the next free command number, so the macros built in one test answer to 10000, 10001
    // and so on in the order of the calls, and the tests send these numbers directly.
    auto* m = new Macro(name, takeMacroCommand());
    // There is no drawn object behind such a parameter, hence the null. Only the local name ties
    // it to the steps: "A" in a step text stands for whatever is picked for the parameter A.
    for (auto [local, kind] : parameters) m->appendParameter(new ParameterList(nullptr, "Punkt?", local, kind));
    // The step texts are taken as they are; a name that nothing defines is noticed only when the
    // macro is applied.
    for (const char* s : steps) m->appendStep(s);
    macroDefineTool.addMacro(m);
    return m;
}

TEST_F(Macros, AFailingStepStopsTheReplayAndKeepsWhatWasBuilt) {
    // The second step uses "Z", which is neither a parameter nor made by an earlier step. The
    // third would work by itself, so its missing midpoint proves that the replay ended at the
    // failure.
    macroOf("Kaputt", {{"A", KIND_POINT}, {"B", KIND_POINT}},
            {"\"S\"()=segment(\"A\",\"B\");\n", "\"L\"()=line(\"A\",\"Z\");\n",
             "\"M\"()=middle(\"A\",\"B\");\n"});
    macroOf("Ohne", {}, {"\"P\"(color:pink)=point(0.25,0.5);\n"});
    Point* c = new Point(doc(), -0.5, 0);
    Point* d = new Point(doc(), 0.5, 0);

    command(10000);
    clickAt(c);
    automation::answerNextMessageBox(ANSWER_YES);
    clickAt(d);
    expectWarning(81);
    // The points c and d and the segment of the first step, which is not taken back.
    ASSERT_EQ(doc().objects.count(), 3);
    auto* s = dynamic_cast<Segment*>(doc().objects.tail);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->p1 == c && s->p2 == d);
    EXPECT_EQ(prompt(), "Kaputt : Punkt?");  // ready again
    EXPECT_EQ(highlightedCount(), 0);
    // The translation of local names is active only during a replay and must be cleared after a
    // failed one as well.
    EXPECT_EQ(activeTranslation(), nullptr);

    // Nothing to ask for: each click applies it.
    command(10001);
    EXPECT_EQ(prompt(), "Ohne : ");
    clickAt(0.9, 0.9);
    clickAt(-0.9, 0.9);
    // Two more than before, one per click. Where the clicks fell plays no part, since the step
    // carries its own coordinates, but the second point must get a name different from the first.
    ASSERT_EQ(doc().objects.count(), 5);
    auto* p = dynamic_cast<Point*>(doc().objects.tail);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 0.25);
    EXPECT_EQ(p->color, 2);
    EXPECT_NE(p->name, doc().objects.tail->prev->name);
}

// Dragging with the right button moves a point while another tool is active. Both macro tools must
// then forget their half-finished picks but remain the current tool.
TEST_F(Macros, ARightDragDropsThePicksAndTheToolStartsAgain) {
    Point* a = new Point(doc(), -0.6, 0);
    Point* b = new Point(doc(), 0.6, 0);
    Point* f = new Point(doc(), 0, 0.5);
    command(5001);
    parameter(a);
    parameter(b);
    command(5002);
    at(TOOL_RIGHT_DOWN, f->x, f->y);
    at(TOOL_MOVE, 0.1, 0.6);
    at(TOOL_RIGHT_UP, 0.1, 0.6);
    EXPECT_NEAR(f->x, 0.1, 0.01);
    EXPECT_EQ(programState().currentTool, &macroDefineTool);
    EXPECT_EQ(macroDefineTool.state, 1);
    EXPECT_EQ(macroDefineTool.parameters, nullptr);
    EXPECT_EQ(prompt(), text(60));
    EXPECT_FALSE(commandMenu.isEnabled(5002));

    macroOf("Strecke", {{"A", KIND_POINT}, {"B", KIND_POINT}}, {"\"S\"()=segment(\"A\",\"B\");\n"});
    command(10000);
    clickAt(a);
    EXPECT_EQ(highlightedCount(), 1);
    at(TOOL_RIGHT_DOWN, f->x, f->y);
    at(TOOL_MOVE, 0.2, 0.6);
    at(TOOL_RIGHT_UP, 0.2, 0.6);
    EXPECT_EQ(programState().currentTool, &macroRunTool);
    EXPECT_EQ(highlightedCount(), 0);
    EXPECT_EQ(macroRunTool.translations, nullptr);
    clickAt(b);  // the first parameter again
    clickAt(a);
    // The order shows that the earlier pick of a is gone. Had it been kept, the click on b would
    // have completed a segment from a to b, and the last click would only have begun another.
    auto* s = dynamic_cast<Segment*>(doc().objects.tail);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->p1 == b && s->p2 == a);
}

TEST_F(Macros, TheChoiceOffersTheNewestFirstWithTheOldestSelected) {
    command(7102);  // no macro: nothing happens
    EXPECT_EQ(programState().currentTool, &pointTool);
    EXPECT_EQ(chooseMacro(), nullptr);
    for (const char* name : {"Erstes", "Zweites", "Drittes"}) macroOf(name, {{"A", KIND_POINT}}, {});

    std::vector<std::string> offered;
    Seen seen;
    // The handler runs inside the command below, while the dialog is open, so it may fill the
    // local variables by reference.
    automation::onNextDialog([&](Handle h) {
        seen = {openDialogs()->templateId, openDialogs()->helpContext, ""};
        for (int i = 0; i < listCount(h, 101); ++i) offered.push_back(listLine(h, 101, i));
        // Lines count from 0, so 2 is the last of the three and thus the oldest macro; a plain OK
        // therefore takes "Erstes".
        EXPECT_EQ(listSelection(h, 101), 2);
        user::click(h, 1);
    });
    command(7102);
    EXPECT_EQ(seen.templateId, 104);
    EXPECT_EQ(seen.helpContext, 4);
    EXPECT_EQ(offered, (std::vector<std::string>{"Drittes", "Zweites", "Erstes"}));
    EXPECT_EQ(programState().currentTool, &macroRunTool);
    EXPECT_EQ(macroRunTool.macro->name, "Erstes");
    EXPECT_EQ(prompt(), "Erstes : Punkt?");

    automation::onNextDialog([](Handle h) { user::doubleClickLine(h, 101, 1); });
    command(7102);
    EXPECT_EQ(macroRunTool.macro->name, "Zweites");

    // Two tools are chosen in a row because the cancelled choice has to lead back to the earlier
    // one, the line tool, and not to the one active when it opened.
    command(2004);
    command(2002);
    automation::onNextDialog([](Handle h) { user::click(h, 2); });
    command(7102);  // cancelled: back to the tool before the segment tool
    EXPECT_EQ(programState().currentTool, &toolOfKind(lineKind));
    EXPECT_EQ(prompt(), text(8));

    command(10002);
    EXPECT_EQ(macroRunTool.macro->name, "Drittes");
    // The run tool holds a pointer to its macro, so removing the macro has to reset that pointer;
    // the tool stays usable and a click builds nothing.
    macroDefineTool.removeMacro(macroRunTool.macro);  // gone while in use
    EXPECT_EQ(macroRunTool.macro, nullptr);
    EXPECT_EQ(prompt(), "???");
    clickAt(0, 0);
    EXPECT_EQ(doc().objects.count(), 0);
}

TEST_F(Macros, AuxiliariesAreRecordedHiddenSoThatAnApplicationShowsTheTargetsOnly) {
    Point* a = new Point(doc(), -0.3, 0);
    Point* b = new Point(doc(), 0.3, 0);
    Circle* ca = new Circle(doc(), a, b);
    Circle* cb = new Circle(doc(), b, a);
    cb->color = 1;  // blue
    auto* i = new Intersection(doc(), ca, cb);
    Line* chord = new Line(doc(), i, i->other);
    Line* base = new Line(doc(), a, b);
    auto* j = new Intersection(doc(), base, ca);
    DepLine* parallel = makeParallel(i, base);
    // The twin i->other is a target while i is not, although one step makes both, so the two must
    // come out with different visibility.
    const std::vector<const Object*> targets = {chord, i->other, j, parallel};
    std::vector<const Object*> originals;
    std::vector<int> wasHidden;
    // Starts behind the parameters a and b and includes the objects that come along unasked, such
    // as twins. The replay is compared with this list position by position.
    for (Object* o = ca; o; o = o->next) {
        originals.push_back(o);
        wasHidden.push_back(o->hidden);
    }

    command(5001);
    parameter(a);
    parameter(b);
    command(5002);
    // The circles of radius 0.6 about (-0.3, 0) and (0.3, 0) meet at x = 0, y = 0.52 and -0.52.
    // The click at (0, 0.3) is thus on the chord and clear of its ends and of the base line.
    target(chord, 0, 0.3);
    target(i->other, i->other->x, i->other->y);
    target(j, j->x, j->y);
    target(parallel, -0.5, i->y);
    Seen seen;
    answer("Mittelsenkrechte", 1, &seen);
    command(5003);
    EXPECT_EQ(seen.templateId, 103);
    EXPECT_TRUE(seen.checked) << "on by default";
    ASSERT_NE(macroList, nullptr);
    // Hiding the auxiliaries concerns the recorded steps only; the drawing they were recorded from
    // must keep its flags.
    for (std::size_t k = 0; k < originals.size(); ++k) EXPECT_EQ(originals[k]->hidden, wasHidden[k]) << "as it was";

    Point* c = new Point(doc(), -0.4, 0.3);
    Point* d = new Point(doc(), 0.2, -0.2);
    Object* last = doc().objects.tail;
    command(macroList->command);
    clickAt(c);
    clickAt(d);
    std::vector<Object*> made;
    for (Object* o = last->next; o; o = o->next) made.push_back(o);
    ASSERT_EQ(made.size(), originals.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        const bool isTarget = std::find(targets.begin(), targets.end(), originals[k]) != targets.end();
        EXPECT_EQ(typeid(*made[k]), typeid(*originals[k])) << k;
        EXPECT_EQ(made[k]->hidden, !isTarget) << originals[k]->name.c_str();
    }
    EXPECT_EQ(made[1]->color, 1) << "the blue circle keeps its colour";
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
}

// When one object of a pair made together is a parameter, no step builds it, and so its partner
// cannot be built either. Each case is run with that object as a parameter, where the target is
// refused, and without it, where the same target is accepted.
TEST_F(Macros, ATargetNeedingTheTwinOfAParameterIsRefusedWhenPicked) {
    // The parameters, the one whose twin is wanted last, and the target.
    struct Built {
        std::vector<Target> parameters;
        Target target;
    };
    auto intersection = [] {
        Point* a = new Point(doc(), -0.3, 0);
        Point* b = new Point(doc(), 0.3, 0);
        Circle* ca = new Circle(doc(), a, b);
        Circle* cb = new Circle(doc(), b, a);
        return new Intersection(doc(), ca, cb);
    };
    const std::function<Built()> cases[] = {
        [&] {
            // The circles reach out to x = -0.9 and x = 0.9 on the axis; there only one of them
            // passes, so the clicks are unambiguous.
            Intersection* i = intersection();
            return Built{{{i->first, -0.9, 0}, {i->second, 0.9, 0}, {i, i->x, i->y}}, {i->other, i->other->x, i->other->y}};
        },
        [&] {
            Intersection* i = intersection();
            Segment* s = new Segment(doc(), i, i->other);
            // Here the twin is needed only indirectly, as an end of the target segment.
            return Built{{{i->first, -0.9, 0}, {i->second, 0.9, 0}, {i, i->x, i->y}}, {s, 0, 0}};
        },
        [] {
            Point* c = new Point(doc(), 0, 0.4);
            Line* l = new Line(doc(), new Point(doc(), -0.3, -0.4), new Point(doc(), 0.3, -0.4));
            DepLine* parallel = makeParallel(c, l);
            const Pointprim* aux = parallel->aux;
            return Built{{{c, c->x, c->y}, {l, -0.8, -0.4}, {aux, aux->x, aux->y}},
                         {parallel, (c->x + aux->x) / 2, (c->y + aux->y) / 2}};
        },
        [] {
            Point* center = new Point(doc(), 0, 0);
            Point* from = new Point(doc(), -0.6, -0.5);
            Point* to = new Point(doc(), -0.3, -0.5);
            Circle3Circle* circle = makeCircle3(center, from, to);
            const Pointprim* rp = circle->radiusPoint;
            // The centre is the origin, so the negated coordinates give the point opposite the
            // radius point: still on the circle, but away from the parameter already picked.
            return Built{{{center, 0, 0}, {from, from->x, from->y}, {to, to->x, to->y}, {rp, rp->x, rp->y}},
                         {circle, -rp->x, -rp->y}};
        },
    };
    int k = 0;
    for (const auto& build : cases) {
        SCOPED_TRACE(k++);
        for (const bool withOwner : {true, false}) {
            // Has to come before build, which puts its objects into the current document; the
            // reset of the automation clears the boxes of the previous round, as the check for
            // none counts from here.
            programFixture::resetDocument();
            doc().showHidden = 1;  // so that a compound's hidden point can be picked
            installTool(pointTool);
            automation::reset();
            const Built built = build();
            command(5001);
            // Without the owner the loop ends one entry early: of three parameters, only 0 and 1
            // are picked.
            for (std::size_t p = 0; p + (withOwner ? 0 : 1) < built.parameters.size(); ++p)
                parameter(built.parameters[p].object, built.parameters[p].x, built.parameters[p].y);
            int taken = 0;
            for (ParameterList* p = macroDefineTool.parameters; p; p = p->next) ++taken;
            // Makes sure that every pick was taken; a missed one could get the target refused for
            // another reason.
            ASSERT_EQ(taken, int(built.parameters.size()) - (withOwner ? 0 : 1));
            command(5002);
            if (withOwner) automation::answerNextMessageBox(ANSWER_YES);
            target(built.target.object, built.target.x, built.target.y);
            if (withOwner) {
                expectWarning(67, built.target.object->name);
                EXPECT_EQ(macroDefineTool.targets, nullptr);
            } else {
                ASSERT_NE(macroDefineTool.targets, nullptr) << "needs the owner as a parameter to be refused";
                EXPECT_EQ(macroDefineTool.targets->object, built.target.object);
                EXPECT_EQ(automation::messageBoxes().size(), 0u);
            }
            EXPECT_EQ(automation::pendingAnswers(), 0);
            // Leaves the define tool, whose lists point at this round's objects, before the next
            // round resets the document.
            installTool(pointTool);
        }
    }
}

}  // namespace

namespace {

// A macro of a perpendicular bisector, an angle bisector, tangents and a
// vector, replayed on other points: each step of its kind, built anew there.
TEST_F(Macros, BisectorsTangentsAndVectorsAreRecordedAndReplayed) {
    Point* a = new Point(doc(), -0.6, -0.3);
    Point* b = new Point(doc(), 0.2, -0.4);
    Point* c = new Point(doc(), -0.2, 0.4);
    Point* d = new Point(doc(), -0.1, 0.4);
    auto* m = new PerpBisector(doc(), a, b);
    auto* w = new AngleBisector(doc(), b, a, c);
    auto* k = new Circle(doc(), c, d);
    k->hidden = 1;
    auto* t = new Tangent(doc(), a, k);
    t->color = 4;
    auto* v = new Vector(doc(), a, c);
    // The point s direction vectors away from the line's first point. It lies on the line whatever
    // its slope, which gives a place to click each target.
    auto along = [](const Lineprim* l, double s) { return std::make_pair(l->x1 + s * l->dx, l->y1 + s * l->dy); };
    const auto [mx, my] = along(m, 0.5);
    const auto [wx, wy] = along(w, 0.3);
    const auto [tx, ty] = along(t, 0.3);
    const auto [vx, vy] = along(v, 0.4);
    define({a, b, c, d}, {{m, mx, my}, {w, wx, wy}, {t, tx, ty}, {v, vx, vy}}, "Vier", false);
    ASSERT_NE(macroList, nullptr);
    std::vector<std::string> steps;
    for (ConstructionStep* s = macroList->steps; s; s = s->next) steps.push_back(s->text.c_str());
    std::vector<std::string> lines;
    // The circle k is no target but is recorded because the tangent needs it, and in its place in
    // the drawing rather than after the targets. The tangent's twin has no line of its own.
    for (Object* o : std::initializer_list<Object*>{m, w, k, t, v}) lines.push_back(o->io()->write(*o));
    EXPECT_EQ(steps, lines);

    Point* a2 = new Point(doc(), 0.6, -0.5);
    Point* b2 = new Point(doc(), 0.9, 0.1);
    Point* c2 = new Point(doc(), 0.1, 0.6);
    Point* d2 = new Point(doc(), 0.1, 0.5);
    Object* before = doc().objects.tail;
    command(10000);
    // In the order in which a, b, c and d were made parameters, since the picks are matched to
    // them by position.
    for (Point* p : {a2, b2, c2, d2}) clickAt(p);
    std::vector<Object*> made;
    for (Object* o = before->next; o; o = o->next) made.push_back(o);
    ASSERT_EQ(made.size(), 6u);  // with the tangent's twin
    // The twin follows its tangent directly, which puts the vector at index 5 and not 4.
    const Kind* kinds[] = {&perpBisectorKind, &angleBisectorKind, &circleKind, &tangentKind, &otherTangentKind, &vectorKind};
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->type, kinds[i]) << i;
        EXPECT_TRUE(made[i]->valid) << i;
    }
    EXPECT_EQ(made[2]->hidden, 1);
    EXPECT_EQ(made[3]->color, 4);
    // The new ones stand on the new points: the bisector halfway between A2 and
    // B2, the tangent touching the circle about C2 through D2, the vector C2 - A2.
    auto* m2 = static_cast<PerpBisector*>(made[0]);
    // A point of the line equally far from A2 and B2, together with a direction at right angles to
    // A2B2, fixes the bisector completely; neither check would do alone.
    EXPECT_NEAR(std::hypot(m2->x1 - a2->x, m2->y1 - a2->y), std::hypot(m2->x1 - b2->x, m2->y1 - b2->y), 1e-12);
    EXPECT_NEAR(m2->dx * (b2->x - a2->x) + m2->dy * (b2->y - a2->y), 0, 1e-12);
    auto* w2 = static_cast<AngleBisector*>(made[1]);
    EXPECT_EQ(std::make_pair(w2->x1, w2->y1), std::make_pair(a2->x, a2->y));
    auto* t2 = static_cast<Tangent*>(made[3]);
    // C2 and D2 are 0.1 apart, so the circle has radius 0.1, and a line touching it passes its
    // centre at just that distance.
    EXPECT_NEAR(t2->perpendicularDistance(c2->x, c2->y), 0.1, 1e-12);
    auto* v2 = static_cast<Vector*>(made[5]);
    EXPECT_NEAR(v2->x2 - v2->x1, c2->x - a2->x, 1e-12);
    EXPECT_NEAR(v2->y2 - v2->y1, c2->y - a2->y, 1e-12);
}

}  // namespace
