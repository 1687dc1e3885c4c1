#include "app/CommandLineTool.h"
#include "app/AppCommands.h"
#include "app/Description.h"

#include "app/FileCommands.h"
#include "app/DialogTemplates.h"
#include "app/ExportCommands.h"
#include "app/MessageTable.h"
#include "app/PrintCommands.h"
#include "app/Startup.h"
#include "app/Storyboard.h"
#include "app/WebExport.h"
#include "model/Document.h"
#include "model/View.h"
#include "files/ConstructionFile.h"
#include "macros/MacroCheck.h"
#include "macros/MacroFile.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Polygon.h"
#include "model/Kind.h"
#include "model/Lineprim.h"
#include "model/Locuscurve.h"
#include "model/ModelSettings.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "tools/ProgramState.h"
#include "ui/Messages.h"
#include "ui/PrinterPS.h"
#include "ui/Window.h"
#include "ui/platform/Automation.h"
#include "ui/platform/Headless.h"
#include "ui/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* versionText = "1.0 beta";
constexpr int defaultWidth = 500;
constexpr int defaultHeight = 300;

const char* const usageText =
    "Aufruf:\n"
    "  vektorbau [DATEI]\n"
    "      startet das Programm und lädt DATEI.\n"
    "  vektorbau --check DATEI...\n"
    "      liest jede Datei wie das Programm und meldet je Datei \"ok\" oder den Fehler.\n"
    "  vektorbau --dump DATEI\n"
    "      gibt die Konstruktion aus: eine Zeile je Objekt, Felder durch Tabulatoren getrennt.\n"
    "      Eine Makrodatei (.mak) wird als Makro gelesen: --check meldet Parameter und\n"
    "      Schritte, --dump gibt Name, Parameter (Name, Art, Prompt) und Schritte aus.\n"
    "  vektorbau --describe DATEI\n"
    "      gibt die Konstruktionsbeschreibung aus: die gezeigten Objekte als nummerierte Sätze.\n"
    "  vektorbau --export BILD.png|BILD.svg|BILD.pdf|BILD.tex [--size BxH] [--scale CM] DATEI\n"
    "      zeichnet die Konstruktion in ein Bild der Größe BxH (Vorgabe 500x300);\n"
    "      die Endung wählt das Format (.tex: ein TikZ-Bild für LaTeX). Mit --scale\n"
    "      zeigen SVG, PDF und TikZ den Ausschnitt im Maßstab 1 Einheit = CM cm.\n"
    "  vektorbau --storyboard SCHRITTE.pdf|SCHRITTE.png [--size BxH] DATEI\n"
    "      zeichnet die Konstruktion Schritt für Schritt: eine PDF-Seite je Schritt,\n"
    "      oder die Bilder SCHRITTE-01.png, SCHRITTE-02.png, ... der Größe BxH.\n"
    "  vektorbau --web SEITE.html [--size BxH] DATEI\n"
    "      schreibt die Konstruktion als eine Webseite, die in jedem Browser ohne Netz\n"
    "      läuft: die Punkte lassen sich ziehen, die Konstruktion Schritt für Schritt zeigen.\n"
    "  vektorbau --print DATEI [--printer NAME] [--scale CM]\n"
    "      druckt die Konstruktion und ihren Kommentar auf dem Drucker NAME\n"
    "      (Vorgabe: der Standarddrucker), ohne Rückfrage; mit --scale im\n"
    "      Maßstab 1 Einheit = CM cm statt seitenfüllend.\n"
    "  vektorbau --help\n"
    "      zeigt diese Hilfe.\n"
    "  vektorbau --version\n"
    "      zeigt die Version.\n"
    "Rückgabewert: 0 alles gelesen, 1 eine Datei enthält eine fehlerhafte Zeile,\n"
    "2 eine Datei ließ sich nicht öffnen oder schreiben, der Druck misslang, oder der Aufruf ist falsch.\n";

enum Status { STATUS_OK = 0, STATUS_FAULTY_LINE = 1, STATUS_FAILED = 2 };

enum class Mode { Help, Version, Check, Dump, Describe, Export, Storyboard, Web, Print, Bad };

// A message box text on one line: its line breaks become blanks.
std::string oneLine(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    return out;
}

struct Request {
    Mode mode = Mode::Bad;
    std::vector<std::string> files;
    std::string picture;
    std::string printer;  // empty: the default printer
    int width = defaultWidth;
    int height = defaultHeight;
    double scale = 0;  // centimetres per unit; 0: as the window shows it
    std::string fault;  // a wrong call: the word at fault and why, before the usage
};

