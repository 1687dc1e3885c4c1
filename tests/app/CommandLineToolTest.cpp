/*
 * Tests the command line mode for its exit status, its two output streams and the pictures it
 * writes. Most tests call runCommandLineTool inside the test process through run, so they share
 * the global document, which the fixture empties before and after each of them. Expected dumps are
 * spelled out in full, with numbers worked out by hand from small construction files. The last
 * tests start the built program through a shell instead, to see its real exit status, its start
 * without a display and its behaviour under a memory limit. Throughout, status 0 means success, 1
 * a fault in what was read, and 2 a wrong call or a file that could not be handled at all.
 */
#include "app/CommandLineTool.h"

#include "app/Document.h"
#include "model/Document.h"
#include "model/View.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder is fixed at compile time. The paths below are built from it in order of definition,
// so it has to stay above them.
const std::string data = VEK_TEST_DATA;
const std::string good = data + "/cli-good.vek";
const std::string faulty = data + "/cli-faulty.vek";
const std::string duplicate = data + "/cli-duplicate.vek";
const std::string all = data + "/cli-all.vek";
const std::string missing = data + "/cli-missing.vek";

// What one call inside the test process returned and wrote, with the two streams kept apart,
// because the tests also check which stream a message went to.
struct Outcome {
    int status;
    std::string out, err;
};

