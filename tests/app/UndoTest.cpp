/*
 * Drives the started program with mouse, menu and key messages and checks that each user action
 * becomes one undo step that is taken back and repeated exactly. A table of actions runs through
 * one common test, which compares text, object state and name counters before the action, after
 * it, after undo and after redo. The other tests cover what lies around the steps: the changed
 * flag, the redo list, the menu items, tracks, views, and undo during a pick or a drag. Helpers
 * turn world coordinates into pixels of the current view, so the clicks depend on where
 * smallConstruction puts its objects.
 */
#include "app/UndoCommands.h"
#include "files/ConstructionFile.h"
#include "model/Circle.h"
#include "model/Commands.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Segment.h"
#include "model/PerpBisector.h"
#include "model/Tangent.h"
#include "macros/Macro.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/StateArchive.h"
#include "model/Track.h"
#include "model/UndoHistory.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// Every object's identity, name and fields to the last bit (an invalid
// object's too), in list order.
std::vector<unsigned char> exactState() {
    // The address is part of the state because other objects hold pointers: an undone deletion
    // must bring back the same object in the same place of the list, not an equal copy. The name
    // is stored with its closing zero, so two different splits of the same characters cannot look
    // alike.
    std::vector<unsigned char> out;
    for (Object* o = doc().objects.head; o; o = o->next) {
        const auto id = reinterpret_cast<std::uintptr_t>(o);
        const auto* p = reinterpret_cast<const unsigned char*>(&id);
        out.insert(out.end(), p, p + sizeof id);
        out.insert(out.end(), o->name.c_str(), o->name.c_str() + o->name.length() + 1);
        StateArchive archive(out);
        o->archive(archive);
    }
    return out;
}

// The counters behind automatic names. They appear in neither the text nor the objects, so they
// are compared separately.
std::vector<std::int32_t> counters() {
    std::vector<std::int32_t> values;
    values.assign(doc().counters.values.begin(), doc().counters.values.end());
    return values;
}

// The main window's pixel of a world point.
LParam pixel(double x, double y) {
    // Scales by the view in force at the time of the call, with y turned over because pixel rows
    // grow downwards. In a view from -1 to 1 that is 400 pixels wide and high, (0.5, 0.5) gives
    // column 1.5 / 2 * 400 = 300 and row 0.5 / 2 * 400 = 100. A click therefore meets the same
    // world point after zooming or panning.
    const View& v = *doc().view;
    const int px = int(std::lround((x - v.xmin) / (v.xmax - v.xmin) * v.clientWidth()));
    const int py = int(std::lround((v.ymax - y) / (v.ymax - v.ymin) * v.clientHeight()));
    return makeLParam(px, py);
}
void mouse(unsigned message, double x, double y) { sendMessage(mainWindow.handle, message, 0, pixel(x, y)); }
void click(double x, double y) {
    mouse(MSG_LBUTTONDOWN, x, y);
    mouse(MSG_LBUTTONUP, x, y);
}
// A drag from (0.5, 0) to (0.6, 0.3) passes through (0.55, 0.13). The intermediate place must
// neither become a step of its own nor be what undo returns to.
void drag(unsigned down, unsigned up, double x0, double y0, double x1, double y1) {
    mouse(down, x0, y0);
    mouse(MSG_MOUSEMOVE, (x0 + x1) / 2, y0 + 0.13);  // a detour: the end alone must not decide
    mouse(MSG_MOUSEMOVE, x1, y1);
    mouse(up, x1, y1);
}

class Undo : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        // Drops whatever the start of the program recorded, so the tests can count their steps
        // from zero.
        doc().undo.forget();
    }
    void TearDown() override {
        // A test may end with any tool installed, so the point tool is put back while the program
        // is still running.
        installTool(pointTool);
        StartedProgram::TearDown();
    }
    static bool enabled(int item) { return commandMenu.isEnabled(item); }
};

// Free points at (0, 0), (0.5, 0), (0, 0.5); a line through the first two
// with a point on it, a circle around the first through the third.
void smallConstruction() {
    // The order matters, since the objects are later looked up by their automatic names: these
    // become Punkt_1, Punkt_2 and Punkt_3. The circle has radius 0.5, so (0, -0.5) is a place on
    // it with no point nearby, which many cases click.
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 0.5, 0);
    auto* c = new Point(doc(), 0, 0.5);
    auto* line = new Line(doc(), a, b);
    new Pointon(doc(), line, 0.8, 0.1);
    new Circle(doc(), a, c);
}

