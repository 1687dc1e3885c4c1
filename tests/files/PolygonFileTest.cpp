// Lines of the radius circle and the polygons: written, read back, refused.
#include "files/ConstructionFile.h"
#include "files/Input.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/RadiusCircle.h"
#include "model/RegularPolygon.h"
#include "model/View.h"
#include "tests/model/NameTexts.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each test starts and ends with an empty construction, because doc() hands all of them the same
// one.
class PolygonFile : public ::testing::Test {
protected:
    NameTexts texts;
    void SetUp() override { beginEmptyConstruction(doc()); }
    void TearDown() override { beginEmptyConstruction(doc()); }
    // The object lines of the construction as written.
    static std::string objectLines() {
        const std::string text = constructionText(doc());
        return text.substr(text.find("*/"));
    }
};

const std::string head = "window(-1.1,1.1,-0.66,0.66);\r\n/*\r\n*/\r\n";

// Writes a radius circle, polygons and a regular polygon, each with other options, then reads them
// into an emptied construction. Writing again must give the same text, and the objects are looked
// up to see that links between them were restored too.
TEST_F(PolygonFile, EveryKindReadsBackAsItWasWritten) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 1, 0);
    auto* c = new Point(doc(), 0.25, 0.75);
    // 0.125 has an exact binary form, so the radius can be compared below without a tolerance.
    auto* k = new RadiusCircle(doc(), a, 0.125);
    k->showName = 1;
    k->full = 0;
    Object* corners[] = {a, b, c};
    auto* v = new Polygon(doc(), corners);
    v->color = 3;
    // Of the five corners a and b are given; the other three are made by the polygon and stand in
    // further, at index 0 to 2.
    auto* q = new RegularPolygon(doc(), a, b, 5);
    // Only the middle one is renamed. The others keep Ecke_1 and Ecke_3, so the written group
    // mixes automatic and chosen names.
    q->further[1]->setName("Z");
    q->further[2]->hidden = 1;
    // The longest polygon there is, of as many points.
    std::vector<Object*> many;
    // Steps of 0.00628 along the unit circle: a thousand of them make 6.28, just short of the full
    // turn of about 6.283, so up to a thousand points do not meet.
    for (int i = 0; i < MAX_POLYGON_CORNERS; ++i) many.push_back(new Point(doc(), std::cos(i * 0.00628), std::sin(i * 0.00628)));
    // Must stay the last object made, as it is found again through the tail of the list.
    new Polygon(doc(), many);
    const std::string written = objectLines();
    EXPECT_NE(written.find("\"Kreis_1\"(showname,uncomplete)=radiuscircle(\"Punkt_1\",0.125);\r\n"), std::string::npos);
    EXPECT_NE(written.find("\"Vieleck_1\"(color:green)=polygon(\"Punkt_1\",\"Punkt_2\",\"Punkt_3\");\r\n"), std::string::npos);
    // One line carries the polygon and its three made corners: four names in the group, each with
    // its own options, but only a, b and the number 5 as parameters.
    EXPECT_NE(written.find("\"Vieleck_2\"(),\"Ecke_1\"(),\"Z\"(),\"Ecke_3\"(hidden)=regularpolygon(\"Punkt_1\",\"Punkt_2\",5);\r\n"),
              std::string::npos);

    doc().objects.clear();
    doc().counters.reset();
    const LoadReport r = readConstructionText(doc(), head + written.substr(written.find('\n') + 1));
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    EXPECT_EQ(objectLines(), written);
    auto* rk = dynamic_cast<RadiusCircle*>(doc().objects.find("Kreis_1"));
    ASSERT_NE(rk, nullptr);
    EXPECT_EQ(rk->r, 0.125);
    auto* rq = dynamic_cast<RegularPolygon*>(doc().objects.find("Vieleck_2"));
    ASSERT_NE(rq, nullptr);
    // The corner in the polygon and the object found by name must be the same one, not two with
    // equal data.
    EXPECT_EQ(rq->further[1], doc().objects.find("Z"));
    EXPECT_EQ(rq->further[2]->hidden, 1);
    auto* longest = dynamic_cast<Polygon*>(doc().objects.tail);
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->corners.size(), std::size_t(MAX_POLYGON_CORNERS));
}

// A group may name a corner as another corner is named on creation.
TEST_F(PolygonFile, CornersMayTakeEachOthersAutomaticNames) {
    // The new corners would be called Ecke_1 and Ecke_2, and the line wants them the other way
    // round. When the first takes Ecke_2, the second still bears that name, which must not count
    // as a clash.
    const LoadReport r = readConstructionText(
        doc(), head + "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n"
                      "\"q\"(),\"Ecke_2\"(),\"Ecke_1\"()=regularpolygon(\"A\",\"B\",4);\n");
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    auto* q = dynamic_cast<RegularPolygon*>(doc().objects.find("q"));
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q->further[0]->name, "Ecke_2");
    EXPECT_STREQ(q->further[1]->name, "Ecke_1");
    // A, B, the polygon and its two made corners.
    EXPECT_EQ(doc().objects.count(), 5);

    // Refused at the first corner's option, after it took its name: the
    // second corner no longer bears the same.
    beginEmptyConstruction(doc());
    const LoadReport refused = readConstructionText(
        doc(), head + "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n"
                      "\"q\"(),\"Ecke_2\"(nonsense),\"Ecke_1\"()=regularpolygon(\"A\",\"B\",4);\n");
    EXPECT_EQ(refused.result, LoadResult::FaultyLine);
    // Inserting a name that is already there reports false, so a single walk through the list
    // finds duplicates.
    std::set<std::string> names;
    for (Object* o = doc().objects.head; o; o = o->next) EXPECT_TRUE(names.insert(o->name.c_str()).second) << o->name.c_str();
}

