#include "files/ConstructionFile.h"

#include "files/CommentBlock.h"
#include "files/IO.h"
#include "files/LineSource.h"
#include "files/Input.h"
#include "files/Strings.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "model/View.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>

namespace {
constexpr std::size_t commentRoom = 2048 - 4;
}  // namespace

void appendWithCrLf(std::string& out, const char* text) {
    for (const char* p = text;;) {
        const char* lf = std::strchr(p, '\n');
        if (!lf) {
            out.append(p);
            return;
        }
        out.append(p, std::size_t(lf - p));
        out.append("\r\n", 2);
        p = lf + 1;
    }
}

// A folder opens as a stream but cannot be read; it counts as not openable.
bool readWholeFile(const char* name, std::string& contents, bool* absent) {
    std::FILE* f = std::fopen(name, "rb");
    if (absent) *absent = !f && errno == ENOENT;
    if (!f) return false;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) contents.append(chunk, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

namespace {

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool parseViewLine(const std::string& line, double& a, double& b, double& c, double& d) {
    char end[2] = {0, 0};
    return std::sscanf(line.c_str(), "window(%lg,%lg,%lg,%lg)%1[;]", &a, &b, &c, &d, end) == 5;
}

void readViewLine(Document& document, const std::string& line) {
    double a, b, c, d;
    if (!parseViewLine(line, a, b, c, d)) return;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return;
    document.view->setView(a - 0.001, b - 0.001, c + 0.001, d + 0.001);
}

void finishLoad(Document& d) {
    d.objects.redraw();
    d.objects.changed = 0;
}

}  // namespace

namespace {
LoadReport readLines(Document& d, LineSource& lines);
}  // namespace

void splitLines(const std::string& contents, std::vector<FileLine>& lines, int maxLineCharacters) {
    LineSource source(contents, maxLineCharacters);
    for (const FileLine* l; (l = source.peek()); source.advance()) lines.push_back(*l);
}

std::string constructionHeadText(Document& d) {
    std::string out;
    char view[160];
    std::snprintf(view, sizeof view, "window(%g,%g,%g,%g);\n", d.view->xmin, d.view->xmax,
                  d.view->ymin, d.view->ymax);
    appendWithCrLf(out, view);
    appendWithCrLf(out, "/*\n");
    appendWithCrLf(out, wrapComment(d.objects.comment, CONSTRUCTION_LINE_CHARACTERS).c_str());
    appendWithCrLf(out, "*/\n");
    return out;
}

void appendObjectText(std::string& out, Object& o) {
    appendWithCrLf(out, (o.io() ? o.io() : &io::unimplemented)->write(o));
}

std::string constructionText(Document& d) {
    std::string out = constructionHeadText(d);
    for (Object* o = d.objects.head; o; o = o->next) appendObjectText(out, *o);
    return out;
}

platform::SaveResult saveConstructionFile(Document& d, const char* name) {
    platform::SaveResult result = platform::writeFileAtomically(name, constructionText(d));
    if (result == platform::SaveResult::Saved) {
        d.objects.changed = 0;
        d.undo.markSaved();
    }
    return result;
}

bool looksLikeConstructionFile(const char* name) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return false;
    // The writer's view line is well under this; a longer first line is not one.
    char start[256];
    const std::size_t n = std::fread(start, 1, sizeof start, f);
    std::fclose(f);
    std::string first(start, n);
    const std::size_t end = first.find('\n');
    if (end == std::string::npos && n == sizeof start) return false;
    if (end != std::string::npos) first.resize(end);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    dropByteOrderMark(first);
    double a, b, c, d;
    return parseViewLine(first, a, b, c, d);
}

void beginEmptyConstruction(Document& d) {
    d.objects.clear();
    d.currentColor = 0;
    d.counters.reset();
    d.objects.comment.assign("");
}

namespace {
// Straight from the file, so that a large one is never held whole.
LoadReport readConstructionFile(Document& d, const char* name) {
    LoadReport report;
    std::FILE* f = std::fopen(name, "rb");
    report.absent = !f && errno == ENOENT;
    // A folder opens as a stream but cannot be read; it counts as not openable.
    struct stat info;
    if (!f || fstat(fileno(f), &info) != 0 || S_ISDIR(info.st_mode)) {
        if (f) std::fclose(f);
        report.result = LoadResult::CannotOpen;
        return report;
    }
    const double x0 = d.view->xmin, x1 = d.view->xmax, y0 = d.view->ymin, y1 = d.view->ymax;
    // The name index grows with what is read, never from the file's length:
    // a sparse file may claim a terabyte and hold nothing.
    bool failed = false, tooLarge = false;
    try {
        LineSource lines(f, READ_LINE_CHARACTERS, READ_PART_BYTES);
        report = readLines(d, lines);
        failed = lines.failed();
    } catch (const std::bad_alloc&) {
        d.objects.dropHeldNames();
        failed = tooLarge = true;
    }
    std::fclose(f);
    if (failed) {
        // A file that breaks off while being read, or does not fit into
        // memory, is not opened at all.
        beginEmptyConstruction(d);
        d.view->setView(x0, x1, y0, y1);
        LoadReport unread;
        unread.result = LoadResult::CannotOpen;
        unread.tooLarge = tooLarge;
        return unread;
    }
    return report;
}
}  // namespace

LoadReport loadConstructionFile(Document& d, const char* name) {
    beginEmptyConstruction(d);
    LoadReport report = readConstructionFile(d, name);
    // No step of the construction before fits the one read.
    d.undo.forget();
    return report;
}

LoadReport readConstructionText(Document& d, const std::string& contents) {
    LineSource lines(contents, READ_LINE_CHARACTERS);
    return readLines(d, lines);
}

namespace {
LoadReport readLines(Document& d, LineSource& lines) {
    LoadReport report;

    bool firstObjectLine = true;  // only lines after the first may be "//" comments
    const FileLine* l = lines.peek();
    if (l && startsWith(l->text, "window(")) {
        readViewLine(d, l->text);
        lines.advance();
        l = lines.peek();
    }
    if (l && startsWith(l->text, "/*")) {
        CommentReader comment(commentRoom);
        std::string rest = l->text.substr(2);
        if (!rest.empty()) comment.addLine(rest);
        for (lines.advance(); (l = lines.peek()) && !startsWith(l->text, "*/"); lines.advance())
            comment.addLine(l->text);
        if (l) lines.advance();
        d.objects.comment.assign(comment.text().c_str());
        firstObjectLine = false;
    }
    d.objects.holdNames();
    for (; (l = lines.peek()); lines.advance()) {
        const std::string& line = l->text;
        if (!firstObjectLine && startsWith(line, "//")) continue;
        firstObjectLine = false;
        const int before = d.objects.count();
        // A NUL byte would end the text early: such a line is no line of the writer's.
        const bool binary = line.find('\0') != std::string::npos;
        const bool read = !binary && readLine(d, line.c_str());
        d.objects.indexHeldNames();
        if (!read) {
            report.result = LoadResult::FaultyLine;
            report.lineNumber = l->number;
            report.line = line;
            report.failure = binary ? ReadFailureReport{ReadFailure::Malformed, {}} : input().failure;
            report.objectsBefore = before;
            break;
        }
    }
    d.objects.releaseNames();
    finishLoad(d);
    return report;
}
}  // namespace
