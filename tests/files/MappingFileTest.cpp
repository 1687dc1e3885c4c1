// Lines of the mappings' images: written, read back, refused.
#include "files/ConstructionFile.h"
#include "files/Input.h"
#include "model/Arc.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Kind.h"
#include "model/Line.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/Segment.h"
#include "model/Vector.h"
#include "tests/model/NameTexts.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests work on the one construction behind doc(), so it is emptied before each test and again
// after it; nothing passes from one test to the next.
class MappingFile : public ::testing::Test {
protected:
    NameTexts texts;
    void SetUp() override { beginEmptyConstruction(doc()); }
    void TearDown() override { beginEmptyConstruction(doc()); }
    static std::string objectLines() {
        const std::string text = constructionText(doc());
        return text.substr(text.find("*/"));
    }
};

const std::string head = "window(-1.1,1.1,-0.66,0.66);\r\n/*\r\n*/\r\n";

// Builds one image or more with each mapping, writes the construction, empties it, reads the text
// back and writes it again. Equal texts show that names, options and numbers survived; the
// coordinates at the end show that the images were also computed anew from their parents.
TEST_F(MappingFile, EveryMappingReadsBackAsItWasWritten) {
    auto* a = new Point(doc(), 0, 0);
    a->setName("A");
    auto* b = new Point(doc(), 1, 0);
    b->setName("B");
    auto* g = new Line(doc(), a, b);
    g->setName("g");
    auto* v = new Vector(doc(), a, b);
    v->setName("v");
    auto* k = new Circle(doc(), a, b);
    k->setName("k");
    // Mappings without a number leave it at 0. The order of the parents matters: first the object
    // to be mapped, then what maps it.
    const auto make = [](const Kind& kind, Object* o, Object* by, double number = 0) {
        Object* parents[] = {o, by};
        return kind.make(doc(), parents, number, 0);
    };
    // The image takes its source's name with a prime added. The translation below finds this one
    // as "B'", so it has to be made first.
    make(reflectKind, b, g)->showName = 1;
    make(pointReflectKind, k, b);
    make(rotateKind, g, a, -45.5)->color = 2;
    make(translateKind, doc().objects.find("B'"), v);
    make(dilateKind, v, b, 0.5)->hidden = 1;
    // The corners get names before the triangle is rotated, since their images are expected as P',
    // Q' and R'.
    Point* corners[] = {new Point(doc(), 0.5, 0.5), new Point(doc(), 0.5, 1), new Point(doc(), 0, 1)};
    const char* names[] = {"P", "Q", "R"};
    for (int i = 0; i < 3; ++i) corners[i]->setName(names[i]);
    auto* arc = new Arc(doc(), a, corners[0], corners[1]);
    arc->setName("b");
    make(reflectKind, arc, g);
    Object* outline[] = {corners[0], corners[1], corners[2]};
    auto* triangle = new Polygon(doc(), outline);
    triangle->setName("d");
    // Rotating a polygon also makes images of its corners: the text holds a rotate line for P' and
    // a plain polygon line for d' through the three new points.
    make(rotateKind, triangle, a, 90);
    const std::string written = objectLines();
    // The rotated line g is searched for only from its equals sign on, which leaves its name and
    // the text of its colour open.
    for (const char* line : {"\"B'\"(showname)=reflect(\"B\",\"g\");\r\n", "\"k'\"()=pointreflect(\"k\",\"B\");\r\n",
                             "=rotate(\"g\",\"A\",-45.5);\r\n", "\"B''\"()=translate(\"B'\",\"v\");\r\n",
                             "\"v'\"(hidden)=dilate(\"v\",\"B\",0.5);\r\n", "\"b'\"()=reflect(\"b\",\"g\");\r\n",
                             "\"P'\"()=rotate(\"P\",\"A\",90);\r\n", "\"d'\"()=polygon(\"P'\",\"Q'\",\"R'\");\r\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;

    // Emptied so that whatever is found by name below can only come from the text.
    doc().objects.clear();
    doc().counters.reset();
    const LoadReport r = readConstructionText(doc(), head + written.substr(written.find('\n') + 1));
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    EXPECT_EQ(objectLines(), written);
    auto* shifted = dynamic_cast<Pointprim*>(doc().objects.find("B''"));
    ASSERT_NE(shifted, nullptr);
    EXPECT_DOUBLE_EQ(shifted->x, 2);  // B (1, 0) mirrored in the x axis, then moved by (1, 0)
    auto* shrunk = dynamic_cast<Vector*>(doc().objects.find("v'"));
    ASSERT_NE(shrunk, nullptr);
    // v runs from (0, 0) to (1, 0). Shrunk by 0.5 towards B at (1, 0), its start moves to 0.5 and
    // its end stays, which leaves a length of 0.5.
    EXPECT_DOUBLE_EQ(shrunk->x1, 0.5);
    EXPECT_DOUBLE_EQ(shrunk->length, 0.5);
}

TEST_F(MappingFile, FaultyLinesAreRefusedWithTheirReason) {
    // Four good objects: two points, a line and an angle. They supply parents of the right and the
    // wrong kind, and their number is what must remain after each refusal.
    const std::string before = "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n\"g\"()=line(\"A\",\"B\");\n"
                               "\"a\"()=angle(\"A\",\"B\",\"A\");\n";
    struct Case {
        std::string line;
        ReadFailure reason;
        const char* detail;
    } cases[] = {
        {"\"P\"()=reflect(\"A\",\"B\");", ReadFailure::WrongKind, "B"},
        {"\"P\"()=reflect(\"A\");", ReadFailure::Malformed, ""},
        {"\"P\"()=reflect(\"a\",\"g\");", ReadFailure::WrongKind, "a"},
        {"\"P\"()=pointreflect(\"A\",\"g\");", ReadFailure::WrongKind, "g"},
        {"\"P\"()=rotate(\"A\",\"B\");", ReadFailure::Malformed, ""},
        {"\"P\"()=rotate(\"A\",\"B\",sechzig);", ReadFailure::BadNumber, "sechzig"},
        {"\"P\"()=rotate(\"A\",\"B\",inf);", ReadFailure::BadNumber, "inf"},
        {"\"P\"()=dilate(\"A\",\"B\",0);", ReadFailure::BadNumber, "0"},
        {"\"P\"()=dilate(\"A\",\"X\",2);", ReadFailure::UnknownName, "X"},
        {"\"P\"()=translate(\"A\",\"g\");", ReadFailure::Malformed, ""},
        {"\"P\"(),\"Q\"()=translate(\"A\",\"g\");", ReadFailure::Malformed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // SetUp runs once per test, not once per case, so each case has to clear away the objects
        // of the one before.
        beginEmptyConstruction(doc());
        // A good line follows the faulty one. If reading went on after the refusal, D would raise
        // the count to 5.
        const LoadReport r = readConstructionText(doc(), head + before + c.line + "\n\"D\"()=point(1,1);\n");
        EXPECT_EQ(r.result, LoadResult::FaultyLine);
        // The report gives the faulty line without its line end.
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.failure.reason, c.reason);
        EXPECT_EQ(r.failure.detail, c.detail);
        EXPECT_EQ(doc().objects.count(), 4) << "what came before stays, nothing of the faulty line";
    }
}

}  // namespace
