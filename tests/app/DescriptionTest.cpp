// The construction described in words: one sentence per shown object, each
// made from its kind's sentence, checked word for word; the same through
// --describe and the window; up to the step shown in step mode.
#include "app/CommandLineTool.h"
#include "app/Description.h"
#include "app/Document.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/Messages.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformClipboard.h"
#include "ui/platform/PlatformDialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Every kind once; M is hidden but named by the perpendicular, H and the
// perpendicular's and parallel's auxiliaries are hidden and named by none.
const char* const everyKind =
    "\"A\"(showname)=point(0,0);\n"
    "\"B\"()=point(4,0);\n"
    "\"C\"()=point(0,3);\n"
    "\"P\"()=point(0,5);\n"
    "\"c\"()=segment(\"A\",\"B\");\n"
    "\"g\"()=line(\"A\",\"C\");\n"
    "\"r\"()=ray(\"B\",\"C\");\n"
    "\"k\"()=circle(\"A\",\"B\");\n"
    "\"H\"(hidden),\"k3\"()=circle3(\"A\",\"B\",\"C\");\n"
    "\"M\"(hidden)=middle(\"A\",\"B\");\n"
    "\"X\"(hidden)=middle(\"B\",\"C\");\n"
    "\"h1\"(hidden),\"l\"()=rectangular(\"M\",\"c\");\n"
    "\"h2\"(hidden),\"p\"()=parallel(\"P\",\"c\");\n"
    "\"w\"()=angle(\"C\",\"A\",\"B\");\n"
    "\"Q\"()=pointon(\"k\",4,0.1);\n"
    "\"S\"(),\"T\"()=intersection(\"k\",\"g\");\n"
    "\"m\"()=perpbisector(\"A\",\"B\");\n"
    "\"wh\"()=anglebisector(\"B\",\"A\",\"C\");\n"
    "\"t1\"(),\"t2\"()=tangent(\"P\",\"k\");\n"
    "\"v\"()=vector(\"B\",\"C\");\n"
    "\"N\"()=middle(\"P\",\"Q\");\n"
    "\"o\"()=locuscurve(\"N\",\"Q\");\n"
    "\"u\"()=length(\"c\");\n"
    "\"m2\"()=distance(\"A\",\"P\");\n"
    "\"m3\"()=linedistance(\"P\",\"g\");\n"
    "\"m4\"()=radius(\"k\");\n"
    "\"m5\"()=perimeter(\"k\");\n"
    "\"m6\"()=area(\"k\");\n"
    "\"m7\"()=coordinates(\"A\");\n"
    "\"b\"()=arc(\"A\",\"B\",\"C\");\n"
    "\"hk\"()=semicircle(\"A\",\"B\");\n"
    "\"rk\"()=radiuscircle(\"P\",1.25);\n"
    "\"vk\"()=polygon(\"A\",\"B\",\"C\",\"P\");\n"
    "\"q\"(),\"Q1\"(),\"Q2\"()=regularpolygon(\"A\",\"B\",4);\n"
    "\"m8\"()=area(\"vk\");\n"
    "\"m9\"()=length(\"b\");\n"
    "\"A1\"()=reflect(\"P\",\"g\");\n"
    "\"A2\"()=pointreflect(\"C\",\"A\");\n"
    "\"A3\"()=rotate(\"B\",\"A\",-45.5);\n"
    "\"A4\"()=translate(\"C\",\"v\");\n"
    "\"A5\"()=dilate(\"c\",\"P\",0.5);\n";

// Numbers count sentences, not objects: hidden X and H get none, while hidden M gets one because l
// names it. An input line with two shown results, such as S and T, gives two sentences, but the
// regular polygon gives one that names its new corners Q1 and Q2. Numbers are written the German
// way: 1.25 becomes 1,25 and -45.5 becomes −45,5 with a true minus sign.
const char* const described =
    "1. Punkt A\n"
    "2. Punkt B\n"
    "3. Punkt C\n"
    "4. Punkt P\n"
    "5. Strecke c = [AB]\n"
    "6. Gerade g durch A und C\n"
    "7. Strahl r von B durch C\n"
    "8. Kreis k um A durch B\n"
    "9. Kreis k3 um A mit dem Radius |BC|\n"
    "10. Mittelpunkt M von A und B\n"
    "11. Lot l auf c durch M\n"
    "12. Parallele p zu c durch P\n"
    "13. Winkel w = ∠CAB\n"
    "14. Punkt Q auf k\n"
    "15. Schnittpunkt S von k und g\n"
    "16. Schnittpunkt T von k und g\n"
    "17. Mittelsenkrechte m von A und B\n"
    "18. Winkelhalbierende wh des Winkels ∠BAC\n"
    "19. Tangente t1 von P an k\n"
    "20. Tangente t2 von P an k\n"
    "21. Vektor v von B nach C\n"
    "22. Mittelpunkt N von P und Q\n"
    "23. Ortskurve o von N bei Bewegung von Q\n"
    "24. Länge u von c\n"
    "25. Abstand m2 der Punkte A und P\n"
    "26. Abstand m3 des Punktes P von g\n"
    "27. Radius m4 von k\n"
    "28. Umfang m5 von k\n"
    "29. Flächeninhalt m6 von k\n"
    "30. Koordinaten m7 von A\n"
    "31. Kreisbogen b um A von B bis C\n"
    "32. Halbkreis hk über [AB]\n"
    "33. Kreis rk um P mit dem Radius 1,25\n"
    "34. Vieleck vk mit den Ecken A, B, C und P\n"
    "35. Vieleck q mit den Ecken A, B, Q1 und Q2\n"
    "36. Flächeninhalt m8 von vk\n"
    "37. Länge m9 von b\n"
    "38. Bild A1 von P bei der Spiegelung an g\n"
    "39. Bild A2 von C bei der Punktspiegelung an A\n"
    "40. Bild A3 von B bei der Drehung um A um −45,5°\n"
    "41. Bild A4 von C bei der Verschiebung um v\n"
    "42. Bild A5 von c bei der zentrischen Streckung an P mit dem Faktor 0,5\n";