// One row of the table. act has to leave exactly one undo step; objects it needs beforehand belong
// in more, which runs before the history is emptied.
struct Case {
    const char* action;
    std::function<void()> act;
    // A new construction is unchanged; undone, the old one has lost its file.
    bool fresh = false;
    std::function<void()> more = [] {};  // objects beside the small construction
};

// The circle's intersection with the vertical line at x (of two new points).
void meetingAt(double x) {
    // With x = 0.4 the line cuts the circle of radius 0.5, with 0.6 it passes outside. The line's
    // two points are 1.2 from the axis, out of the way of the drags.
    auto* top = new Point(doc(), x, 1.2);
    auto* bottom = new Point(doc(), x, -1.2);
    new Intersection(doc(), new Line(doc(), top, bottom), doc().objects.find("Kreis_1"));
}
// The midpoint of the point on the line and the third point, and with more its curve.
Middle* midpoint() {
    // The point on the line is passed first. The locus curve case relies on this order when it
    // casts p1 to Pointon.
    return new Middle(doc(), static_cast<Pointprim*>(doc().objects.find("ObjektPunkt_1")),
                      static_cast<Pointprim*>(doc().objects.find("Punkt_3")));
}
// The drag starts at Punkt_3 as smallConstruction places it, and y becomes the circle's new
// radius. The move tool stays installed afterwards.
void circleThrough(double y) {  // drags the point the circle passes through
    selectTool(3001);
    drag(MSG_LBUTTONDOWN, MSG_LBUTTONUP, 0, 0.5, 0, y);
}

