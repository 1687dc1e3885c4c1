#include "files/ConstructionFile.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/PictureHooks.h"
#include "model/Segment.h"
#include "model/UndoHistory.h"
#include "tests/tools/ToolFixture.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "ui/PS.h"

#include <cmath>
#include <memory>

namespace {

// The tools with a picture: redraw draws into `picture`, showing copies it to
// `screen` and draws the feedback over it, as the main window does.
class Feedback : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        saved = pictureHooks;
        picture = std::make_unique<BitmapPS>(window);
        screen = std::make_unique<BitmapPS>(window);
        self = this;
        pictureHooks.picture = [] { return static_cast<PS*>(self->picture.get()); };
        pictureHooks.background = nullptr;
        pictureHooks.renew = nullptr;
        pictureHooks.show = [] {
            self->picture->copyTo(*self->screen, 0, 0);
            programState().feedback.draw(*self->screen);
            ++self->shows;
        };
        // A, B and B2 two pixels from B; the segment from A to D; the circle about A through B.
        a = new Point(doc(), 0, 0);
        b = new Point(doc(), 2, 0);
        b2 = new Point(doc(), 2.04, 0);
        d = new Point(doc(), -2, 2);
        segment = new Segment(doc(), a, d);
        circle = new Circle(doc(), a, b);
        doc().objects.redraw();
    }
    void TearDown() override {
        ToolTest::TearDown();
        programState().feedback.pointerLeft();
        pictureHooks = saved;
    }

    static void moveTo(double x, double y) { at(TOOL_MOVE, x, y); }
    // Pixels of the screen unlike the picture's in the box about (x, y).
    int differing(double x, double y, int r = 8) const {
        int n = 0;
        for (int i = px(x) - r; i <= px(x) + r; ++i)
            for (int j = py(y) - r; j <= py(y) + r; ++j) n += screen->pixel(i, j) != picture->pixel(i, j);
        return n;
    }
    int inColor(const PS& ps, double x, double y, Color c, int r = 8) const {
        int n = 0;
        for (int i = px(x) - r; i <= px(x) + r; ++i)
            for (int j = py(y) - r; j <= py(y) + r; ++j) n += ps.pixel(i, j) == c;
        return n;
    }
    bool sameScreens(const PS& other) const {
        for (int i = 0; i < window.width; ++i)
            for (int j = 0; j < window.height; ++j)
                if (screen->pixel(i, j) != other.pixel(i, j)) return false;
        return true;
    }
    Color light() const { return lightColor(doc().currentColor); }
    int lightPixels() const {
        int n = 0;
        for (int i = 0; i < window.width; ++i)
            for (int j = 0; j < window.height; ++j) n += screen->pixel(i, j) == light();
        return n;
    }

    static inline Feedback* self = nullptr;
    PictureHooks saved;
    std::unique_ptr<BitmapPS> picture, screen;
    int shows = 0;
    Point *a, *b, *b2, *d;
    Segment* segment;
    Circle* circle;
};

TEST_F(Feedback, TheHoverIsWhatAClickWouldTake) {
    enum Which { none, pa, pb, pb2, ps, pk };
    Object* const objects[] = {nullptr, a, b, b2, segment, circle};
    struct Case {
        int command;
        double x, y;
        Which expected;
        bool asks;
    };
    const Case cases[] = {
        {2002, 0, 0, pa, false},       // a point, not the segment through it
        {2002, 4, -2, none, false},    // far from everything
        {2002, -1, 1.01, none, false}, // on the segment, but the tool wants points
        {2002, 2.02, 0, pb, true},     // two points: the choice's preselection, and a click asks
        {2007, -1, 1, ps, false},      // the perpendicular wants a line
        {3020, 0, 2.02, pk, false},    // the intersection: lines and circles
        {3006, 0, 0.02, pa, false},    // delete takes anything: the one point wins over the segment
        {3006, 2.02, 0, pb, true},     // two points and the circle: asks, the first point offered
        {3006, -1.41421, 1.41421, pk, true},  // segment and circle meet: asks, the newest offered
        {3001, 0, 0, pa, false},       // the move tool: a movable point
        {2010, -1, 1, ps, false},      // point on object
        {2001, 0, 0, none, false},     // the point tool picks nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " at " << c.x << "," << c.y);
        selectTool(c.command);
        moveTo(c.x, c.y);
        Object* expected = objects[c.expected];
        EXPECT_EQ(programState().feedback.hovered(), expected);
        EXPECT_EQ(programState().feedback.wouldAsk(), c.asks);
        EXPECT_EQ(programState().feedback.haloShown(), expected != nullptr);
    }
    // The prompt line tells that a click will ask.
    selectTool(2002);
    moveTo(2.02, 0);
    EXPECT_EQ(lastPrompt(), text(27) + " \u2013 " + text(298));
    moveTo(0, 0);
    EXPECT_EQ(lastPrompt(), text(27));
    programState().feedback.pointerLeft();
    EXPECT_EQ(programState().feedback.hovered(), nullptr);
    EXPECT_FALSE(programState().feedback.haloShown());
}

