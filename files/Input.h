#pragma once
#include "files/ReadFailure.h"
#include "files/Strings.h"

class Document;
class Object;

// The parsed form of one construction-file line: groups of a name and its
// options, the type keyword and the parameters.
class Input {
public:
    Input();
    bool parseLine(const char* text);
    // Reads one token into out and returns the position after it.
    const char* readToken(String& out, const char* p);
    // The object named by parameter i, of a kind in kindMask (0: any).
    Object* parameterObject(int i, int kindMask);
    // Parameter i as a coordinate (the whole text a finite number).
    bool numberParameter(int i, double& value);
    // Names the new object from group g and applies the group's options.
    bool finishObject(Object& obj, int g);

    Strings groups[8];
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