const Case cases[] = {
    {"point tool", [] { click(-0.6, -0.6); }},
    {"segment by two picks", [] {
         // The points picked exist already, so the step holds the segment alone.
         selectTool(2002);
         click(0.5, 0);
         click(0, 0.5);
     }},
    {"perpendicular with its hidden point", [] {
         // (-0.4, 0) meets the line away from its points. The hidden point made along with the
         // perpendicular has to vanish and return in the same step.
         selectTool(2007);
         click(-0.4, 0);
         click(0, 0.5);
     }},
    {"circle and line intersection with its twin", [] {
         selectTool(3020);
         click(-0.4, 0);
         click(0, -0.5);  // on the circle, below
     }},
    {"tangents with their twin", [] {
         selectTool(2103);
         click(0.5, 0);
         click(0, -0.5);
     }},
    {"angle bisector by three picks", [] {
         selectTool(2102);
         click(0.5, 0);
         click(0, 0);
         click(0, 0.5);
     }},
    {"drag taking tangents into their circle", [] {
         selectTool(3001);
         // Punkt_2 starts at distance 0.5 from the centre, on the circle, and ends at about 0.22,
         // inside it, where no tangent exists. Undo has to make the tangents valid again.
         drag(MSG_LBUTTONDOWN, MSG_LBUTTONUP, 0.5, 0, 0.2, 0.1);
     }, false, [] {
         new Tangent(doc(), static_cast<Pointprim*>(doc().objects.find("Punkt_2")),
                     static_cast<Circle*>(doc().objects.find("Kreis_1")));
         new PerpBisector(doc(), static_cast<Pointprim*>(doc().objects.find("Punkt_1")),
                          static_cast<Pointprim*>(doc().objects.find("Punkt_2")));
     }},
    {"drag with the move tool", [] {
         selectTool(3001);
         drag(MSG_LBUTTONDOWN, MSG_LBUTTONUP, 0.5, 0, 0.6, 0.3);
     }},
    {"locus curve tool", [] {
         selectTool(CMD_LOCUSCURVE);
         // The midpoint of (0.8, 0) and (0, 0.5), made by midpoint() beforehand. The second click
         // takes the point on the line that it follows.
         click(0.4, 0.25);
         click(0.8, 0);
     }, false, [] { midpoint(); }},
    {"drag of what a locus curve follows", [] {
         selectTool(3001);
         // Moving Punkt_2 tilts the line, which carries the point on it, the midpoint and the
         // whole curve along. All of them must come back to the last bit.
         drag(MSG_LBUTTONDOWN, MSG_LBUTTONUP, 0.5, 0, 0.6, 0.3);
     }, false, [] {
         Middle* m = midpoint();
         new Locuscurve(doc(), m, static_cast<Pointon*>(m->p1));
     }},
    {"move-tool drag with the right button pressed on the way", [] {
         selectTool(3001);
         mouse(MSG_LBUTTONDOWN, 0.5, 0);
         mouse(MSG_MOUSEMOVE, 0.6, 0.2);
         // The second button goes down while the left one still drags. This must neither end the
         // drag nor split it, as the test allows one step only.
         mouse(MSG_RBUTTONDOWN, 0.6, 0.2);
         mouse(MSG_MOUSEMOVE, 0.7, 0.3);
         mouse(MSG_LBUTTONUP, 0.7, 0.3);
         mouse(MSG_RBUTTONUP, 0.7, 0.3);
     }},
    {"right-button move in a click tool", [] {
         // The point tool is installed here, but the right button takes hold of Punkt_3 instead of
         // setting a new point.
         drag(MSG_RBUTTONDOWN, MSG_RBUTTONUP, 0, 0.5, -0.3, 0.7);
     }},
    // A drag recomputes what merely follows the dragged point; undone and
    // redone, it must come back with the fields an invalid object kept from
    // the detour.
    {"drag leaving an intersection invalid", [] { circleThrough(0.3); }, false, [] { meetingAt(0.4); }},
    {"drag making an intersection valid", [] { circleThrough(0.7); }, false, [] { meetingAt(0.6); }},
    {"move on object", [] {
         selectTool(3002);
         click(0, -0.5);  // the circle
         // The end lies on the circle, since 0.4 and 0.3 squared add up to 0.25, the square of the
         // radius. The click before has chosen the circle as the object to move on.
         drag(MSG_LBUTTONDOWN, MSG_LBUTTONUP, 0.5, 0, 0.4, -0.3);
     }},
    {"hiding", [] {
         selectTool(3005);
         click(0, -0.5);  // the circle
     }},
    {"deleting with dependants", [] {
         selectTool(3006);
         // The line, the point on it and the circle all depend on this point, so one step takes
         // away four objects and undo has to put them back at their places in the list.
         click(0, 0);  // the point among the line and circle through it
     }},
    {"property dialog with OK", [] {
         selectTool(3004);
         // The handler must be in place before the click that opens the dialog. Name and
         // coordinate change together and still count as one step.
         automation::onNextDialog([](Handle h) {
             user::typeText(h, 101, "Anfang");
             user::typeText(h, 104, "0.25");
             user::click(h, 1);
         });
         click(0, 0);
     }},
    {"line width and style in the property dialog", [] {
         selectTool(3004);
         automation::onNextDialog([](Handle h) {
             user::click(h, 163);
             user::click(h, 165);
             user::click(h, 1);
         });
         click(0, -0.5);  // on the circle, away from every point
     }},
    {"delete last object", [] { sendMessage(mainWindow.handle, MSG_COMMAND, 4004, 0); }},
    {"new construction", [] { sendMessage(mainWindow.handle, MSG_COMMAND, 4005, 0); }, true},
    {"comment", [] {
         automation::onNextDialog([](Handle h) {
             user::typeText(h, 101, "Ein Kreis und eine Gerade.");
             user::click(h, 1);
         });
         sendMessage(mainWindow.handle, MSG_COMMAND, 7011, 0);
     }},
    {"macro application", [] {
         // Two clicks supply A and B, and the macro then makes a point and a segment, which must
         // form one step. The macro leaves the list before the test undoes and redoes, so neither
         // may depend on finding it there.
         auto* m = new Macro("Mitte", takeMacroCommand());
         m->appendParameter(new ParameterList(nullptr, "Erster Punkt", "A", KIND_POINT));
         m->appendParameter(new ParameterList(nullptr, "Zweiter Punkt", "B", KIND_POINT));
         m->appendStep("\"M\"()=middle(\"A\",\"B\");\n");
         m->appendStep("\"S\"()=segment(\"A\",\"M\");\n");
         macroDefineTool.addMacro(m);
         macroRunTool.macro = m;
         installTool(macroRunTool);
         click(0.5, 0);
         click(0, 0.5);
         macroDefineTool.removeMacro(m);
     }},
    {"several objects in one bracket (as a macro applies)", [] {
         // The scope closes when the lambda returns, so the step is complete before the test
         // counts it. It mixes new objects with a deletion, and undo must reverse both together.
         UndoScope step(doc().undo);
         auto* p = new Point(doc(), 0.7, 0.7);
         auto* q = new Point(doc(), -0.7, 0.7);
         new Segment(doc(), p, q);
         doc().objects.deleteWithDependants(doc().objects.find("Punkt_3"));
     }},
};

