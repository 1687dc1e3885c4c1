// The arcs' lines: written and read back to the byte, and every faulty form
// refused with its reason while what came before stays.
#include "files/ConstructionFile.h"
#include "model/Arc.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/ObjectList.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Semicircle.h"
#include "model/View.h"
#include "tests/model/NameTexts.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text form of arcs and semicircles both ways. One test builds objects, writes them,
// empties the document and reads the text back; the other puts a single bad line after good ones
// and looks at the report and at what is left. Both work on the document that doc() gives, so it
// is emptied before and after each test to leave nothing behind.
class ArcFile : public ::testing::Test {
protected:
    NameTexts texts;
    void SetUp() override { beginEmptyConstruction(doc()); }
    void TearDown() override { beginEmptyConstruction(doc()); }
};

const std::string head = "window(-1.1,1.1,-0.66,0.66);\r\n/*\r\n*/\r\n";
const std::string points = "\"M\"()=point(0,0);\r\n\"A\"()=point(1,0);\r\n\"B\"()=point(0,1);\r\n";

TEST_F(ArcFile, WrittenAndReadBackToTheByte) {
    doc().view->setView(-1.1, 1.1, -0.66, 0.66);
    auto* m = new Point(doc(), 0, 0);
    auto* a = new Point(doc(), 1, 0);
    auto* b = new Point(doc(), -0.3, 0.7);
    auto* arc = new Arc(doc(), m, a, b);
    arc->color = 3;
    arc->showName = 1;
    auto* half = new Semicircle(doc(), b, a);
    half->hidden = 1;
    auto* g = new Line(doc(), m, b);
    // One intersection of a line and an arc makes two points, which share one line of the file,
    // Schnitt_2 in front.
    new Intersection(doc(), g, arc);
    new Pointon(doc(), half, 1, 1);
    new Arc(doc(), m, m, a);  // not valid, written all the same
    const std::string written = constructionText(doc());
    EXPECT_NE(written.find("\"Kreisbogen_1\"(color:green,showname)=arc(\"Punkt_1\",\"Punkt_2\",\"Punkt_3\");\r\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("\"Halbkreis_1\"(hidden)=semicircle(\"Punkt_3\",\"Punkt_2\");\r\n"), std::string::npos);
    EXPECT_NE(written.find("\"Schnitt_2\"(),\"Schnitt_1\"()=intersection(\"Gerade_1\",\"Kreisbogen_1\");\r\n"),
              std::string::npos);

    const double sweep = arc->sweepDegrees();
    doc().objects.clear();
    // Without the reset the semicircle counter would already be past 1, and the check for
    // Halbkreis_2 at the end would hold even if reading ignored the file's names.
    doc().counters.reset();
    const LoadReport r = readConstructionText(doc(), written);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    const std::string again = constructionText(doc());
    // Compared from the end of the comment on, so the window line is left out.
    EXPECT_EQ(again.substr(again.find("*/")), written.substr(written.find("*/")));
    auto* read = dynamic_cast<Arc*>(doc().objects.find("Kreisbogen_1"));
    ASSERT_NE(read, nullptr);
    // A tolerance of 0 asks for the very same angle, so the coordinates have to survive writing
    // and reading without loss.
    EXPECT_NEAR(read->sweepDegrees(), sweep, 0);
    EXPECT_FALSE(doc().objects.find("Kreisbogen_2")->valid);
    // The next automatic names go on from the file's.
    auto* readM = static_cast<Pointprim*>(doc().objects.find("Punkt_1"));
    auto* readA = static_cast<Pointprim*>(doc().objects.find("Punkt_2"));
    EXPECT_STREQ((new Semicircle(doc(), readM, readA))->name, "Halbkreis_2");
}

TEST_F(ArcFile, FaultyLinesAreRefusedWithTheirReason) {
    // The detail is the name or option at fault and stays empty for a malformed line. g is a line
    // and k a circle, so neither can stand where a point is wanted.
    struct Case {
        const char* line;
        ReadFailure reason;
        const char* detail;
        int objects = 6;  // an object whose name or options fail stays, as with every kind
    } cases[] = {
        {"\"b\"()=arc(\"M\",\"A\");", ReadFailure::Malformed, ""},
        {"\"b\"()=arc(\"M\",\"A\",\"B\",\"M\");", ReadFailure::Malformed, ""},
        {"\"b\"()=arc(\"M\",\"A\",\"g\");", ReadFailure::WrongKind, "g"},
        {"\"b\"()=arc(\"M\",\"X\",\"B\");", ReadFailure::UnknownName, "X"},
        {"\"b\"(),\"c\"()=arc(\"M\",\"A\",\"B\");", ReadFailure::Malformed, ""},
        {"\"b\"(uncomplete)=arc(\"M\",\"A\",\"B\");", ReadFailure::BadOption, "uncomplete", 7},
        {"\"h\"()=semicircle(\"A\");", ReadFailure::Malformed, ""},
        {"\"h\"()=semicircle(\"A\",\"k\");", ReadFailure::WrongKind, "k"},
        {"\"h\"()=semicircle(\"A\",\"B\",0.5);", ReadFailure::Malformed, ""},
        {"\"M\"()=semicircle(\"A\",\"B\");", ReadFailure::DuplicateName, "M", 7},
        // An arc is a circle: its intersection has two groups.
        {"\"S\"()=intersection(\"g\",\"b0\");", ReadFailure::WrongKind, "b0"},
    };
    // Three points, a line, a circle and an arc: the 6 objects present before each bad line.
    const std::string before = points + "\"g\"()=line(\"M\",\"A\");\r\n\"k\"()=circle(\"M\",\"A\");\r\n"
                                        "\"b0\"()=arc(\"M\",\"A\",\"B\");\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        beginEmptyConstruction(doc());
        // The point P after the bad line must not appear. Had reading gone on, the count would be
        // one higher.
        const LoadReport r = readConstructionText(doc(), head + before + c.line + "\r\n\"P\"()=point(2,2);\r\n");
        EXPECT_EQ(r.result, LoadResult::FaultyLine);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.failure.reason, c.reason);
        EXPECT_EQ(r.failure.detail, c.detail);
        // Counted before the bad line, so it is 6 even where that line's object stays and the
        // document holds 7.
        EXPECT_EQ(r.objectsBefore, 6);
        EXPECT_EQ(doc().objects.count(), c.objects);
        EXPECT_NE(doc().objects.find("b0"), nullptr);
    }
}

}  // namespace