// What is wrong with a call, each naming the word at fault.
enum CallFault {
    UNKNOWN_OPTION = 421,
    OPTION_NOT_HERE = 422,
    SIZE_TOO_SMALL = 423,
    SIZE_TOO_LARGE = 424,
    SIZE_MALFORMED = 425,
    SIZE_MISSING = 426,
    PRINTER_MISSING = 427,
    FILE_MISSING = 428,
    SUPERFLUOUS = 429,
    TWICE = 430,
    NO_FORMAT = 431,
    SCALE_WRONG = 550,
    SCALE_FOR_PIXELS = 551,
    SCALE_MISSING = 552,
};

Request refused(int message, const std::string& word, const char* more = "") {
    Request r;
    r.fault = oneLine(messageFilled(message, {word.c_str(), more}));
    return r;
}

bool isOption(const char* word) { return std::strncmp(word, "--", 2) == 0; }

bool isKnownOption(const char* word) {
    for (const char* known : {"--help", "--version", "--check", "--dump", "--describe", "--export", "--storyboard", "--web",
                              "--print", "--size", "--printer", "--scale"})
        if (std::strcmp(word, known) == 0) return true;
    return false;
}

Request misplaced(const char* option) { return refused(isKnownOption(option) ? OPTION_NOT_HERE : UNKNOWN_OPTION, option); }

// "WxH", both within what a drawing surface can address; 0 when it is, else
// the fault.
int sizeFault(const char* text, int& width, int& height) {
    const char* end = text + std::strlen(text);
    auto [afterWidth, e1] = std::from_chars(text, end, width);
    if (e1 == std::errc::result_out_of_range) return SIZE_TOO_LARGE;
    if (e1 != std::errc() || afterWidth == end || (*afterWidth != 'x' && *afterWidth != 'X')) return SIZE_MALFORMED;
    auto [afterHeight, e2] = std::from_chars(afterWidth + 1, end, height);
    if (e2 == std::errc::result_out_of_range) return SIZE_TOO_LARGE;
    if (e2 != std::errc() || afterHeight != end) return SIZE_MALFORMED;
    if (width <= 0 || height <= 0) return SIZE_TOO_SMALL;
    if (width > 32767 || height > 32767) return SIZE_TOO_LARGE;
    return 0;
}

// "CM": centimetres per unit, a positive number that a page can take.
bool parseScale(const char* text, double& scale) {
    const char* end = text + std::strlen(text);
    auto [after, e] = std::from_chars(text, end, scale);
    return e == std::errc() && after == end && scale >= 1e-6 && scale <= 1e6;
}

// --scale CM at argv[i]: 0 and the scale when it is good, else the refusal's
// message; i is left on the number.
int scaleFault(int argc, char** argv, int& i, double& scale) {
    if (scale != 0) return TWICE;
    if (i + 1 == argc) return SCALE_MISSING;
    return parseScale(argv[++i], scale) ? 0 : SCALE_WRONG;
}

// --export, --storyboard and --web: the picture's or page's name, the size, one file.
Request parsePicture(int argc, char** argv, Mode mode) {
    Request r;
    const std::string option = argv[1];
    if (argc < 3) return refused(FILE_MISSING, option);
    if (isOption(argv[2])) return misplaced(argv[2]);
    r.picture = argv[2];
    // The extension chooses the format: one that none stands for is a slip.
    const bool known = mode == Mode::Web      ? true
                       : mode == Mode::Export ? pictureFormatOf(r.picture.c_str()) != PictureFormat::Unknown
                                              : storyFormatOf(r.picture.c_str()) != StoryFormat::Unknown;
    if (!known) return refused(NO_FORMAT, r.picture, mode == Mode::Export ? ".png, .svg, .pdf, .tex" : ".pdf, .png");
    bool sizeGiven = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0) {
            if (sizeGiven) return refused(TWICE, argv[i]);
            if (i + 1 == argc) return refused(SIZE_MISSING, argv[i]);
            ++i;
            if (int fault = sizeFault(argv[i], r.width, r.height)) return refused(fault, "--size " + std::string(argv[i]));
            sizeGiven = true;
        } else if (std::strcmp(argv[i], "--scale") == 0 && mode == Mode::Export) {
            // A raster picture has pixels, not centimetres.
            if (pictureFormatOf(r.picture.c_str()) == PictureFormat::Png) return refused(SCALE_FOR_PIXELS, argv[i]);
            const int at = i;
            if (int fault = scaleFault(argc, argv, i, r.scale))
                return refused(fault, at + 1 < argc && fault != TWICE ? "--scale " + std::string(argv[at + 1]) : argv[at]);
        } else if (isOption(argv[i])) {
            return misplaced(argv[i]);
        } else if (!r.files.empty()) {
            return refused(SUPERFLUOUS, argv[i]);
        } else {
            r.files.push_back(argv[i]);
        }
    }
    if (r.files.empty()) return refused(FILE_MISSING, option);
    r.mode = mode;
    return r;
}