TEST_F(Undo, EveryActionIsOneStepUndoneAndRedoneExactly) {
    for (const Case& c : cases) {
        // Names the case in failure messages, as the checks below are the same lines for all of
        // them.
        SCOPED_TRACE(c.action);
        programFixture::resetDocument();
        installTool(pointTool);
        smallConstruction();
        c.more();
        // Emptied after building, so that only the action is counted. Clearing the changed flag
        // next also means that the new construction case meets no question about saving.
        doc().undo.forget();
        doc().objects.changed = 0;
        const std::string textBefore = constructionText(doc());
        const auto stateBefore = exactState();
        const auto countersBefore = counters();

        c.act();
        const std::string textAfter = constructionText(doc());
        const auto stateAfter = exactState();
        const auto countersAfter = counters();
        // Guards against a click that misses its target, in which case undo and redo would agree
        // without having been tested.
        EXPECT_TRUE(stateAfter != stateBefore || textAfter != textBefore) << "the action did something";
        EXPECT_EQ(doc().undo.undoCount(), 1u);
        // 1 for ordinary actions and 0 after a new construction. Undoing turns both round: the
        // ordinary case is back at its clean start, while the old construction counts as changed.
        EXPECT_EQ(doc().objects.changed, !c.fresh);

        sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
        EXPECT_EQ(constructionText(doc()), textBefore);
        // Stricter than the text, as it also covers addresses, the order of the list and the
        // fields of invalid objects.
        EXPECT_EQ(exactState(), stateBefore);
        EXPECT_EQ(counters(), countersBefore);
        EXPECT_EQ(doc().objects.changed, c.fresh) << "back where it was loaded";

        sendMessage(mainWindow.handle, MSG_COMMAND, CMD_REDO, 0);
        EXPECT_EQ(constructionText(doc()), textAfter);
        EXPECT_EQ(exactState(), stateAfter);
        EXPECT_EQ(counters(), countersAfter);
        EXPECT_EQ(doc().objects.changed, !c.fresh);
        EXPECT_FALSE(doc().undo.canRedo());
    }
}

// A locus is no part of a step, and undoing or redoing a drag adds no place to it.
TEST_F(Undo, ATracedPointFollowingADragKeepsItsTrack) {
    smallConstruction();
    auto* m = new Middle(doc(), static_cast<Pointprim*>(doc().objects.find("Punkt_1")),
                         static_cast<Pointprim*>(doc().objects.find("Punkt_3")));
    m->startTrack();
    doc().undo.forget();
    const double x = m->x, y = m->y;
    circleThrough(0.7);
    // Counted after the drag, so the checks below demand that undo neither adds its own place nor
    // takes away those the drag left.
    const int places = m->track->count;
    EXPECT_GT(places, 1);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(m->x, x);
    EXPECT_EQ(m->y, y);
    EXPECT_EQ(m->track->count, places);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_REDO, 0);
    EXPECT_EQ(m->track->count, places);
}

TEST_F(Undo, TheNextAutomaticNameIsTheOneItWouldHaveBeen) {
    click(0, 0);
    click(0.5, 0);
    EXPECT_STREQ(doc().objects.tail->name.c_str(), "Punkt_2");
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    click(0.5, 0.5);
    // Undo also takes back the name counter; otherwise this point would be Punkt_3.
    EXPECT_STREQ(doc().objects.tail->name.c_str(), "Punkt_2");
}

TEST_F(Undo, NewConstructionAfterTheQueryUndoesToTheOldOne) {
    click(0, 0);
    click(0.5, 0);
    automation::answerNextMessageBox(ANSWER_NO);  // "save the changes?" no
    sendMessage(mainWindow.handle, MSG_COMMAND, 4005, 0);
    EXPECT_EQ(doc().objects.count(), 0);
    EXPECT_EQ(doc().objects.changed, 0) << "a fresh construction asks nothing at close";
    click(0.2, 0.2);
    // The counters start again with the new construction. After the undo below they stand where
    // the old one had left them, so the next point there is Punkt_3.
    EXPECT_STREQ(doc().objects.tail->name.c_str(), "Punkt_1");
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    // The first undo removes the point set in the new construction, the second brings back the old
    // construction with its two points.
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_EQ(doc().objects.changed, 1) << "the old construction has no file any more";
    click(0.5, 0.5);
    EXPECT_STREQ(doc().objects.tail->name.c_str(), "Punkt_3");
}