TEST_F(Feedback, TheHaloRingsThePointWithoutRelyingOnColour) {
    selectTool(2002);
    moveTo(0.02, 0.02);
    ASSERT_EQ(programState().feedback.hovered(), a);
    EXPECT_EQ(inColor(*picture, 0, 0, highlightColor), 0) << "the picture itself is untouched";
    EXPECT_GT(inColor(*screen, 0, 0, highlightColor), 20);
    // Thicker: more ink about the point than the mark alone has.
    EXPECT_GT(differing(0, 0), 20);
    moveTo(4, -2);
    EXPECT_EQ(differing(0, 0), 0) << "the halo goes when the pointer leaves";
}

TEST_F(Feedback, ThePreviewFollowsThePointerAndGoesOnEsc) {
    selectTool(2002);
    moveTo(0, 0);
    clickAt(0, 0);
    ASSERT_EQ(toolOfKind(segmentKind).state, 2);
    moveTo(3, 2);
    EXPECT_TRUE(programState().feedback.previewShown());
    EXPECT_GT(inColor(*screen, 1.5, 1, light(), 2), 0) << "the preview's middle";
    EXPECT_GT(inColor(*screen, 2.9, 1.93, light(), 2), 0) << "its end at the pointer";
    moveTo(3, -2);
    EXPECT_EQ(inColor(*screen, 1.5, 1, light(), 2), 0) << "the old place is clear";
    EXPECT_GT(inColor(*screen, 1.5, -1, light(), 2), 0);
    EXPECT_GT(inColor(*screen, 2.9, -1.93, light(), 2), 0);
    resetTool();
    EXPECT_FALSE(programState().feedback.previewShown());
    EXPECT_EQ(inColor(*screen, 1.5, -1, light(), 2), 0);
}

TEST_F(Feedback, ThePreviewEndSnapsToTheHoveredPoint) {
    selectTool(2004);
    clickAt(0, 0);
    moveTo(-2, 2);
    BitmapPS onPoint(window);
    screen->copyTo(onPoint, 0, 0);
    moveTo(-1.96, 2.04);  // three pixels off D: the click would take D
    EXPECT_EQ(programState().feedback.hovered(), d);
    EXPECT_TRUE(sameScreens(onPoint));
    moveTo(-1.8, 2.2);  // beyond the pick: the line follows the pointer
    EXPECT_EQ(programState().feedback.hovered(), nullptr);
    EXPECT_FALSE(sameScreens(onPoint));
}

