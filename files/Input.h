#pragma once
#include "files/ReadFailure.h"
#include "files/Strings.h"

#include <vector>

class Document;
class Object;

// A line's room: a group is a name and at most 7 options; the groups are an
// object and its companions (a regular polygon's corners), the parameters at
// most a polygon's corners.
constexpr int MAX_LINE_GROUPS = 100;
constexpr int MAX_GROUP_TOKENS = 8;
constexpr int MAX_LINE_PARAMETERS = 1000;

// The parsed form of one construction-file line: groups of a name and its
// options, the type keyword and the parameters.
class Input {
public:
    Input();
    bool parseLine(const char* text);
    // Reads one token into out and returns the position after it.
    // A token in quotes may hold up to quotedLimit characters; any longer, it
    // is cut there and its line refused.
    const char* readToken(String& out, const char* p, int quotedLimit = maxTokenCharacters);
    // The object named by parameter i, of a kind in kindMask (0: any).
    Object* parameterObject(int i, int kindMask);
    // Parameter i as a coordinate (the whole text a finite number).
    bool numberParameter(int i, double& value);
    // Names the new object from group g and applies the group's options.
    bool finishObject(Object& obj, int g);

    std::vector<Strings> groups;
    std::int16_t groupCount = 0;
    String keyword;
    Strings parameters;
    // Why the last line was refused; None after a line that was read.
    ReadFailureReport failure;
    bool fail(ReadFailure reason, const char* detail = "");  // always false
    // The document the line is read into; set by readLine.
    Document* document = nullptr;
};

// Parses the line and hands it to the IO of its keyword, which makes its
// objects in the document.
bool readLine(Document& document, const char* text);

Input& input();
