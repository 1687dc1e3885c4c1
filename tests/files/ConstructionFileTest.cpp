#include "model/Document.h"
#include "model/View.h"
#include "files/ConstructionFile.h"
#include "files/IO.h"
#include "files/Input.h"
#include "files/TextDecoding.h"
#include "files/TranslationList.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Circle3Circle.h"
#include "model/Compounds.h"
#include "model/DepLine.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "model/Polygon.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/AngleBisector.h"
#include "model/PerpBisector.h"
#include "model/Tangent.h"
#include "model/Vector.h"
#include "tests/model/NameTexts.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Binary mode matters for the byte comparison: "\r\n" must arrive unchanged.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

class ConstructionFile : public ::testing::Test {
protected:
    NameTexts texts;
    void SetUp() override {
        beginEmptyConstruction(doc());
        doc().view->xmin = -1.1;
        doc().view->xmax = 1.1;
        doc().view->ymin = -0.66;
        doc().view->ymax = 0.66;
        char name[] = "/tmp/vek-file-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        beginEmptyConstruction(doc());
        fs::remove_all(dir);
    }
    // Loads text as a file's contents and reports how it went.
    LoadReport load(const std::string& text) {
        fs::path f = dir / "in.vek";
        writeFile(f, text);
        return loadConstructionFile(doc(), f.c_str());
    }
    fs::path dir;
};

const std::string head = "window(-1.1,1.1,-0.66,0.66);\r\n/*\r\n*/\r\n";

// A construction with every type of object and every option.
void buildEverything() {
    auto* a = new Point(doc(), -0.5, 0.1);
    a->setName("A");
    auto* b = new Point(doc(), 0.4, -0.2);
    b->setName("B");
    b->color = 1;
    b->style = STYLE_CROSS;
    b->kind &= ~KIND_MOVABLE;
    auto* c = new Point(doc(), 0.123456789, 1e-7);
    c->showName = 1;
    c->style = STYLE_CIRCLE;
    auto* g = new Line(doc(), a, b);
    g->showName = 1;
    g->color = 1;
    auto* k = new Circle(doc(), a, b);
    k->full = 0;
    k->color = 5;
    new Ray(doc(), a, c);
    auto* s = new Segment(doc(), b, c);
    s->hidden = 1;
    new Middle(doc(), a, c);
    new Intersection(doc(), k, g);
    new Intersection(doc(), g, s);
    DepLine* p = makeParallel(c, g);
    makeRectangular(a, p);
    makeCircle3(c, a, b);
    new Pointon(doc(), k, 0.1, 0.6);
    auto* w = new Angle(doc(), b, a, c);
    w->color = 4;
    doc().objects.comment.assign("Umkreis eines Dreiecks.\r\nZweiter Absatz mit Umlauten: äöü.");
}

}  // namespace

TEST_F(ConstructionFile, EmptyConstructionIsThreeLines) {
    EXPECT_EQ(constructionText(doc()), head);
}

TEST_F(ConstructionFile, RegistryHoldsEveryReader) {
    const char* keywords[] = {"point", "line", "ray", "segment", "circle", "middle", "intersection",
                              "parallel", "rectangular", "pointon", "circle3", "angle",
                              "perpbisector", "anglebisector", "tangent", "vector", "locuscurve",
                              "radiuscircle", "polygon", "regularpolygon", "reflect", "pointreflect",
                              "rotate", "translate", "dilate", "arc", "semicircle",
                              "length", "distance", "linedistance", "radius", "perimeter", "area", "coordinates", "text"};
    int n = 0;
    for (IO* io = ioRegistry(); io; io = io->next) ++n;
    EXPECT_EQ(n, 35);
    for (const char* k : keywords) EXPECT_NE(findIO(k), nullptr) << k;
    EXPECT_EQ(findIO("otherintersection"), nullptr);
    EXPECT_EQ(findIO("othertangent"), nullptr);
    EXPECT_EQ(findIO("unimplemented"), nullptr);
}