Request parsePrint(int argc, char** argv) {
    Request r;
    bool printerGiven = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--printer") == 0) {
            if (printerGiven) return refused(TWICE, argv[i]);
            if (i + 1 == argc || !*argv[i + 1] || isOption(argv[i + 1])) return refused(PRINTER_MISSING, argv[i]);
            r.printer = argv[++i];
            printerGiven = true;
        } else if (std::strcmp(argv[i], "--scale") == 0) {
            const int at = i;
            if (int fault = scaleFault(argc, argv, i, r.scale))
                return refused(fault, at + 1 < argc && fault != TWICE ? "--scale " + std::string(argv[at + 1]) : argv[at]);
        } else if (isOption(argv[i])) {
            return misplaced(argv[i]);
        } else if (!r.files.empty()) {
            return refused(SUPERFLUOUS, argv[i]);
        } else {
            r.files.push_back(argv[i]);
        }
    }
    if (r.files.empty()) return refused(FILE_MISSING, argv[1]);
    r.mode = Mode::Print;
    return r;
}

Request parse(int argc, char** argv) {
    Request r;
    if (argc < 2) return r;
    const char* option = argv[1];
    if (std::strcmp(option, "--export") == 0) return parsePicture(argc, argv, Mode::Export);
    if (std::strcmp(option, "--storyboard") == 0) return parsePicture(argc, argv, Mode::Storyboard);
    if (std::strcmp(option, "--web") == 0) return parsePicture(argc, argv, Mode::Web);
    if (std::strcmp(option, "--print") == 0) return parsePrint(argc, argv);
    const struct {
        const char* option;
        Mode mode;
        std::size_t leastFiles, mostFiles;
    } plain[] = {
        {"--help", Mode::Help, 0, 0},
        {"--version", Mode::Version, 0, 0},
        {"--check", Mode::Check, 1, std::size_t(-1)},
        {"--dump", Mode::Dump, 1, 1},
        {"--describe", Mode::Describe, 1, 1},
    };
    for (const auto& p : plain) {
        if (std::strcmp(option, p.option) != 0) continue;
        for (int i = 2; i < argc; ++i) {
            if (isOption(argv[i])) return misplaced(argv[i]);
            if (r.files.size() == p.mostFiles) return refused(SUPERFLUOUS, argv[i]);
            r.files.push_back(argv[i]);
        }
        if (r.files.size() < p.leastFiles) return refused(FILE_MISSING, option);
        r.mode = p.mode;
        return r;
    }
    return misplaced(option);
}

std::string filled(int message, const std::string& name) { return oneLine(messageWith(message, name.c_str())); }

// Reads a file as the program opens it. Message boxes that come up while
// reading (a duplicate name) are answered by the automation layer, which
// never waits; their texts go to err, after the file's name, in the order
// they appeared.
LoadReport load(const std::string& name, std::ostream& err) {
    struct BoxesToErr {
        BoxesToErr(const std::string& name, std::ostream& err) {
            automation::onEveryMessageBox(
                [&](const automation::MessageBoxRecord& box) { err << name << ": " << oneLine(box.text) << '\n'; });
        }
        ~BoxesToErr() { automation::onEveryMessageBox(nullptr); }
    } boxes(name, err);
    LoadReport report;
    try {
        report = loadConstructionFile(doc(), name.c_str());
    } catch (const std::ios_base::failure&) {
        // A folder opens as a stream but cannot be read: for a folder of
        // files that is the usual slip, and it is no construction.
        report.result = LoadResult::CannotOpen;
    }
    return report;
}

// A tab or line break in a name would shift the columns, and a faulty line
// may hold anything: such characters and the backslash are written as escapes.
std::string escaped(std::string_view text) {
    std::string out;
    for (char byte : text) {
        unsigned char c = static_cast<unsigned char>(byte);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += char(c);
            }
        }
    }
    return out;
}