TEST_F(Feedback, EveryBuildingToolPreviewsAfterItsFirstPick) {
    struct Case {
        int command;
        int picks;  // before the preview shows
    };
    const Case cases[] = {{2002, 1}, {2003, 1}, {2004, 1}, {2005, 1}, {7018, 1}, {2007, 1},
                          {2008, 1}, {2009, 1}, {2006, 2}, {2111, 1}, {2112, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        selectTool(c.command);
        moveTo(0, 0);
        EXPECT_FALSE(programState().feedback.previewShown());
        // The line-based tools pick the segment first; the others the point A, then B.
        const bool line = c.command == 2007 || c.command == 2008;
        clickAt(line ? -1 : 0, line ? 1 : 0);
        if (c.picks == 2) clickAt(-2, 2);
        moveTo(3, 2);
        EXPECT_TRUE(programState().feedback.previewShown());
        EXPECT_GT(lightPixels(), 0);
        resetTool();
    }
}

TEST_F(Feedback, ThePreviewIsTheObjectBeingBuilt) {
    // Light ink near a place of the world, and none near another; A is at the origin.
    struct Case {
        int command;
        double toX, toY;  // the pointer after picking A
        std::vector<std::pair<double, double>> inked, clear;
        const Point* second = nullptr;  // picked after A, where the tool wants two first
    };
    const double r = 1.2;  // the circle through (0, 1.2) about A
    const Case cases[] = {
        {2005, 0, r, {{r, 0}, {-r, 0}, {0, -r}, {0.6 * r, -0.8 * r}}, {{0, 0}, {0.4, 0.4}}},
        // The ray from A through (1.5, -1): on to the window's edge, nothing behind A.
        {2003, 1.5, -1, {{0.75, -0.5}, {3, -2}, {4.2, -2.8}}, {{-0.75, 0.5}, {-3, 2}}},
        // The upper half over A and (2.4, 0), about (1.2, 0).
        {2112, 2.4, 0, {{1.2, 1.2}, {1.2 - 0.6 * std::sqrt(2.0), 0.6 * std::sqrt(2.0)}}, {{1.2, -1.2}, {0.6, -1}}},
        // About A from D (at 135°) counter-clockwise to the pointer's ray (90°), with that ray.
        {2111, 0, 3, {{-2 * std::sqrt(2.0), 0}, {0, -2 * std::sqrt(2.0)}, {2, 2}, {0, 1}},
         {{-2.83 * std::sin(M_PI / 8), 2.83 * std::cos(M_PI / 8)}, {-1, -1}}, d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        selectTool(c.command);
        clickAt(0, 0);
        if (c.second) clickAt(c.second->x, c.second->y);
        moveTo(c.toX, c.toY);
        ASSERT_TRUE(programState().feedback.previewShown());
        for (auto [x, y] : c.inked) EXPECT_GT(inColor(*screen, x, y, light(), 2), 0) << "ink at " << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_EQ(inColor(*screen, x, y, light(), 3), 0) << "none at " << x << "," << y;
        resetTool();
    }
}

TEST_F(Feedback, HoveringAndPreviewingChangeNothingOfTheConstruction) {
    // Named objects: the halo draws them without their label, and must give it back.
    a->showName = 1;
    circle->showName = 1;
    doc().objects.redraw();
    BitmapPS pictureBefore(window);
    picture->copyTo(pictureBefore, 0, 0);
    const std::string before = constructionText(doc());
    const int count = doc().objects.count();
    const std::size_t steps = doc().undo.undoCount();
    const auto changed = doc().objects.changed;
    for (int command : {2002, 2005, 2009, 2007, 3020, 3006, 3001}) {
        selectTool(command);
        for (int i = 0; i < 40; ++i) moveTo(-4 + 0.2 * i, 2 - 0.1 * i);
        moveTo(0, 0);
        moveTo(-1, 1);
        moveTo(2.5, 1);
        resetTool();
    }
    selectTool(2002);
    clickAt(0, 0);  // a first pick is no change either
    for (int i = 0; i < 40; ++i) moveTo(-4 + 0.2 * i, 2);
    resetTool();
    EXPECT_EQ(constructionText(doc()), before);
    EXPECT_EQ(doc().objects.count(), count);
    EXPECT_EQ(doc().undo.undoCount(), steps);
    EXPECT_EQ(doc().objects.changed, changed);
    for (Object* o = doc().objects.head; o; o = o->next) EXPECT_FALSE(o->highlighted) << o->name.c_str();
    EXPECT_TRUE(a->showName && circle->showName) << "the names stay shown";
    doc().objects.redraw();
    for (int i = 0; i < window.width; ++i)
        for (int j = 0; j < window.height; ++j)
            ASSERT_EQ(picture->pixel(i, j), pictureBefore.pixel(i, j)) << "the picture at " << i << "," << j;
}

TEST_F(Feedback, ARefusedClickSaysWhyUntilThePointerMovesOn) {
    struct Case {
        int command;
        std::vector<std::pair<double, double>> clicks;
        int message;
    };
    const Case cases[] = {
        {2002, {{4, -2}}, REFUSED_NO_POINT},
        {2002, {{0, 0}, {0, 0}}, REFUSED_SAME_POINT},
        {2007, {{4, -2}}, REFUSED_NO_LINE},
        {3020, {{4, -2}}, REFUSED_NO_LINE_OR_CIRCLE},
        {3020, {{0, 2}, {0, 2}}, REFUSED_SAME_OBJECT},
        {3006, {{4, -2}}, REFUSED_NO_OBJECT},
        {3005, {{4, -2}}, REFUSED_NO_OBJECT},
    };
    // Sideways, and straight up or down.
    const std::pair<double, double> ways[] = {{1, 0}, {0, -1}, {0, 1}};
    for (const Case& c : cases)
        for (auto [wx, wy] : ways) {
            SCOPED_TRACE(testing::Message() << c.command << " moving " << wx << "," << wy);
            selectTool(c.command);
            const std::string toolPrompt = lastPrompt();
            for (auto [x, y] : c.clicks) clickAt(x, y);
            EXPECT_EQ(lastPrompt(), text(c.message));
            auto [x, y] = c.clicks.back();
            moveTo(x + 0.06 * wx, y + 0.06 * wy);  // three pixels: still on the spot
            EXPECT_EQ(lastPrompt(), text(c.message));
            moveTo(x + 0.2 * wx, y + 0.2 * wy);
            EXPECT_NE(lastPrompt(), text(c.message)) << "the tool's prompt is back";
            if (c.clicks.size() == 1) EXPECT_EQ(lastPrompt(), toolPrompt);
            resetTool();
        }
    // A cancelled choice had candidates: no reason to give.
    selectTool(2002);
    answerChoice(-1);
    clickAt(2.02, 0);
    EXPECT_EQ(lastPrompt().rfind(text(27), 0), 0u) << lastPrompt();
}

TEST_F(Feedback, SwitchedOffNothingIsShown) {
    programState().feedback.setEnabled(false);
    selectTool(2002);
    const int before = shows;
    moveTo(0, 0);
    moveTo(2.02, 0);
    EXPECT_EQ(programState().feedback.hovered(), nullptr);
    EXPECT_EQ(shows, before) << "a move shows nothing anew";
    EXPECT_EQ(lastPrompt(), text(27)) << "nor does the line tell of a choice";
    clickAt(0, 0);
    moveTo(3, 2);
    EXPECT_FALSE(programState().feedback.previewShown());
    EXPECT_EQ(differing(1.5, 1, 3), 0);
    EXPECT_EQ(differing(0, 0), 0);
    clickAt(4, -2);
    EXPECT_EQ(lastPrompt(), text(REFUSED_NO_POINT)) << "reasons are no preview";
    programState().feedback.setEnabled(true);
    moveTo(3, 2.01);
    EXPECT_TRUE(programState().feedback.previewShown());
}

TEST_F(Feedback, ARightDragTakesThePreviewAway) {
    selectTool(2002);
    clickAt(0, 0);
    moveTo(3, 2);
    ASSERT_TRUE(programState().feedback.previewShown());
    at(TOOL_RIGHT_DOWN, -2, 2);  // grabs D
    EXPECT_EQ(programState().currentTool, &moveTool);
    EXPECT_FALSE(programState().feedback.previewShown());
    at(TOOL_MOVE, -2.5, 2.5);
    EXPECT_FALSE(programState().feedback.previewShown());
    EXPECT_FALSE(programState().feedback.haloShown()) << "nothing is ringed while dragging";
    at(TOOL_RIGHT_UP, -2.5, 2.5);
    EXPECT_EQ(programState().currentTool, &toolOfKind(segmentKind));
    EXPECT_EQ(toolOfKind(segmentKind).state, 1) << "the segment's first pick is gone";
    EXPECT_FALSE(programState().feedback.previewShown());
}

}  // namespace

namespace {

// The previews of the bisectors, the tangents and the vector: light ink where
// the object would run, none where it would not.
TEST_F(Feedback, TheNewToolsPreviewWhatTheyBuild) {
    struct Case {
        int command;
        std::vector<std::pair<double, double>> picks;
        double toX, toY;
        std::vector<std::pair<double, double>> inked, clear;
    };
    const Case cases[] = {
        // Of A and (2, 2): through (1, 1) across them.
        {2101, {{0, 0}}, 2, 2, {{1.5, 0.5}, {-0.5, 2.5}}, {{1.5, 1.5}}},
        // From D about A to (2, 2): 270 degrees, halved straight down from A.
        {2102, {{-2, 2}, {0, 0}}, 2, 2, {{0, -1.5}, {0, -2.5}, {1, 1}}, {{0, 1}, {1.5, 0.5}}},
        // From D to the circle about A through B under the pointer: the
        // tangents touch at (-2, 0) and (0, 2).
        {2103, {{-2, 2}}, 0, -2, {{-2, -1}, {1, 2}}, {{-1, 0.5}}},
        // Away from the circle, none.
        {2103, {{-2, 2}}, 3.5, 2.5, {}, {{-2, -1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        selectTool(c.command);
        for (auto [x, y] : c.picks) clickAt(x, y);
        moveTo(c.toX, c.toY);
        for (auto [x, y] : c.inked) EXPECT_GT(inColor(*screen, x, y, light(), 2), 0) << "ink at " << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_EQ(inColor(*screen, x, y, light(), 3), 0) << "none at " << x << "," << y;
        resetTool();
    }
}

// The vector's preview is the segment's with a head at the pointer.
TEST_F(Feedback, TheVectorsPreviewHasItsHead) {
    auto lightNearPointer = [this](int command) {
        selectTool(command);
        clickAt(0, 0);
        moveTo(3, 2);
        const int n = inColor(*screen, 3, 2, light(), 16);
        resetTool();
        return n;
    };
    const int segment = lightNearPointer(2002), vector = lightNearPointer(2104);
    EXPECT_GT(segment, 0);
    EXPECT_GT(vector, segment + 10);
}

}  // namespace
