// The clicks of the mapping tools, with the angle and the factor typed.
#include "app/AppCommands.h"
#include "app/NumberDialog.h"
#include "model/Commands.h"
#include "model/Image.h"
#include "model/Line.h"
#include "model/Polygon.h"
#include "model/Segment.h"
#include "model/UndoHistory.h"
#include "model/Vector.h"
#include "tests/tools/ToolFixture.h"
#include "tools/PickAction.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Shared setup for the mapping tools: one point to map and one centre. Both are member
// initialisers, so they are created when the fixture is constructed, after its ToolTest base and
// before SetUp runs.
class MappingTools : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        toolHost.askNumber = askKindNumber;
    }
    static void answerNumber(const char* typed, std::string* asked = nullptr) {
        // The answer must be queued before the click that opens the dialog. The handler keeps only
        // the two pointers, so the text and the string behind asked must live until the dialog has
        // opened.
        automation::onNextDialog([typed, asked](platform::Handle h) {
            if (asked) *asked = platform::controlText(h, 101);
            if (!typed) {
                platform::user::click(h, 2);
                return;
            }
            platform::user::typeText(h, 102, typed);
            platform::user::click(h, 1);
        });
    }
    static const Pointprim& lastPoint() { return *dynamic_cast<Pointprim*>(last()); }
    Point* a = new Point(doc(), 2, 2);
    Point* z = new Point(doc(), 0, 0);
};

TEST_F(MappingTools, RotationAndEnlargementTakeATypedNumber) {
    a->setName("A");
    selectTool(CMD_ROTATE);
    EXPECT_EQ(lastPrompt(), text(607));
    clickAt(2, 2);
    EXPECT_EQ(lastPrompt(), text(608));
    std::string asked;
    answerNumber("\u221245,5", &asked);  // the typographic minus and the German comma
    clickAt(0, 0);
    EXPECT_EQ(asked, text(609));
    ASSERT_EQ(last()->type, &rotateKind);
    EXPECT_STREQ(last()->name, "A'");
    // For A(2, 2) turned by -45.5 degrees about the origin this gives about (2.828, -0.025).
    const double w = -45.5 * std::numbers::pi / 180;
    EXPECT_NEAR(lastPoint().x, 2 * std::cos(w) - 2 * std::sin(w), 1e-12);
    EXPECT_NEAR(lastPoint().y, 2 * std::sin(w) + 2 * std::cos(w), 1e-12);
    EXPECT_EQ(lastPrompt(), text(607));
    const int rotated = doc().objects.count();
    // One undo removes the image alone, so rotated - 1 is the count without any image and serves
    // as the baseline below.
    ASSERT_TRUE(doc().undo.undo());
    EXPECT_EQ(doc().objects.count(), rotated - 1);

    // A factor of 0 is refused with its reason and asked again.
    selectTool(CMD_DILATE);
    clickAt(2, 2);
    // The answers are used in turn: 0 brings up the message box, Yes leads back to the number
    // dialog, and the null answer cancels that one.
    answerNumber("0");
    automation::answerNextMessageBox(ANSWER_YES);
    answerNumber(nullptr);
    clickAt(0, 0);
    EXPECT_EQ(automation::lastMessageBox()->text, text(619));
    EXPECT_EQ(doc().objects.count(), rotated - 1);
    // The image is the factor times the point, as the centre is the origin: -2 * 2 = -4 and 0.5 *
    // 2 = 1. A lies on the diagonal, so x serves for both coordinates.
    for (auto [typed, x] : {std::pair{"-2", -4.0}, {"0,5", 1.0}}) {
        SCOPED_TRACE(typed);
        clickAt(2, 2);
        answerNumber(typed);
        clickAt(0, 0);
        ASSERT_EQ(last()->type, &dilateKind);
        EXPECT_DOUBLE_EQ(lastPoint().x, x);
        EXPECT_DOUBLE_EQ(lastPoint().y, x);
    }
}

TEST_F(MappingTools, ReflectionAndTranslationTakeTheirLine) {
    new Line(doc(), new Point(doc(), -4, -2), new Point(doc(), 4, -2));
    new Segment(doc(), new Point(doc(), -4, 2), new Point(doc(), -3, 2));
    new Vector(doc(), new Point(doc(), -4, -1), new Point(doc(), -3, -1));
    selectTool(CMD_REFLECT);
    EXPECT_EQ(lastPrompt(), text(601));
    clickAt(2, 2);
    EXPECT_EQ(lastPrompt(), text(602));
    clickAt(1, -2);
    ASSERT_EQ(last()->type, &reflectKind);
    EXPECT_DOUBLE_EQ(lastPoint().x, 2);
    // Mirrored at the line y = -2, the height 2 becomes 2 * -2 - 2 = -6.
    EXPECT_DOUBLE_EQ(lastPoint().y, -6);

    // A polygon is picked at a side and mapped whole.
    Object* corners[] = {new Point(doc(), 3, 0), new Point(doc(), 4, 0), new Point(doc(), 4, 1)};
    new Polygon(doc(), corners);
    // No selectTool is needed here, because the tool starts over after each image. The click lies
    // halfway along the side from (3, 0) to (4, 0), away from the corner points.
    clickAt(3.5, 0);
    clickAt(1, -2);
    auto* image = dynamic_cast<Polygon*>(last());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->corners.size(), 3u);
    // The corners keep their order, so index 2 is the image of (4, 1): -4 - 1 = -5.
    EXPECT_DOUBLE_EQ(static_cast<Pointprim*>(image->corners[2])->y, -5);

    selectTool(CMD_TRANSLATE);
    clickAt(2, 2);
    const int before = doc().objects.count();
    clickAt(-3.5, 2);  // a segment is no vector
    EXPECT_EQ(lastPrompt(), text(614));
    EXPECT_EQ(doc().objects.count(), before);
    // The refusal kept the first pick, so this click on the vector completes the translation.
    clickAt(-3.5, -1);
    ASSERT_EQ(last()->type, &translateKind);
    // The vector runs from (-4, -1) to (-3, -1), a shift by (1, 0), which takes (2, 2) to (3, 2).
    EXPECT_DOUBLE_EQ(lastPoint().x, 3);
    EXPECT_DOUBLE_EQ(lastPoint().y, 2);
}

// The image follows the pointer while the centre is being chosen.
TEST_F(MappingTools, PointReflectionPreviewsAtThePointer) {
    selectTool(CMD_POINT_REFLECT);
    clickAt(2, 2);
    PickAction& tool = toolOfKind(pointReflectKind);
    // The preview needs the point to be picked already; only the centre is still open.
    EXPECT_TRUE(tool.previewing());
    clickAt(0, 0);
    ASSERT_EQ(last()->type, &pointReflectKind);
    EXPECT_DOUBLE_EQ(lastPoint().x, -2);
}

}  // namespace