std::string faultyLineReport(const std::string& name, const LoadReport& report) {
    // Why, as the program's dialog says it, then the line itself.
    std::string why = loadFailureText(report.failure);
    if (why.empty()) why = messageText(192);
    return name + ":" + std::to_string(report.lineNumber) + ": " + why + " " + escaped(report.line);
}

std::string unreadText(const std::string& name, const LoadReport& report) {
    return filled(report.tooLarge ? 420 : 40, name);
}

// Dump and export report a failed load on err; the status tells how it ended.
int reportLoad(const std::string& name, const LoadReport& report, std::ostream& err) {
    switch (report.result) {
    case LoadResult::Loaded:
        return STATUS_OK;
    case LoadResult::FaultyLine:
        err << faultyLineReport(name, report) << '\n';
        return STATUS_FAULTY_LINE;
    case LoadResult::CannotOpen:
    case LoadResult::Cancelled:
        err << unreadText(name, report) << '\n';
        return STATUS_FAILED;
    }
    return STATUS_FAILED;
}

// Points its view at the construction for the length of one run, so that
// neither a window's view nor the previous file's view leaks in.
class ViewScope {
public:
    explicit ViewScope(Window* window) : saved(doc().view) {
        view.window = window;
        doc().show(view);
        view.fitView();
    }
    ~ViewScope() { doc().show(*saved); }
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;
    View view;

private:
    View* saved;
};

// Macro files are told by their extension, in any case.
bool isMacroFile(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".mak";
}

std::string macroFaultReport(const std::string& name, const MacroReadReport& report) {
    return name + ":" + std::to_string(report.lineNumber) + ": " + filled(78, report.line);
}

int checkMacro(const std::string& name, std::ostream& out) {
    MacroReadReport report = loadMacroFile(name.c_str());
    switch (report.result) {
    case MacroReadResult::Read: {
        ReadFailureReport why;
        if (int step = firstUnbuildableStep(*report.macro, why); step >= 0) {
            const ConstructionStep* s = report.macro->steps;
            for (int i = 0; i < step; ++i) s = s->next;
            std::string text = s->text.c_str();
            if (!text.empty() && text.back() == '\n') text.pop_back();
            out << name << ":" << report.stepLines[std::size_t(step)] << ": "
                << oneLine(messageWith(432, loadFailureText(why).c_str())) << " S:" << escaped(text) << '\n';
            return STATUS_FAULTY_LINE;
        }
        out << name << ": ok (" << report.macro->parameterCount() << " parameters, " << report.macro->stepCount()
            << " steps)\n";
        return STATUS_OK;
    }
    case MacroReadResult::Faulty:
        out << macroFaultReport(name, report) << '\n';
        return STATUS_FAULTY_LINE;
    case MacroReadResult::CannotOpen:
        break;
    }
    out << name << ": " << filled(40, name) << '\n';
    return STATUS_FAILED;
}

// One line for the macro (name, parameter and step counts), one per parameter
// (name, kind, prompt), one per step; fields separated by tabs.
int dumpMacro(const std::string& name, std::ostream& out, std::ostream& err) {
    MacroReadReport report = loadMacroFile(name.c_str());
    if (report.result == MacroReadResult::CannotOpen) {
        err << filled(40, name) << '\n';
        return STATUS_FAILED;
    }
    if (report.result == MacroReadResult::Faulty) {
        err << macroFaultReport(name, report) << '\n';
        return STATUS_FAULTY_LINE;
    }
    const Macro& m = *report.macro;
    out << "macro\t" << m.name.c_str() << '\t' << m.parameterCount() << '\t' << m.stepCount() << '\n';
    for (const ParameterList* p = m.parameters; p; p = p->next)
        out << "parameter\t" << p->name.c_str() << '\t' << parameterKeyword(p->kind) << '\t' << p->prompt.c_str()
            << '\n';
    for (const ConstructionStep* step = m.steps; step; step = step->next) {
        std::string text = step->text.c_str();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        out << "step\t" << text << '\n';
    }
    return STATUS_OK;
}

