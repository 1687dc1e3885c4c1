#pragma once
// The readers' lines one at a time, from contents in memory or straight from
// a file, so that a large file is never held whole, nor all its lines.
#include "files/Strings.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// A line as the reader sees it, with the number of the file line it came from.
struct FileLine {
    int number;
    std::string text;
};

// The comment's lines are written at most this long, and other readers'
// lines (macro files) read so.
constexpr int CONSTRUCTION_LINE_CHARACTERS = 509;
// A construction file's lines are read this long: a polygon's line names up
// to a thousand corners; a file line is taken in parts of READ_PART_BYTES.
constexpr int READ_LINE_CHARACTERS = 1024 * (maxTokenCharacters + 8);
constexpr std::size_t READ_PART_BYTES = 4 * std::size_t(READ_LINE_CHARACTERS);

// Lines end at LF, a CR before it belongs to the end; a byte order mark
// before the first line is dropped. Each line is decoded (UTF-8, else
// Windows-1252), and a line longer than maxLineCharacters characters goes on
// as the next line, with the same number.
class LineSource {
public:
    explicit LineSource(const std::string& contents, int maxLineCharacters = CONSTRUCTION_LINE_CHARACTERS)
        : contents(&contents), maxLineCharacters(maxLineCharacters) {}
    // A file line longer than partBytes (no line the writers make comes near
    // the default) is handed on in parts of about that size, each decoded by
    // itself, so that a file of one endless line is refused after its first part.
    explicit LineSource(std::FILE* file, int maxLineCharacters = CONSTRUCTION_LINE_CHARACTERS,
                        std::size_t partBytes = 65536)
        : file(file), maxLineCharacters(maxLineCharacters), partBytes(std::max<std::size_t>(partBytes, 4)) {}
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // The current line; null at the end. Stays good until advance.
    const FileLine* peek();
    void advance() { ++next; }
    // The file could not be read to its end.
    bool failed() const { return readError; }

private:
    bool nextRaw();

    const std::string* contents = nullptr;
    std::size_t start = 0;
    std::FILE* file = nullptr;
    int maxLineCharacters;
    std::size_t partBytes = 65536;
    std::vector<char> buffer;
    std::size_t bufferPos = 0, bufferEnd = 0;
    bool readError = false;
    std::string raw;                // the file line, without its end
    std::string carried;            // the start of the next part of a long line
    bool continued = false;         // raw is a part that the next one goes on with
    bool sameLine = false;          // raw goes on with the part before
    int number = 0;
    std::vector<FileLine> pending;  // the pieces of one file line
    std::size_t next = 0;
};

// Whether the text begins with a byte order mark; removes it.
bool dropByteOrderMark(std::string& firstLine);