TEST_F(ConstructionFile, WritesTheExpectedLines) {
    buildEverything();
    std::string text = constructionText(doc());
    const char* expected[] = {
        "\"A\"()=point(-0.5,0.1);\r\n",
        "\"B\"(color:blue,symbol:cross,fixed)=point(0.4,-0.2);\r\n",
        "\"Punkt_3\"(showname,symbol:circle)=point(0.123457,1e-07);\r\n",
        "\"Gerade_1\"(color:blue,showname)=line(\"A\",\"B\");\r\n",
        "\"Kreis_1\"(color:brown,uncomplete)=circle(\"A\",\"B\");\r\n",
        "\"Strahl_1\"()=ray(\"A\",\"Punkt_3\");\r\n",
        "\"Strecke_1\"(hidden)=segment(\"B\",\"Punkt_3\");\r\n",
        "\"Schnitt_2\"(),\"Schnitt_1\"()=intersection(\"Kreis_1\",\"Gerade_1\");\r\n",
        "\"Schnitt_3\"()=intersection(\"Gerade_1\",\"Strecke_1\");\r\n",
        "=pointon(\"Kreis_1\",",
        "\"Winkel_1\"(color:cyan)=angle(\"B\",\"A\",\"Punkt_3\");\r\n",
        "/*\r\nUmkreis eines Dreiecks.\r\n\r\nZweiter Absatz mit Umlauten: äöü.\r\n*/\r\n",
    };
    for (const char* e : expected) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    EXPECT_NE(text.find("(hidden),\"Gerade_2\"()=parallel(\"Punkt_3\",\"Gerade_1\");"), std::string::npos);
    EXPECT_NE(text.find("=circle3(\"Punkt_3\",\"A\",\"B\");"), std::string::npos);
}

TEST_F(ConstructionFile, RoundTripIsByteExact) {
    buildEverything();
    fs::path first = dir / "first.vek";
    ASSERT_EQ(saveConstructionFile(doc(), first.c_str()), platform::SaveResult::Saved);
    EXPECT_EQ(doc().objects.changed, 0);
    std::string written = readFile(first);
    LoadReport r = loadConstructionFile(doc(), first.c_str());
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    // The reader shifts the view by 0.001; undo it to compare the rest.
    doc().view->xmin += 0.001;
    doc().view->xmax += 0.001;
    doc().view->ymin -= 0.001;
    doc().view->ymax -= 0.001;
    EXPECT_EQ(constructionText(doc()), written);
}

// The bisectors, the tangents and the vector read and written back to the
// byte, each of its kind; the tangent's twin in its line's second group.
TEST_F(ConstructionFile, BisectorsTangentsAndVectorsRoundTrip) {
    const std::string body =
        "\"A\"()=point(-0.5,0.1);\r\n"
        "\"B\"(showname)=point(0.4,-0.2);\r\n"
        "\"C\"()=point(0.1,0.6);\r\n"
        "\"m\"(color:green)=perpbisector(\"A\",\"B\");\r\n"
        "\"w\"(hidden)=anglebisector(\"B\",\"A\",\"C\");\r\n"
        "\"k\"()=circle(\"C\",\"A\");\r\n"
        "\"t1\"(color:pink),\"t2\"(showname)=tangent(\"B\",\"k\");\r\n"
        "\"v\"(color:brown)=vector(\"B\",\"C\");\r\n"
        "\"S\"()=intersection(\"v\",\"m\");\r\n";
    LoadReport r = load(head + body);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    const std::pair<const char*, const Kind*> kinds[] = {
        {"m", &perpBisectorKind}, {"w", &angleBisectorKind}, {"t1", &tangentKind},
        {"t2", &otherTangentKind}, {"v", &vectorKind},
    };
    for (const auto& [name, kind] : kinds) {
        Object* o = doc().objects.find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->type, kind) << name;
        EXPECT_TRUE(o->valid) << name;
    }
    EXPECT_EQ(static_cast<Tangent*>(doc().objects.find("t1"))->other, doc().objects.find("t2"));
    const std::string text = constructionText(doc());
    EXPECT_EQ(text.substr(text.find("*/\r\n") + 4), body);
}

// A faulty line of a new kind is refused with its reason; what came before stays.
TEST_F(ConstructionFile, FaultyLinesOfTheNewKindsAreRefused) {
    const std::string before = "\"A\"()=point(0,0);\r\n\"B\"()=point(1,0);\r\n\"k\"()=circle(\"A\",\"B\");\r\n"
                               "\"g\"()=line(\"A\",\"B\");\r\n";
    const struct {
        const char* line;
        ReadFailure reason;
        const char* detail;
    } cases[] = {
        {"\"m\"()=perpbisector(\"A\");", ReadFailure::Malformed, ""},
        {"\"m\"()=perpbisector(\"A\",\"B\",\"A\");", ReadFailure::Malformed, ""},
        {"\"m\"()=perpbisector(\"A\",\"k\");", ReadFailure::WrongKind, "k"},
        {"\"m\"()=perpbisector(\"A\",\"X\");", ReadFailure::UnknownName, "X"},
        {"\"w\"()=anglebisector(\"A\",\"B\");", ReadFailure::Malformed, ""},
        {"\"w\"()=anglebisector(\"A\",\"g\",\"B\");", ReadFailure::WrongKind, "g"},
        {"\"t\"(),\"u\"()=tangent(\"A\",\"g\");", ReadFailure::WrongKind, "g"},
        {"\"t\"(),\"u\"()=tangent(\"k\",\"A\");", ReadFailure::WrongKind, "k"},
        {"\"t\"()=tangent(\"A\",\"k\");", ReadFailure::Malformed, ""},
        {"\"t\"(),\"u\"()=tangent(\"A\",\"k\",1);", ReadFailure::Malformed, ""},
        {"\"v\"()=vector(\"A\",0.5);", ReadFailure::UnknownName, "0.5"},
        {"\"v\"(),\"u\"()=vector(\"A\",\"B\");", ReadFailure::Malformed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LoadReport r = load(head + before + c.line + "\r\n\"Z\"()=point(5,5);\r\n");
        EXPECT_NE(r.result, LoadResult::Loaded);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.lineNumber, 8);
        EXPECT_EQ(r.objectsBefore, 4);
        EXPECT_EQ(r.failure.reason, c.reason);
        EXPECT_EQ(r.failure.detail, c.detail);
        EXPECT_EQ(doc().objects.count(), 4);
        EXPECT_EQ(doc().objects.find("Z"), nullptr);
    }
}