TEST_F(Undo, ChangedFollowsTheUndoPosition) {
    char name[] = "/tmp/vek-undo-XXXXXX.vek";
    // The 4 is the length of ".vek", which mkstemps leaves untouched while it replaces the X's.
    // Only the name is needed, so the descriptor is closed at once.
    close(mkstemps(name, 4));
    click(0, 0);
    ASSERT_EQ(saveConstructionFile(doc(), name), SaveResult::Saved);
    EXPECT_EQ(doc().objects.changed, 0);
    click(0.5, 0);
    click(0.5, 0.5);
    EXPECT_EQ(doc().objects.changed, 1);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    // The file was saved after one point and two more followed. One undo leaves two points, still
    // not what was saved; the second reaches the saved place. Going back further counts as changed
    // again, so the flag follows the distance from the saved place in both directions.
    EXPECT_EQ(doc().objects.changed, 1);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().objects.changed, 0) << "the saved state again";
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().objects.changed, 1) << "before the saved state";
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_REDO, 0);
    EXPECT_EQ(doc().objects.changed, 0);

    // A view change since the save keeps the construction changed.
    sendMessage(mainWindow.handle, MSG_COMMAND, 7004, 0);
    EXPECT_EQ(doc().objects.changed, 1);
    // Redo and undo lead back to the saved place, but the view has moved since, so the flag must
    // stay set.
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_REDO, 0);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().objects.changed, 1);
    sendMessage(mainWindow.handle, MSG_COMMAND, 7003, 0);
    std::remove(name);
}

TEST_F(Undo, ANewChangeEmptiesTheRedoListAndOpeningAFileBothLists) {
    click(0, 0);
    click(0.5, 0);
    click(0.5, 0.5);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().undo.redoCount(), 2u);
    selectTool(3005);
    click(0.5, 0.5);  // nothing there: no change, the redo list stays
    EXPECT_EQ(doc().undo.redoCount(), 2u);
    // This hides the remaining point, a real change, so the two steps that could be redone are
    // lost. The undo list then holds the first click and the hiding.
    click(0, 0);
    EXPECT_EQ(doc().undo.redoCount(), 0u);
    EXPECT_EQ(doc().undo.undoCount(), 2u);

    char name[] = "/tmp/vek-undo-XXXXXX.vek";
    close(mkstemps(name, 4));
    ASSERT_EQ(saveConstructionFile(doc(), name), SaveResult::Saved);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    automation::answerNextFileDialog(name);
    automation::answerNextMessageBox(ANSWER_NO);  // the undo changed it again: not saved
    sendMessage(mainWindow.handle, MSG_COMMAND, 1001, 0);  // the file has no comment to show
    // The one hidden point from the file. Loading replaces the construction and starts a new
    // history, so neither list may reach back to the steps before it.
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_FALSE(doc().undo.canUndo());
    EXPECT_FALSE(doc().undo.canRedo());
    EXPECT_FALSE(enabled(CMD_UNDO));
    EXPECT_FALSE(enabled(CMD_REDO));
    std::remove(name);
}

TEST_F(Undo, MenuItemsAreGreyedWhileThereIsNothingToUndoOrRedo) {
    EXPECT_FALSE(enabled(CMD_UNDO));
    EXPECT_FALSE(enabled(CMD_REDO));
    KeyPress ctrlZ;
    ctrlZ.virtualKey = 'Z';
    ctrlZ.control = true;
    // The copy keeps the control flag, so only the key has to change.
    KeyPress ctrlY = ctrlZ;
    ctrlY.virtualKey = 'Y';
    click(0, 0);
    EXPECT_TRUE(enabled(CMD_UNDO));
    EXPECT_FALSE(enabled(CMD_REDO));
    program.translateAccelerator(mainWindow.handle, ctrlZ);
    EXPECT_EQ(doc().objects.count(), 0);
    EXPECT_FALSE(enabled(CMD_UNDO));
    EXPECT_TRUE(enabled(CMD_REDO));
    // Had this press done anything, the redo after it would not bring back exactly one point.
    program.translateAccelerator(mainWindow.handle, ctrlZ);  // greyed: nothing happens
    program.translateAccelerator(mainWindow.handle, ctrlY);
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_TRUE(enabled(CMD_UNDO));
    EXPECT_FALSE(enabled(CMD_REDO));
}