// Calls the tool as main would. The pointers in argv point into the strings of args, so args must
// be complete before the first one is taken: a later insertion could move the strings. The closing
// null pointer is not counted in argc, which is args.size().
Outcome run(std::initializer_list<std::string> words) {
    std::vector<std::string> args{"vektorbau"};
    args.insert(args.end(), words);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    int status = runCommandLineTool(int(args.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

// Gives each test an empty construction, a reset automation state and a folder of its own. The
// document is global to the process, so objects left by one test would otherwise show up in the
// counts of the next.
class CommandLineTool : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        clearConstruction();
        // mkdtemp writes the folder's unique name over the X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char name[] = "/tmp/vek-cli-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        clearConstruction();
        fs::remove_all(dir);
    }
    // The test's own folder; TearDown removes it with everything in it, so tests need not delete
    // the files they write there.
    fs::path dir;
};

TEST_F(CommandLineTool, OnlyAnOptionFirstSelectsTheTool) {
    // Arrays rather than literals, because argv holds pointers to non-const char.
    char prog[] = "vektorbau", file[] = "a.vek", check[] = "--check", platformOption[] = "-platform";
    // The counts passed below leave out the closing null pointer: program and file make 2, and the
    // program alone makes 1, the case without any first word to look at.
    char* plain[] = {prog, file, nullptr};
    char* tool[] = {prog, check, file, nullptr};
    char* qtOption[] = {prog, platformOption, file, nullptr};
    char* alone[] = {prog, nullptr};
    EXPECT_FALSE(isCommandLineMode(2, plain));
    EXPECT_TRUE(isCommandLineMode(3, tool));
    EXPECT_FALSE(isCommandLineMode(3, qtOption));  // Qt's own options stay Qt's
    EXPECT_FALSE(isCommandLineMode(1, alone));
}

// Asked for by name, the usage goes to standard output with status 0; after a wrong call it goes
// to standard error with status 2.
TEST_F(CommandLineTool, HelpAndVersion) {
    Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // Looking backwards from position 0 can match only at the very start, so this demands that the
    // text begins with the word.
    EXPECT_EQ(help.out.rfind("Aufruf:", 0), 0u);
    for (const char* option : {"--check DATEI...", "--dump DATEI", "--export BILD.png|BILD.svg|BILD.pdf|BILD.tex [--size BxH] [--scale CM] DATEI",
                               "--storyboard SCHRITTE.pdf|SCHRITTE.png [--size BxH] DATEI",
                               "--print DATEI [--printer NAME] [--scale CM]", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(help.err, "");

    Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Vektorbau 1.0 beta\n");
}

// Each row pairs a call with the first line expected on standard error. Some rows settle which
// fault is named when several could be: "--export good" complains about the ending .vek and not
// about the lacking second file. A height of 99999999999999999999, beyond 64 bits, counts as too
// large and not as malformed, while a trailing space in "100x100 " does spoil the form. An empty
// printer name counts as none.
TEST_F(CommandLineTool, WrongCallsNameTheWordAtFaultThenPrintTheUsage) {
    const struct {
        std::vector<std::string> call;
        std::string fault;
    } calls[] = {
        {{"--frob", good}, "--frob: unbekannte Option"},
        {{"--check"}, "--check: Datei fehlt"},
        {{"--check", good, "--dump"}, "--dump: Option hier nicht erlaubt"},
        {{"--check", good, "--dum"}, "--dum: unbekannte Option"},
        {{"--dump"}, "--dump: Datei fehlt"},
        {{"--dump", good, all}, all + ": überzählige Angabe"},
        {{"--help", good}, good + ": überzählige Angabe"},
        {{"--version", "--help"}, "--help: Option hier nicht erlaubt"},
        {{"--export"}, "--export: Datei fehlt"},
        {{"--export", "x.png"}, "--export: Datei fehlt"},
        {{"--export", good}, good + ": Endung wählt kein Format (.png, .svg, .pdf, .tex)"},
        {{"--storyboard", "x.svg", good}, "x.svg: Endung wählt kein Format (.pdf, .png)"},
        {{"--export", "--size", "10x10", good}, "--size: Option hier nicht erlaubt"},
        {{"--export", "x.png", good, all}, all + ": überzählige Angabe"},
        {{"--export", "x.png", "--size", "0x0", good}, "--size 0x0: Größe muss mindestens 1x1 sein"},
        {{"--export", "x.png", "--size", "0x100", good}, "--size 0x100: Größe muss mindestens 1x1 sein"},
        {{"--export", "x.png", "--size", "-5x100", good}, "--size -5x100: Größe muss mindestens 1x1 sein"},
        {{"--export", "x.png", "--size", "100x", good}, "--size 100x: Größe muss die Form BxH haben, etwa 500x300"},
        {{"--export", "x.png", "--size", "100x100 ", good},
         "--size 100x100 : Größe muss die Form BxH haben, etwa 500x300"},
        {{"--export", "x.png", "--size", "40000x100", good},
         "--size 40000x100: Größe darf höchstens 32767x32767 sein"},
        {{"--export", "x.png", "--size", "10x99999999999999999999", good},
         "--size 10x99999999999999999999: Größe darf höchstens 32767x32767 sein"},
        {{"--export", "x.png", "--size", "10x10", "--size", "20x20", good}, "--size: doppelt angegeben"},
        {{"--export", "x.png", good, "--size"}, "--size: Größe fehlt"},
        {{"--print"}, "--print: Datei fehlt"},
        {{"--print", good, all}, all + ": überzählige Angabe"},
        {{"--print", good, "--printer"}, "--printer: Druckername fehlt"},
        {{"--print", good, "--printer", ""}, "--printer: Druckername fehlt"},
        {{"--print", good, "--printer", "A", "--printer", "B"}, "--printer: doppelt angegeben"},
        {{"--print", good, "--size", "10x10"}, "--size: Option hier nicht erlaubt"},
        {{"--export", "x.pdf", "--scale", "0", good}, "--scale 0: Maßstab muss eine Zahl von Zentimetern je Einheit über 0 sein, etwa 1 oder 0.5"},
        {{"--export", "x.pdf", "--scale", "-1", good}, "--scale -1: Maßstab muss eine Zahl von Zentimetern je Einheit über 0 sein, etwa 1 oder 0.5"},
        {{"--export", "x.pdf", "--scale", "1cm", good}, "--scale 1cm: Maßstab muss eine Zahl von Zentimetern je Einheit über 0 sein, etwa 1 oder 0.5"},
        {{"--export", "x.pdf", "--scale", "1", "--scale", "2", good}, "--scale: doppelt angegeben"},
        {{"--export", "x.pdf", good, "--scale"}, "--scale: Maßstab fehlt"},
        {{"--export", "x.png", "--scale", "1", good}, "--scale: ein PNG-Bild hat keinen Maßstab (SVG, PDF oder TikZ wählen)"},
        {{"--storyboard", "x.pdf", "--scale", "1", good}, "--scale: Option hier nicht erlaubt"},
        {{"--print", good, "--scale", "nan"}, "--scale nan: Maßstab muss eine Zahl von Zentimetern je Einheit über 0 sein, etwa 1 oder 0.5"},
    };
    // Builds the arguments like run, but without the closing null pointer, so argv.size() is the
    // argument count itself.
    for (const auto& c : calls) {
        std::vector<std::string> args{"vektorbau"};
        args.insert(args.end(), c.call.begin(), c.call.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        std::ostringstream out, err;
        EXPECT_EQ(runCommandLineTool(int(argv.size()), argv.data(), out, err), 2) << c.fault;
        EXPECT_EQ(out.str(), "") << c.fault;
        // Without a line end the whole text would be compared, so a message lacking the usage
        // still shows up in full when the test fails.
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.fault);
        // The usage must follow directly on the next line. Both sides count bytes, so umlauts do
        // no harm: "--check: Datei fehlt" has 20, its line end stands at 20 and the usage starts
        // at 21.
        EXPECT_EQ(err.str().find("Aufruf:"), c.fault.size() + 1) << c.fault;
    }
    // Many rows name x.png, relative to the working directory. A refused call must not have
    // created it.
    EXPECT_FALSE(fs::exists("x.png"));
}

// Reports come in the order of the arguments, and the status is the highest one met: a good file
// after a faulty one leaves it at 1, and a faulty one after a missing one leaves it at 2. Even a
// file that cannot be opened does not stop the run, and its message goes to standard output with
// the other reports.
TEST_F(CommandLineTool, CheckReportsEveryFileAndTheWorstOutcome) {
    Outcome ok = run({"--check", good});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, good + ": ok (3 objects)\n");
    EXPECT_EQ(ok.err, "");

    Outcome bad = run({"--check", faulty, good});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, faulty + ":3: Der Name „Q“ ist nicht definiert. \"g\"()=line(A,Q);\n" + good +
                           ": ok (3 objects)\n");

    Outcome gone = run({"--check", missing, faulty, good});
    EXPECT_EQ(gone.status, 2);
    EXPECT_EQ(gone.out, missing + ": Konnte " + missing + " nicht öffnen!\n" + faulty +
                            ":3: Der Name „Q“ ist nicht definiert. \"g\"()=line(A,Q);\n" + good +
                            ": ok (3 objects)\n");
    EXPECT_EQ(gone.err, "");

    // A folder is reported like a missing file, with status 2, and not as an empty construction.
    Outcome folder = run({"--check", data});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.out, data + ": Konnte " + data + " nicht öffnen!\n");
}

