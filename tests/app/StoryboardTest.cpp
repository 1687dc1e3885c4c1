/*
 * Checks that a construction can be exported step by step, one page or picture for each step that
 * shows something new, and that a failed export leaves existing files as they were. The early
 * tests call storySteps, stepCaption and the file name helpers directly. The later ones run the
 * command line or the menu command and read the results back through pdftotext, pdftoppm and
 * readPicture, comparing text and counting dark pixels. The file name and the sync function
 * outlive a single test, so they are put back after use.
 */
#include "OutputFiles.h"
#include "ProgramFixture.h"

#include "app/Grid.h"
#include "app/Storyboard.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/ModelSettings.h"
#include "model/Point.h"
#include "tools/ProgramState.h"
#include "ui/platform/PlatformFile.h"
#include "ui/platform/PlatformImage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace outputFiles;

namespace {

const std::string all = std::string(VEK_TEST_DATA) + "/cli-all.vek";

// The page's text on one line, blanks between its lines.
std::string pageText(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    // The same number as first and last page limits pdftotext to one page. The form feed it puts
    // after a page is dropped below.
    std::string text = run("pdftotext -q -f " + p + " -l " + p + " " + quoted(pdf) + " - 2>/dev/null");
    std::string out;
    for (char c : text) {
        if (c == '\f') continue;
        const bool blank = c == '\n' || c == ' ';
        // A blank is kept only after a non-blank, so runs of spaces and line ends shrink to one
        // and none leads the text. At most one is left at the end for the last loop to remove.
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// All three channels must be below 128, so a pure blue, red or green pixel does not count. The
// blue point B therefore adds nothing to the counts, and the order of the channels does not
// matter.
bool dark(std::uint32_t c) { return (c & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && ((c >> 16) & 0xFF) < 128; }

// The right and bottom edges are exclusive and are clipped to the picture. The left and top ones
// are not clipped, so callers must pass zero or more.
int darkPixels(const platform::Picture& p, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < p.height; ++y)
        for (int x = x0; x < x1 && x < p.width; ++x) n += dark(p.at(x, y));
    return n;
}

// A, B, the line through them, a hidden C, and a comment; A on (250, 150) of
// a 500 × 300 window, the line on its row 150.
const char* const lineFile =
    "window(-2,2,-1,1);\r\n"
    "/*\r\n"
    "Eine Gerade durch zwei Punkte.\r\n"
    "*/\r\n"
    "\"A\"()=point(0,0);\r\n"
    "\"B\"(color:blue)=point(1,0);\r\n"
    "\"g\"()=line(A,B);\r\n"
    "\"C\"(hidden)=point(0,0.5);\r\n";

class Storyboard : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        fileName.assign("");
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char name[] = "/tmp/vek-story-XXXXXX";
        dir = mkdtemp(name);
        lines = dir / "gerade.vek";
        writeFile(lines, lineFile);
    }
    void TearDown() override {
        fileName.assign("");
        fs::remove_all(dir);
    }
    // The total in each caption is the length of the list, so one step too many or too few changes
    // all the captions and not just the last.
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        const std::vector<StoryStep> list = storySteps();
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(stepCaption(int(i + 1), int(list.size()), *list[i].object));
        return out;
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans
    // everything the fixture does.
    DocumentScope fresh;
    fs::path dir, lines;
};

// ---------------------------------------------------------------------------
// Counting the steps as step mode does.

TEST_F(Storyboard, StepsAreTheReplaysVisibleSteps) {
    ASSERT_EQ(loadConstructionFile(doc(), all.c_str()).result, LoadResult::Loaded);
    doc().objects.steps = 5;  // step mode's place is left alone
    // Hidden C makes no step; an intersection's two points, a parallel or
    // perpendicular with its hidden point, a circle by three points with its
    // hidden one are each one step; X, the crossing of parallels, is invalid.
    const std::vector<std::string> expected = {
        "Schritt 1 von 17: Punkt A",         "Schritt 2 von 17: Punkt B",       "Schritt 3 von 17: Gerade g",
        "Schritt 4 von 17: Strahl r",        "Schritt 5 von 17: Strecke s",     "Schritt 6 von 17: Kreis k",
        "Schritt 7 von 17: Mittelpunkt M",   "Schritt 8 von 17: Punkt D",       "Schritt 9 von 17: Gerade v",
        "Schritt 10 von 17: Schnittpunkt S", "Schritt 11 von 17: Schnittpunkt T", "Schritt 12 von 17: Parallele p",
        "Schritt 13 von 17: Lot q",          "Schritt 14 von 17: Punkt auf Objekt O", "Schritt 15 von 17: Kreis c",
        "Schritt 16 von 17: Winkel w",       "Schritt 17 von 17: Winkel w2",
    };
    EXPECT_EQ(captions(), expected);
    // captions() has called storySteps by now, so this shows that counting the steps does not move
    // step mode from 5.
    EXPECT_EQ(doc().objects.steps, 5);

    // Each step shows what step mode shows after as many steps forward.
    const std::vector<StoryStep> list = storySteps();
    // Step mode is walked forward beside the list. The first entry may already stand at 1, hence
    // the test before stepping; after that a single step(1) must land exactly on the next entry's
    // count, or the two disagree on what a step is.
    doc().objects.steps = 1;
    for (const StoryStep& s : list) {
        if (doc().objects.steps != s.steps) doc().objects.step(1);
        EXPECT_EQ(doc().objects.steps, s.steps) << s.object->name.c_str();
    }
}

TEST_F(Storyboard, HiddenObjectsMakeAStepOnlyWhenTheyAreShown) {
    ASSERT_EQ(loadConstructionFile(doc(), lines.string().c_str()).result, LoadResult::Loaded);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Schritt 1 von 3: Punkt A", "Schritt 2 von 3: Punkt B",
                                                     "Schritt 3 von 3: Gerade g"}));
    // With hidden objects shown, C becomes a step as well: three visible objects and C make four.
    doc().showHidden = 1;
    EXPECT_EQ(captions().size(), 4u);
    doc().showHidden = 0;
    clearConstruction();
    // The construction now holds nothing but a hidden point, the case in which the list must come
    // back empty instead of holding a step without a visible object.
    auto* hidden = new Point(doc(), 0, 0);
    hidden->hidden = 1;
    EXPECT_TRUE(storySteps().empty());
    (new Point(doc(), 1, 1))->setName("Q");  // a first hidden object is passed over too
    EXPECT_EQ(captions(), std::vector<std::string>{"Schritt 1 von 1: Punkt Q"});
}

