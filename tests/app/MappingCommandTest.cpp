// "Figur abbilden" from the menu: greyed without an image, then one step.
#include "model/Commands.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "model/UndoHistory.h"
#include "tests/app/ProgramFixture.h"
#include "ui/Menu.h"

#include <gtest/gtest.h>

namespace {

using MappingCommand = StartedProgram;

// Drives the menu command from disabled to enabled and follows one mapping through undo and redo,
// using the object count and the mirrored segment's coordinates as evidence.
TEST_F(MappingCommand, MapsTheFigureInOneUndoStep) {
    Point* a = new Point(doc(), 0.1, 0.1);
    Point* b = new Point(doc(), 0.3, 0.2);
    new Segment(doc(), a, b);
    auto* g = new Line(doc(), new Point(doc(), 0, -0.5), new Point(doc(), 0, 0.5));
    EXPECT_FALSE(commandMenu.isEnabled(CMD_MAP_FIGURE));
    {
        // The scope ends with this block, so the reflection is a step of its own and the later
        // undo leaves it in place.
        UndoScope step(doc().undo);
        Object* parents[] = {a, g};
        reflectKind.make(doc(), parents, 0, 0);
    }
    EXPECT_TRUE(commandMenu.isEnabled(CMD_MAP_FIGURE));
    // Counted after the reflection, so A's image is already included.
    const int before = doc().objects.count();
    command(CMD_MAP_FIGURE);
    // B and the segment; not the mirror's points, which belong to the mapping.
    const int after = doc().objects.count();
    EXPECT_EQ(after, before + 2);
    // The cast needs the mapped segment to be the last object in the list.
    const auto* s = dynamic_cast<const Segment*>(doc().objects.tail);
    ASSERT_NE(s, nullptr);
    // The mirror is the line x = 0, so 0.1 becomes -0.1 and 0.3 becomes -0.3.
    EXPECT_DOUBLE_EQ(s->x1, -0.1);
    EXPECT_DOUBLE_EQ(s->x2, -0.3);
    command(CMD_UNDO);
    EXPECT_EQ(doc().objects.count(), before);
    command(CMD_REDO);
    EXPECT_EQ(doc().objects.count(), after);
}

}  // namespace
