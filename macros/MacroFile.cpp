#include "macros/MacroFile.h"

#include "files/CommentBlock.h"
#include "files/ConstructionFile.h"
#include "files/LineSource.h"
#include "macros/MacroList.h"
#include "model/Object.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <sys/stat.h>
#include <vector>

namespace {

struct KindKeyword {
    int kind;
    const char* keyword;
};
constexpr KindKeyword kindKeywords[] = {{KIND_POINT, "point"}, {KIND_LINE, "line"}, {KIND_CIRCLE, "circle"}};
constexpr int FILE_KINDS = KIND_POINT | KIND_LINE | KIND_CIRCLE;

// The match is exact, case included. 0 stands for an unknown word, which readParameter() treats as
// a fault.
int kindOfKeyword(const std::string& keyword) {
    for (const KindKeyword& k : kindKeywords)
        if (keyword == k.keyword) return k.kind;
    return 0;
}

void appendLine(std::string& out, const char* tag, const char* text) {
    out += tag;
    appendWithCrLf(out, text);
    out += "\r\n";
}

// Walks the lines of one macro file, as they come from the file; every fault
// ends the reading at the line read last.
class MacroParser {
public:
    explicit MacroParser(LineSource& lines) : lines(lines) {}
    MacroReadReport run();

private:
    bool next() {
        if (!pieces.empty()) {
            current = std::move(pieces.front());
            pieces.pop_front();
            return true;
        }
        if (started) lines.advance();
        started = true;
        const FileLine* l = lines.peek();
        if (!l) return false;
        current = *l;  // kept: the report names the last line even behind the end
        // A step is a construction line, read as long as those are (a
        // polygon's); every other line goes on as the next after
        // MACRO_LINE_CHARACTERS characters, as it always did.
        if (!begins("S:")) cutCurrent();
        return true;
    }
    void cutCurrent() {
        const std::string text = std::move(current.text);
        std::size_t start = 0;
        int characters = 0;
        std::vector<std::string> cut;
        for (std::size_t p = 0; p < text.size(); ++p) {
            if ((static_cast<unsigned char>(text[p]) & 0xC0) == 0x80) continue;
            if (characters == MACRO_LINE_CHARACTERS) {
                cut.push_back(text.substr(start, p - start));
                start = p;
                characters = 0;
            }
            ++characters;
        }
        cut.push_back(text.substr(start));
        current.text = std::move(cut.front());
        for (std::size_t i = 1; i < cut.size(); ++i) pieces.push_back({current.number, std::move(cut[i])});
    }
    const std::string& line() const { return current.text; }
    bool begins(const char* tag) const { return line().compare(0, 2, tag) == 0; }
    // The texts of a macro end at a zero byte, as they do in the program.
    std::string rest() const { return line().c_str() + 2; }
    // Both return false where the file ends behind the block.
    bool readComment(Macro& macro, bool& faulty);
    bool readParameter(Macro& macro, bool& faulty);
    MacroReadReport faulty();
    MacroReadReport read(std::unique_ptr<Macro> macro);