int check(const Request& r, std::ostream& out, std::ostream& err) {
    int status = STATUS_OK;
    for (const std::string& name : r.files) {
        if (isMacroFile(name)) {
            status = std::max(status, checkMacro(name, out));
            continue;
        }
        ViewScope scope(nullptr);
        LoadReport report = load(name, err);
        switch (report.result) {
        case LoadResult::Loaded:
            out << name << ": ok (" << doc().objects.count() << " objects)\n";
            break;
        case LoadResult::FaultyLine:
            out << faultyLineReport(name, report) << '\n';
            status = std::max<int>(status, STATUS_FAULTY_LINE);
            break;
        case LoadResult::CannotOpen:
        case LoadResult::Cancelled:
            out << name << ": " << unreadText(name, report) << '\n';
            status = STATUS_FAILED;
            break;
        }
    }
    return status;
}

// As few digits as read back to the very same double (17 at most), so that
// a script sees the program's own values.
std::string number(double v) {
    char text[32];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, v);
        if (std::strtod(text, nullptr) == v || v != v) break;
    }
    return text;
}

std::string nameOf(const Object* o) { return o ? escaped(o->name.c_str()) : ""; }

const char* className(Object* o) { return o->type->className; }

std::string dumpLine(Object* o) {
    std::string line = nameOf(o) + '\t' + className(o) + '\t' + (o->valid ? '1' : '0') + '\t' +
                       (o->hidden ? '1' : '0') + '\t' + colorKeyword(o->color);
    auto add = [&line](const std::string& field) { line += '\t' + field; };
    if (auto* p = dynamic_cast<Pointprim*>(o)) {
        add(number(p->x));
        add(number(p->y));
    } else if (auto* l = dynamic_cast<Lineprim*>(o)) {
        add(nameOf(l->p1));
        add(nameOf(l->p2));
        add(number(l->length));
    } else if (auto* c = dynamic_cast<Circle*>(o)) {
        add(nameOf(c->center));
        add(number(c->r));
    } else if (auto* a = dynamic_cast<Angle*>(o)) {
        add(number(a->degrees()));
    } else if (auto* polygon = dynamic_cast<Polygon*>(o)) {
        for (Object* corner : polygon->corners) add(nameOf(corner));
        add(number(std::fabs(polygon->area())));
    } else if (auto* c = dynamic_cast<Locuscurve*>(o)) {
        // Its samples and the box they lie in.
        add(std::to_string(c->samples().size()));
        double x0, y0, x1, y1;
        if (c->bounds(x0, y0, x1, y1))
            for (double v : {x0, y0, x1, y1}) add(number(v));
    }
    if (o->type->dumped) {
        std::vector<double> numbers;
        o->type->dumped(*o, numbers);
        for (double n : numbers) add(number(n));
    }
    return line;
}

int dump(const Request& r, std::ostream& out, std::ostream& err) {
    if (isMacroFile(r.files.front())) return dumpMacro(r.files.front(), out, err);
    ViewScope scope(nullptr);
    const std::string& name = r.files.front();
    LoadReport report = load(name, err);
    int status = reportLoad(name, report, err);
    if (status == STATUS_FAILED) return status;
    const View& v = scope.view;
    doc().objects.fitToView();  // the curves sampled for the view the file ends with
    out << "view\t" << number(v.xmin) << '\t' << number(v.xmax) << '\t' << number(v.ymin) << '\t'
        << number(v.ymax) << '\t' << doc().objects.count() << '\n';
    for (Object* o = doc().objects.head; o; o = o->next) out << dumpLine(o) << '\n';
    return status;
}

int describe(const Request& r, std::ostream& out, std::ostream& err) {
    ViewScope scope(nullptr);
    const std::string& name = r.files.front();
    int status = reportLoad(name, load(name, err), err);
    if (status == STATUS_FAILED) return status;
    out << describeConstruction(doc());
    return status;
}

// Drawn as the main window draws at this client size: the view fitted to the
// window before the file's view line is read, then what draw makes of the
// construction. draw returns false after reporting a failed write.
template <class Draw>
int drawLoadedFile(const Request& r, std::ostream& err, Draw draw) {
    Window window;
    window.width = std::int16_t(r.width);
    window.height = std::int16_t(r.height);
    ViewScope scope(&window);
    const std::string& name = r.files.front();
    LoadReport report = load(name, err);
    int status = reportLoad(name, report, err);
    if (status == STATUS_FAILED) return status;
    return draw(window) ? status : STATUS_FAILED;
}

int exportPicture(const Request& r, std::ostream& err) {
    return drawLoadedFile(r, err, [&](Window& window) {
        const char* file = r.picture.c_str();
        if (exportPicture(file, pictureFormatOf(file), window, r.scale) == platform::SaveResult::Saved) return true;
        err << filled(41, r.picture) << '\n';
        return false;
    });
}