TEST_F(Undo, ZoomPanLociAndStepModeAreNoStepsAndUndoMovesNoView) {
    click(0, 0);
    click(0.5, 0);
    doc().undo.forget();
    const double xmin = doc().view->xmin;
    sendMessage(mainWindow.handle, MSG_COMMAND, 7007, 0);  // zoom in
    sendMessage(mainWindow.handle, MSG_COMMAND, 7004, 0);  // pan
    selectTool(3003);
    click(0, 0);  // a locus
    sendMessage(mainWindow.handle, MSG_COMMAND, 4006, 0);  // step mode
    sendMessage(mainWindow.handle, MSG_COMMAND, 4008, 0);
    // None of the view, locus and step mode commands above may have recorded a step.
    EXPECT_FALSE(doc().undo.canUndo());
    selectTool(2001);
    // The first recorded step since the history was emptied. The view is read after it, so undo
    // has to remove the point and leave that view alone.
    click(0.3, 0.3);
    const double zoomedXmin = doc().view->xmin;
    EXPECT_NE(zoomedXmin, xmin);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_EQ(doc().view->xmin, zoomedXmin);
    sendMessage(mainWindow.handle, MSG_COMMAND, 7003, 0);
    sendMessage(mainWindow.handle, MSG_COMMAND, 7008, 0);
}

TEST_F(Undo, UndoResetsTheToolAndEndsADragFirst) {
    click(0, 0);
    click(0.5, 0);
    selectTool(2002);
    click(0, 0);  // first point of a segment picked
    ASSERT_TRUE(doc().objects.head->highlighted);
    // Undoes the second point while the segment tool waits for its second pick. The pick must be
    // dropped as well, with its highlight gone and the tool back in state 1, so that it does not
    // go on with a half-chosen segment.
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(doc().objects.count(), 1);
    EXPECT_FALSE(doc().objects.head->highlighted);
    EXPECT_EQ(toolOfKind(segmentKind).state, 1);

    // Ctrl+Z in the middle of a drag: the drag ends as a step and is undone.
    selectTool(3001);
    Pointprim* a = static_cast<Pointprim*>(doc().objects.head);
    const double x = a->x, y = a->y;
    mouse(MSG_LBUTTONDOWN, 0, 0);
    mouse(MSG_MOUSEMOVE, 0.4, 0.4);
    ASSERT_NE(a->x, x);
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_UNDO, 0);
    EXPECT_EQ(a->x, x);
    EXPECT_EQ(a->y, y);
    // Undo must have let go of the point. The button released afterwards then finds nothing to
    // move and opens no new step.
    EXPECT_EQ(moveTool.grabbed, nullptr);
    mouse(MSG_LBUTTONUP, 0.4, 0.4);
    EXPECT_EQ(a->x, x);
    EXPECT_FALSE(doc().undo.recording());
    sendMessage(mainWindow.handle, MSG_COMMAND, CMD_REDO, 0);
    // The move comes back, which shows that the interrupted drag was closed as a step and not
    // merely thrown away.
    EXPECT_NE(a->x, x);
}

TEST_F(Undo, ACancelledDialogOrAClickOnNothingIsNoStep) {
    new Point(doc(), 0, 0);  // the dialog shows it to the last digit
    doc().undo.forget();
    doc().objects.changed = 0;
    selectTool(3004);
    // Button 2 cancels and button 1 confirms. The second dialog is confirmed with its fields
    // untouched, so pressing OK alone is not enough to make a step.
    automation::onNextDialog([](Handle h) { user::click(h, 2); });
    click(0, 0);
    automation::onNextDialog([](Handle h) { user::click(h, 1); });  // OK, nothing changed
    click(0, 0);
    selectTool(3001);
    // Nothing lies at (0.6, 0.6), so the move tool grabs nothing. The press and release after it
    // do grab the point, but without a move between them.
    click(0.6, 0.6);
    mouse(MSG_LBUTTONDOWN, 0, 0);
    mouse(MSG_LBUTTONUP, 0, 0);  // grabbed, not moved
    EXPECT_FALSE(doc().undo.canUndo());
    EXPECT_EQ(doc().objects.changed, 0);
}

}  // namespace
