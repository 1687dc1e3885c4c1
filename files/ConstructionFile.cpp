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
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') out += '\r';
        out += *p;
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

// A folder opens as a stream but cannot be read; it counts as not openable.
bool readWholeFile(const char* name, std::string& contents) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return false;
    // Sized once when the length is known, rather than doubled as it grows.
    struct stat info;
    if (fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        contents.reserve(std::size_t(info.st_size));
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) contents.append(chunk, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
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
// The reader's lines one at a time, so that a large file is never held twice
// (as its contents and as all its lines).
class LineSource {
public:
    explicit LineSource(const std::string& contents) : contents(contents) {}
    const FileLine* peek() {
        while (next == pending.size()) {
            if (start >= contents.size()) return nullptr;
            pending.clear();
            next = 0;
            std::size_t end = contents.find('\n', start);
            if (end == std::string::npos) end = contents.size();
            std::size_t stop = end;
            if (stop > start && contents[stop - 1] == '\r') --stop;
            addLine(pending, contents.substr(start, stop - start), ++number);
            start = end + 1;
        }
        return &pending[next];
    }
    void advance() { ++next; }

private:
    const std::string& contents;
    std::size_t start = 0;
    int number = 0;
    std::vector<FileLine> pending;  // the pieces of one file line
    std::size_t next = 0;
};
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
    std::string contents;
    if (!readWholeFile(name, contents)) {
        report.result = LoadResult::CannotOpen;
        return report;
    }
    return readConstructionText(contents);
}

LoadReport readConstructionText(const std::string& contents) {
    LoadReport report;
    LineSource lines(contents);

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
