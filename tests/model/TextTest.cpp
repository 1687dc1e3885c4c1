// Free text: its braces show measurements' current values, it moves alone,
// and its file line keeps every byte of the text.
#include "ModelFixture.h"
#include "files/ConstructionFile.h"
#include "model/Measurement.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "model/Text.h"

#include <string>

namespace {
using TextTest = ModelTest;

std::string shown(Text& t) {
    char out[9000];
    return t.shownText(out, sizeof out);
}

Point* named(double x, double y, const char* name) {
    auto* p = new Point(doc(), x, y);
    p->setName(name);
    return p;
}
}  // namespace

TEST_F(TextTest, BracesShowTheMeasurementsValueAndFollowTheDrag) {
    Point* a = named(0, 0, "A");
    Point* b = named(0.3, 0.4, "B");
    auto* s = new Segment(doc(), a, b);
    auto* m = new Measurement(doc(), Measure::Length, s, nullptr);
    m->setName("u");
    auto* t = new Text(doc(), "Der Umfang ist {u}.\n{A} {x} {u", 0.5, 0.5);
    // A point and an unknown name are no measurements; an open brace stays.
    EXPECT_EQ(shown(*t), "Der Umfang ist 0,5.\n{A} {x} {u");
    b->setPosition(0.6, 0.8);
    doc().objects.recomputeDependants(b);
    EXPECT_EQ(shown(*t), "Der Umfang ist 1.\n{A} {x} {u");
    // While the segment is not there, neither is its number.
    m->valid = 0;
    EXPECT_EQ(shown(*t), "Der Umfang ist {u}.\n{A} {x} {u");
}

TEST_F(TextTest, MovesAloneFromWhereItIsHeld) {
    auto* t = new Text(doc(), "Aufgabe 1\nKonstruiere ein Dreieck.", 0, 0);
    const double px = view.pixelSize;
    EXPECT_EQ(t->distance(px, -20 * px), 0);  // on its second line
    EXPECT_GT(t->distance(px, -40 * px), 0);  // below it
    EXPECT_GT(t->distance(-px, 0), 0);
    t->grabbedAt(px, -20 * px);
    t->dragTo(0.5 + px, 0.5 - 20 * px);
    EXPECT_NEAR(t->x, 0.5, 1e-12);
    EXPECT_NEAR(t->y, 0.5, 1e-12);
}

TEST_F(TextTest, FileKeepsEveryByteOfTheText) {
    const std::string longLine(300, 'x');
    const std::string typed = "Größe \"ü\" mit \\n und {u}\nzweite Zeile\n\n" + longLine;
    auto* t = new Text(doc(), typed.c_str(), 0.25, -0.5);
    t->setName("Aufgabe");
    const std::string text = constructionText(doc());
    // The double quote turns into a single one, as in a name; the rest stays.
    EXPECT_NE(text.find("\"Aufgabe\"()=text(\"Größe 'ü' mit \\\\n und {u}\\nzweite Zeile\\n\\n" + longLine + "\",0.25,-0.5);"),
              std::string::npos)
        << text;
    doc().objects.clear();
    ASSERT_EQ(readConstructionText(doc(), text).result, LoadResult::Loaded);
    auto* read = dynamic_cast<Text*>(doc().objects.find("Aufgabe"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text, "Größe 'ü' mit \\n und {u}\nzweite Zeile\n\n" + longLine);
    EXPECT_EQ(read->x, 0.25);
    const auto objectLines = [](const std::string& t) { return t.substr(t.find("*/")); };
    EXPECT_EQ(objectLines(constructionText(doc())), objectLines(text));
}

TEST_F(TextTest, FaultyLinesAreRefused) {
    new Point(doc(), 0, 0);
    const std::string before = constructionText(doc());
    const std::string tooLong(maxQuotedParameterCharacters + 1, 'x');
    for (const std::string line : {
             std::string("\"T\"()=text(\"a\",1);"),
             std::string("\"T\"()=text(\"a\",1,2,3);"),
             std::string("\"T\"()=text(\"a\",x,2);"),
             std::string("\"T\"(),\"U\"()=text(\"a\",1,2);"),
             std::string("\"T\"()=text(\"a,1,2);"),
             "\"T\"()=text(\"" + tooLong + "\",1,2);",
             // A long text in quotes is no name.
             "\"m\"()=perpbisector(\"" + std::string(100, 'A') + "\",\"A\");",
         }) {
        SCOPED_TRACE(line.substr(0, 60));
        beginEmptyConstruction(doc());
        beginEmptyConstruction(doc());
    const LoadReport r = readConstructionText(doc(), before + line + "\r\n");
        EXPECT_EQ(r.result, LoadResult::FaultyLine);
        EXPECT_EQ(doc().objects.find("T"), nullptr);
    }
    const std::string longest(maxQuotedParameterCharacters, 'x');
    beginEmptyConstruction(doc());
    const LoadReport r = readConstructionText(doc(), before + "\"T\"()=text(\"" + longest + "\",1,2);\r\n");
    EXPECT_EQ(r.result, LoadResult::Loaded) << int(r.failure.reason) << r.line.substr(0, 40);
}