// Each faulty line is refused with its reason, and what came before stays.
TEST_F(PolygonFile, FaultyLinesAreRefusedWithTheirReason) {
    const std::string before = "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n\"C\"()=point(0,1);\n\"g\"()=line(\"A\",\"B\");\n";
    // One corner more than a polygon may have. The names alternate between two points that exist,
    // so the refusal cannot come from an unknown name or a wrong kind.
    std::string corners1001 = "\"v\"()=polygon(";
    for (int i = 0; i < 1001; ++i) corners1001 += std::string(i ? "," : "") + (i % 2 ? "\"A\"" : "\"B\"");
    corners1001 += ");";
    // The detail holds the name or number at fault and is empty for a malformed line. A regular
    // polygon of n corners needs n - 1 names in its group, itself included: for 4 corners three,
    // so one name or four are refused. The number is judged before the names are counted: 101 with
    // two names is a bad number, not a malformed line.
    struct Case {
        std::string line;
        ReadFailure reason;
        const char* detail;
    } cases[] = {
        {"\"k\"()=radiuscircle(\"A\");", ReadFailure::Malformed, ""},
        {"\"k\"()=radiuscircle(\"A\",1,2);", ReadFailure::Malformed, ""},
        {"\"k\"()=radiuscircle(\"A\",0);", ReadFailure::BadNumber, "0"},
        {"\"k\"()=radiuscircle(\"A\",-1.5);", ReadFailure::BadNumber, "-1.5"},
        {"\"k\"()=radiuscircle(\"A\",zwei);", ReadFailure::BadNumber, "zwei"},
        {"\"k\"()=radiuscircle(\"A\",inf);", ReadFailure::BadNumber, "inf"},
        {"\"k\"()=radiuscircle(\"g\",1);", ReadFailure::WrongKind, "g"},
        {"\"k\"()=radiuscircle(\"X\",1);", ReadFailure::UnknownName, "X"},
        {"\"k\"(),\"j\"()=radiuscircle(\"A\",1);", ReadFailure::Malformed, ""},
        {"\"v\"()=polygon(\"A\",\"B\");", ReadFailure::Malformed, ""},
        {corners1001, ReadFailure::Malformed, ""},
        {"\"v\"()=polygon(\"A\",\"B\",\"g\");", ReadFailure::WrongKind, "g"},
        {"\"v\"(),\"w\"()=polygon(\"A\",\"B\",\"C\");", ReadFailure::Malformed, ""},
        {"\"q\"(),\"E\"()=regularpolygon(\"A\",\"B\",2);", ReadFailure::BadNumber, "2"},
        {"\"q\"(),\"E\"()=regularpolygon(\"A\",\"B\",101);", ReadFailure::BadNumber, "101"},
        {"\"q\"(),\"E\"()=regularpolygon(\"A\",\"B\",3.5);", ReadFailure::BadNumber, "3.5"},
        {"\"q\"()=regularpolygon(\"A\",\"B\",4);", ReadFailure::Malformed, ""},
        {"\"q\"(),\"E\"(),\"F\"(),\"G\"()=regularpolygon(\"A\",\"B\",4);", ReadFailure::Malformed, ""},
        {"\"q\"(),\"E\"()=regularpolygon(\"A\",\"B\");", ReadFailure::Malformed, ""},
        {"\"q\"(),\"E\"()=regularpolygon(\"A\",\"g\",3);", ReadFailure::WrongKind, "g"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, since the line with 1001 corners would flood the output.
        SCOPED_TRACE(c.line.substr(0, 80));
        // Each case needs its own empty construction, or the objects of earlier cases would be
        // counted too.
        beginEmptyConstruction(doc());
        // The good line for D must not be read once the line before it was refused.
        const LoadReport r = readConstructionText(doc(), head + before + c.line + "\n\"D\"()=point(1,1);\n");
        EXPECT_EQ(r.result, LoadResult::FaultyLine);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.failure.reason, c.reason);
        EXPECT_EQ(r.failure.detail, c.detail);
        // Both counts are 4, for A, B, C and g: the number noted before the faulty line, and what
        // is really there afterwards. A regular polygon refused halfway would leave its corners in
        // the second.
        EXPECT_EQ(r.objectsBefore, 4);
        EXPECT_EQ(doc().objects.count(), 4) << "nothing of the faulty line is kept";
    }
}

}  // namespace
