#include "files/ConstructionFile.h"

#include "files/CommentBlock.h"
#include "files/IO.h"
#include "files/Input.h"
#include "files/Strings.h"
#include "files/TextDecoding.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/View.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int maxLineCharacters = 509;
constexpr std::size_t commentRoom = 2048 - 4;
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

// A line of more than 509 characters goes on as the next line.
void addLine(std::vector<FileLine>& lines, const std::string& raw, int number) {
    std::string line = decodeLine(raw);
    std::size_t start = 0;
    while (characterCount(line.c_str() + start) > maxLineCharacters) {
        std::size_t p = start;
        for (int n = 0; n < maxLineCharacters; ++n) {
            ++p;
            while (p < line.size() && (static_cast<unsigned char>(line[p]) & 0xC0) == 0x80) ++p;
        }
        lines.push_back({number, line.substr(start, p - start)});
        start = p;
    }
    lines.push_back({number, line.substr(start)});
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

void readViewLine(const std::string& line) {
    double a, b, c, d;
    char end[2] = {0, 0};
    if (std::sscanf(line.c_str(), "window(%lg,%lg,%lg,%lg)%1[;]", &a, &b, &c, &d, end) != 5) return;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) return;
    currentView->setView(a - 0.001, b - 0.001, c + 0.001, d + 0.001);
}

void finishLoad() {
    construction.redraw();
    construction.changed = 0;
}

}  // namespace

namespace {
// The reader's lines one at a time, from contents in memory or straight from
// the file, so that a large file is never held whole, nor all its lines.
class LineSource {
public:
    explicit LineSource(const std::string& contents) : contents(&contents) {}
    explicit LineSource(std::FILE* file) : file(file) {}
    const FileLine* peek() {
        while (next == pending.size()) {
            if (!nextRaw()) return nullptr;
            pending.clear();
            next = 0;
            addLine(pending, raw, ++number);
        }
        return &pending[next];
    }
    void advance() { ++next; }
    bool failed() const { return readError; }

private:
    bool nextRaw();

    const std::string* contents = nullptr;
    std::size_t start = 0;
    std::FILE* file = nullptr;
    char buffer[65536];
    std::size_t bufferPos = 0, bufferEnd = 0;
    bool readError = false;
    std::string raw;                // the file line, without its end
    int number = 0;
    std::vector<FileLine> pending;  // the pieces of one file line
    std::size_t next = 0;
};

// A line ends at LF; a CR just before it belongs to the end. The last line
// may have no end.
bool LineSource::nextRaw() {
    raw.clear();
    if (contents) {
        if (start >= contents->size()) return false;
        std::size_t end = contents->find('\n', start);
        if (end == std::string::npos) end = contents->size();
        raw.assign(*contents, start, end - start);
        start = end + 1;
    } else {
        bool any = false;
        for (;;) {
            if (bufferPos == bufferEnd) {
                bufferPos = 0;
                bufferEnd = std::fread(buffer, 1, sizeof buffer, file);
                if (bufferEnd == 0) {
                    readError = std::ferror(file) != 0;
                    break;
                }
            }
            any = true;
            const char* from = buffer + bufferPos;
            const std::size_t left = bufferEnd - bufferPos;
            if (const void* lf = std::memchr(from, '\n', left)) {
                const std::size_t n = std::size_t(static_cast<const char*>(lf) - from);
                raw.append(from, n);
                bufferPos += n + 1;
                break;
            }
            raw.append(from, left);
            bufferPos = bufferEnd;
        }
        if (!any || readError) return false;
    }
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    return true;
}

LoadReport readLines(LineSource& lines);
}  // namespace

void splitLines(const std::string& contents, std::vector<FileLine>& lines) {
    LineSource source(contents);
    for (const FileLine* l; (l = source.peek()); source.advance()) lines.push_back(*l);
}

std::string constructionText() {
    std::string out;
    char view[160];
    std::snprintf(view, sizeof view, "window(%g,%g,%g,%g);\n", currentView->xmin, currentView->xmax,
                  currentView->ymin, currentView->ymax);
    appendWithCrLf(out, view);
    appendWithCrLf(out, "/*\n");
    appendWithCrLf(out, wrapComment(construction.comment).c_str());
    appendWithCrLf(out, "*/\n");
    for (Object* o = construction.head; o; o = o->next)
        appendWithCrLf(out, (o->io ? o->io : &io::unimplemented)->write(*o));
    return out;
}

platform::SaveResult saveConstructionFile(const char* name) {
    platform::SaveResult result = platform::writeFileAtomically(name, constructionText());
    if (result == platform::SaveResult::Saved) construction.changed = 0;
    return result;
}

void beginEmptyConstruction() {
    construction.clear();
    currentColor = 0;
    resetNameCounters();
    construction.comment.assign("");
}

LoadReport loadConstructionFile(const char* name) {
    beginEmptyConstruction();
    LoadReport report;
    std::FILE* f = std::fopen(name, "rb");
    // A folder opens as a stream but cannot be read; it counts as not openable.
    struct stat info;
    if (!f || fstat(fileno(f), &info) != 0 || S_ISDIR(info.st_mode)) {
        if (f) std::fclose(f);
        report.result = LoadResult::CannotOpen;
        return report;
    }
    // A line of the writer's is some fifty bytes or more.
    construction.expectObjects(std::size_t(info.st_size / 64));
    const double x0 = currentView->xmin, x1 = currentView->xmax, y0 = currentView->ymin, y1 = currentView->ymax;
    LineSource lines(f);
    report = readLines(lines);
    const bool failed = lines.failed();
    std::fclose(f);
    if (failed) {
        // A file that breaks off while being read is not opened at all.
        beginEmptyConstruction();
        currentView->setView(x0, x1, y0, y1);
        return LoadReport{LoadResult::CannotOpen, 0, {}};
    }
    return report;
}

LoadReport readConstructionText(const std::string& contents) {
    LineSource lines(contents);
    return readLines(lines);
}

namespace {
LoadReport readLines(LineSource& lines) {
    LoadReport report;

    bool firstObjectLine = true;  // only lines after the first may be "//" comments
    const FileLine* l = lines.peek();
    if (l && startsWith(l->text, "window(")) {
        readViewLine(l->text);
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
        construction.comment.assign(comment.text().c_str());
        firstObjectLine = false;
    }
    for (; (l = lines.peek()); lines.advance()) {
        const std::string& line = l->text;
        if (!firstObjectLine && startsWith(line, "//")) continue;
        firstObjectLine = false;
        if (!readLine(line.c_str())) {
            report.result = LoadResult::FaultyLine;
            report.lineNumber = l->number;
            report.line = line;
            break;
        }
    }
    finishLoad();
    return report;
}
}  // namespace
