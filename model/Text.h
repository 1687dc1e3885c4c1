#pragma once
#include "model/Object.h"

#include <cstddef>
#include <string>

extern const Kind textKind;

// The longest text a text object holds, in characters; its file token may be this long.
constexpr int MAX_TEXT_CHARACTERS = 2000;

// Free text in the drawing, standing at a place in world coordinates, of
// several lines. A measurement's name in braces ("{u}") shows its current
// value; any other braces stay as typed. Moved like a label.
class Text : public Object {
public:
    Text(Document& document, const char* text, double x, double y);
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    void recompute() override {}
    std::int16_t getParents(Object**) override { return 0; }
    void grabbedAt(double x, double y) override;
    void dragTo(double x, double y) override;
    void archive(StateArchive& a) override;

    // The text as shown: the braces replaced. Cut at n bytes.
    const char* shownText(char* out, std::size_t n);

    std::string text;
    double x, y;  // the first line's left end, world coordinates
    double grabX = 0, grabY = 0;
};

// The file's form of a text: a double quote becomes a single one (as in a
// name), a line break "\n" and a backslash "\\". decodeText undoes it.
std::string encodeText(const std::string& text);
std::string decodeText(const char* token);
