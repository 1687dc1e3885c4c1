#include "ProgramFixture.h"

#include "app/Description.h"
#include "app/Grid.h"
#include "app/PrintCommands.h"
#include "app/Startup.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Point.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"
#include "ui/PrinterPS.h"
#include "ui/platform/PlatformImage.h"
#include "ui/platform/PlatformPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// The page layout, in integers.

TEST(PrintLayout, PlacesThePictureAsTheWindowIsShaped) {
    const struct {
        const char* what;
        int W, H, clientW, clientH;
        PrintLayout expected;
        int reserve = 0;
    } cases[] = {
        // Wide window on portrait paper: the full width between the margins, at the top.
        {"wide on portrait", 4760, 6814, 500, 300, {476, 476, 476, 3808, 2284, false}},
        // Tall window on landscape paper: the full height between the margins, at the left.
        {"tall on landscape", 6814, 4760, 300, 500, {681, 681, 681, 2038, 3398, true}},
        // A square window on portrait paper still fits the width.
        {"square on portrait", 4760, 6814, 400, 400, {476, 476, 476, 3808, 3808, false}},
        // The same on landscape paper would run into the bottom margin.
        {"square on landscape", 6814, 4760, 400, 400, {681, 681, 681, 3398, 3398, true}},
        // Odd sizes: every division truncates.
        {"odd", 1001, 2001, 333, 111, {100, 100, 100, 801, 267, false}},
        // Room kept under the picture: a picture that fits above it stays as it is,
        {"room left", 4760, 6814, 500, 300, {476, 476, 476, 3808, 2284, false}, 3000},
        // one that does not takes the height above it and keeps its shape.
        {"room taken", 6814, 4760, 800, 600, {681, 681, 681, 2264, 1698, true}, 1700},
    };
    for (const auto& c : cases) {
        const PrintLayout l = printLayout(c.W, c.H, c.clientW, c.clientH, c.reserve);
        const PrintLayout& e = c.expected;
        EXPECT_EQ(l.margin, e.margin) << c.what;
        EXPECT_EQ(l.x, e.x) << c.what;
        EXPECT_EQ(l.y, e.y) << c.what;
        EXPECT_EQ(l.width, e.width) << c.what;
        EXPECT_EQ(l.height, e.height) << c.what;
        EXPECT_EQ(l.tall, e.tall) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Looking at what was printed, through the poppler tools.

std::string run(const std::string& command, int* status = nullptr) {
    // Only standard output is collected unless the command redirects more into it. If the pipe
    // cannot be opened, the result is empty and status keeps the caller's value, so callers start
    // it at -1.
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose waits for the command and returns a raw wait status, from which the exit code has to
    // be extracted; an end by a signal becomes -1.
    const int raw = pclose(pipe);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// The single quotes keep the shell from splitting at blanks or expanding anything. The text itself
// must hold no single quote, which would end the quoting early.
std::string shellQuoted(const std::string& s) { return "'" + s + "'"; }

int pdfPages(const fs::path& pdf) {
    // If pdfinfo cannot read the file, nothing is found and the result is -1, which no test
    // expects as a page count.
    const std::string info = run("pdfinfo " + shellQuoted(pdf) + " 2>/dev/null");
    const auto at = info.find("Pages:");
    // "Pages:" is six characters long, and atoi skips the blanks between it and the number.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string pdfText(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    // First and last page are the same, so one page is extracted; the lone dash sends the text to
    // standard output, where run picks it up.
    return run("pdftotext -q -f " + p + " -l " + p + " " + shellQuoted(pdf) + " - 2>/dev/null");
}

constexpr int pngResolution = 100;  // dpi of the rendered pages
// Device units per inch. Against 100 dpi, one pixel of a rendered page covers six units.
constexpr int paperResolution = 600;

// A rendered page, read in device units of the layout's own orientation. A
// print service may have turned a landscape page onto portrait paper (the
// top left corner of the landscape page then lies at the bottom left).
struct Sheet {
    platform::Picture png;
    bool turned = false;

    // The parameter landscape is the orientation the layout was computed for, which the PDF page
    // need not share. The image is written beside the PDF.
    bool load(const fs::path& pdf, int page, bool landscape) {
        const fs::path base = pdf.parent_path() / ("page-" + std::to_string(page));
        const std::string p = std::to_string(page);
        // With -singlefile no page number is appended, so the image is exactly base plus ".png".
        run("pdftoppm -q -png -r " + std::to_string(pngResolution) + " -f " + p + " -l " + p + " -singlefile " +
            shellQuoted(pdf) + " " + shellQuoted(base));
        if (!platform::readPicture((base.string() + ".png").c_str(), png)) return false;
        // A portrait image for a landscape layout gives false != true, so the page counts as
        // turned; equal orientations leave it unturned.
        turned = (png.width > png.height) != landscape;
        return true;
    }
    bool dark(int ux, int uy) const {
        // Units become pixels first: (600, 1200) gives (100, 200). On a turned page 1169 pixels
        // high that spot is then read at (200, 1168 - 100) = (200, 1068).
        int x = ux * pngResolution / paperResolution, y = uy * pngResolution / paperResolution;
        if (turned) {
            const int lx = x;
            x = y;
            y = png.height - 1 - lx;
        }
        // A spot off the image counts as white, so a wrong offset shows up as missing ink and not
        // as a read outside the picture.
        if (x < 0 || y < 0 || x >= png.width || y >= png.height) return false;
        const std::uint32_t c = png.at(x, y);
        // All three channels must be in the lower half, so pale or strongly coloured pixels are
        // not taken for black ink.
        return (c & 0xFF) < 128 && ((c >> 8) & 0xFF) < 128 && ((c >> 16) & 0xFF) < 128;
    }
    // Ink within a pixel and a half of the spot.
    bool inkNear(int ux, int uy) const {
        // This is 600 * 3 / (2 * 100) = 9 units. The loops probe at -9, 0 and 9 in both
        // directions, which absorbs the rounding from units to pixels.
        const int d = paperResolution * 3 / (2 * pngResolution);
        for (int dy = -d; dy <= d; dy += d)
            for (int dx = -d; dx <= d; dx += d)
                if (dark(ux + dx, uy + dy)) return true;
        return false;
    }
};

// How many device units wide the ink is along the row uy around ux: the page
// seen at the paper's own resolution, one row of it.
int inkAcross(const fs::path& pdf, int ux, int uy) {
    // At 600 dpi a pixel is one device unit, so the number of dark pixels is the width. The strip
    // starts 40 units left of ux and is 80 wide; other ink inside it would be counted too. No
    // turning is undone here, so the page must stand as the layout does.
    const fs::path base = pdf.parent_path() / "row";
    run("pdftoppm -q -png -r " + std::to_string(paperResolution) + " -x " + std::to_string(ux - 40) + " -y " +
        std::to_string(uy) + " -W 80 -H 1 -singlefile " + shellQuoted(pdf) + " " + shellQuoted(base));
    platform::Picture row;
    if (!platform::readPicture((base.string() + ".png").c_str(), row)) return -1;
    int dark = 0;
    for (int x = 0; x < row.width; ++x)
        if ((row.at(x, 0) & 0xFF) < 128) ++dark;
    return dark;
}

// Where the picture's parts lie on the sheet, in device units.
struct Expected {
    // Added to a position of the layout, these offsets give the position on the sheet.
    int offsetX = 0, offsetY = 0;
    PrintLayout layout{};
    bool landscape = false;
};

// Computes the layout anew from the printer's settings and the present size of mainWindow, so it
// has to be called while both are as they were for the printout. The device is created before its
// offsets, orientation and size are read.
Expected expectedFor(const char* printer) {
    PrinterPS ps("Vektorbau", printer);
    ps.createDevice();
    Expected e;
    ps.paperOffset(e.offsetX, e.offsetY);
    e.landscape = ps.landscape();
    e.layout = printLayout(ps.width, ps.height, mainWindow.width, mainWindow.height);
    return e;
}

// The construction of these tests: the two axes as lines through the origin,
// in a view whose origin is the window's centre.
void buildAxes() {
    auto* o = new Point(doc(), 0, 0);
    auto* right = new Point(doc(), 1, 0);
    auto* up = new Point(doc(), 0, 0.5);
    new Line(doc(), o, right);
    new Line(doc(), o, up);
    mainWindow.setView(-2, 2, -1, 1);
}

// The horizontal axis spans the picture's width at its middle, and nothing
// of it reaches into the margins; the vertical one likewise.
void expectAxesWhereTheLayoutPutsThem(const Sheet& sheet, const Expected& e) {
    const PrintLayout& l = e.layout;
    const int left = e.offsetX + l.x, top = e.offsetY + l.y;
    const int midX = left + l.width / 2, midY = top + l.height / 2;
    // Ten and twenty pixels. Both lie well beyond the 9 units inkNear reaches, so a line ending at
    // the picture's edge cannot pass for ink in the margin.
    const int inset = 60, outside = 120;
    // Multiplying before dividing keeps the truncation below one unit: for a width of 3808, f = 3
    // looks 1142 units from the left edge. The edges themselves are left to the inset checks
    // below.
    for (int f = 1; f < 10; ++f) {
        EXPECT_TRUE(sheet.inkNear(left + l.width * f / 10, midY)) << "horizontal axis at " << f << "/10";
        EXPECT_TRUE(sheet.inkNear(midX, top + l.height * f / 10)) << "vertical axis at " << f << "/10";
    }
    EXPECT_TRUE(sheet.inkNear(left + inset, midY));
    EXPECT_TRUE(sheet.inkNear(left + l.width - inset, midY));
    EXPECT_FALSE(sheet.inkNear(left - outside, midY)) << "the picture reaches into the left margin";
    EXPECT_FALSE(sheet.inkNear(left + l.width + outside, midY)) << "the picture reaches into the right margin";
    EXPECT_TRUE(sheet.inkNear(midX, top + inset));
    EXPECT_TRUE(sheet.inkNear(midX, top + l.height - inset));
    EXPECT_FALSE(sheet.inkNear(midX, top - outside)) << "the picture reaches into the top margin";
    EXPECT_FALSE(sheet.inkNear(midX, top + l.height + outside)) << "the picture runs below its area";
}

std::string longComment(int lines) {
    std::string text;
    // The breaks stand between the lines and not after the last one. The running number lets a
    // test look for one particular line in the printed text.
    for (int i = 1; i <= lines; ++i) {
        if (i > 1) text += "\r\n";
        text += "Zeile " + std::to_string(i) + " des langen Kommentars zur Konstruktion";
    }
    return text;
}

// Collapses runs of white space, so that texts compare across line breaks.
std::string words(const std::string& s) {
    std::istringstream in(s);
    // Extraction skips line breaks and also the form feeds that pdftotext writes at the end of a
    // page.
    std::string w, out;
    while (in >> w) out += (out.empty() ? "" : " ") + w;
    return out;
}

// The words of a page with their boxes, in points from the sheet's top left.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> pdfWords(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    const std::string html =
        run("pdftotext -q -bbox -f " + p + " -l " + p + " " + shellQuoted(pdf) + " - 2>/dev/null");
    std::vector<Word> found;
    for (std::size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        Word w{};
        const auto close = html.find('>', at), end = html.find("</word>", at);
        if (close == std::string::npos || end == std::string::npos) break;
        std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &w.xMin,
                    &w.yMin, &w.xMax, &w.yMax);
        w.text = html.substr(close + 1, end - close - 1);
        found.push_back(w);
    }
    return found;
}

// Where the sheet carries ink at all, in device units: left, top, right, bottom.
struct InkBounds {
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};

InkBounds inkBounds(const Sheet& sheet) {
    InkBounds b;
    const int unit = paperResolution / pngResolution;
    for (int y = 0; y < sheet.png.height; ++y)
        for (int x = 0; x < sheet.png.width; ++x)
            if ((sheet.png.at(x, y) & 0xFF) < 128) {
                b.left = std::min(b.left, x * unit);
                b.top = std::min(b.top, y * unit);
                b.right = std::max(b.right, x * unit);
                b.bottom = std::max(b.bottom, y * unit);
            }
    return b;
}

// The page set-up of the built-in entry, as the user would choose it there;
// A4 upright again at the end of the scope.
struct PdfPaper {
    PdfPaper(bool landscape, const std::string& paper) { choose(landscape, paper); }
    ~PdfPaper() { choose(false, "A4"); }
    static void choose(bool landscape, const std::string& paper) {
        PrinterPS ps("Vektorbau", platform::pdfFilePrinter);
        automation::answerNextPageSetup(landscape, paper);
        ps.setupDevice(nullptr);
    }
};

// ---------------------------------------------------------------------------
// The program's print commands, on a started program.

class Printing : public StartedProgram {
protected:
    void SetUp() override {
        // The base class goes first, as it clears the automation's records and the document before
        // anything is set here.
        StartedProgram::SetUp();
        savedPrinter.assign(printerName);
        savedComment = printComment;
        mainWindow.setClientSize(500, 300);
        platform::processPendingMessages();
        // mkdtemp replaces the X characters in place, so the name must be a writable array. A
        // fresh directory per test lets fs::is_empty(dir) prove that nothing was written.
        char name[] = "/tmp/vek-print-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        // The program lives on for the whole suite and resetDocument does not touch these two
        // settings, so they are put back here.
        printerName.assign(savedPrinter);
        printComment = savedComment;
        fs::remove_all(dir);
        StartedProgram::TearDown();
    }
    // Prints to the built-in PDF entry into file, the question answered yes.
    void printToFile(const fs::path& file) {
        // The answers are queued before the command, because its dialogs run while the command is
        // being handled. StartedProgram::TearDown fails on answers left over, so this helper suits
        // only tests that get as far as the file dialog.
        printerName.assign(platform::pdfFilePrinter);
        automation::answerNextMessageBox(ANSWER_YES);
        automation::answerNextFileDialog(file.string());
        command(7203);
    }
    String savedPrinter;
    std::int16_t savedComment = 1;
    fs::path dir;
};

TEST_F(Printing, APrinterThatIsNoLongerConfiguredGivesMessage96) {
    printerName.assign("Drucker, den es nicht gibt");
    automation::answerNextMessageBox(ANSWER_YES);  // the warning's OK
    command(7203);
    // The single box is the warning: with an unknown printer the question whether to print is not
    // put. ASSERT ends the test here if the list is empty, before it is indexed.
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_EQ(automation::messageBoxes()[0].text, "Kein Drucker aktiv!");
    EXPECT_EQ(automation::messageBoxes()[0].caption, "Vektorbau");
    EXPECT_EQ(automation::messageBoxes()[0].kind, automation::BOX_WARNING);
    EXPECT_TRUE(automation::fileDialogs().empty());
    EXPECT_STREQ(printerName.c_str(), "Drucker, den es nicht gibt");  // kept until another is chosen
}

TEST_F(Printing, NoToTheQuestionStartsNoJob) {
    printerName.assign(platform::pdfFilePrinter);
    automation::answerNextMessageBox(ANSWER_NO);
    command(7203);
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    // The question names the printer on a line of its own.
    EXPECT_EQ(automation::messageBoxes()[0].text, "Wirklich nach\nPDF-Datei\ndrucken?");
    EXPECT_EQ(automation::messageBoxes()[0].kind, automation::BOX_YES_NO);
    EXPECT_TRUE(automation::fileDialogs().empty());  // not even the file was asked for
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Printing, TheBuiltInEntryWritesThePictureAndTheCommentIntoAPdfFile) {
    buildAxes();
    doc().objects.comment.assign("Die beiden Achsen\r\nGrößen in Zentimetern");
    const fs::path pdf = dir / "achsen.pdf";
    printToFile(pdf);
    ASSERT_EQ(automation::fileDialogs().size(), 1u);
    EXPECT_TRUE(automation::fileDialogs()[0].saveMode);
    EXPECT_EQ(automation::fileDialogs()[0].title, "Drucken in PDF-Datei");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    const std::string text = pdfText(pdf, 1);
    EXPECT_NE(text.find("Die beiden Achsen"), std::string::npos) << text;
    EXPECT_NE(text.find("Größen in Zentimetern"), std::string::npos) << text;
    Sheet sheet;
    ASSERT_TRUE(sheet.load(pdf, 1, false));
    const Expected e = expectedFor(platform::pdfFilePrinter);
    expectAxesWhereTheLayoutPutsThem(sheet, e);
    // A line a quarter of a millimetre wide: six units at 600 dpi.
    const int width = inkAcross(pdf, e.offsetX + e.layout.x + e.layout.width / 2,
                                e.offsetY + e.layout.y + e.layout.height / 4);
    EXPECT_GE(width, 4);
    EXPECT_LE(width, 8);
}

// The description window's Drucken prints its text alone, and the window stays.
TEST_F(Printing, TheDescriptionPrintsItsSentences) {
    buildAxes();
    doc().objects.comment.assign("Kein Teil der Beschreibung");
    printerName.assign(platform::pdfFilePrinter);
    const fs::path pdf = dir / "beschreibung.pdf";
    automation::onNextDialog([&](platform::Handle h) {
        automation::answerNextMessageBox(ANSWER_YES);
        automation::answerNextFileDialog(pdf.string());
        platform::user::click(h, 103);
        platform::user::click(h, 1);
    });
    showDescription();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    const std::string text = pdfText(pdf, 1);
    for (const char* line : {"1. Punkt Punkt_1", "3. Punkt Punkt_3", "4. Gerade Gerade_1 durch Punkt_1 und Punkt_2",
                             "5. Gerade Gerade_2 durch Punkt_1 und Punkt_3"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Kein Teil"), std::string::npos) << text;
}

TEST_F(Printing, WithoutTheCommentThePrintoutIsThePictureAlone) {
    buildAxes();
    doc().objects.comment.assign("Dieser Text bleibt auf dem Bildschirm");
    printComment = 0;
    const fs::path pdf = dir / "bild.pdf";
    printToFile(pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(words(pdfText(pdf, 1)), "");
}

TEST_F(Printing, InStepModeOnlyTheShownStepsArePrinted) {
    buildAxes();
    doc().objects.steps = 3;  // the three points, not yet the lines
    const fs::path pdf = dir / "schritte.pdf";
    printToFile(pdf);
    Sheet sheet;
    ASSERT_TRUE(sheet.load(pdf, 1, false));
    const Expected e = expectedFor(platform::pdfFilePrinter);
    const PrintLayout& l = e.layout;
    const int midX = e.offsetX + l.x + l.width / 2, midY = e.offsetY + l.y + l.height / 2;
    EXPECT_TRUE(sheet.inkNear(midX + l.width / 200, midY));  // the marker of the point at the origin
    EXPECT_FALSE(sheet.inkNear(e.offsetX + l.x + l.width / 10, midY));
    EXPECT_FALSE(sheet.inkNear(midX, e.offsetY + l.y + l.height * 9 / 10));
}

// The grid and its axes lie under the construction on paper as in the window.
TEST_F(Printing, TheGridIsPrintedWhenTheWindowShowsIt) {
    const std::int16_t kept = doc().grid.shown;
    new Point(doc(), 1.5, 0.8);  // one object, far from the axes
    mainWindow.setView(-2, 2, -1, 1);
    const Expected e = expectedFor(platform::pdfFilePrinter);
    const PrintLayout& l = e.layout;
    const int axisX = e.offsetX + l.x + l.width / 2, quarterY = e.offsetY + l.y + l.height / 4;
    for (const std::int16_t shown : {0, 1}) {
        doc().grid.shown = shown;
        const fs::path pdf = dir / (shown ? "gitter.pdf" : "ohne.pdf");
        printToFile(pdf);
        Sheet sheet;
        ASSERT_TRUE(sheet.load(pdf, 1, false));
        EXPECT_EQ(sheet.inkNear(axisX, quarterY), shown == 1) << "the y axis, grid " << shown;
    }
    doc().grid.shown = kept;
}

// The page's own drawing commands, as pdftocairo writes them out: each
// stroked two-point path with its matrix, in points.
struct Stroke {
    double x1, y1, x2, y2, width;
};

std::vector<Stroke> pageStrokes(const fs::path& pdf) {
    const fs::path svg = pdf.parent_path() / "strokes.svg";
    run("pdftocairo -svg " + shellQuoted(pdf) + " " + shellQuoted(svg));
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Stroke> strokes;
    for (std::size_t at = text.find("<path"); at != std::string::npos; at = text.find("<path", at + 1)) {
        const std::size_t end = text.find('>', at), d = text.find(" d=\"", at);
        if (d == std::string::npos || d > end || text.find("stroke:", at) > end) continue;
        // Glyphs are filled outlines; a line is one move and one draw.
        const std::string path = text.substr(d + 4, text.find('"', d + 4) - d - 4);
        if (text.find("stroke:none", at) < end || std::count(path.begin(), path.end(), 'L') != 1 ||
            path.find_first_of("CZ") != std::string::npos)
            continue;
        Stroke k{};
        double scale = 1;
        if (std::sscanf(text.c_str() + d, " d=\"M %lf %lf L %lf %lf \"", &k.x1, &k.y1, &k.x2, &k.y2) != 4) continue;
        const std::size_t w = text.find("stroke-width:", at), m = text.find("matrix(", at);
        if (w < end) std::sscanf(text.c_str() + w, "stroke-width:%lf", &k.width);
        if (m != std::string::npos && m < end) std::sscanf(text.c_str() + m, "matrix(%lf", &scale);
        k.x1 *= scale; k.y1 *= scale; k.x2 *= scale; k.y2 *= scale; k.width *= scale;
        strokes.push_back(k);
    }
    return strokes;
}

double longestHorizontalStroke(const fs::path& pdf) {
    double longest = 0;
    for (const Stroke& k : pageStrokes(pdf))
        if (k.y1 == k.y2) longest = std::max(longest, std::fabs(k.x2 - k.x1));
    return longest;
}

// Names are 10 pt on paper and lines a quarter of a millimetre or more,
// however the window is shaped and whichever way the paper is turned.
TEST_F(Printing, NamesAreTenPointAndLinesAQuarterMillimetreOnAnyWindowAndPaper) {
    const struct {
        int clientW, clientH;
        bool landscape;
    } cases[] = {
        {500, 300, false}, {1280, 1000, false}, {300, 500, false},
        {500, 300, true},  {1280, 1000, true},  {300, 500, true},
    };
    printComment = 0;
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.clientW) + "x" + std::to_string(c.clientH) +
                                 (c.landscape ? " quer" : " hoch");
        PdfPaper paper(c.landscape, "A4");
        mainWindow.setClientSize(c.clientW, c.clientH);
        platform::processPendingMessages();
        doc().objects.clear();
        buildAxes();
        auto* p = new Point(doc(), 1, -0.5);
        p->setName("Qy");
        p->showName = 1;
        const fs::path pdf = dir / ("namen " + what + ".pdf");
        printToFile(pdf);
        const std::vector<Word> found = pdfWords(pdf, 1);
        ASSERT_EQ(found.size(), 1u) << what;
        EXPECT_EQ(found[0].text, "Qy") << what;
        // The box of a 10 pt line of DejaVu Sans: ascent and descent, 11.6 pt.
        EXPECT_NEAR(found[0].yMax - found[0].yMin, 11.6, 0.6) << what;
        // The vertical axis across a row a quarter down the picture.
        const Expected e = expectedFor(platform::pdfFilePrinter);
        const int width = inkAcross(pdf, e.offsetX + e.layout.x + e.layout.width / 2,
                                    e.offsetY + e.layout.y + e.layout.height / 4);
        EXPECT_GE(width, 6) << what;  // 0.25 mm at 600 dpi
        EXPECT_LE(width, 9) << what;
        // And in the page's drawing commands: no line under 0.25 mm.
        const std::vector<Stroke> strokes = pageStrokes(pdf);
        EXPECT_GT(strokes.size(), 4u) << what;
        for (const Stroke& k : strokes) EXPECT_GE(k.width, 0.25 / 25.4 * 72 - 0.01) << what;
    }
}

// The words of a page without the ones of the comment: where the picture's ink ends.
int inkBottomAbove(const Sheet& sheet, double topPoints) {
    const int limit = int(topPoints * pngResolution / 72) - 1;
    int bottom = -1;
    for (int y = 0; y < std::min(limit, sheet.png.height); ++y)
        for (int x = 0; x < sheet.png.width; ++x)
            if ((sheet.png.at(x, y) & 0xFF) < 128) bottom = y;
    return bottom;
}

// A short comment follows the picture on its page in either orientation, and
// a blank line between two paragraphs stays a blank line.
TEST_F(Printing, TheCommentFollowsThePictureOnItsPageWithItsBlankLines) {
    mainWindow.setClientSize(1280, 1000);
    platform::processPendingMessages();
    for (const bool landscape : {false, true}) {
        PdfPaper paper(landscape, "A4");
        double step[2] = {0, 0};
        for (const bool blank : {false, true}) {
            const std::string what = std::string(landscape ? "quer" : "hoch") + (blank ? ", Leerzeile" : "");
            doc().objects.clear();
            buildAxes();
            doc().objects.comment.assign(blank ? "Erster Absatz\r\n\r\nZweiter Absatz" : "Erster Absatz\r\nZweiter Absatz");
            const fs::path pdf = dir / ("kommentar " + what + ".pdf");
            printToFile(pdf);
            EXPECT_EQ(pdfPages(pdf), 1) << what;
            const Word* first = nullptr;
            const Word* second = nullptr;
            const std::vector<Word> found = pdfWords(pdf, 1);
            for (const Word& w : found) {
                if (w.text == "Erster") first = &w;
                if (w.text == "Zweiter") second = &w;
            }
            ASSERT_TRUE(first && second) << what;
            step[blank] = second->yMin - first->yMin;
            Sheet sheet;
            ASSERT_TRUE(sheet.load(pdf, 1, landscape)) << what;
            // The picture above the comment, filling most of the page's height.
            const int pictureBottom = inkBottomAbove(sheet, first->yMin);
            EXPECT_GT(pictureBottom, sheet.png.height / 2) << what;
            PrinterPS ps("Vektorbau", platform::pdfFilePrinter);
            ps.createDevice();
            EXPECT_LT(second->yMax * 600 / 72, ps.height) << what << ": inside the page";
        }
        // A paragraph ends with a blank line, as the file shows it; an empty
        // paragraph is one more: two and three line steps of 10 pt (13.1 pt).
        EXPECT_NEAR(step[0], 2 * 13.1, 1) << "hoch/quer " << landscape;
        EXPECT_NEAR(step[1], 3 * 13.1, 1) << "hoch/quer " << landscape;
    }
}

// The ink of one row across the whole page at 600 dpi: its leftmost and
// rightmost dark unit.
std::pair<int, int> inkSpan(const fs::path& pdf, int uy) {
    const fs::path base = pdf.parent_path() / "span";
    run("pdftoppm -q -png -r " + std::to_string(paperResolution) + " -y " + std::to_string(uy) +
        " -H 1 -singlefile " + shellQuoted(pdf) + " " + shellQuoted(base));
    platform::Picture row;
    if (!platform::readPicture((base.string() + ".png").c_str(), row)) return {-1, -1};
    int left = -1, right = -1;
    for (int x = 0; x < row.width; ++x)
        if ((row.at(x, 0) & 0xFF) < 128) {
            if (left < 0) left = x;
            right = x;
        }
    return {left, right};
}

// At 1 cm per unit a segment of five units is five centimetres on paper,
// the origin at the middle of the page as it is in the middle of the window.
TEST_F(Printing, AtTrueScaleAFiveUnitSegmentIsFiftyMillimetres) {
    const double kept = printScale;
    printComment = 0;
    for (const bool landscape : {false, true}) {
        PdfPaper paper(landscape, "A4");
        doc().objects.clear();
        auto* a = new Point(doc(), -2.5, 0);
        auto* b = new Point(doc(), 2.5, 0);
        a->hidden = b->hidden = 1;  // the segment alone, without its markers
        new Segment(doc(), a, b);
        mainWindow.setView(-4, 4, -2, 2);
        for (const double cm : {1.0, 2.0}) {
            printScale = cm;
            const fs::path pdf = dir / ("massstab " + std::to_string(cm) + (landscape ? " quer" : "") + ".pdf");
            printToFile(pdf);
            PrinterPS ps("Vektorbau", platform::pdfFilePrinter);
            ps.createDevice();
            int ox, oy;
            ps.paperOffset(ox, oy);
            const int m = ps.width / 10, midY = oy + m + (ps.height - 2 * m) / 2;
            const auto [left, right] = inkSpan(pdf, midY);
            const double millimetres = (right - left + 1) * 25.4 / paperResolution;
            EXPECT_NEAR(millimetres, 50 * cm, 0.3) << cm << " cm, quer " << landscape;
            EXPECT_NEAR(longestHorizontalStroke(pdf), 50 * cm / 25.4 * 72, 0.5) << "in the PDF's coordinates";
            EXPECT_NEAR((left + right) / 2.0, ox + ps.width / 2.0, 6) << "the origin in the middle";
        }
    }
    printScale = kept;
}

// The print dialog takes the scale: a number of centimetres per unit, or the page filled.
TEST_F(Printing, ThePrintDialogChoosesBetweenFillingThePageAndATrueScale) {
    const double kept = printScale;
    const struct {
        int radio;
        const char* cm;
        double expected;
    } cases[] = {{105, "2,5", 2.5}, {105, "1", 1}, {104, "3", 0}, {105, "0", 0}};
    for (const auto& c : cases) {
        printScale = 0;
        std::string shown;
        automation::onNextDialog([&](platform::Handle d) {
            shown = platform::controlText(d, 106);
            platform::user::click(d, c.radio);
            platform::user::typeText(d, 106, c.cm);
            platform::user::click(d, 1);
        });
        automation::cancelNextPageSetup();
        command(106);
        EXPECT_DOUBLE_EQ(printScale, c.expected) << c.cm;
        EXPECT_EQ(shown, "1") << "a true scale begins at 1 cm";
    }
    automation::onNextDialog([&](platform::Handle d) {
        platform::user::click(d, 105);
        platform::user::typeText(d, 106, "4");
        platform::user::click(d, 2);
    });
    printScale = 2;
    command(106);
    EXPECT_EQ(printScale, 2) << "Abbruch keeps the scale";
    printScale = kept;
}

// The text size on paper: 10 pt at first, what the dialog takes from 4 to 72
// pt, and the names printed at it.
TEST_F(Printing, ThePrintDialogSetsTheTextSizeOfThePrintout) {
    const double kept = printTextPoints;
    for (const auto& [typed, expected] : std::vector<std::pair<const char*, double>>{
             {"14", 14}, {"3", 14}, {"100", 14}, {"8,5", 8.5}}) {
        std::string shown;
        automation::onNextDialog([&](platform::Handle d) {
            shown = platform::controlText(d, 107);
            platform::user::typeText(d, 107, typed);
            platform::user::click(d, 1);
        });
        automation::cancelNextPageSetup();
        command(106);
        EXPECT_EQ(printTextPoints, expected) << typed;
    }
    printTextPoints = 14;
    buildAxes();
    auto* p = new Point(doc(), 1, -0.5);
    p->setName("Qy");
    p->showName = 1;
    printComment = 0;
    const fs::path pdf = dir / "vierzehn.pdf";
    printToFile(pdf);
    const std::vector<Word> found = pdfWords(pdf, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].yMax - found[0].yMin, 14 * 1.16, 0.8);
    printTextPoints = kept;
}

// The comment is drawn in the text colour, whatever colour the last name had.
TEST_F(Printing, TheCommentIsPrintedInTheTextColour) {
    buildAxes();
    auto* p = new Point(doc(), 1, -0.5);
    p->setName("Rot");
    p->showName = 1;
    p->color = 1;
    doc().objects.comment.assign("Kommentar");
    const fs::path pdf = dir / "farbe.pdf";
    printToFile(pdf);
    Sheet sheet;
    ASSERT_TRUE(sheet.load(pdf, 1, false));
    // The darkest pixel of a word: grey for the text colour, coloured for the name.
    auto darkest = [&](const std::string& text) {
        std::uint32_t best = 0xFFFFFFFF;
        int bestSum = 3 * 255 + 1;
        for (const Word& w : pdfWords(pdf, 1)) {
            if (w.text != text) continue;
            for (int y = int(w.yMin * pngResolution / 72); y <= int(w.yMax * pngResolution / 72); ++y)
                for (int x = int(w.xMin * pngResolution / 72); x <= int(w.xMax * pngResolution / 72); ++x) {
                    if (x >= sheet.png.width || y >= sheet.png.height) continue;
                    const std::uint32_t c = sheet.png.at(x, y);
                    const int sum = int(c & 0xFF) + int((c >> 8) & 0xFF) + int((c >> 16) & 0xFF);
                    if (sum < bestSum) bestSum = sum, best = c;
                }
        }
        return best;
    };
    auto spread = [](std::uint32_t c) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return std::max({r, g, b}) - std::min({r, g, b});
    };
    const std::uint32_t name = darkest("Rot"), comment = darkest("Kommentar");
    ASSERT_NE(name, 0xFFFFFFFFu) << "the name was not printed";
    ASSERT_NE(comment, 0xFFFFFFFFu) << "the comment was not printed";
    EXPECT_GT(spread(name), 100) << std::hex << name;  // the name is coloured
    EXPECT_LT(spread(comment), 30) << std::hex << comment;
    EXPECT_LT(comment & 0xFF, 100u) << std::hex << comment;
}

