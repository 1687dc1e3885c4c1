#pragma once
#include <string>
#include <vector>

// The construction comment holds paragraphs separated by CR LF. In the file
// each paragraph is wrapped at the first space after column 60 and
// paragraphs are separated by empty lines. `lineCharacters` is the longest
// line the file's reader takes whole.
std::string wrapComment(const char* comment, int lineCharacters);

// Builds the comment back from the lines of the block; copying stops at
// `limit` characters so nothing overflows the comment's room.
class CommentReader {
public:
    explicit CommentReader(std::size_t limit) : limit(limit) {}
    void addLine(const std::string& line);
    const std::string& text() const { return comment; }
    // Whether the lines held more than the limit.
    bool overflowed() const { return cut; }

private:
    void append(const std::string& s);
    std::size_t limit;
    std::string comment;
    bool newParagraph = true;
    std::size_t characters = 0;
    bool cut = false;
};
