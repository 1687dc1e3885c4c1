#pragma once
#include <string>
#include <vector>

struct Window;

// Writes the construction; shows message 40 or 41 on failure. The old file
// stays whole when writing fails.
bool saveConstructionFile(const char* fileName, const Window* owner);

enum class LoadResult { Loaded, Cancelled, CannotOpen, FaultyLine };
struct LoadReport {
    LoadResult result = LoadResult::Loaded;
    int lineNumber = 0;     // of the faulty line, counted from 1
    std::string line;       // the faulty line
};

// Reads a construction file into a new construction. Messages and the
// faulty-line dialog go to the user unless quiet is set (then only the report tells).
LoadReport loadConstructionFile(const char* fileName, const Window* owner, bool quiet = false);

// Reads file contents into the construction as it stands (the loader has
// begun a new construction before).
LoadReport readConstructionText(const std::string& contents, const Window* owner, bool quiet);

// The text the writer produces for the current construction (CR LF lines).
std::string constructionText();
// Splits file contents into lines as the reader sees them, each with the
// number of the file line it came from.
struct FileLine {
    int number;
    std::string text;
};
void splitLines(const std::string& contents, std::vector<FileLine>& lines);