// However the window is shaped against the paper, the picture keeps a tenth
// of the page's width free on every side and fills the side it runs into.
TEST_F(Printing, ThePictureStaysInsideThePageMargins) {
    const struct {
        const char* what;
        bool landscape;
        int clientW, clientH;
    } cases[] = {
        {"800 x 600 on landscape", true, 800, 600},
        {"500 x 800 on portrait", false, 500, 800},
    };
    for (const auto& c : cases) {
        PdfPaper paper(c.landscape, "A4");
        mainWindow.setClientSize(c.clientW, c.clientH);
        platform::processPendingMessages();
        doc().objects.clear();
        buildAxes();
        printComment = 0;
        const fs::path pdf = dir / (std::string(c.landscape ? "quer" : "hoch") + ".pdf");
        printToFile(pdf);
        Sheet sheet;
        ASSERT_TRUE(sheet.load(pdf, 1, c.landscape)) << c.what;
        PrinterPS ps("Vektorbau", platform::pdfFilePrinter);
        ps.createDevice();
        int ox, oy;
        ps.paperOffset(ox, oy);
        const int W = ps.width, H = ps.height, m = W / 10, slack = 2 * paperResolution / pngResolution;
        EXPECT_EQ(ps.landscape(), c.landscape) << c.what;
        const InkBounds ink = inkBounds(sheet);
        EXPECT_GE(ink.left, ox + m - slack) << c.what;
        EXPECT_GE(ink.top, oy + m - slack) << c.what;
        EXPECT_LE(ink.right, ox + W - m + slack) << c.what;
        EXPECT_LE(ink.bottom, oy + H - m + slack) << c.what;
        // Both windows are too tall for the width: the height between the margins is filled.
        EXPECT_GE(ink.bottom - ink.top, H - 2 * m - 4 * slack) << c.what;
        // The picture keeps the window's shape.
        const double shape = double(ink.right - ink.left) / (ink.bottom - ink.top);
        EXPECT_NEAR(shape, double(c.clientW) / c.clientH, 0.02) << c.what;
    }
}

