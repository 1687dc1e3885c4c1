/*
 * Writes a text object's parameters as a quoted, encoded text followed by x and y, and builds the
 * object from such a line again.
 */
#include "files/IO.h"

#include "files/Input.h"
#include "model/Kind.h"
#include "model/Text.h"

static_assert(maxQuotedParameterCharacters == MAX_TEXT_CHARACTERS, "every text the dialog takes must read back");

TextIO textIO;

TextIO::TextIO() : IO("text") { registerKind(textKind); }

void TextIO::writeParameters(Object& obj) {
    auto& t = static_cast<Text&>(obj);
    buffer.append("\"");
    buffer.append(encodeText(t.text).c_str());
    buffer.append("\",");
    writeNumber(t.x);
    buffer.append(",");
    writeNumber(t.y);
}

bool TextIO::read(Input& in) {
    if (in.parameters.count != 3 || in.groupCount != 1) return false;
    double x, y;
    if (!in.numberParameter(1, x) || !in.numberParameter(2, y)) return false;
    // Made only after the counts and both numbers have passed, so a line refused above creates no
    // object.
    auto* made = new Text(*in.document, decodeText(in.parameters.items[0]).c_str(), x, y);
    return in.finishObject(*made, 0);
}