// Loads the construction above into the program's document before each test and empties the
// document afterwards, so a test may change or clear it freely. Teardown also fails a test in
// which the automation counted something unexpected.
class Description : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        clearConstruction();
        // A fatal failure here keeps the test body from running on a construction that was not
        // fully read.
        ASSERT_EQ(readConstructionText(doc(), everyKind).result, LoadResult::Loaded);
    }
    void TearDown() override {
        EXPECT_EQ(automation::unexpectedCount(), 0);
        automation::reset();
        clearConstruction();
    }
};

}  // namespace

// Compares the whole text, so a change in wording, numbering, order or line ends shows up here.
TEST_F(Description, EveryKindWordForWord) { EXPECT_EQ(describeConstruction(doc()), described); }

// Every kind that is drawn has a sentence that names it.
TEST_F(Description, EveryShownKindHasItsSentence) {
    // Goes through the program's own list of kinds, so a kind added without a sentence is noticed
    // even if the construction above does not use it.
    for (const Kind* k : kinds()) {
        if (!k->sentence) {
            // Only a compound's hidden auxiliary goes without, or a further
            // part its owner's sentence names (a regular polygon's corners).
            EXPECT_TRUE(k->companion || !k->keyword) << k->className;
            continue;
        }
        const char* text = messageText(k->sentence);
        // %0 is where the object's own name goes.
        EXPECT_NE(std::strstr(text, "%0"), nullptr) << k->className;
    }
}

TEST_F(Description, StepModeEndsAtTheStepShown) {
    doc().objects.steps = 5;  // A, B, C, P and c
    EXPECT_EQ(describeConstruction(doc()), "1. Punkt A\n2. Punkt B\n3. Punkt C\n4. Punkt P\n5. Strecke c = [AB]\n");
    // Steps count hidden objects too: H, M, X and h1 are among the first 14, which is why l is
    // step 14 but sentence 11.
    doc().objects.steps = 14;  // up to l, which names M
    const std::string upToPerpendicular = describeConstruction(doc());
    EXPECT_NE(upToPerpendicular.find("10. Mittelpunkt M von A und B\n11. Lot l auf c durch M\n"), std::string::npos);
    // The parallel comes after l in the construction, so its sentence would mean that the text
    // runs past the step shown.
    EXPECT_EQ(upToPerpendicular.find("Parallele"), std::string::npos);
    doc().objects.steps = 0;
}

TEST_F(Description, CommandLinePrintsTheSame) {
    // Has to be a writable array, since mkstemps replaces the six X in place. The 4 passed to it
    // is the length of ".vek", which stays as it is.
    char name[] = "/tmp/vek-describe-XXXXXX.vek";
    const int fd = mkstemps(name, 4);
    ASSERT_GE(fd, 0);
    // The descriptor served to create the file under a unique name; the text is written through a
    // stream opened by that name.
    close(fd);
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the tool reads it.
    std::ofstream(name) << everyKind;
    // argv needs pointers to writable characters, which string literals do not give. The strings
    // must live until the tool has returned.
    std::string args[] = {"vektorbau", "--describe", name};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), nullptr};
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLineTool(3, argv, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), described);
    std::remove(name);
}

TEST_F(Description, WindowShowsAndCopiesTheText) {
    std::string shown;
    // Emptied first, so that text left on the clipboard earlier cannot pass for the copy.
    platform::setClipboardText("");
    // The order matters: the text is read and copied while the window is open, and button 1 comes
    // last to close it.
    automation::onNextDialog([&](platform::Handle h) {
        shown = platform::controlText(h, 101);
        platform::user::click(h, 102);  // Kopieren: the window stays
        platform::user::click(h, 1);
    });
    showDescription();
    std::string lines;
    // The control separates lines with \r\n, the description with \n alone. The clipboard is
    // compared without this step, so it has to hold the plain \n form.
    for (char ch : shown)
        if (ch != '\r') lines += ch;
    EXPECT_EQ(lines, described);
    EXPECT_EQ(platform::clipboardText(), described);
}

TEST_F(Description, EmptyConstructionSaysSo) {
    // Setup has loaded the full construction, so it has to go first.
    clearConstruction();
    // The description itself stays empty; the sentence about there being no visible object is
    // found in the window's text.
    EXPECT_EQ(describeConstruction(doc()), "");
    std::string shown;
    automation::onNextDialog([&](platform::Handle h) {
        shown = platform::controlText(h, 101);
        platform::user::click(h, 1);
    });
    showDescription();
    EXPECT_NE(shown.find("kein sichtbares Objekt"), std::string::npos) << shown;
}