TEST_F(ConstructionFile, ViewIsShifted) {
    ASSERT_EQ(load("window(-2,2,-1,1);\r\n").result, LoadResult::Loaded);
    EXPECT_DOUBLE_EQ(doc().view->xmin, -2.001);
    EXPECT_DOUBLE_EQ(doc().view->xmax, 1.999);
    EXPECT_DOUBLE_EQ(doc().view->ymin, -0.999);
    EXPECT_DOUBLE_EQ(doc().view->ymax, 1.001);
}

TEST_F(ConstructionFile, AnEmptyViewIsIgnored) {
    const char* views[] = {
        "window(20,20,0,1);",
        "window(3e9,3e9,0,1);",
        "window(1e20,1e20,1e20,1e20);",
        "window(0,1,7,7);",                // no height
        "window(1e15,1.00000000000001e15,0,1);",  // a width the magnitude swallows
    };
    for (const char* view : views) {
        doc().view->xmin = -1.1;
        doc().view->xmax = 1.1;
        ASSERT_EQ(load(std::string(view) + "\r\n\"A\"()=point(1,2);\r\n").result, LoadResult::Loaded) << view;
        EXPECT_DOUBLE_EQ(doc().view->xmin, -1.1) << view;
        EXPECT_DOUBLE_EQ(doc().view->xmax, 1.1) << view;
        EXPECT_EQ(constructionText(doc()).rfind("window(-1.1,1.1,", 0), 0u) << view << ": saved again";
    }
}

TEST_F(ConstructionFile, ReaderCases) {
    struct Case {
        const char* body;  // lines after the view line and the comment block
        bool loads;
        int objects;
    } cases[] = {
        {"\"A\"()=point(1,2);\n", true, 1},
        {"A()=point(0,0);\nA2()=point(1,0);\nB()=line(A,A2);\n", true, 3},
        {"\"A\"( hidden )=point(1,2);\n", true, 1},
        {"\"A\"(showname )=point(1,2);\n", false, 1},
        {"\"A\"()=point(1, 2);\n", true, 1},
        {"\"A\"()=point(1 ,2);\n", false, 0},
        {"\"A\"() =point(1,2);\n", false, 0},
        {"\"A\"()=point(1,2);\n\n\"B\"()=point(1,2);\n", false, 1},  // an empty line stops
        {"// a note\n\"A\"()=point(1,2);\n", true, 1},
        {"\"A\"()=dot(1,2);\n", false, 0},
        {"\"A\"()=otherintersection(1,2);\n", false, 0},
        {"\"A\"(),\"B\"()=point(1,2);\n", false, 0},
        {"\"A\"()=point(1,2,3);\n", false, 0},
        {"\"A\"()=point(1,2);\n\"g\"()=line(\"A\",\"X\");\n", false, 1},
        {"\"A\"()=point(1,2);\n\"B\"()=point(2,2);\n\"g\"()=line(\"A\",\"B\");\n\"h\"()=line(\"A\",\"g\");\n", false, 3},
        {"\"A\"()=point(1,2);\n\"A\"()=point(3,4);\n", false, 2},
        {"\"A\"()=point(nan,2);\n", false, 0},
        {"\"A\"()=point(1,inf);\n", false, 0},
        {"\"A\"(symbol:cross,fixed)=point(1,2);\n", true, 1},
        {"\"A\"(a,b,c,d,e,f,g,h)=point(1,2);\n", false, 0},
        {"\"A\"()=point(1,2);\n\"B\"()=point(2,2);\n\"k\"()=circle(\"A\",\"B\");\n\"S\"()=intersection(\"k\",\"k\");\n", false, 3},  // one group takes lines only
        {"\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n\"C\"()=point(0,1);\n\"g\"()=line(\"A\",\"B\");\n\"h\"()=line(\"A\",\"C\");\n"
         "\"S1\"(),\"S2\"()=intersection(\"g\",\"h\");\n", false, 6},  // two lines have no second point for the second group
    };
    for (const Case& c : cases) {
        LoadReport r = load(head + c.body);
        EXPECT_EQ(r.result == LoadResult::Loaded, c.loads) << c.body;
        EXPECT_EQ(doc().objects.count(), c.objects) << c.body;
        EXPECT_EQ(doc().objects.changed, 0) << c.body;
    }
}