// A label too small for one line of the comment ends the printout instead
// of starting page after page.
TEST_F(Printing, APageTooSmallForAnyCommentLineEndsTheComment) {
    PdfPaper paper(false, "62x15mm");
    buildAxes();
    doc().objects.comment.assign("Ein Kommentar, der auf kein Etikett passt");
    // Should the pages never end, the run stops here rather than hang.
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!done) {
            std::fputs("the comment adds pages without end on a 62 x 15 mm label\n", stderr);
            std::_Exit(1);
        }
    });
    const fs::path pdf = dir / "etikett.pdf";
    printToFile(pdf);
    done = true;
    watchdog.join();
    PrinterPS ps("Vektorbau", platform::pdfFilePrinter);
    ps.createDevice();
    EXPECT_LT(ps.height, ps.width);
    EXPECT_GT(ps.height, 0);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_LE(pdfPages(pdf), 3);
}

TEST_F(Printing, AFileThatCannotBeWrittenIsReported) {
    buildAxes();
    // The directory "fehlt" is not created, so opening the file for writing has to fail.
    const fs::path pdf = dir / "fehlt" / "bild.pdf";
    automation::answerNextMessageBox(ANSWER_YES);  // the warning's OK, after the question
    printToFile(pdf);
    // Box 0 is the question and box 1 the error. Both queued answers are the same, so their order
    // does not matter.
    ASSERT_EQ(automation::messageBoxes().size(), 2u);
    EXPECT_EQ(automation::messageBoxes()[1].text, "Schreibfehler auf\n" + pdf.string());
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(Printing, CancellingTheFileDialogPrintsNothing) {
    printerName.assign(platform::pdfFilePrinter);
    automation::answerNextMessageBox(ANSWER_YES);
    automation::cancelNextFileDialog();
    command(7203);
    // The question stays the only box: cancelling is not reported as an error.
    EXPECT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_TRUE(fs::is_empty(dir));
}

// Where no print service answers, the command line says why it printed nothing.
TEST(PrintingWithoutService, TheCommandLineSaysWhyNothingWasPrinted) {
    char folder[] = "/tmp/vek-noprint-XXXXXX";
    const fs::path dir = mkdtemp(folder);
    const std::string exe = (fs::read_symlink("/proc/self/exe").parent_path() / "vektorbau").string();
    // A socket path nothing listens on: the service is not running.
    const std::string env = "env -u DISPLAY -u QT_QPA_PLATFORM -u PRINTER -u LPDEST CUPS_SERVER=" +
                            shellQuoted((dir / "cups.sock").string()) + " ";
    const std::string good = std::string(VEK_TEST_DATA) + "/cli-good.vek";
    const struct {
        std::string printer;
        std::string err;
    } cases[] = {
        {"", "Kein Drucker aktiv!\n"},
        {" --printer PDF-Datei", "Der Drucker PDF-Datei hat den Auftrag nicht angenommen!\n"},
        {" --printer Nirgendwo", "Kein Drucker aktiv!\n"},
    };
    for (const auto& c : cases) {
        int status = -1;
        const std::string err = run(env + shellQuoted(exe) + " --print " + shellQuoted(good) + c.printer + " 2>&1 >/dev/null", &status);
        EXPECT_EQ(status, 2) << c.printer;
        EXPECT_EQ(err, c.err) << c.printer;
    }
    fs::remove_all(dir);
}

// ---------------------------------------------------------------------------
// The real print server: a scheduler of the tests' own with a PDF printer.

struct PrintServer {
    bool running = false;
    std::string reason;
    std::map<std::string, std::string> values;  // DIR, CUPS_SERVER, QUEUE, OUT, REFUSING

    void start() {
        const std::string script = std::string(VEK_TEST_DATA) + "/../../scripts/cups-test-server.sh";
        int status = -1;
        // The script is given the process id of the tests. Its error output is merged in, so that
        // reason can tell why a start failed.
        const std::string out = run(shellQuoted(script) + " start " + std::to_string(getpid()) + " 2>&1", &status);
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            const auto eq = line.find('=');
            // A line such as QUEUE=name is split at its first equals sign, so the value may
            // contain more of them. Indented lines are passed over.
            if (eq != std::string::npos && line.compare(0, 1, " ") != 0) values[line.substr(0, eq)] = line.substr(eq + 1);
        }
        // An exit status of 0 is not enough: without an address in CUPS_SERVER the tests could not
        // reach the server.
        running = status == 0 && values.count("CUPS_SERVER");
        if (!running) reason = out.empty() ? "the test print server did not start" : out;
    }
    void stop() {
        // DIR decides and not running, so a start that failed after naming its directory is still
        // cleaned up. Clearing the values makes a second call do nothing.
        if (!values.count("DIR")) return;
        const std::string script = std::string(VEK_TEST_DATA) + "/../../scripts/cups-test-server.sh";
        run(shellQuoted(script) + " stop " + shellQuoted(values["DIR"]) + " 2>&1");
        values.clear();
        running = false;
    }
    std::string operator[](const char* key) const {
        // Looks up without inserting, so it works on a const server; an unknown key gives an empty
        // string.
        auto it = values.find(key);
        return it == values.end() ? "" : it->second;
    }
    std::set<fs::path> pdfs() const {
        std::set<fs::path> found;
        // With the error code a missing directory yields an empty set and no exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator((*this)["OUT"], ec))
            if (entry.path().extension() == ".pdf") found.insert(entry.path());
        return found;
    }
    // The PDF the queue wrote for the job that came after before: once the
    // scheduler has no job left to do. Empty when none came within the time.
    fs::path awaitNewPdf(const std::set<fs::path>& before) const {
        // lpstat -o lists the jobs still waiting or printing, so empty output means the queue is
        // done.
        const std::string pending = "CUPS_SERVER=" + shellQuoted((*this)["CUPS_SERVER"]) + " lpstat -o 2>/dev/null";
        for (int i = 0; i < 300; ++i) {
            // New files are looked at only once the queue is empty, so a half-written PDF is not
            // picked up. With 300 rounds of 100 ms the wait lasts about 30 seconds, plus the time
            // the commands take.
            if (run(pending).empty()) {
                for (const fs::path& p : pdfs())
                    if (!before.count(p)) return p;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }
};

// Shared by the static suite functions and the tests, which is why it is not a member of the
// fixture.
PrintServer server;

class PrintingOnServer : public Printing {
protected:
    static void SetUpTestSuite() {
        server.start();
        if (server.running) {
            // The environment has to point at the test server before the program is started below.
            // LPDEST and PRINTER would override the server's default printer, on which some tests
            // depend.
            setenv("CUPS_SERVER", server["CUPS_SERVER"].c_str(), 1);
            unsetenv("LPDEST");
            unsetenv("PRINTER");
            platform::printServiceChanged();
        }
        Printing::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        // The reverse order of the start: the program stops while its server is still there, and
        // the server goes last.
        Printing::TearDownTestSuite();
        unsetenv("CUPS_SERVER");
        platform::printServiceChanged();
        server.stop();
    }
    void SetUp() override {
        // The skip reports the script's own output, so the reason can be read from the test log.
        if (!server.running) GTEST_SKIP() << "no print server can run here: " << server.reason;
        Printing::SetUp();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skip in SetUp. Without this check the printer
        // name would be overwritten with a value that was never saved.
        if (server.running) Printing::TearDown();
    }
    // Prints through command 7203 on the queue; the PDF it wrote, if any.
    fs::path printOnQueue(const std::string& queue) {
        // The files already there are noted before the command; the job's PDF is recognised only
        // by not being among them.
        const auto before = server.pdfs();
        printerName.assign(queue.c_str());
        automation::answerNextMessageBox(ANSWER_YES);
        command(7203);
        // A warning as the last box means that no job was accepted, so waiting out the time limit
        // would be pointless.
        if (!automation::messageBoxes().empty() && automation::messageBoxes().back().kind == automation::BOX_WARNING)
            return {};
        return server.awaitNewPdf(before);
    }
    // Answers dialog 117 by choosing line, the comment check box as given, and ending with button.
    static void answerSetup(std::vector<std::string>* lines, int* selected, const std::string& choose, int button) {
        // The function given here runs later, when the command opens the dialog. It therefore
        // copies choose and button, while the targets of lines and selected must live until the
        // command has returned.
        automation::onNextDialog([=](platform::Handle d) {
            const int n = platform::listCount(d, 103);
            if (lines)
                for (int i = 0; i < n; ++i) lines->push_back(platform::listLine(d, 103, i));
            // Read before any line is chosen, so it tells what the program itself had selected.
            if (selected) *selected = platform::listSelection(d, 103);
            for (int i = 0; i < n; ++i)
                if (platform::listLine(d, 103, i) == choose) platform::user::selectLine(d, 103, i);
            // One click flips the comment box whatever its state: with printComment at 1, ending
            // with button 1 leaves 0.
            platform::user::click(d, 102);
            platform::user::click(d, button);
        });
    }
};

TEST_F(PrintingOnServer, TheListShowsTheSystemsPrintersSortedWithTheStoredOneSelected) {
    printerName.assign(server["QUEUE"].c_str());
    std::vector<std::string> lines;
    // No index in a list is negative, so if the dialog never opens, the check for at least 0
    // fails.
    int selected = -2;
    answerSetup(&lines, &selected, "", 2);
    command(106);
    // The built-in entry is sorted in among the printers of the system and has no fixed place at
    // either end.
    const std::vector<std::string> expected = {server["REFUSING"], "PDF-Datei", server["QUEUE"]};
    EXPECT_EQ(lines, expected);
    ASSERT_GE(selected, 0);
    EXPECT_EQ(lines[selected], server["QUEUE"]);
}

TEST_F(PrintingOnServer, WithNoPrinterChosenTheListSelectsTheDefault) {
    printerName.assign("");
    std::vector<std::string> lines;
    int selected = -2;
    answerSetup(&lines, &selected, "", 2);
    command(106);
    ASSERT_GE(selected, 0);
    EXPECT_EQ(lines[selected], server["QUEUE"]);
}

TEST_F(PrintingOnServer, AbbruchKeepsPrinterAndComment) {
    printerName.assign(server["QUEUE"].c_str());
    printComment = 1;
    // Another printer is chosen and the comment box flipped, but ending with button 2 must discard
    // both.
    answerSetup(nullptr, nullptr, "PDF-Datei", 2);
    command(106);
    EXPECT_STREQ(printerName.c_str(), server["QUEUE"].c_str());
    EXPECT_EQ(printComment, 1);
    EXPECT_TRUE(automation::pageSetups().empty());
}

TEST_F(PrintingOnServer, OkTakesPrinterAndCommentThenOpensThePageSetupOfThatPrinter) {
    printerName.assign(server["QUEUE"].c_str());
    printComment = 1;
    answerSetup(nullptr, nullptr, server["REFUSING"], 1);
    // Cancelling the page set-up does not undo what the printer dialog has already taken over, as
    // the checks below show.
    automation::cancelNextPageSetup();
    command(106);
    EXPECT_STREQ(printerName.c_str(), server["REFUSING"].c_str());
    EXPECT_EQ(printComment, 0);
    ASSERT_EQ(automation::pageSetups().size(), 1u);
    EXPECT_EQ(automation::pageSetups()[0], server["REFUSING"]);
}

TEST_F(PrintingOnServer, ADoubleClickDoesNotCloseTheDialog) {
    bool stillOpen = false;
    // Capturing by reference works because command returns only after the dialog has ended. Button
    // 2 closes it in case the double click did not.
    automation::onNextDialog([&](platform::Handle d) {
        platform::user::doubleClickLine(d, 103, 0);
        stillOpen = platform::dialogOpen(d);
        platform::user::click(d, 2);
    });
    command(106);
    EXPECT_TRUE(stillOpen);
}

TEST_F(PrintingOnServer, TheFirstPrintUsesTheDefaultPrinterAndRemembersIt) {
    buildAxes();
    doc().objects.comment.assign("Zwei Achsen durch den Ursprung");
    printerName.assign("");
    const auto before = server.pdfs();
    automation::answerNextMessageBox(ANSWER_YES);
    command(7203);
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    EXPECT_EQ(automation::messageBoxes()[0].text, "Wirklich nach\n" + server["QUEUE"] + "\ndrucken?");
    EXPECT_STREQ(printerName.c_str(), server["QUEUE"].c_str());
    const fs::path pdf = server.awaitNewPdf(before);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF";
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_NE(pdfText(pdf, 1).find("Zwei Achsen durch den Ursprung"), std::string::npos);
    Sheet sheet;
    ASSERT_TRUE(sheet.load(pdf, 1, false));
    expectAxesWhereTheLayoutPutsThem(sheet, expectedFor(server["QUEUE"].c_str()));
}

TEST_F(PrintingOnServer, ALongCommentRunsOntoFurtherPages) {
    buildAxes();
    doc().objects.comment.assign(longComment(90).c_str());
    const fs::path pdf = printOnQueue(server["QUEUE"]);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF";
    const int pages = pdfPages(pdf);
    EXPECT_GE(pages, 2);
    const std::string first = pdfText(pdf, 1), last = pdfText(pdf, pages);
    EXPECT_NE(first.find("Zeile 1 des langen"), std::string::npos);
    EXPECT_EQ(first.find("Zeile 90 des langen"), std::string::npos);
    EXPECT_NE(last.find("Zeile 90 des langen"), std::string::npos);
    std::string all;
    for (int p = 1; p <= pages; ++p) all += pdfText(pdf, p);
    for (int i = 1; i <= 90; ++i)
        EXPECT_NE(all.find("Zeile " + std::to_string(i) + " des langen"), std::string::npos) << i;
}

TEST_F(PrintingOnServer, ATallWindowOnLandscapeFillsTheHeightAboveTheComment) {
    // Landscape for this printer, chosen in its page set-up.
    printerName.assign(server["QUEUE"].c_str());
    answerSetup(nullptr, nullptr, server["QUEUE"], 1);
    automation::answerNextPageSetup(true);
    command(106);
    printComment = 1;
    mainWindow.setClientSize(300, 500);
    platform::processPendingMessages();
    buildAxes();
    doc().objects.comment.assign("Hochformat im Querformat");
    automation::reset();
    const fs::path pdf = printOnQueue(server["QUEUE"]);
    ASSERT_FALSE(pdf.empty()) << "the queue wrote no PDF";
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_NE(pdfText(pdf, 1).find("Hochformat im Querformat"), std::string::npos);
    const Expected e = expectedFor(server["QUEUE"].c_str());
    EXPECT_TRUE(e.landscape);
    EXPECT_TRUE(e.layout.tall);
    Sheet sheet;
    ASSERT_TRUE(sheet.load(pdf, 1, true));
    // The vertical axis from the top margin down to just above the comment's line.
    const PrintLayout& l = e.layout;
    const int left = e.offsetX + l.x, top = e.offsetY + l.y;
    int axisX = -1;
    for (int x = left; x < left + l.width && axisX < 0; x += 3)
        if (sheet.dark(x, top + 200)) axisX = x;
    ASSERT_GT(axisX, left) << "no vertical axis";
    // The picture is narrower than without the comment: it gave the comment its room.
    EXPECT_LT(axisX, left + l.width / 2 - 30);
    EXPECT_TRUE(sheet.inkNear(axisX, top + 60));
    EXPECT_TRUE(sheet.inkNear(axisX, top + l.height - 400));
    EXPECT_FALSE(sheet.inkNear(axisX, top - 120)) << "the picture reaches into the top margin";
    // Back to portrait for the other tests.
    answerSetup(nullptr, nullptr, server["QUEUE"], 1);
    automation::answerNextPageSetup(false);
    command(106);
    printComment = 1;
}

TEST_F(PrintingOnServer, AJobThePrintServiceRefusesIsReported) {
    buildAxes();
    const auto before = server.pdfs();
    printerName.assign(server["REFUSING"].c_str());
    // The first answer is for the question, which is still put, as this printer exists and refuses
    // only the job.
    automation::answerNextMessageBox(ANSWER_YES);
    automation::answerNextMessageBox(ANSWER_YES);  // the warning's OK
    command(7203);
    ASSERT_EQ(automation::messageBoxes().size(), 2u);
    EXPECT_EQ(automation::messageBoxes()[1].text,
              "Der Drucker\n" + server["REFUSING"] + "\nhat den Auftrag nicht angenommen!");
    EXPECT_EQ(automation::messageBoxes()[1].kind, automation::BOX_WARNING);
    EXPECT_EQ(server.pdfs(), before);
}

// The command line prints the same way, without the question.
TEST_F(PrintingOnServer, TheCommandLinePrintsAndTellsByItsStatus) {
    const std::string exe = (fs::read_symlink("/proc/self/exe").parent_path() / "vektorbau").string();
    const std::string env = "env -u DISPLAY -u QT_QPA_PLATFORM CUPS_SERVER=" + shellQuoted(server["CUPS_SERVER"]) + " ";
    const std::string data = VEK_TEST_DATA;
    const std::string good = data + "/cli-good.vek", faulty = data + "/cli-faulty.vek";
    const struct {
        std::string arguments;
        int status;
        bool printed;
        std::string err;
    } cases[] = {
        {"--print " + shellQuoted(good), 0, true, ""},
        {"--print " + shellQuoted(good) + " --printer " + server["QUEUE"], 0, true, ""},
        {"--print " + shellQuoted(good) + " --scale 1", 0, true, ""},
        {"--print " + shellQuoted(good) + " --printer Nirgendwo", 2, false, "Kein Drucker aktiv!\n"},
        {"--print " + shellQuoted(good) + " --printer PDF-Datei", 2, false,
         "Der Drucker PDF-Datei hat den Auftrag nicht angenommen!\n"},
        {"--print " + shellQuoted(faulty), 1, false, ""},
        {"--print " + shellQuoted(good) + " --printer " + server["REFUSING"], 2, false,
         "Der Drucker " + server["REFUSING"] + " hat den Auftrag nicht angenommen!\n"},
        {"--print", 2, false, ""},
    };
    for (const auto& c : cases) {
        const auto before = server.pdfs();
        int status = -1;
        const std::string err = run(env + shellQuoted(exe) + " " + c.arguments + " 2>&1 >/dev/null", &status);
        EXPECT_EQ(status, c.status) << c.arguments;
        if (!c.err.empty()) {
            EXPECT_EQ(err, c.err) << c.arguments;
        }
        if (c.printed) {
            const fs::path pdf = server.awaitNewPdf(before);
            ASSERT_FALSE(pdf.empty()) << c.arguments;
            EXPECT_NE(pdfText(pdf, 1).find("Zwei Punkte und eine Gerade"), std::string::npos) << c.arguments;
        } else {
            EXPECT_EQ(server.pdfs(), before) << c.arguments;
        }
    }
}

}  // namespace