// The replay's steps, each as the main window shows it.
int storyboard(const Request& r, std::ostream& err) {
    return drawLoadedFile(r, err, [&](Window& window) {
        const char* file = r.picture.c_str();
        const StoryResult written = writeStoryboard(file, storyFormatOf(file), window);
        if (written.result != platform::SaveResult::Saved) {
            err << filled(41, written.failedFile) << '\n';
            return false;
        }
        if (written.empty) err << oneLine(messageText(269)) << '\n';
        return true;
    });
}

// The file's own bytes go into the page, which reads them with the same
// core: a faulty line is shown there as the program reports it, and here.
int webPage(const Request& r, std::ostream& err) {
    const std::string& name = r.files.front();
    std::string text;
    if (!readWholeFile(name.c_str(), text)) {
        err << filled(40, name) << '\n';
        return STATUS_FAILED;
    }
    int status = STATUS_OK;
    {
        ViewScope scope(nullptr);
        status = reportLoad(name, load(name, err), err);
    }
    switch (writeWebPage(r.picture.c_str(), text, r.width, r.height, webPageTitle(name))) {
    case WebResult::Written: return status;
    case WebResult::NoTemplate: err << oneLine(missingTemplateText()) << '\n'; return STATUS_FAILED;
    case WebResult::WriteFailed: err << filled(41, r.picture) << '\n'; return STATUS_FAILED;
    }
    return STATUS_FAILED;
}

// Printed as the main window prints at the built-in client size, without the
// question: nobody is there to answer it. The chosen printer of the settings
// is left alone.
int printFile(const Request& r, std::ostream& err) {
    Window window;
    window.width = std::int16_t(defaultWidth);
    window.height = std::int16_t(defaultHeight);
    ViewScope scope(&window);
    const std::string& name = r.files.front();
    LoadReport report = load(name, err);
    int status = reportLoad(name, report, err);
    if (status != STATUS_OK) return status;
    // The built-in PDF entry would ask for the file's name, and nobody is
    // there to answer: named, it refuses the job; taken as the default, it
    // means the print service offers no printer.
    String chosen(r.printer.c_str());
    if (chosen.empty()) defaultPrinter(chosen);
    if (PrinterPS(String(1), chosen).printsToFile()) {
        err << oneLine(r.printer.empty() ? messageText(96) : messageWith(150, chosen)) << '\n';
        return STATUS_FAILED;
    }
    String kept(printerName);
    const double keptScale = printScale;
    printerName.assign(r.printer.c_str());
    printScale = r.scale;
    std::size_t before = automation::messageBoxes().size();
    PrintOutcome outcome = printConstruction(false);
    printerName.assign(kept);
    printScale = keptScale;
    const auto& boxes = automation::messageBoxes();
    for (std::size_t i = before; i < boxes.size(); ++i) err << oneLine(boxes[i].text) << '\n';
    return outcome == PrintOutcome::Printed ? STATUS_OK : STATUS_FAILED;
}

}  // namespace

bool isCommandLineMode(int argc, char** argv) { return argc >= 2 && isOption(argv[1]); }

int runCommandLineTool(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Request r = parse(argc, argv);
    switch (r.mode) {
    case Mode::Help:
        out << usageText;
        return STATUS_OK;
    case Mode::Version:
        out << messageText(1) << ' ' << versionText << '\n';
        return STATUS_OK;
    case Mode::Check:
        return check(r, out, err);
    case Mode::Dump:
        return dump(r, out, err);
    case Mode::Describe:
        return describe(r, out, err);
    case Mode::Export:
        return exportPicture(r, err);
    case Mode::Storyboard:
        return storyboard(r, err);
    case Mode::Web:
        return webPage(r, err);
    case Mode::Print:
        return printFile(r, err);
    case Mode::Bad:
        if (!r.fault.empty()) err << r.fault << '\n';
        break;
    }
    err << usageText;
    return STATUS_FAILED;
}

int runCommandLineTool(int argc, char** argv) {
    platform::initHeadlessApplication(argv[0]);
    setMessageTable(programMessages);
    // Nothing asks a question: every message box is answered at once.
    automation::setActive(true);
    // Pictures show measurements with the decimals the program is set to.
    readDecimalsSetting();
    int status = runCommandLineTool(argc, argv, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