// The duplicate name shows twice: the text of the message box goes to standard error behind the
// file's name, and the report with line number and source line goes to standard output. The
// fixture has reset the automation and the test scripts no answer, so the call has to get by
// without one.
TEST_F(CommandLineTool, MessageBoxesGoToStandardErrorWithoutWaiting) {
    Outcome dup = run({"--check", duplicate});
    EXPECT_EQ(dup.status, 1);
    EXPECT_EQ(dup.err, duplicate + ": Der Name ist doppelt!\n");
    EXPECT_EQ(dup.out, duplicate + ":2: Der Name „A“ ist doppelt. \"A\"()=point(1,1);\n");
    EXPECT_EQ(automation::pendingAnswers(), 0);
}

// A row starts with name, type, valid (1 or 0), hidden (1 or 0) and colour; what follows depends
// on the type. The view row gives the four edges and the number of objects, here 23. Lines, rays
// and segments show their two points and the distance between them: s runs from (4, 0) to (0, 3),
// hence 5. X is not valid and shows zeros.
TEST_F(CommandLineTool, DumpListsEveryObjectType) {
    // Worked out by hand from the file: the view edges carry the reader's
    // shift of 0.001; T lies ahead on g, U behind; P and Q are one unit from
    // C along g and from B across it; O is (0, 5) pulled onto the circle;
    // E is D + (C - A); w2 is atan(1/2); X meets two parallels.
    const std::string expected =
        "view\t-6.001\t5.999\t-5.999\t6.001\t23\n"
        "A\tPoint\t1\t0\tblack\t0\t0\n"
        "B\tPoint\t1\t0\tblue\t4\t0\n"
        "C\tPoint\t1\t1\tblack\t0\t3\n"
        "g\tLine\t1\t0\tblack\tA\tB\t4\n"
        "r\tRay\t1\t0\tgreen\tA\tC\t3\n"
        "s\tSegment\t1\t0\tblack\tB\tC\t5\n"
        "k\tCircle\t1\t0\tblack\tA\t4\n"
        "M\tMiddle\t1\t0\tblack\t2\t1.5\n"
        "D\tPoint\t1\t0\tblack\t2\t-1\n"
        "v\tLine\t1\t0\tblack\tM\tD\t2.5\n"
        "S\tIntersection\t1\t0\tblack\t2\t0\n"
        "T\tIntersection\t1\t0\tblack\t4\t0\n"
        "U\tOtherIntersection\t1\t0\tblack\t-4\t0\n"
        "P\tParallel\t1\t1\tblack\t1\t3\n"
        "p\tDepLine\t1\t0\tblack\tP\tC\t1\n"
        "Q\tRectangular\t1\t1\tblack\t4\t1\n"
        "q\tDepLine\t1\t0\tblack\tQ\tB\t1\n"
        "O\tPointon\t1\t0\tblack\t0\t4\n"
        "E\tCircle3\t1\t1\tblack\t2\t2\n"
        "c\tCircle3Circle\t1\t0\tpink\tD\t3\n"
        "w\tAngle\t1\t0\tbrown\t90\n"
        "w2\tAngle\t1\t0\tblack\t26.565051177077976\n"
        "X\tIntersection\t0\t0\tblack\t0\t0\n";
    Outcome dump = run({"--dump", all});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.err, "");
}

