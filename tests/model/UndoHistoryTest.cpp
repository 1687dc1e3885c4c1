/*
 * Runs the undo history against a document: objects are made, changed or deleted inside a step,
 * then undo and redo walk over it and the object list, fields and name counters are compared. A
 * step is open between begin and commit, or for the life of an UndoScope. Making and deleting
 * objects inside a step is recorded without further calls, while a plain field write has to be
 * announced with note first. The fixture empties the history around each test, so step counts
 * start from zero.
 */
#include "model/Document.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "model/UndoHistory.h"
#include "tests/model/ModelFixture.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UndoHistoryTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        doc().undo.forget();
    }
    void TearDown() override {
        doc().undo.forget();
        ModelTest::TearDown();
    }
    // Follows the next links from the head, so a comparison checks the order as well as the names.
    // Each name is followed by a space, the last one too.
    static std::string names() {
        std::string s;
        for (Object* o = doc().objects.head; o; o = o->next) s += std::string(o->name.c_str()) + " ";
        return s;
    }
};

TEST_F(UndoHistoryTest, NestedBracketsMakeOneStep) {
    auto* a = new Point(doc(), 0, 0);
    doc().undo.begin();
    {
        UndoScope inner(doc().undo);
        new Segment(doc(), a, new Point(doc(), 1, 0));
    }
    // note comes before the write, because the state undo brings back is the one the object has at
    // this moment.
    doc().undo.note(a);
    a->hidden = 1;
    doc().objects.deleteWithDependants(doc().objects.find("Punkt_2"));
    doc().undo.commit();
    EXPECT_EQ(doc().undo.undoCount(), 1u);
    // The second point and its segment came and went within the step, so the names are the same
    // before and after it. Only the hidden flag and the counter show that undo and redo did
    // something.
    EXPECT_EQ(names(), "Punkt_1 ");
    ASSERT_TRUE(doc().undo.undo());
    EXPECT_EQ(names(), "Punkt_1 ");
    EXPECT_EQ(a->hidden, 0);
    // The counter holds the next number to give: 2 while only Punkt_1 has been made, and 3 again
    // after redo, although Punkt_2 is deleted by then.
    EXPECT_EQ(doc().counters.of(pointCounter), 2);
    ASSERT_TRUE(doc().undo.redo());
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(doc().counters.of(pointCounter), 3);
}

TEST_F(UndoHistoryTest, RemovedObjectsComeBackInTheirPlacesWithTheirNames) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    new Segment(doc(), a, b);
    new Segment(doc(), b, new Point(doc(), 2, 2));
    {
        UndoScope step(doc().undo);
        // Both segments hang on b and go with it, so the step has to put back three objects at
        // separate places in the list.
        doc().objects.deleteWithDependants(b);
    }
    EXPECT_EQ(names(), "Punkt_1 Punkt_3 ");
    doc().undo.undo();
    EXPECT_EQ(names(), "Punkt_1 Punkt_2 Strecke_1 Punkt_3 Strecke_2 ");
    // names() walks forward from the head only, so the tail is checked by itself: Strecke_2 was
    // the last object and must be so again.
    EXPECT_EQ(doc().objects.find("Strecke_2"), doc().objects.tail);
    EXPECT_EQ(doc().objects.count(), 5);
    doc().undo.redo();
    EXPECT_EQ(names(), "Punkt_1 Punkt_3 ");
    EXPECT_EQ(doc().objects.find("Punkt_2"), nullptr);
}

TEST_F(UndoHistoryTest, ANameBorneTwiceIsFoundInListOrderAfterUndo) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* c = new Point(doc(), 2, 0);
    doc().objects.rename(c, "Punkt_2");  // as a file may leave it for a while
    for (Object* gone : {static_cast<Object*>(b), static_cast<Object*>(c)}) {
        {
            UndoScope step(doc().undo);
            doc().objects.deleteWithDependants(gone);
        }
        // With one bearer deleted the other is found. Once it is back, b must win again because it
        // stands before c in the list, even when b was the one put back last.
        EXPECT_EQ(doc().objects.find("Punkt_2"), gone == b ? c : b);
        doc().undo.undo();
        EXPECT_EQ(doc().objects.find("Punkt_2"), b);
        EXPECT_EQ(doc().objects.find("Punkt_2", 0, b), nullptr);
        EXPECT_TRUE(doc().objects.nameTaken("Punkt_2", b));
        // A second pass over the same step shows that it can be replayed, and leaves all three
        // points in place for the next round.
        doc().undo.redo();
        doc().undo.undo();
    }
    EXPECT_EQ(doc().objects.find("Punkt_1"), a);
    EXPECT_EQ(doc().objects.count(), 3);
}

TEST_F(UndoHistoryTest, AChangeOutsideAnyStepEmptiesTheHistory) {
    {
        UndoScope step(doc().undo);
        new Point(doc(), 0, 0);
    }
    {
        UndoScope step(doc().undo);
        new Point(doc(), 1, 0);
    }
    // Leaves one step to undo and one to redo, so that the change below has both sides to empty.
    doc().undo.undo();
    ASSERT_TRUE(doc().undo.canUndo() && doc().undo.canRedo());
    new Point(doc(), 3, 3);  // a reader, say: no step knows of it
    EXPECT_FALSE(doc().undo.canUndo());
    EXPECT_FALSE(doc().undo.canRedo());
}

TEST_F(UndoHistoryTest, KeepsAtLeastTwoHundredSmallSteps) {
    auto* a = new Point(doc(), 0, 0);
    for (int i = 0; i < 300; ++i) {
        UndoScope step(doc().undo);
        doc().undo.note(a);
        a->hidden = !a->hidden;
    }
    EXPECT_EQ(doc().undo.undoCount(), 300u);
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(doc().undo.undo());
    EXPECT_EQ(a->hidden, 0);
}

TEST_F(UndoHistoryTest, BigStepsStayWithinTheBudgetOldestFirst) {
    for (int i = 0; i < 5000; ++i) new Point(doc(), i, 0);
    doc().undo.forget();
    for (int round = 1; round <= 300; ++round) {
        UndoScope step(doc().undo);
        for (Object* o = doc().objects.head; o; o = o->next) {
            doc().undo.note(o);
            static_cast<Point*>(o)->y = round;
        }
    }
    EXPECT_LE(doc().undo.bytes(), UndoHistory::BYTE_BUDGET);
    // Taken before the loop below, which uses the steps up.
    const std::size_t kept = doc().undo.undoCount();
    EXPECT_LT(kept, 300u);
    EXPECT_GT(kept, 100u);
    while (doc().undo.undo()) {}
    // Step n set y to n, so undoing the kept steps ends at the value left by the newest dropped
    // one. Were 120 kept, y would be 300 - 120 = 180. Had newer steps been dropped instead, the
    // number would not fit.
    EXPECT_EQ(static_cast<Point*>(doc().objects.head)->y, double(300 - kept));
}

}  // namespace
