/*
 * Checks that edits to the construction are undone and redone as whole steps. The tests build
 * points and segments that enter the construction's list on creation, bracket edits with begin and
 * commit or an UndoScope, then compare names, order, counters and fields. The fixture empties the
 * history before and after each test, so no steps carry over.
 */
#include "model/Point.h"
#include "model/Segment.h"
#include "model/UndoHistory.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UndoHistoryTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        undoHistory().forget();
    }
    void TearDown() override {
        undoHistory().forget();
        ModelTest::TearDown();
    }
    static std::string names() {
        std::string s;
        for (Object* o = construction.head; o; o = o->next) s += std::string(o->name.c_str()) + " ";
        return s;
    }
};

TEST_F(UndoHistoryTest, NestedBracketsMakeOneStep) {
    auto* a = new Point(0, 0);
    undoHistory().begin();
    {
        // This scope closes while the outer begin is still open, so it adds no step of its own;
        // the outer commit makes the only one.
        UndoScope inner;
        new Segment(a, new Point(1, 0));
    }
    // note has to come before the write, so that the step holds hidden as 0 for undo to put back.
    undoHistory().note(a);
    a->hidden = 1;
    construction.deleteWithDependants(construction.find("Punkt_2"));
    undoHistory().commit();
    EXPECT_EQ(undoHistory().undoCount(), 1u);
    EXPECT_EQ(names(), "Punkt_1 ");
    ASSERT_TRUE(undoHistory().undo());
    EXPECT_EQ(names(), "Punkt_1 ");
    EXPECT_EQ(a->hidden, 0);
    // Undo rewinds the numbering too: 2 is the value after Punkt_1 alone, 3 the value once Punkt_2
    // has been made, even though that point is deleted within the same step.
    EXPECT_EQ(pointCounter.value, 2);
    ASSERT_TRUE(undoHistory().redo());
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(pointCounter.value, 3);
}

TEST_F(UndoHistoryTest, RemovedObjectsComeBackInTheirPlacesWithTheirNames) {
    auto* a = new Point(0, 0);
    auto* b = new Point(1, 0);
    new Segment(a, b);
    // The inner point is built before the segment that takes it, so Punkt_3 stands ahead of
    // Strecke_2 in the list.
    new Segment(b, new Point(2, 2));
    {
        UndoScope step;
        construction.deleteWithDependants(b);
    }
    EXPECT_EQ(names(), "Punkt_1 Punkt_3 ");
    undoHistory().undo();
    EXPECT_EQ(names(), "Punkt_1 Punkt_2 Strecke_1 Punkt_3 Strecke_2 ");
    EXPECT_EQ(construction.find("Strecke_2"), construction.tail);
    EXPECT_EQ(construction.count(), 5);
    undoHistory().redo();
    EXPECT_EQ(names(), "Punkt_1 Punkt_3 ");
    EXPECT_EQ(construction.find("Punkt_2"), nullptr);
}

TEST_F(UndoHistoryTest, ANameBorneTwiceIsFoundInListOrderAfterUndo) {
    auto* a = new Point(0, 0);
    auto* b = new Point(1, 0);
    auto* c = new Point(2, 0);
    construction.rename(c, "Punkt_2");  // as a file may leave it for a while
    for (Object* gone : {static_cast<Object*>(b), static_cast<Object*>(c)}) {
        {
            UndoScope step;
            construction.deleteWithDependants(gone);
        }
        // With one bearer gone the name leads to the other. After undo b is found again, since it
        // stands earlier in the list; the old pointers still match because undo brings back the
        // same objects.
        EXPECT_EQ(construction.find("Punkt_2"), gone == b ? c : b);
        undoHistory().undo();
        EXPECT_EQ(construction.find("Punkt_2"), b);
        EXPECT_EQ(construction.find("Punkt_2", 0, b), nullptr);
        EXPECT_TRUE(construction.nameTaken("Punkt_2", b));
        undoHistory().redo();
        undoHistory().undo();
    }
    EXPECT_EQ(construction.find("Punkt_1"), a);
    EXPECT_EQ(construction.count(), 3);
}

TEST_F(UndoHistoryTest, AChangeOutsideAnyStepEmptiesTheHistory) {
    {
        UndoScope step;
        new Point(0, 0);
    }
    {
        UndoScope step;
        new Point(1, 0);
    }
    // One undo leaves a step on either side, so both directions have something to lose.
    undoHistory().undo();
    ASSERT_TRUE(undoHistory().canUndo() && undoHistory().canRedo());
    new Point(3, 3);  // a reader, say: no step knows of it
    EXPECT_FALSE(undoHistory().canUndo());
    EXPECT_FALSE(undoHistory().canRedo());
}

TEST_F(UndoHistoryTest, KeepsAtLeastTwoHundredSmallSteps) {
    auto* a = new Point(0, 0);
    for (int i = 0; i < 300; ++i) {
        UndoScope step;
        undoHistory().note(a);
        a->hidden = !a->hidden;
    }
    EXPECT_EQ(undoHistory().undoCount(), 300u);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(undoHistory().undo());
    EXPECT_EQ(a->hidden, 0);
}

TEST_F(UndoHistoryTest, BigStepsStayWithinTheBudgetOldestFirst) {
    for (int i = 0; i < 5000; ++i) new Point(i, 0);
    undoHistory().forget();
    for (int round = 1; round <= 300; ++round) {
        UndoScope step;
        for (Object* o = construction.head; o; o = o->next) {
            undoHistory().note(o);
            static_cast<Point*>(o)->y = round;
        }
    }
    EXPECT_LE(undoHistory().bytes(), UndoHistory::BYTE_BUDGET);
    const std::size_t kept = undoHistory().undoCount();
    EXPECT_LT(kept, 300u);
    EXPECT_GT(kept, 100u);
    while (undoHistory().undo()) {}
    // Undo ends at the last dropped round: with 120 steps kept, rounds 181 to 300 are taken back
    // and y is 180.
    EXPECT_EQ(static_cast<Point*>(construction.head)->y, double(300 - kept));
}

}  // namespace