TEST(StoryboardNames, SeriesNumbersGoBeforeTheExtension) {
    // The number is padded to two digits but never cut, so 1 gives -01 and 100 gives -100. The
    // directory x.d shows that a dot in the path before the file name is not taken for the
    // extension.
    const struct {
        const char* name;
        int number;
        const char* file;
    } cases[] = {
        {"/tmp/a/schritte.png", 1, "/tmp/a/schritte-01.png"},
        {"schritte.PNG", 12, "schritte-12.PNG"},
        {"s.png", 100, "s-100.png"},
        {"/tmp/x.d/s.png", 3, "/tmp/x.d/s-03.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(seriesFileName(c.name, c.number), c.file) << c.name;
    // Upper and lower case are alike in the extension. A bare "pdf" has no dot and so counts as a
    // name without an extension.
    EXPECT_EQ(storyFormatOf("a.PDF"), StoryFormat::Pdf);
    EXPECT_EQ(storyFormatOf("a.Png"), StoryFormat::Png);
    EXPECT_EQ(storyFormatOf("a.svg"), StoryFormat::Unknown);
    EXPECT_EQ(storyFormatOf("pdf"), StoryFormat::Unknown);
}

// ---------------------------------------------------------------------------
// The files, through the command line.

TEST_F(Storyboard, PdfHasAPagePerStepWithItsCaptionAndTheCommentLast) {
    const fs::path pdf = dir / "schritte.pdf";
    std::string err;
    ASSERT_EQ(commandLine({"--storyboard", pdf.string(), lines.string()}, &err), 0) << err;
    // Three steps and one page for the comment.
    ASSERT_EQ(pdfPages(pdf), 4);
    EXPECT_NE(run("pdfinfo " + quoted(pdf)).find("Page size:       595 x 842 pts (A4)"), std::string::npos);
    EXPECT_EQ(pageText(pdf, 1), "Schritt 1 von 3: Punkt A");
    EXPECT_EQ(pageText(pdf, 2), "Schritt 2 von 3: Punkt B");
    EXPECT_EQ(pageText(pdf, 3), "Schritt 3 von 3: Gerade g");
    EXPECT_EQ(pageText(pdf, 4), "Eine Gerade durch zwei Punkte.");

    // The picture is laid out as printing lays it: 496 units in, 3969 wide,
    // the window's row 150 on 1686 of 600 per inch, row 281 at 100 per inch.
    for (int page : {1, 3}) {
        const std::string p = std::to_string(page);
        // With -singlefile pdftoppm adds only .png to the given root and no page number, so the
        // names read back below are known in advance.
        run("pdftoppm -q -png -r 100 -f " + p + " -l " + p + " -singlefile " + quoted(pdf) + " " +
            quoted(dir / ("page" + p)));
    }
    platform::Picture first, third;
    ASSERT_TRUE(platform::readPicture((dir / "page1.png").string().c_str(), first));
    ASSERT_TRUE(platform::readPicture((dir / "page3.png").string().c_str(), third));
    // Five rows around row 281 and a hundred columns. On page 1 they must be empty; on page 3 more
    // than 90 dark pixels mean that the line runs through nearly the whole strip.
    EXPECT_EQ(darkPixels(first, 100, 279, 200, 284), 0);  // no line yet
    EXPECT_GT(darkPixels(third, 100, 279, 200, 284), 90);
    EXPECT_EQ(darkPixels(third, 100, 200, 200, 270), 0);
    // The picture begins at 496 / 6, about column 83, so columns 60 to 79 lie outside it and the
    // line must be clipped before them.
    EXPECT_EQ(darkPixels(third, 60, 279, 80, 284), 0);  // the margin stays blank
    // That is about column 413, the middle of the picture's width, as A lies in the middle of the
    // window. The mark is there on page 1 already, since A is the first step.
    EXPECT_GT(darkPixels(first, 405, 270, 422, 290), 0);  // A's mark at (496 + 1984) / 6
}

TEST_F(Storyboard, PngSeriesAtTheWindowsSizeWithTheCaptionInTheCorner) {
    const fs::path png = dir / "bild.png";
    ASSERT_EQ(commandLine({"--storyboard", png.string(), "--size", "400x250", lines.string()}), 0);
    std::vector<std::string> files;
    // The iterator gives no particular order, so the names are sorted before they are compared.
    // The construction file in the same folder is left out by its extension.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".png") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"bild-01.png", "bild-02.png", "bild-03.png"}));
    platform::Picture first, last;
    ASSERT_TRUE(platform::readPicture((dir / "bild-01.png").string().c_str(), first));
    ASSERT_TRUE(platform::readPicture((dir / "bild-03.png").string().c_str(), last));
    EXPECT_EQ(first.width, 400);
    EXPECT_EQ(first.height, 250);
    EXPECT_GT(darkPixels(first, 0, 0, 150, 20), 20);  // the caption
    EXPECT_EQ(darkPixels(first, 0, 30, 150, 120), 0);
    // The window runs from -1 to 1 in y, so the line at y = 0 lies on the middle of 250 rows,
    // about row 125. The columns end at 150, well before A at 200, so what is dark here can only
    // be the line.
    EXPECT_EQ(darkPixels(first, 0, 124, 150, 127), 0);  // no line yet
    EXPECT_GT(darkPixels(last, 0, 124, 150, 127), 100);
}

TEST_F(Storyboard, NothingVisibleGivesOnePageSayingSoAndNoPicture) {
    const fs::path empty = dir / "leer.vek";
    // The only object is hidden and the file has no comment, so neither a step page nor a comment
    // page can account for the one page expected.
    writeFile(empty, "\"C\"(hidden)=point(0,0.5);\r\n");
    const fs::path pdf = dir / "leer.pdf";
    ASSERT_EQ(commandLine({"--storyboard", pdf.string(), empty.string()}), 0);
    ASSERT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(pageText(pdf, 1), "Die Konstruktion enthält kein sichtbares Objekt.");

    std::string err;
    // An empty PNG series is no failure: the result is 0, the message goes to the error text, and
    // no file appears under the numbered or the plain name.
    EXPECT_EQ(commandLine({"--storyboard", (dir / "leer.png").string(), empty.string()}, &err), 0);
    EXPECT_EQ(err, "Die Konstruktion enthält kein sichtbares Objekt.\n");
    EXPECT_FALSE(fs::exists(dir / "leer-01.png"));
    EXPECT_FALSE(fs::exists(dir / "leer.png"));
}

TEST_F(Storyboard, WrongCallsAndFailedWrites) {
    // A wrong extension, none at all, and one where .pdf is not the last part of the name: only
    // the last extension counts.
    for (const char* name : {"s.svg", "s", "s.pdf.tmp"}) {
        std::string err;
        EXPECT_EQ(commandLine({"--storyboard", (dir / name).string(), lines.string()}, &err), 2) << name;
        // rfind with position 0 tests whether the text starts with this, so the usage lines after
        // "Aufruf:" may change freely.
        EXPECT_EQ(err.rfind((dir / name).string() + ": Endung wählt kein Format (.pdf, .png)\nAufruf:", 0), 0u)
            << err;
    }
    // The construction is missing from the arguments here, and from the disk in the next call.
    // Both give 2, and no output file is created.
    EXPECT_EQ(commandLine({"--storyboard", (dir / "s.pdf").string()}), 2);
    std::string err;
    EXPECT_EQ(commandLine({"--storyboard", (dir / "s.pdf").string(), (dir / "fehlt.vek").string()}, &err), 2);
    EXPECT_FALSE(fs::exists(dir / "s.pdf"));

    writeFile(dir / "alt.pdf", "old");
    writeFile(dir / "alt-01.png", "old");
    // The function in force is kept and put back below, as it would otherwise make the writes of
    // later tests fail too.
    const platform::SyncFunction sync = platform::setSyncFunction(failingSync);
    EXPECT_EQ(commandLine({"--storyboard", (dir / "alt.pdf").string(), lines.string()}, &err), 2);
    EXPECT_EQ(err, "Schreibfehler auf " + (dir / "alt.pdf").string() + "\n");
    // The error names the numbered file that failed, alt-01.png, not the name given on the command
    // line.
    EXPECT_EQ(commandLine({"--storyboard", (dir / "alt.png").string(), lines.string()}, &err), 2);
    platform::setSyncFunction(sync);
    EXPECT_EQ(err, "Schreibfehler auf " + (dir / "alt-01.png").string() + "\n");
    EXPECT_EQ(readFile(dir / "alt.pdf"), "old");
    EXPECT_EQ(readFile(dir / "alt-01.png"), "old");
    EXPECT_FALSE(fs::exists(dir / "alt-02.png"));  // the series stops at the first failure
}

namespace {
// Syncs that still succeed. Set to 2, two calls pass and the third fails; the count then drops
// below zero and all further calls fail until it is set again.
int syncsLeft = 0;
// A disk that fills up after a few files.
int syncUntilFull(int fd) {
    if (syncsLeft-- > 0) return ::fsync(fd);
    errno = ENOSPC;
    return -1;
}

// Lists every entry of the folder, so a temporary file left behind would show up in a comparison
// as well.
std::vector<std::string> folderFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST_F(Storyboard, APngSeriesIsWrittenWholeOrNotAtAll) {
    // An earlier series of five pictures, and a file of the name that is no picture.
    const std::string picture = "\x89PNG\r\n\x1a\nalt";
    for (int n = 1; n <= 5; ++n) writeFile(dir / ("s-0" + std::to_string(n) + ".png"), picture);
    // It continues the numbering of the earlier series but lacks the PNG beginning that the other
    // five have, so it must survive the clean-up.
    writeFile(dir / "s-06.png", "kein Bild");
    const std::vector<std::string> before = folderFiles(dir);

    // The disk fills after the second of three pictures: none of the new ones
    // is left, and the earlier series stands as it was.
    syncsLeft = 2;
    const platform::SyncFunction sync = platform::setSyncFunction(syncUntilFull);
    std::string err;
    // The result is kept in a variable so that the sync function is back in place before anything
    // is checked.
    const int failed = commandLine({"--storyboard", (dir / "s.png").string(), lines.string()}, &err);
    platform::setSyncFunction(sync);
    EXPECT_EQ(failed, 2);
    // The first two pictures had been synced by then, yet the comparison below expects them gone
    // from the folder and s-01.png and s-02.png to hold their old bytes.
    EXPECT_EQ(err, "Schreibfehler auf " + (dir / "s-03.png").string() + "\n");
    EXPECT_EQ(folderFiles(dir), before);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(readFile(dir / ("s-0" + std::to_string(n) + ".png")), picture) << n;

    // Written whole, the three pictures take the places of the first three, and
    // the earlier series' fourth and fifth go; what is no picture stays.
    ASSERT_EQ(commandLine({"--storyboard", (dir / "s.png").string(), lines.string()}, &err), 0) << err;
    EXPECT_EQ(folderFiles(dir),
              (std::vector<std::string>{"gerade.vek", "s-01.png", "s-02.png", "s-03.png", "s-06.png"}));
    platform::Picture third;
    EXPECT_TRUE(platform::readPicture((dir / "s-03.png").string().c_str(), third));
    EXPECT_EQ(readFile(dir / "s-06.png"), "kein Bild");
}

// ---------------------------------------------------------------------------
// The menu command in the started program.

using StoryboardCommand = LineInWindow;

TEST_F(StoryboardCommand, WritesTheStepsAndLeavesStepModeWhereItWas) {
    // Step mode shows only part of the construction, yet all three steps must be exported and the
    // place must still be 2 afterwards.
    doc().objects.steps = 2;
    // The answer has to be queued before the command, which opens the dialog while it runs.
    automation::answerNextFileDialog((dir / "schritte.pdf").string());
    command(1006);
    const automation::FileDialogRecord* dialog = automation::lastFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Schritte exportieren");
    EXPECT_EQ(dialog->pattern, "PDF-Dokument (*.pdf);;PNG-Bilder (*.png)");
    EXPECT_EQ(pdfPages(dir / "schritte.pdf"), 3);
    EXPECT_EQ(pageText(dir / "schritte.pdf", 3), "Schritt 3 von 3: Gerade g");
    EXPECT_EQ(doc().objects.steps, 2);
    // Exporting moves through the steps but must not mark the construction as changed.
    EXPECT_EQ(doc().objects.changed, 0);

    automation::answerNextFileDialog((dir / "folie.png").string());
    command(1006);
    EXPECT_TRUE(fs::exists(dir / "folie-03.png"));
    EXPECT_FALSE(fs::exists(dir / "folie-04.png"));
}

TEST_F(StoryboardCommand, NothingToShowOrAnUnknownFormatIsSaid) {
    clearConstruction();
    automation::answerNextFileDialog((dir / "leer.png").string());
    automation::answerNextMessageBox(ANSWER_YES);
    command(1006);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->text, "Die Konstruktion enthält kein sichtbares Objekt.");
    // Neither a picture nor a temporary file may be left when there is nothing to show.
    EXPECT_TRUE(fs::is_empty(dir));

    automation::answerNextFileDialog((dir / "s.svg").string());
    automation::answerNextMessageBox(ANSWER_YES);
    command(1006);
    // The construction is still empty, yet the message is about the format: an unknown extension
    // is reported whether or not there are steps.
    EXPECT_EQ(automation::lastMessageBox()->text,
              "Unbekanntes Format:\n" + (dir / "s.svg").string() + "\nBitte wählen Sie .pdf oder .png!");
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
