#include "files/CommentBlock.h"

namespace {
// A line beginning with "*/" would end the block early and hide every object
// behind it; a leading blank keeps it inside and changes only white space.
std::string guardBlockEnd(const std::string& wrapped) {
    std::string out;
    out.reserve(wrapped.size());
    bool lineStart = true;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        if (lineStart && wrapped.compare(i, 2, "*/") == 0) out += ' ';
        out += wrapped[i];
        lineStart = wrapped[i] == '\n';
    }
    return out;
}
}  // namespace

std::string wrapComment(const char* c) {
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
    return guardBlockEnd(out);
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