// The square on AB has its further corners at (2, 2) and (0, 2), area 4; a
// regular polygon on one point twice is not valid, its corner neither.
TEST_F(CommandLineTool, DumpGivesTheNumbersOfCirclesAndPolygons) {
    // A polygon lists its corners and then its area: v has legs 2 and 1, so area 1. A regular
    // polygon also names the corners it creates, although their own rows come after it. The
    // invalid n keeps its names but shows area 0.
    const std::string expected =
        "view\t-6.001\t5.999\t-5.999\t6.001\t10\n"
        "A\tPoint\t1\t0\tblack\t0\t0\n"
        "B\tPoint\t1\t0\tblack\t2\t0\n"
        "C\tPoint\t1\t0\tblack\t0\t1\n"
        "k\tRadiusCircle\t1\t0\tblue\tA\t2.5\n"
        "v\tPolygon\t1\t0\tblack\tA\tB\tC\t1\n"
        "q\tRegularPolygon\t1\t0\tblack\tA\tB\tD\tE\t4\n"
        "D\tPolygonCorner\t1\t0\tblack\t2\t2\n"
        "E\tPolygonCorner\t1\t0\tblack\t0\t2\n"
        "n\tRegularPolygon\t0\t0\tblack\tA\tA\tF\t0\n"
        "F\tPolygonCorner\t0\t0\tblack\t0\t0\n";
    Outcome dump = run({"--dump", data + "/cli-polygons.vek"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.err, "");
}

// An image shows its family's columns (a line's are its original's points),
// then where its points or its centre went, worked out by hand.
TEST_F(CommandLineTool, DumpGivesTheImagesOfTheMappings) {
    // The added columns can be checked by hand: s' is s turned by 90 degrees about C = (1, 1),
    // which takes (0, 0) to (2, 0) and (2, 0) to (2, 2). k' fits a factor of -1/2 about A: the
    // centre (2, 0) goes to (-1, 0), while the radius halves and stays positive. C' is C moved by
    // v = (2, 0).
    const std::string expected =
        "view\t-6.001\t5.999\t-5.999\t6.001\t12\n"
        "A\tPoint\t1\t0\tblack\t0\t0\n"
        "B\tPoint\t1\t0\tblack\t2\t0\n"
        "C\tPoint\t1\t0\tblack\t1\t1\n"
        "g\tLine\t1\t0\tblack\tA\tC\t1.4142135623730951\n"
        "v\tVector\t1\t0\tblack\tA\tB\t2\t2\t0\n"
        "s\tSegment\t1\t0\tblack\tA\tB\t2\n"
        "k\tCircle\t1\t0\tblack\tB\t1.4142135623730951\n"
        "B'\tReflection\t1\t0\tblack\t0\t2\n"
        "s'\tRotation\t1\t0\tblack\tA\tB\t2\t2\t0\t2\t2\n"
        "k'\tDilation\t1\t0\tblack\tB\t0.7071067811865476\t-1\t0\n"
        "v'\tPointReflection\t1\t0\tblack\tA\tB\t2\t2\t2\t0\t2\n"
        "C'\tTranslation\t1\t0\tblack\t3\t1\n";
    Outcome dump = run({"--dump", data + "/cli-mappings.vek"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.err, "");
}

TEST_F(CommandLineTool, DumpGivesTheArcsCentreRadiusAndAngles) {
    // By hand: b runs about (1, 2) with radius 5 from atan(4/3) = 53.13...°
    // to 270°; h is the upper half of the unit circle, from D round to C, and
    // has no centre point.
    // g meets b's circle at (6, 2), off the arc, and at (-4, 2) on it; O is
    // pulled to h's nearer end D; z has its start on its centre.
    const std::string expected =
        "view\t-6.001\t5.999\t-5.999\t6.001\t14\n"
        "M\tPoint\t1\t0\tblack\t1\t2\n"
        "A\tPoint\t1\t0\tblack\t4\t6\n"
        "B\tPoint\t1\t0\tblack\t1\t-3\n"
        "b\tArc\t1\t0\tblack\tM\t5\t1\t2\t53.13010235415598\t270\t216.86989764584402\n"
        "C\tPoint\t1\t0\tblack\t-1\t0\n"
        "D\tPoint\t1\t0\tblack\t1\t0\n"
        "h\tSemicircle\t1\t0\tblue\t\t1\t0\t0\t0\t180\t180\n"
        "E\tPoint\t1\t0\tblack\t-5\t2\n"
        "F\tPoint\t1\t0\tblack\t5\t2\n"
        "g\tLine\t1\t0\tblack\tE\tF\t10\n"
        "T\tIntersection\t0\t0\tblack\t6\t2\n"
        "U\tOtherIntersection\t1\t0\tblack\t-4\t2\n"
        "O\tPointon\t1\t0\tblack\t1\t0\n"
        "z\tArc\t0\t0\tblack\tM\t0\t0\t0\t0\t0\t0\n";
    Outcome dump = run({"--dump", data + "/cli-arcs.vek"});
    EXPECT_EQ(dump.status, 0);
    EXPECT_EQ(dump.out, expected);
    EXPECT_EQ(dump.err, "");
}

// A measurement gives its number, coordinates both: |AB| = 5 for the 3-4-5
// triangle, and C = (2.5, -1) lies |4 * 2.5 - 3 * (-1)| / 5 = 2.6 from AB.
TEST_F(CommandLineTool, DumpGivesTheMeasuredNumbers) {
    fs::path f = dir / "messen.vek";
    // The stream is a temporary, closed at the end of this statement, so the file is completely
    // written before the tool reads it.
    std::ofstream(f) << "window(-1,1,-1,1);\n\"A\"()=point(0,0);\n\"B\"()=point(3,4);\n\"C\"()=point(2.5,-1);\n"
                        "\"s\"()=segment(A,B);\n\"u\"()=length(s);\n\"c\"()=coordinates(C);\n"
                        "\"m\"()=linedistance(C,s);\n";
    Outcome dump = run({"--dump", f.string()});
    EXPECT_EQ(dump.status, 0);
    // These rows are searched for one by one, so the view and the other objects may change without
    // touching this test. The whole output is printed on failure.
    EXPECT_NE(dump.out.find("u\tLength\t1\t0\tblack\t5\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("c\tCoordinates\t1\t0\tblack\t2.5\t-1\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("m\tLineDistance\t1\t0\tblack\t2.6\n"), std::string::npos) << dump.out;
}

// A curve shows how many samples it has and the box they lie in: here the
// circle of radius 0.25 about (0.15, 0.1).
TEST_F(CommandLineTool, DumpShowsACurvesSamplesAndBox) {
    // D runs round the circle of radius 0.5 about the origin, and P is the middle of D and Q. So P
    // traces a circle of half the radius, 0.25, about half of Q: (0.3, 0.2) / 2 = (0.15, 0.1).
    fs::path f = dir / "kurve.vek";
    std::ofstream(f) << "window(-1,1,-1,1);\n\"M\"()=point(0,0);\n\"R\"()=point(0.5,0);\n\"k\"()=circle(M,R);\n"
                        "\"D\"()=pointon(k,0,0.5);\n\"Q\"()=point(0.3,0.2);\n\"P\"()=middle(D,Q);\n"
                        "\"c\"()=locuscurve(P,D);\n";
    Outcome dump = run({"--dump", f.string()});
    EXPECT_EQ(dump.status, 0);
    // The curve is the last object in the file, so the last match starts its row. With no match
    // substr would throw, which also fails the test.
    const std::string line = dump.out.substr(dump.out.rfind("c\t"));
    std::istringstream fields(line);
    std::string name, kind, valid, hidden, color;
    int samples = 0;
    double x0, y0, x1, y1;
    // Reading by white space works here because no column of this row is empty or contains a
    // space.
    fields >> name >> kind >> valid >> hidden >> color >> samples >> x0 >> y0 >> x1 >> y1;
    ASSERT_FALSE(fields.fail()) << line;
    EXPECT_EQ(kind, "Locuscurve");
    // The number of samples is only bracketed, since the exact count depends on how the curve is
    // traced.
    EXPECT_GT(samples, 100);
    EXPECT_LE(samples, 2000);
    // The samples' box: within a quarter pixel of the circle's.
    EXPECT_NEAR(x0, -0.1, 1e-3);
    EXPECT_NEAR(y0, -0.15, 1e-3);
    EXPECT_NEAR(x1, 0.4, 1e-3);
    EXPECT_NEAR(y1, 0.35, 1e-3);
    // Ten columns have nine tabs between them: the five common ones, the sample count and the four
    // edges of the box.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 9) << line;
}

// Worked out by hand: the bisector of A and B stands at their midpoint (2, 0);
// the angle at A from B to C is 90 degrees, halved 45; from P (0, 5) the
// tangents to the circle about A of radius 3 are 4 long and touch at
// (-/+2.4, 1.8), the first on the right of the way down; the vector is C - B.
TEST_F(CommandLineTool, DumpGivesTheNumbersOfBisectorsTangentsAndVectors) {
    // Arguments are written in quotes here, while the two files before use bare names; the reader
    // takes both. One statement creates both tangents, and they appear as two types, Tangent and
    // OtherTangent. Their length is sqrt(5² - 3²) = 4, and they touch at height 3² / 5 = 1.8 and 3
    // * 4 / 5 = 2.4 to either side.
    fs::path f = dir / "neu.vek";
    std::ofstream(f) << "\"A\"()=point(0,0);\n\"B\"()=point(4,0);\n\"C\"()=point(0,3);\n\"P\"()=point(0,5);\n"
                        "\"D\"()=point(3,0);\n\"k\"()=circle(\"A\",\"D\");\n"
                        "\"m\"()=perpbisector(\"A\",\"B\");\n"
                        "\"w\"()=anglebisector(\"B\",\"A\",\"C\");\n"
                        "\"t1\"(),\"t2\"()=tangent(\"P\",\"k\");\n"
                        "\"v\"()=vector(\"B\",\"C\");\n";
    Outcome dump = run({"--dump", f.string()});
    EXPECT_EQ(dump.status, 0);
    const std::string out = dump.out;
    for (const char* line : {
             "m\tPerpBisector\t1\t0\tblack\tA\tB\t4\t2\t0\n",
             "w\tAngleBisector\t1\t0\tblack\tA\tB\t4\t45\n",
             "t1\tTangent\t1\t0\tblack\tP\tA\t4\t-2.4\t1.8\n",
             "t2\tOtherTangent\t1\t0\tblack\tP\tA\t4\t2.4\t1.8\n",
             "v\tVector\t1\t0\tblack\tB\tC\t5\t-4\t3\n",
         })
        EXPECT_NE(out.find(line), std::string::npos) << line << out;
}

// Numbers must read back as the same double, and a name must not break the table. The name in the
// file holds a real tab and a single backslash; the dump writes them as backslash-t and a doubled
// backslash, so splitting a row at its tabs stays possible.
TEST_F(CommandLineTool, DumpKeepsEveryDigitAndItsColumns) {
    fs::path f = dir / "genau.vek";
    std::ofstream(f) << "\"A\"()=point(0.30000000000000004,1e-300);\n"
                        "\"Tab\tund\\Strich\"()=point(0.1,2);\n"
                        "\"g\"()=line(\"A\",\"Tab\tund\\Strich\");\n";
    Outcome dump = run({"--dump", f.string()});
    EXPECT_EQ(dump.status, 0);
    std::istringstream lines(dump.out);
    std::string line, view, a, tab, g;
    std::getline(lines, view);
    std::getline(lines, a);
    std::getline(lines, tab);
    std::getline(lines, g);
    EXPECT_EQ(a, "A\tPoint\t1\t0\tblack\t0.30000000000000004\t1e-300");
    EXPECT_EQ(tab, "Tab\\tund\\\\Strich\tPoint\t1\t0\tblack\t0.1\t2");
    // Eight columns: the five common ones, two point names and the length. An unescaped tab in the
    // second name would make the count 8.
    EXPECT_EQ(std::count(g.begin(), g.end(), '\t'), 7) << g;
    // Compared exactly and without a tolerance: one lost digit in the printed length would give a
    // different double.
    EXPECT_EQ(std::stod(g.substr(g.rfind('\t') + 1)), std::hypot(0.1 - 0.30000000000000004, 2 - 1e-300));
}

// Unlike a check, a dump keeps standard output for the rows alone, so the fault goes to standard
// error. Objects read before the faulty line are still listed. A file that cannot be opened yields
// no view row either.
TEST_F(CommandLineTool, DumpOfAFaultyFileListsWhatWasRead) {
    Outcome dump = run({"--dump", faulty});
    EXPECT_EQ(dump.status, 1);
    // No view line in the file: the start view, unfitted.
    EXPECT_EQ(dump.out,
              "view\t-1.1\t1.1\t-1.1\t1.1\t2\n"
              "A\tPoint\t1\t0\tblack\t0\t0\n"
              "B\tPoint\t1\t0\tblack\t1\t1\n");
    EXPECT_EQ(dump.err, faulty + ":3: Der Name „Q“ ist nicht definiert. \"g\"()=line(A,Q);\n");

    Outcome gone = run({"--dump", missing});
    EXPECT_EQ(gone.status, 2);
    EXPECT_EQ(gone.out, "");
    EXPECT_EQ(gone.err, "Konnte " + missing + " nicht öffnen!\n");
}

// The ending .mak, in either case, selects the macro reader. The files are written in binary mode
// so that their line ends are CR LF exactly as given.
TEST_F(CommandLineTool, MacroFilesAreCheckedAndDumpedAsMacros) {
    const std::string macro = (dir / "strecke.MAK").string(), bad = (dir / "kaputt.mak").string();
    std::ofstream(macro, std::ios::binary) << "N:Strecke\r\n/*\r\nZwei Punkte\r\n*/\r\n"
                                              "P:A\r\nL:Erster Punkt\r\nT:point\r\nP:g\r\nL:Eine Gerade\r\nT:line\r\n"
                                              "S:\"M\"(hidden)=middle(\"A\",\"A\");\r\n\r\n"
                                              "S:\"S\"()=segment(\"A\",\"M\");\r\n\r\n";
    // The type is spelled "Point" where "point" is expected, on the sixth line: N, the two comment
    // marks, P, L, T.
    std::ofstream(bad, std::ios::binary) << "N:Kaputt\r\n/*\r\n*/\r\nP:A\r\nL:a\r\nT:Point\r\n";

    Outcome check = run({"--check", macro, good});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, macro + ": ok (2 parameters, 2 steps)\n" + good + ": ok (3 objects)\n");
    Outcome faultyMacro = run({"--check", bad, macro});
    EXPECT_EQ(faultyMacro.status, 1);
    EXPECT_EQ(faultyMacro.out,
              bad + ":6: Fehler in der Makrodatei: T:Point\n" + macro + ": ok (2 parameters, 2 steps)\n");
    const std::string gone = (dir / "fehlt.mak").string();
    EXPECT_EQ(run({"--check", gone, bad}).status, 2);

    Outcome dump = run({"--dump", macro});
    EXPECT_EQ(dump.status, 0);
    // The first row gives the name and the numbers of parameters and steps; then come the
    // parameters with type and label, and the steps as they stand in the file.
    EXPECT_EQ(dump.out,
              "macro\tStrecke\t2\t2\n"
              "parameter\tA\tpoint\tErster Punkt\n"
              "parameter\tg\tline\tEine Gerade\n"
              "step\t\"M\"(hidden)=middle(\"A\",\"A\");\n"
              "step\t\"S\"()=segment(\"A\",\"M\");\n");
    EXPECT_EQ(dump.err, "");
    Outcome dumpBad = run({"--dump", bad});
    EXPECT_EQ(dumpBad.status, 1);
    // A faulty macro is not dumped in part, whereas a faulty construction lists what was read.
    EXPECT_EQ(dumpBad.out, "");
    EXPECT_EQ(dumpBad.err, bad + ":6: Fehler in der Makrodatei: T:Point\n");
    Outcome dumpGone = run({"--dump", gone});
    EXPECT_EQ(dumpGone.status, 2);
    EXPECT_EQ(dumpGone.err, "Konnte " + gone + " nicht öffnen!\n");
}

TEST_F(CommandLineTool, CheckOfAMacroReplaysItsStepsOnStandIns) {
    const std::string head = "N:M\r\n/*\r\n*/\r\nP:A\r\nL:a\r\nT:point\r\nP:k\r\nL:Kreis\r\nT:circle\r\n"
                             "S:\"M\"()=middle(\"A\",\"A\");\r\n\r\n";
    const struct {
        std::string lastStep;
        std::string report;  // behind "NAME:"
    } cases[] = {
        {"S:\"c\"()=circle(\"M\",\"A\");", " ok (2 parameters, 2 steps)"},
        {"S:das ist kein Schritt", "12: Der Schritt lässt sich nicht bauen: Die Zeile ist nicht richtig aufgebaut. "
                                   "S:das ist kein Schritt"},
        {"S:\"g\"()=gerade(\"A\",\"M\");",
         "12: Der Schritt lässt sich nicht bauen: Den Objekttyp „gerade“ gibt es nicht. S:\"g\"()=gerade(\"A\",\"M\");"},
        {"S:\"g\"()=line(\"A\",\"B\");",
         "12: Der Schritt lässt sich nicht bauen: Der Name „B“ ist nicht definiert. S:\"g\"()=line(\"A\",\"B\");"},
        {"S:\"g\"()=line(\"A\",\"k\");",
         "12: Der Schritt lässt sich nicht bauen: „k“ ist hier ein Objekt der falschen Art. S:\"g\"()=line(\"A\",\"k\");"},
    };
    const std::string file = (dir / "m.mak").string();
    for (const auto& c : cases) {
        // Opening the stream again empties the file, so each case starts from the same head.
        std::ofstream(file, std::ios::binary) << head << c.lastStep << "\r\n\r\n";
        Outcome check = run({"--check", file});
        EXPECT_EQ(check.out, file + ":" + c.report + "\n");
        // The expected status is derived from the expected report: one starting with " ok" belongs
        // to 0, a fault in a step to 1.
        EXPECT_EQ(check.status, c.report.starts_with(" ok") ? 0 : 1) << c.lastStep;
    }
    EXPECT_EQ(doc().objects.count(), 0) << "the stand-ins stay out of the program's construction";
}

TEST_F(CommandLineTool, ByteOrderMarkIsReadAsIfNone) {
    const std::string vek = (dir / "bom.vek").string(), plain = (dir / "ohne.vek").string();
    const std::string mak = (dir / "bom.mak").string();
    const std::string construction = "window(-2,2,-1,1);\r\n\"A\"()=point(1,1);\r\n";
    // The mark is the three bytes EF BB BF in front of the first statement. Taken as part of that
    // line, it would spoil the window statement.
    std::ofstream(vek, std::ios::binary) << "\xEF\xBB\xBF" << construction;
    std::ofstream(plain, std::ios::binary) << construction;
    // The hexadecimal escape ends at the N because that is no hexadecimal digit; a name line
    // starting with a letter from A to F would have to be split off into a literal of its own.
    std::ofstream(mak, std::ios::binary) << "\xEF\xBB\xBFN:Mitte\r\nP:A\r\nL:a\r\nT:point\r\n"
                                            "S:\"M\"()=middle(\"A\",\"A\");\r\n\r\n";
    Outcome dump = run({"--dump", vek});
    EXPECT_EQ(dump.status, 0) << dump.err;
    // A dump does not contain the file's name, so the outputs of the two files can be compared
    // whole.
    EXPECT_EQ(dump.out, run({"--dump", plain}).out);
    Outcome macro = run({"--dump", mak});
    EXPECT_EQ(macro.status, 0) << macro.err;
    EXPECT_EQ(macro.out.substr(0, macro.out.find('\n')), "macro\tMitte\t1\t1");
}

// Only the pointer is compared: whichever view the tool draws or dumps with, the document must
// point at the caller's again after the run.
TEST_F(CommandLineTool, ToolLeavesTheCallersViewAlone) {
    View* before = doc().view;
    run({"--dump", all});
    run({"--export", (dir / "x.png").string(), good});
    EXPECT_EQ(doc().view, before);
}

// Colours as Picture::at returns them, so 0xA00000 has its A0 in the blue byte.
constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000, blue = 0xA00000;  // red in the low byte

// Checks single pixels of a picture written by the tool. The height follows from the scale: 300 *
// 0.008 = 2.4 units, so y runs from -1.199 to 1.201. A then lies at 2.001 / 0.008 = 250.125 and
// 1.201 / 0.008 = 150.125, which truncate to (250, 150). The shift of 0.001 keeps the points off
// the exact pixel borders, where rounding could tip them either way.
TEST_F(CommandLineTool, ExportDrawsWithTheFilesViewAtTheClientSize) {
    // View -2.001..1.999 over 500 pixels, so 0.008 per pixel; the y range is
    // refitted around 0.001: A (0, 0) falls on (250, 150), B (1, 0) on (375, 150).
    std::string png = (dir / "good.png").string();
    Outcome exported = run({"--export", png, good});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    platform::Picture picture;
    ASSERT_TRUE(platform::readPicture(png.c_str(), picture));
    ASSERT_EQ(picture.width, 500);
    ASSERT_EQ(picture.height, 300);
    EXPECT_EQ(picture.at(10, 10), white);
    EXPECT_EQ(picture.at(250, 100), white);
    // The square mark of A: corners 4 pixels out, hollow inside.
    EXPECT_EQ(picture.at(246, 146), black);
    EXPECT_EQ(picture.at(254, 154), black);
    EXPECT_EQ(picture.at(248, 148), white);
    EXPECT_EQ(picture.at(245, 145), white);
    // B's mark in its colour.
    EXPECT_EQ(picture.at(371, 146), blue);
    EXPECT_EQ(picture.at(379, 154), blue);
    // The line g across the whole picture, one pixel thick.
    for (int x : {0, 50, 150, 450, 499}) {
        EXPECT_EQ(picture.at(x, 150), black) << x;
        EXPECT_EQ(picture.at(x, 149), white) << x;
        EXPECT_EQ(picture.at(x, 151), white) << x;
    }
}

// The same 4 units across 200 pixels; the height is 100 * 0.02 = 2 units. The mark's corners are
// still 4 pixels from A, at 96 and 104, so marks keep their size in pixels whatever the scale.
TEST_F(CommandLineTool, ExportAtAnotherSize) {
    // 0.02 per pixel: A falls on (100, 50).
    std::string png = (dir / "small.png").string();
    ASSERT_EQ(run({"--export", png, "--size", "200x100", good}).status, 0);
    platform::Picture picture;
    ASSERT_TRUE(platform::readPicture(png.c_str(), picture));
    EXPECT_EQ(picture.width, 200);
    EXPECT_EQ(picture.height, 100);
    EXPECT_EQ(picture.at(96, 46), black);
    EXPECT_EQ(picture.at(104, 54), black);
    EXPECT_EQ(picture.at(20, 50), black);
    EXPECT_EQ(picture.at(20, 20), white);
}

// Separates the two failing outcomes: with status 1 a picture is written all the same, with status
// 2 there is none.
TEST_F(CommandLineTool, ExportFailures) {
    // A faulty line: what was read is drawn, the status tells.
    std::string png = (dir / "faulty.png").string();
    Outcome partly = run({"--export", png, faulty});
    EXPECT_EQ(partly.status, 1);
    EXPECT_TRUE(fs::exists(png));

    Outcome gone = run({"--export", (dir / "gone.png").string(), missing});
    EXPECT_EQ(gone.status, 2);
    EXPECT_EQ(gone.err, "Konnte " + missing + " nicht öffnen!\n");
    EXPECT_FALSE(fs::exists(dir / "gone.png"));

    // The folders in between do not exist, so the construction is read but the picture cannot be
    // written.
    std::string unwritable = (dir / "no" / "such" / "x.png").string();
    Outcome refused = run({"--export", unwritable, good});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Schreibfehler auf " + unwritable + "\n");
}

// The built program itself, without a display and without being told the platform.
struct Program {
    // The exit status, or -1 when the pipe could not be opened or the shell did not end by
    // exiting.
    int status;
    std::string out;
};

// Runs the program built next to the test binary, which Linux names in /proc/self/exe. The display
// variables and Qt's platform choice are removed from its environment, so it has to manage by
// itself. The string goes through a shell, so callers put paths in single quotes. Only standard
// output is kept.
Program runProgram(const std::string& arguments) {
    fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "vektorbau";
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + exe.string() + "' " + arguments +
                          " 2>/dev/null";
    Program p{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return p;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) p.out.append(buffer, n);
    // Reached after the output was read to its end, so the program cannot hang on a full pipe.
    // pclose returns a wait status, from which the exit code has to be extracted.
    int raw = pclose(pipe);
    p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return p;
}

// Repeats the three outcomes with the real program, since a status returned by runCommandLineTool
// still has to pass through main to reach the shell.
TEST_F(CommandLineTool, TheProgramExitsWithTheStatusAndNeedsNoDisplay) {
    const struct {
        std::string arguments;
        int status;
    } cases[] = {
        {"--check '" + good + "'", 0},
        {"--check '" + good + "' '" + faulty + "'", 1},
        {"--check '" + faulty + "' '" + missing + "'", 2},
        {"--dump '" + all + "'", 0},
        {"--export '" + (dir / "p.png").string() + "' --size 50x40 '" + good + "'", 0},
        {"--version", 0},
        {"--check", 2},
        {"--nonsense", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(runProgram(c.arguments).status, c.status) << c.arguments;
    EXPECT_EQ(runProgram("--check '" + good + "'").out, good + ": ok (3 objects)\n");
    EXPECT_TRUE(fs::exists(dir / "p.png"));
}

// The built program under a limit of its address space, in KiB (0: none);
// status and both outputs.
Program runLimited(long kib, const std::string& arguments) {
    fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "vektorbau";
    // The limit is set in the shell and inherited by the program it starts. Because of the "&&"
    // the program does not run at all when the limit cannot be set.
    const std::string limit = kib > 0 ? "ulimit -v " + std::to_string(kib) + " && " : "";
    // Both streams are merged, because a check reports faults on standard output and a dump or
    // export on standard error. Here QT_QPA_PLATFORM keeps the value it has in the test's
    // environment.
    std::string command = limit + "env -u DISPLAY -u WAYLAND_DISPLAY '" + exe.string() + "' " + arguments + " 2>&1";
    Program p{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return p;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) p.out.append(buffer, n);
    int raw = pclose(pipe);
    p.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return p;
}

// Two kinds of oversized file: a single endless line, which must be reported as an ordinary faulty
// line, and a great many correct lines, which must end in a message and not in a crash.
TEST_F(CommandLineTool, HugeFilesAreRefusedInLittleMemory) {
    // The least address space in which the program checks a small file, and a
    // little room beyond it: not the room a terabyte of names would want.
    long least = 0;
    // Values are in KiB: from 32 MiB to 1 GiB in steps of 16 MiB, ending at the first success. If
    // no step succeeds, least stays 0, which further down means no limit.
    for (long kib = 32 << 10; kib <= 1 << 20 && !least; kib += 16 << 10)
        if (runLimited(kib, "--check '" + good + "'").status == 0) least = kib;
    // A sanitizer's program does not start under a limit: it is then run
    // without one, which still shows that nothing asks for a terabyte.
    const long limit = least ? least + (32 << 10) : 0;

    const fs::path huge = dir / "huge.vek";
    // resize_file needs an existing file, so an empty one is created first.
    std::ofstream(huge).close();
    // The cast comes before the shift because 1 << 40 does not fit an int. Being sparse, the file
    // takes hardly any disk space.
    fs::resize_file(huge, std::uintmax_t(1) << 40);  // sparse: a terabyte of NUL bytes, no line end
    // NUL bytes are expected as the visible text \x00, so the message stays printable.
    const std::string faultyFirstLine = "huge.vek:1: Die Zeile ist nicht richtig aufgebaut. \\x00\\x00";
    const std::string png = (dir / "huge.png").string();
    for (const std::string& call : {std::string("--check"), std::string("--dump"), "--export '" + png + "'"}) {
        // Status 1 and not 2: the file could be opened and its first line is at fault. On failure
        // only 200 characters are printed, as the output itself might be huge.
        Program p = runLimited(limit, call + " '" + huge.string() + "'");
        EXPECT_EQ(p.status, 1) << call << ": " << p.out.substr(0, 200);
        EXPECT_NE(p.out.find(faultyFirstLine), std::string::npos) << call << ": " << p.out.substr(0, 200);
    }

    // Lines that are all good, more than fit: refused as a whole, with a message.
    if (!limit) GTEST_SKIP() << "the program does not start under a memory limit here (a sanitizer?)";
    const fs::path many = dir / "viele.vek";
    {
        // The braces close the stream before the program reads the file; otherwise its last lines
        // could still sit in the buffer.
        std::ofstream out(many, std::ios::binary);
        out << "window(-1,1,-1,1);\r\n";
        // The small check fails one step of 16 MiB lower, so at most 48 MiB are left for these
        // 400000 points, about 125 bytes for each.
        for (int i = 0; i < 400000; ++i) out << "\"P" << i << "\"()=point(" << i << ",1);\r\n";
    }
    Program tooMany = runLimited(limit, "--check '" + many.string() + "'");
    EXPECT_EQ(tooMany.status, 2);
    // The whole output is compared, so neither an "ok" nor a count of the points read so far may
    // appear beside the message.
    EXPECT_EQ(tooMany.out, many.string() + ": Die Datei " + many.string() + " ist zu groß für den Arbeitsspeicher!\n");
}

}  // namespace
