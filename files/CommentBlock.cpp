#include "files/CommentBlock.h"

namespace {
// A line beginning with "*/" would end the block early and hide every object
// behind it; a leading blank keeps it inside and changes only white space.
// The reader cuts a line longer than its limit into pieces, so a piece's
// start counts as a line start too (a long word with no space to wrap at).
std::string guardBlockEnd(const std::string& wrapped, int lineCharacters) {
    std::string out;
    out.reserve(wrapped.size());
    int column = 0;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(wrapped[i]) & 0xC0) != 0x80;
        if (starts && column % lineCharacters == 0 && wrapped.compare(i, 2, "*/") == 0) {
            out += ' ';
            ++column;
        }
        out += wrapped[i];
        if (wrapped[i] == '\n')
            column = 0;
        else
            column += starts;
    }
    return out;
}
}  // namespace

std::string wrapComment(const char* c, int lineCharacters) {
    std::string out;
    int column = 0;
    for (const char* p = c; *p;) {
        if (*p == '\r') {
            p += (p[1] == '\n') ? 2 : 1;
            if (column > 0) out += '\n';
            out += '\n';
            column = 0;
            continue;
        }
        out += *p++;
        // Columns count characters, not the bytes of a UTF-8 sequence.
        if ((static_cast<unsigned char>(out.back()) & 0xC0) != 0x80) ++column;
        if (*p == ' ' && column > 60) {
            ++p;
            out += '\n';
            column = 0;
        }
    }
    if (column > 0) out += '\n';
    return guardBlockEnd(out, lineCharacters);
}

void CommentReader::append(const std::string& s) {
    for (char c : s) {
        bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && characters == limit) {
            cut = true;
            return;
        }
        characters += starts;
        comment += c;
    }
}

void CommentReader::addLine(const std::string& line) {
    if (line.empty()) {
        append("\r\n");
        newParagraph = true;
        return;
    }
    if (!newParagraph) append(" ");
    append(line);
    newParagraph = false;
}
