/*
 * Shows a movable text in which each name in braces that finds a valid measurement is replaced by
 * its value. The stored text keeps the braces; shownText writes the filled-in form into a caller's
 * buffer whenever the text is drawn or measured. Both draw and distance go through it and split
 * the result with forEachLine, so picking follows what is on screen. encodeText and decodeText
 * convert the stored text to and from a form on a single line.
 */
#include "model/Text.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Measurement.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "model/View.h"

#include <cmath>
#include <cstring>

namespace {
NameCounter textCounter(690);

// Room for the shown text: every character four bytes, and the numbers put in.
constexpr std::size_t SHOWN_BYTES = 4 * MAX_TEXT_CHARACTERS + 1024;
// The width per character is an estimate that distance uses in place of the font's real widths.
// The line height serves both drawing and picking and must stay common to them.
constexpr double CHAR_PIXELS = 7, LINE_PIXELS = 16;

const char* const textPicture[KIND_PICTURE_SIZE] = {
    "                        ", "                        ", "                        ", "  ####################  ",
    "  ####################  ", "  ##       ##       ##  ", "  #        ##        #  ", "           ##           ",
    "           ##           ", "           ##           ", "           ##           ", "           ##           ",
    "           ##           ", "           ##           ", "           ##           ", "           ##           ",
    "           ##           ", "           ##           ", "         ######         ", "         ######         ",
    "                        ", "                        ", "                        ", "                        "};

Object* make(Document& document, Object* const*, double x, double y) { return new Text(document, "", x, y); }


const PropertyField textFields[] = {nameField, colorField, hiddenField};
const PropertySheet textProperties{.templateId = 110, .helpContext = HELP_PROPERTIES, .fields = textFields};

// Each line of s (up to its end or a line feed) in turn.
template <class F>
void forEachLine(char* s, F f) {
    // Each line feed is overwritten with a terminator while f runs and then put back, so s must be
    // writable. An empty string still gives one call with an empty line, and a line feed at the
    // end gives one more empty line.
    for (int i = 0;; ++i) {
        char* end = std::strchr(s, '\n');
        if (end) *end = 0;
        f(i, s);
        if (!end) return;
        *end = '\n';
        s = end + 1;
    }
}
}  // namespace

constinit const Kind textKind{
    .className = "Text",
    .caption = 691,
    .names = &textCounter,
    .io = &textIO,
    .keyword = "text",
    .command = CMD_TEXT,
    .placed = true,
    .make = make,
    .picture = {"Text", textPicture},
    .properties = &textProperties,
    .sentence = 692,
};

// Not fully reversible: a double quote becomes an apostrophe and carriage returns are dropped.
// Backslashes are doubled so that decodeText can tell a real one from the mark of a line feed.
std::string encodeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"') out += '\'';
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

std::string decodeText(const char* p) {
    std::string out;
    for (; *p; ++p) {
        // A backslash before any other character, or at the very end where p[1] is the terminator,
        // is copied as it stands.
        if (*p != '\\' || (p[1] != 'n' && p[1] != '\\')) {
            out += *p;
            continue;
        }
        out += p[1] == 'n' ? '\n' : '\\';
        // Steps over the second character of the pair, so a doubled backslash followed by n yields
        // a backslash and an n, not a line feed.
        ++p;
    }
    return out;
}

Text::Text(Document& document, const char* t, double px, double py) : Object(document), text(t), x(px), y(py) {
    setType(textKind);
    kind = KIND_MOVABLE;
    autoName(textCounter);
}

// Needs n of at least 1 for the terminator. Output that does not fit is cut off.
const char* Text::shownText(char* out, std::size_t n) {
    std::size_t k = 0;
    auto put = [&](const char* s, std::size_t len) {
        // One byte stays free for the terminator: with n = 10 and k = 7, at most 2 more bytes go
        // in.
        if (len > n - 1 - k) len = n - 1 - k;
        std::memcpy(out + k, s, len);
        k += len;
    };
    const char* p = text.c_str();
    while (*p) {
        const char* open = std::strchr(p, '{');
        const char* close = open ? std::strchr(open + 1, '}') : nullptr;
        // Without a closing brace the remainder is plain text, copied by the last put.
        if (!close) break;
        put(p, std::size_t(open - p));
        // The name looked up in place: a buffer on the stack, so drawing allocates nothing.
        char name[4 * 64 + 1];
        const std::size_t len = std::size_t(close - open - 1);
        Object* found = nullptr;
        // A name of more than 256 bytes is not looked up, and its reference is shown as written.
        if (len < sizeof name) {
            std::memcpy(name, open + 1, len);
            name[len] = 0;
            found = doc->objects.find(name);
        }
        // Gives null both for a name not found and for an object that is no measurement. These,
        // like an invalid measurement, leave the reference visible with its braces.
        auto* m = dynamic_cast<Measurement*>(found);
        if (m && m->valid) {
            char number[160];
            const char* v = m->valueText(number, sizeof number);
            put(v, std::strlen(v));
        } else {
            put(open, std::size_t(close + 1 - open));
        }
        p = close + 1;
    }
    put(p, std::strlen(p));
    out[k] = 0;
    return out;
}

void Text::draw(PS& ps) {
    if (isInvisible()) return;
    double dx, dy;
    doc->view->toDevice(x, y, ps, dx, dy);
    // Keeps the conversions to int below within range; a value too large for int would be
    // undefined there.
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) > 1e6 || std::fabs(dy) > 1e6) return;
    char shown[SHOWN_BYTES];
    shownText(shown, sizeof shown);
    ps.setColor(drawColor());
    const double line = LINE_PIXELS * ps.pixelScale;
    forEachLine(shown, [&](int i, const char* s) { ps.text(int(dx), int(dy + i * line), s, 0, ALIGN_MIDDLE); });
}

// Distance to the box around the shown lines, zero inside it.
double Text::distance(double px, double py) {
    char shown[SHOWN_BYTES];
    shownText(shown, sizeof shown);
    int widest = 0, lines = 0;
    forEachLine(shown, [&](int i, const char* s) {
        int characters = 0;
        // Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top bits
        // are 10.
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(s); *c; ++c)
            if ((*c & 0xC0) != 0x80) ++characters;
        widest = std::max(widest, characters);
        lines = i + 1;
    });
    const double pixel = doc->view->pixelSize;
    const double width = widest * CHAR_PIXELS * pixel;
    // y is the middle of the first line, so the box starts half a line above it. With y = 0, a
    // pixel size of 1 and two lines, it reaches from 8 down to -24.
    const double top = y + LINE_PIXELS * pixel / 2, bottom = top - lines * LINE_PIXELS * pixel;
    const double ox = px < x ? x - px : std::fmax(0, px - x - width);
    const double oy = py > top ? py - top : std::fmax(0, bottom - py);
    return std::hypot(ox, oy);
}

// Remembers where within the text it was grabbed, so that it does not jump to the pointer. Grabbed
// at (5, 3) while at (4, 1), it keeps (1, 2), and dragging to (10, 10) puts it at (9, 8).
void Text::grabbedAt(double wx, double wy) {
    grabX = wx - x;
    grabY = wy - y;
}

void Text::dragTo(double wx, double wy) {
    x = wx - grabX;
    y = wy - grabY;
}

// The same calls serve saving and loading, so their order fixes the record's layout. The string is
// left out; the archive takes only trivially copyable fields.
void Text::archive(StateArchive& a) {
    Object::archive(a);
    a(x);
    a(y);
}
