// The construction in the browser: the page's script hands in the file's
// text and the pointer, and takes the picture and its texts out. Everything
// between is the program's own core, drawn as the main window draws it and
// moved as the move tool moves points.
#include "app/MessageTable.h"
#include "files/ConstructionFile.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/Pointprim.h"
#include "model/View.h"
#include "tools/Action.h"
#include "ui/Messages.h"
#include "ui/PS.h"
#include "ui/Window.h"
#include "ui/platform/web/WebNotes.h"
#include "ui/platform/web/WebSurface.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int MESSAGE_FAILED_LINE = 190;
constexpr int MESSAGE_LOADED_BEFORE = 199;
constexpr int MESSAGE_STEP_PLACE = 580;

struct Page {
    std::string text;  // the construction file, byte for byte
    Window window;
    View view;
    std::unique_ptr<Document> document;
    std::unique_ptr<BitmapPS> picture;
    Object* grabbed = nullptr;
    std::string answer;  // the last text handed to the script
};

Page& page() {
    static Page p;
    return p;
}

const char* answer(std::string text) {
    page().answer = std::move(text);
    return page().answer.c_str();
}

void appendJson(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    out += '"';
}

// As the command line reads a file for a picture: the view fitted to the
// window before the file's own view line is read.
LoadReport readPage() {
    Page& p = page();
    p.grabbed = nullptr;
    p.picture.reset();
    p.document = std::make_unique<Document>();
    p.view = View();
    p.view.window = &p.window;
    p.document->show(p.view);
    p.view.fitView();
    Document& d = *p.document;
    beginEmptyConstruction(d);
    LoadReport report = readConstructionText(d, p.text);
    d.undo.forget();
    p.picture = std::make_unique<BitmapPS>(p.window, 1);
    return report;
}

std::string failureText(const LoadReport& r) {
    std::string why = loadFailureText(r.failure);
    if (why.empty()) why = messageText(192);
    return messageWith(MESSAGE_FAILED_LINE, std::to_string(r.lineNumber).c_str()) + "\n" + decodeLine(r.line) +
           "\n" + why + "\n" + messageWith(MESSAGE_LOADED_BEFORE, std::to_string(r.objectsBefore).c_str());
}

}  // namespace

extern "C" {

// Installed before anything is read: the name prefixes are texts as well.
EMSCRIPTEN_KEEPALIVE void vek_start() { setMessageTable(programMessages); }

EMSCRIPTEN_KEEPALIVE const char* vek_message(int number) { return messageText(number); }

// The file's bytes (length n) shown in a picture of width × height pixels;
// the faulty line's report, empty when the whole file was read.
EMSCRIPTEN_KEEPALIVE const char* vek_open(const char* bytes, int n, int width, int height) {
    Page& p = page();
    p.text.assign(bytes, std::size_t(n));
    p.window.width = std::int16_t(width);
    p.window.height = std::int16_t(height);
    const LoadReport report = readPage();
    return answer(report.result == LoadResult::FaultyLine ? failureText(report) : std::string());
}

// The construction as the file has it again.
EMSCRIPTEN_KEEPALIVE void vek_reset() { readPage(); }

// Draws the picture and returns its pixels (R, G, B, A, row by row).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vek_draw() {
    Page& p = page();
    if (!p.picture || !p.picture->hasDevice()) return nullptr;
    p.document->objects.drawAll(*p.picture);
    return platform::web::surfaceRgba(p.picture->deviceContext);
}

// The texts of the last picture: [[x, y, width, height, "#rrggbb", text], ...].
// Written into the answer's own room, kept from picture to picture: a drag
// draws one picture per move.
EMSCRIPTEN_KEEPALIVE const char* vek_texts() {
    std::string& out = page().answer;
    out.assign("[");
    for (const auto& t : platform::web::surfaceTexts(page().picture->deviceContext)) {
        char head[96];
        std::snprintf(head, sizeof head, "%s[%.17g,%.17g,%d,%d,\"#%02x%02x%02x\",", out.size() > 1 ? "," : "", t.x,
                      t.y, t.width, t.height, redOf(t.color), greenOf(t.color), blueOf(t.color));
        out += head;
        appendJson(out, t.text);
        out += ']';
    }
    out += ']';
    return out.c_str();
}

// The view as [xmin, xmax, ymin, ymax], for whoever maps pixels to the plane.
EMSCRIPTEN_KEEPALIVE const char* vek_view() {
    const View& v = page().view;
    char text[128];
    std::snprintf(text, sizeof text, "[%.17g,%.17g,%.17g,%.17g]", v.xmin, v.xmax, v.ymin, v.ymax);
    return answer(text);
}

EMSCRIPTEN_KEEPALIVE const char* vek_comment() { return answer(decodeLine(page().document->objects.comment.c_str())); }

// What the reader told in message boxes, one per line.
EMSCRIPTEN_KEEPALIVE const char* vek_notes() {
    std::string out;
    for (const std::string& n : platform::web::takeNotes()) out += n + "\n";
    return answer(out);
}

// A press at a picture pixel takes the movable point there, as the move
// tool does (the choice among several offers the first point); 1 when one
// was taken. Nothing moves while step mode replays the construction.
EMSCRIPTEN_KEEPALIVE int vek_press(int x, int y) {
    Page& p = page();
    p.grabbed = nullptr;
    if (!p.document || p.document->objects.steps) return 0;
    double wx, wy;
    p.view.toWorld(x, y, wx, wy);
    Object* o = firstOffered(p.document->objects.pickAt(wx, wy, nullptr, PICK_MOVABLE, true));
    if (!o) return 0;
    p.grabbed = o;
    if (o) o->grabbedAt(wx, wy);
    if (!o->traced) o->highlighted = 1;
    return 1;
}

EMSCRIPTEN_KEEPALIVE int vek_drag(int x, int y) {
    Page& p = page();
    if (!p.grabbed) return 0;
    double wx, wy;
    p.view.toWorld(x, y, wx, wy);
    p.grabbed->dragTo(wx, wy);
    p.document->objects.recomputeDependants(p.grabbed);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void vek_release() {
    Page& p = page();
    if (p.grabbed && !p.grabbed->traced) p.grabbed->highlighted = 0;
    p.grabbed = nullptr;
}

// Step mode: n steps on (back when negative). From the whole construction a
// step on begins the replay at its first step, as step mode begins, and a
// step back at its last step but one. Reset leaves it.
EMSCRIPTEN_KEEPALIVE void vek_step(int n) {
    ObjectList& list = page().document->objects;
    vek_release();
    if (list.steps == 0 && n > 0) {
        list.steps = 1;
        list.step(n - 1);
        return;
    }
    if (list.steps == 0) {
        int shown, total;
        list.steps = 1;
        list.stepPlace(shown, total);
        list.step(total - 1);
    }
    list.step(n);
}

// "Schritt n von N" while stepping, else empty.
EMSCRIPTEN_KEEPALIVE const char* vek_step_place() {
    int shown, total;
    page().document->objects.stepPlace(shown, total);
    if (total == 0) return "";
    const std::string a = std::to_string(shown), b = std::to_string(total);
    return answer(messageFilled(MESSAGE_STEP_PLACE, {a.c_str(), b.c_str()}));
}

}  // extern "C"