    LineSource& lines;
    std::deque<FileLine> pieces;  // the rest of a long line that is no step
    bool started = false;
    FileLine current{0, {}};
    std::vector<int> stepLines;
};

MacroReadReport MacroParser::faulty() {
    MacroReadReport report;
    report.result = MacroReadResult::Faulty;
    // An empty file stops at its first line, which is empty.
    report.lineNumber = current.number ? current.number : 1;
    report.line = line();
    return report;
}

MacroReadReport MacroParser::read(std::unique_ptr<Macro> macro) {
    MacroReadReport report;
    report.macro = std::move(macro);
    report.stepLines = std::move(stepLines);
    return report;
}

// Expects the opening line in view. Text behind either comment mark on its own line is dropped,
// and the closing mark counts only at the start of a line.
bool MacroParser::readComment(Macro& macro, bool& isFaulty) {
    CommentReader comment(MACRO_COMMENT_ROOM);
    for (;;) {
        if (!next()) return isFaulty = true, false;
        if (begins("*/")) break;
        comment.addLine(line());
        // Tested after each line, so the report names the line that no longer fitted.
        if (comment.overflowed()) return isFaulty = true, false;
    }
    macro.comment.assign(comment.text().c_str());
    return next();
}

// The flag starts out true, so every early return counts as a fault. It is cleared once all three
// lines are accepted; a false from the last next() then just means the file has ended.
bool MacroParser::readParameter(Macro& macro, bool& isFaulty) {
    isFaulty = true;
    if (!begins("P:")) return false;
    const std::string name = rest();
    if (!next() || !begins("L:")) return false;
    const std::string prompt = rest();
    if (!next() || !begins("T:")) return false;
    const int kind = kindOfKeyword(rest());
    if (!kind) return false;
    isFaulty = false;
    // Created only after the kind is known, so a faulty parameter adds nothing to the macro.
    macro.appendParameter(new ParameterList(nullptr, prompt.c_str(), name.c_str(), kind));
    return next();
}

MacroReadReport MacroParser::run() {
    if (!next() || !begins("N:")) return faulty();
    auto macro = std::make_unique<Macro>(rest().c_str(), takeMacroCommand());
    if (!next()) return faulty();
    bool isFaulty = false;
    if (begins("/*") && !readComment(*macro, isFaulty)) return isFaulty ? faulty() : read(std::move(macro));
    while (!begins("S:"))
        if (!readParameter(*macro, isFaulty)) return isFaulty ? faulty() : read(std::move(macro));
    for (;;) {
        // A recorded step ends with its line feed; a loaded one does too.
        macro->appendStep((rest() + '\n').c_str());
        stepLines.push_back(current.number);
        do {
            if (!next()) return read(std::move(macro));
        } while (line().empty());
        if (!begins("S:")) return faulty();
    }
}

}  // namespace

// Other flags are masked off first and the remainder must be exactly one kind: a point flag gives
// "point", point and line together give null.
const char* parameterKeyword(int kind) {
    for (const KindKeyword& k : kindKeywords)
        if ((kind & FILE_KINDS) == k.kind) return k.keyword;
    return nullptr;
}

std::string macroFileText(const Macro& macro) {
    std::string out;
    appendLine(out, "N:", macro.name);
    appendLine(out, "/*", "");
    // Wrapped to the width at which the reader splits lines, so that it need not split them again.
    appendWithCrLf(out, wrapComment(macro.comment, MACRO_LINE_CHARACTERS).c_str());
    appendLine(out, "*/", "");
    for (const ParameterList* p = macro.parameters; p; p = p->next) {
        appendLine(out, "P:", p->name);
        appendLine(out, "L:", p->prompt);
        if (const char* keyword = parameterKeyword(p->kind)) appendLine(out, "T:", keyword);
    }
    // The step's own line feed leaves an empty line behind it.
    for (const ConstructionStep* s = macro.steps; s; s = s->next) appendLine(out, "S:", s->text);
    return out;
}

MacroReadReport parseMacroText(const std::string& contents) {
    LineSource lines(contents, READ_LINE_CHARACTERS);
    return MacroParser(lines).run();
}

MacroReadReport loadMacroFile(const char* fileName) {
    MacroReadReport report;
    std::FILE* f = std::fopen(fileName, "rb");
    struct stat info;
    // A folder opens as a stream but cannot be read; it counts as not openable.
    if (!f || fstat(fileno(f), &info) != 0 || S_ISDIR(info.st_mode)) {
        if (f) std::fclose(f);
        report.result = MacroReadResult::CannotOpen;
        return report;
    }
    LineSource lines(f, READ_LINE_CHARACTERS, READ_PART_BYTES);
    report = MacroParser(lines).run();
    const bool failed = lines.failed();
    std::fclose(f);
    if (failed) {
        report = MacroReadReport();
        report.result = MacroReadResult::CannotOpen;
    }
    return report;
}