TEST_F(ConstructionFile, OptionsAndNamesComeBack) {
    ASSERT_EQ(load(head + "\"A\"(symbol:cross,fixed,color:green,showname)=point(1,2);\n").result,
              LoadResult::Loaded);
    auto* a = static_cast<Pointprim*>(doc().objects.find("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->style, STYLE_CROSS);
    EXPECT_FALSE(a->kind & KIND_MOVABLE);
    EXPECT_EQ(a->color, 3);
    EXPECT_EQ(a->showName, 1);
}

// A point bound to a circle, the midpoint of it and a fixed point, and the
// midpoint's curve: written, read back and written again byte for byte.
TEST_F(ConstructionFile, LocusCurveRoundTrip) {
    const std::string body =
        "\"M\"()=point(0,0);\r\n"
        "\"R\"()=point(0.5,0);\r\n"
        "\"k\"()=circle(\"M\",\"R\");\r\n"
        "\"D\"()=pointon(\"k\",0,0.5);\r\n"
        "\"Q\"()=point(0.3,0.2);\r\n"
        "\"P\"()=middle(\"D\",\"Q\");\r\n"
        "\"Bahn\"(hidden,color:blue)=locuscurve(\"P\",\"D\");\r\n"
        "\"Ortskurve_1\"()=locuscurve(\"P\",\"D\");\r\n";
    ASSERT_EQ(load(head + body).result, LoadResult::Loaded);
    auto* curve = dynamic_cast<Locuscurve*>(doc().objects.find("Bahn"));
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->traced, doc().objects.find("P"));
    EXPECT_EQ(curve->hidden, 1);
    EXPECT_EQ(curve->color, 1);
    // Its samples: the circle of radius 0.25 about (0.15, 0.1).
    double x0, y0, x1, y1;
    ASSERT_TRUE(curve->bounds(x0, y0, x1, y1));
    // The samples' box: within a quarter pixel of the circle's.
    EXPECT_NEAR(x0, -0.1, 1e-3);
    EXPECT_NEAR(x1, 0.4, 1e-3);
    EXPECT_NEAR(y0, -0.15, 1e-3);
    EXPECT_NEAR(y1, 0.35, 1e-3);
    doc().view->xmin += 0.001;
    doc().view->xmax += 0.001;
    doc().view->ymin -= 0.001;
    doc().view->ymax -= 0.001;
    EXPECT_EQ(constructionText(doc()), head + body);
}

// A curve needs a point on an object that the traced point follows.
TEST_F(ConstructionFile, LocusCurveLinesThatAreRefused) {
    const std::string points =
        "\"M\"()=point(0,0);\n\"R\"()=point(0.5,0);\n\"k\"()=circle(\"M\",\"R\");\n"
        "\"D\"()=pointon(\"k\",0,0.5);\n\"Q\"()=point(0.3,0.2);\n\"P\"()=middle(\"D\",\"Q\");\n";
    const char* refused[] = {
        "\"c\"()=locuscurve(\"P\",\"Q\");\n",          // Q is free
        "\"c\"()=locuscurve(\"Q\",\"D\");\n",          // Q does not follow D
        "\"c\"()=locuscurve(\"D\",\"D\");\n",          // nor D itself
        "\"c\"()=locuscurve(\"P\",\"k\");\n",          // not a point
        "\"c\"()=locuscurve(\"P\");\n",
    };
    for (const char* line : refused) {
        LoadReport r = load(head + points + line);
        EXPECT_EQ(r.result, LoadResult::FaultyLine) << line;
        EXPECT_EQ(doc().objects.count(), 6) << line;
    }
}

// Every width and style on a segment, a circle and a parallel's line (its
// line group): written as options of the object's group, read back the same,
// the text again byte for byte. The defaults are not written.
TEST_F(ConstructionFile, LineStylesRoundTrip) {
    auto* a = new Point(doc(), 0, 0);
    a->setName("A");
    auto* b = new Point(doc(), 1, 0);
    b->setName("B");
    const char* expected[3][3] = {
        {"()", "(style:dashed)", "(style:dotted)"},
        {"(width:middle)", "(width:middle,style:dashed)", "(width:middle,style:dotted)"},
        {"(width:thick)", "(width:thick,style:dashed)", "(width:thick,style:dotted)"},
    };
    for (int w = 0; w < 3; ++w)
        for (int st = 0; st < 3; ++st) {
            auto* s = new Segment(doc(), a, b);
            auto* k = new Circle(doc(), a, b);
            DepLine* p = makeParallel(a, s);
            for (Object* o : {static_cast<Object*>(s), static_cast<Object*>(k), static_cast<Object*>(p)}) {
                o->lineWidth = std::int16_t(w);
                o->lineStyle = std::int16_t(st);
            }
        }
    const std::string text = constructionText(doc());
    for (int w = 0; w < 3; ++w)
        for (int st = 0; st < 3; ++st) {
            const std::string options = expected[w][st];
            EXPECT_NE(text.find(options + "=segment("), std::string::npos) << options;
            EXPECT_NE(text.find(options + "=circle("), std::string::npos) << options;
            EXPECT_NE(text.find(options + "=parallel("), std::string::npos) << options;
        }
    EXPECT_NE(text.find("\"A\"()=point(0,0);"), std::string::npos) << "a point has no stroke";

    ASSERT_EQ(load(text).result, LoadResult::Loaded);
    int styled = 0;
    for (Object* o = doc().objects.head; o; o = o->next) {
        if (!o->hasLineStyle()) {
            EXPECT_EQ(o->lineWidth + o->lineStyle, 0) << o->name.c_str();
            continue;
        }
        ++styled;
    }
    EXPECT_EQ(styled, 27);
    doc().view->xmin += 0.001;
    doc().view->xmax += 0.001;
    doc().view->ymin -= 0.001;
    doc().view->ymax -= 0.001;
    EXPECT_EQ(constructionText(doc()), text);
}

// An unknown width or style, or one on an object without a stroke, stops the
// line with the option as the reason.
TEST_F(ConstructionFile, AnUnknownLineStyleIsRefusedByName) {
    const std::string points = "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n";
    const struct {
        const char* line;
        const char* refused;
    } cases[] = {
        {"\"s\"(style:wavy)=segment(\"A\",\"B\");\n", "style:wavy"},
        {"\"s\"(width:fat)=segment(\"A\",\"B\");\n", "width:fat"},
        {"\"k\"(style:)=circle(\"A\",\"B\");\n", "style:"},
        {"\"C\"(style:dashed)=point(2,2);\n", "style:dashed"},
    };
    for (const auto& c : cases) {
        const LoadReport r = load(head + points + c.line);
        EXPECT_EQ(r.result, LoadResult::FaultyLine) << c.line;
        EXPECT_EQ(r.failure.reason, ReadFailure::BadOption) << c.line;
        EXPECT_EQ(r.failure.detail, c.refused) << c.line;
        EXPECT_EQ(r.lineNumber, 6) << c.line;
    }
    // Solid and thin may be written even though the writer leaves them out.
    ASSERT_EQ(load(head + points + "\"s\"(width:thin,style:solid)=segment(\"A\",\"B\");\n").result,
              LoadResult::Loaded);
}

TEST_F(ConstructionFile, DuplicateNameBecomesQuestionMarks) {
    LoadReport r = load(head + "\"A\"()=point(1,2);\n\"A\"()=point(3,4);\n\"B\"()=point(5,6);\n");
    EXPECT_EQ(r.result, LoadResult::FaultyLine);
    EXPECT_EQ(r.lineNumber, 5);
    EXPECT_EQ(r.line, "\"A\"()=point(3,4);");
    ASSERT_EQ(doc().objects.count(), 2);
    EXPECT_STREQ(doc().objects.tail->name, "???");
}

TEST_F(ConstructionFile, FirstLineWithoutHeaderIsAnObjectLine) {
    EXPECT_EQ(load("\"A\"()=point(1,2);\r\n// skipped\r\n\"B\"()=point(1,2);\r\n").result, LoadResult::Loaded);
    EXPECT_EQ(doc().objects.count(), 2);
    EXPECT_EQ(load("// not skipped first\r\n\"A\"()=point(1,2);\r\n").result, LoadResult::FaultyLine);
    EXPECT_EQ(load("").result, LoadResult::Loaded);
    EXPECT_EQ(doc().objects.count(), 0);
}

TEST_F(ConstructionFile, LineEndingsAndEncodings) {
    ASSERT_EQ(load("window(-1,1,-1,1);\n/*\nGr\xFC\xDF" "e\n*/\n\"M\xFC" "ller\"()=point(1,2);\n").result,
              LoadResult::Loaded);
    EXPECT_STREQ(doc().objects.comment, "Grüße");
    EXPECT_NE(doc().objects.find("Müller"), nullptr);
    std::string name;
    for (int i = 0; i < 63; ++i) name += "ä";
    ASSERT_EQ(load(head + "\"" + name + "\"()=point(1,2);\r\n").result, LoadResult::Loaded);
    EXPECT_NE(doc().objects.find(name.c_str()), nullptr);

    // An over-long Windows-1252 line is cut between characters: no umlaut is split.
    ASSERT_EQ(load("window(-1,1,-1,1);\n/*\n" + std::string(600, '\xE4') + "\n*/\n").result, LoadResult::Loaded);
    std::string read = doc().objects.comment.c_str(), umlauts;
    for (int i = 0; i < 600; ++i) umlauts += "ä";
    EXPECT_TRUE(isValidUtf8(read));
    std::erase(read, ' ');  // the pieces are joined with a blank
    EXPECT_EQ(read, umlauts);
}

// A line is read as long as a polygon of a thousand corners of the longest
// names can make it; a longer one goes on as the next line.
TEST_F(ConstructionFile, OverlongLineIsContinued) {
    std::string name(600, 'n');
    LoadReport r = load(head + "\"" + name + "\"()=point(1,2);\n");
    EXPECT_EQ(r.result, LoadResult::FaultyLine);
    EXPECT_EQ(r.line.size(), 600u + 16);
    std::string longest = "\"V\"()=polygon(";
    for (int i = 0; i < MAX_POLYGON_CORNERS; ++i) longest += "\"" + std::string(63, 'n') + "\",";
    longest.back() = ')';
    longest += ";";
    EXPECT_LE(int(longest.size()), READ_LINE_CHARACTERS);
    r = load(head + std::string(READ_LINE_CHARACTERS + 10, 'x') + "\n");
    EXPECT_EQ(r.result, LoadResult::FaultyLine);
    EXPECT_EQ(int(r.line.size()), READ_LINE_CHARACTERS);
}

TEST_F(ConstructionFile, LineFarLongerThanAnyWrittenKeepsItsNumber) {
    // Read in parts, but still one file line: the fault behind it is on line 5.
    LoadReport r = load("window(-1,1,-1,1);\r\n/*\r\n" + std::string(200000, 'x') + "\r\n*/\r\nnichts\r\n");
    EXPECT_EQ(r.result, LoadResult::FaultyLine);
    EXPECT_EQ(r.lineNumber, 5);
    EXPECT_EQ(r.line, "nichts");
}

TEST_F(ConstructionFile, CommentParagraphsRoundTrip) {
    std::string para;
    while (para.size() < 150) para += "kurz ";
    para.pop_back();
    doc().objects.comment.assign((para + "\r\n\r\nb").c_str());
    fs::path f = dir / "c.vek";
    ASSERT_EQ(saveConstructionFile(doc(), f.c_str()), platform::SaveResult::Saved);
    std::string saved = doc().objects.comment.c_str();
    ASSERT_EQ(loadConstructionFile(doc(), f.c_str()).result, LoadResult::Loaded);
    EXPECT_EQ(std::string(doc().objects.comment.c_str()), saved);
}

TEST_F(ConstructionFile, TranslationModeMapsNames) {
    auto* p = new Point(doc(), 0, 0);
    auto* q = new Point(doc(), 1, 0);
    auto* chain = new TranslationList(p->name, "P");
    chain->append(new TranslationList(q->name, "Q"));
    setActiveTranslation(chain);
    bool ok = readLine(doc(), "\"X\"()=line(\"P\",\"Q\");");
    bool unknown = readLine(doc(), "\"Y\"()=line(\"P\",\"Z\");");
    setActiveTranslation(nullptr);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(unknown);
    auto* line = dynamic_cast<Line*>(doc().objects.tail);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->p1, p);
    EXPECT_EQ(line->p2, q);
    EXPECT_STREQ(line->name, "Gerade_1");  // keeps its automatic name
    EXPECT_STREQ(chain->translate("X"), "Gerade_1");
    chain->append(new TranslationList("Q2", "P"));  // the first node of a name counts
    EXPECT_STREQ(chain->translate("P"), p->name);
    delete chain;
}

