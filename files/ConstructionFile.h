#pragma once
// Reading and writing construction files. This layer reports what happened;
// the file commands tell the user.
#include "files/LineSource.h"
#include "files/ReadFailure.h"
#include "files/Strings.h"
#include "ui/platform/PlatformFile.h"

#include <string>
#include <vector>

class Document;

// Every function is handed the document it reads into or writes.

// Writes the construction; the old file stays whole when writing fails.
// A construction written whole is no longer changed.
platform::SaveResult saveConstructionFile(Document& document, const char* fileName);

enum class LoadResult { Loaded, Cancelled, CannotOpen, FaultyLine };
struct LoadReport {
    LoadResult result = LoadResult::Loaded;
    int lineNumber = 0;     // of the faulty line, counted from 1
    std::string line;       // the faulty line
    bool absent = false;    // CannotOpen: there is no file of that name yet
    bool tooLarge = false;  // CannotOpen: the file does not fit into memory
    ReadFailureReport failure;  // why it was refused
    int objectsBefore = 0;  // objects read from the lines before it
};

// An empty construction with the start's colour, names and comment.
void beginEmptyConstruction(Document& document);

// Whether the file begins with the view line the writer puts first, so that a
// construction file under another name is known as one.
bool looksLikeConstructionFile(const char* fileName);

// Reads a construction file into a new construction.
LoadReport loadConstructionFile(Document& document, const char* fileName);

// Reads file contents into the construction as it stands (the loader has
// begun a new construction before).
LoadReport readConstructionText(Document& document, const std::string& contents);

// The text the writer produces for the current construction (CR LF lines).
std::string constructionText(Document& document);
// The same in parts, for a writer that spreads the work: the view and the
// comment, then each object's line in list order.
std::string constructionHeadText(Document& document);
class Object;
void appendObjectText(std::string& out, Object& object);
// Appends text with every line feed written as carriage return and line feed.
void appendWithCrLf(std::string& out, const char* text);
// The whole file; false when it cannot be opened or read (a folder).
// absent, when given, tells whether the file does not exist at all.
bool readWholeFile(const char* fileName, std::string& contents, bool* absent = nullptr);
// Splits file contents into lines as the reader sees them (LineSource).
void splitLines(const std::string& contents, std::vector<FileLine>& lines,
                int maxLineCharacters = READ_LINE_CHARACTERS);