// The first group of a two-object line may bear the automatic name its
// companion received on creation; the companion is renamed right after.
TEST_F(ConstructionFile, FirstGroupMayTakeTheCompanionsAutomaticName) {
    std::string body =
        "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n\"k\"()=circle(\"A\",\"B\");\n"
        "\"g\"()=line(\"A\",\"B\");\n"
        "\"Schnitt_1\"(),\"X\"()=intersection(\"k\",\"g\");\n"
        "\"Gerade_2\"(),\"p\"()=parallel(\"Schnitt_1\",\"g\");\n"
        "\"h\"()=line(\"Schnitt_1\",\"X\");\n";
    LoadReport r = load(head + body);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.line;
    auto* s = dynamic_cast<Intersection*>(doc().objects.find("Schnitt_1"));
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->other->name, "X");
    auto* aux = doc().objects.find("Gerade_2");
    ASSERT_NE(aux, nullptr);
    EXPECT_TRUE(aux->kind & KIND_AUXILIARY);
    EXPECT_NE(doc().objects.find("p", KIND_LINE), nullptr);
}

TEST_F(ConstructionFile, ACommentNeverEndsItsBlockEarly) {
    std::string wrapped(61, 'x');
    // A word too long to wrap is cut by the reader: "*/" where a piece starts.
    std::string uncut(509, 'x'), umlauts;
    for (int i = 0; i < 509; ++i) umlauts += "\xc3\xa4";
    const std::string comments[] = {
        "*/ Ende der Notiz",
        "Erster Absatz.\r\n*/ zweiter",
        wrapped + " */ nach dem Umbruch",
        "*/",
        uncut + "*/danach",
        uncut + uncut + "*/danach",
        umlauts + "*/nach Umlauten",
        // The first blank shifts the rest: the second "*/" lands where a piece starts.
        "*/" + std::string(505, 'x') + "*/danach",
        "*/" + std::string(506, 'x') + "*/danach",
        "*/" + std::string(507, 'x') + "*/danach",
    };
    for (const std::string& comment : comments) {
        beginEmptyConstruction(doc());
        new Point(doc(), 1, 2);
        doc().objects.comment.assign(comment.c_str());
        fs::path f = dir / "notiz.vek";
        ASSERT_EQ(saveConstructionFile(doc(), f.c_str()), platform::SaveResult::Saved);
        LoadReport r = loadConstructionFile(doc(), f.c_str());
        EXPECT_EQ(r.result, LoadResult::Loaded) << comment << ": stopped at " << r.line;
        EXPECT_EQ(doc().objects.count(), 1) << comment;
        // The reader joins a cut word's pieces with a blank.
        std::string read = doc().objects.comment.c_str(), written = comment;
        std::erase_if(read, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
        std::erase_if(written, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
        EXPECT_EQ(read, written) << comment;
    }
}

// A companion that bears the name its first group takes is renamed at once,
// whether or not the rest of the line can be read.
TEST_F(ConstructionFile, ARefusedFirstGroupLeavesNoTwoObjectsOfOneName) {
    const std::string before = "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n\"k\"()=circle(\"A\",\"B\");\n"
                               "\"g\"()=line(\"A\",\"B\");\n";
    const char* lines[] = {
        "\"Gerade_2\"(bogus),\"p\"()=parallel(\"A\",\"g\");\n",
        "\"Schnitt_1\"(bad),\"X\"()=intersection(\"k\",\"g\");\n",
        "\"Kreis_2\"(bad),\"c\"()=circle3(\"A\",\"A\",\"B\");\n",
    };
    for (const char* line : lines) {
        LoadReport r = load(head + before + line);
        EXPECT_EQ(r.result, LoadResult::FaultyLine) << line;
        std::set<std::string> names;
        for (Object* o = doc().objects.head; o; o = o->next)
            EXPECT_TRUE(names.insert(o->name.c_str()).second) << line << ": " << o->name.c_str() << " twice";
        // What is left saves into a file that reads back whole.
        std::string text = constructionText(doc());
        beginEmptyConstruction(doc());
        EXPECT_EQ(readConstructionText(doc(), text).result, LoadResult::Loaded) << line;
    }
}

// The reader keeps a line's objects out of the name index until the line is
// done. Read line by line without that, the same file must give the same
// names, the same counters (so the same next automatic names), the same
// refusal, and an index that finds every name's first bearer.
namespace {
// What two ways of reading the same text must agree on. The comparison is defaulted, so a field
// added here is compared as well.
struct ReadOutcome {
    std::vector<std::string> objects;
    std::vector<int> counters;
    std::string nextNames;
    bool indexRight = true;
    bool read = true;
    ReadFailure failure = ReadFailure::None;
    bool operator==(const ReadOutcome&) const = default;
};

ReadOutcome outcome(bool read) {
    ReadOutcome r;
    r.read = read;
    r.failure = input().failure.reason;
    for (Object* o = doc().objects.head; o; o = o->next) {
        r.objects.push_back(std::string(o->name.c_str()) + " " + std::to_string(o->kind));
        Object* first = doc().objects.head;
        while (!(first->name == o->name)) first = first->next;
        if (doc().objects.find(o->name) != first || !doc().objects.nameTaken(o->name, nullptr)) r.indexRight = false;
    }
    r.counters.assign(doc().counters.values.begin(), doc().counters.values.end());
    auto* p = new Point(doc(), 0, 0);
    auto* q = new Point(doc(), 1, 1);
    r.nextNames = std::string(p->name.c_str()) + " " + q->name.c_str() + " " + (new Line(doc(), p, q))->name.c_str();
    return r;
}

// The object lines, without the view line and the comment block.
std::vector<FileLine> objectLines(const std::string& text) {
    std::vector<FileLine> lines;
    splitLines(text, lines);
    std::size_t i = 0;
    if (i < lines.size() && lines[i].text.rfind("window(", 0) == 0) ++i;
    // The index moves on before the loop ends, so the closing line of the block is skipped along
    // with the rest. A text without a view line or block is returned whole.
    if (i < lines.size() && lines[i].text.rfind("/*", 0) == 0)
        while (i < lines.size() && lines[i++].text.rfind("*/", 0) != 0) {}
    return {lines.begin() + std::ptrdiff_t(i), lines.end()};
}
}  // namespace

TEST_F(ConstructionFile, HeldNamesReadAsLineByLine) {
    buildEverything();
    const std::string everything = constructionText(doc());
    const std::string points = "\"A\"()=point(0,0);\n\"B\"()=point(1,0);\n\"k\"()=circle(\"A\",\"B\");\n"
                               "\"g\"()=line(\"A\",\"B\");\n";
    const std::string cases[] = {
        everything,
        // Names that automatic ones run into, in the base class and the class.
        "\"Punkt_2\"()=point(0,0);\n\"Objekt_3\"()=point(1,0);\n\"Punkt_4\"()=point(2,0);\n"
        "\"Gerade_1\"()=line(\"Punkt_2\",\"Objekt_3\");\n\"Objekt_9\"()=line(\"Punkt_2\",\"Punkt_4\");\n",
        // Companions' automatic names taken by the first group, or swapped.
        points + "\"Schnitt_2\"(),\"Schnitt_1\"()=intersection(\"k\",\"g\");\n"
                 "\"Gerade_3\"(),\"Gerade_2\"()=parallel(\"Schnitt_1\",\"g\");\n"
                 "\"Kreis_3\"(),\"Kreis_2\"()=circle3(\"A\",\"Schnitt_2\",\"B\");\n"
                 "\"Gerade_4\"(),\"h\"()=rectangular(\"A\",\"Gerade_2\");\n",
        // Both groups of one name; a duplicate; question marks taken already.
        points + "\"S\"(),\"S\"()=intersection(\"k\",\"g\");\n",
        points + "\"???\"()=point(3,3);\n\"A\"()=point(4,4);\n",
        points + "\"A\"(),\"X\"()=intersection(\"k\",\"g\");\n",
        points + "\"X\"(),\"A\"()=intersection(\"k\",\"g\");\n",
        // Names with quotes in them, a bad option, unknown names.
        points + "C\"1()=point(5,5);\n\"C'1\"()=point(6,6);\n",
        points + "S\"1(),\"S'1\"()=intersection(\"k\",\"g\");\n",
        points + "\"Gerade_2\"(bogus),\"p\"()=parallel(\"A\",\"g\");\n",
        points + "\"Schnitt_1\"(),\"X\"()=intersection(\"k\",\"nix\");\n\"Y\"()=point(0,1);\n",
    };
    for (const std::string& text : cases) {
        beginEmptyConstruction(doc());
        LoadReport held = readConstructionText(doc(), text);
        ReadOutcome whole = outcome(held.result == LoadResult::Loaded);

        beginEmptyConstruction(doc());
        bool read = true;
        for (const FileLine& l : objectLines(text))
            if (!(read = readLine(doc(), l.text.c_str()))) break;
        ReadOutcome byLine = outcome(read);

        EXPECT_TRUE(whole == byLine) << text;
        EXPECT_TRUE(whole.indexRight) << text;
        EXPECT_GT(whole.objects.size(), 2u) << text;
    }
}

// The file is read as a stream: what cannot be opened or read is told apart
// from a file that is not there at all, and leaves the construction empty.
TEST_F(ConstructionFile, FilesThatCannotBeRead) {
    new Point(doc(), 1, 2);
    LoadReport missing = loadConstructionFile(doc(), (dir / "fehlt.vek").c_str());
    EXPECT_EQ(missing.result, LoadResult::CannotOpen);
    EXPECT_TRUE(missing.absent);
    EXPECT_EQ(doc().objects.count(), 0);
    new Point(doc(), 1, 2);
    LoadReport folder = loadConstructionFile(doc(), dir.c_str());
    EXPECT_EQ(folder.result, LoadResult::CannotOpen);
    EXPECT_FALSE(folder.absent);
    EXPECT_EQ(doc().objects.count(), 0);
}
