/*
 * Works out what the next click would take and shows it as a halo, a preview and a note in the
 * prompt line. Pointer and tool changes lead to refresh, which finds the hovered object through
 * the current tool's nextPick and asks for the picture to be shown again when the overlay needs
 * it. What draw records as drawn is what the next refresh compares with.
 */
#include "tools/ToolFeedback.h"

#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/PictureHooks.h"
#include "model/Pointprim.h"
#include "model/View.h"
#include "tools/Action.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "ui/Messages.h"
#include "ui/PS.h"

#include <cstdlib>

namespace {

constexpr int MESSAGE_CLICK_ASKS = 298;
// As far as the pick reaches: a refusal stays while the pointer is still on the spot.
constexpr int REFUSAL_REACH = 4;

// The object drawn again over a band of its highlight colour, two pixels
// wide on each side: thicker and ringed, whatever the colours.
void drawHalo(PS& ps, Object& o) {
    // The eight neighbouring pixels and four at distance two: twelve shifted copies make the band.
    static constexpr int ring[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1},
                                      {0, 1},   {1, 1},  {-2, 0}, {2, 0},  {0, -2}, {0, 2}};
    const int w = ps.width, h = ps.height;
    // The flags are changed on the real object, so they are put back before the final draw on top.
    const std::int16_t wasHighlighted = o.highlighted, hadName = o.showName;
    o.highlighted = 1;
    o.showName = 0;  // a ringed label would be a blot
    for (const auto& d : ring) {
        ps.setViewport(d[0], d[1], w, h);
        o.draw(ps);
    }
    ps.setViewport(0, 0, w, h);
    ps.unclip();
    o.highlighted = wasHighlighted;
    o.showName = hadName;
    o.draw(ps);
}

}  // namespace

bool ToolFeedback::active() const { return enabled && inside && !suspended; }

bool ToolFeedback::findHover() {
    // Cleared first, so that every early return leaves no stale object behind.
    hover = nullptr;
    several = false;
    if (!active()) return false;
    int mask = 0;
    Object* held = nullptr;
    if (!programState().currentTool->nextPick(mask, held)) return false;
    double wx, wy;
    doc().view->toWorld(px, py, wx, wy);
    several = doc().objects.peekAt(wx, wy, held, mask, hover) > 1;
    return true;
}

void ToolFeedback::show() {
    if (!pictureHooks.show) return;
    // Tells a draw that runs inside the hook to use the hover already found.
    showing = true;
    pictureHooks.show();
    showing = false;
}

void ToolFeedback::pointerAt(int x, int y) {
    inside = true;
    px = x;
    py = y;
    // Either axis is enough: refused at x = 100, the reason stays at 104 and goes at 105.
    if (refusal && (std::abs(x - refusedX) > REFUSAL_REACH || std::abs(y - refusedY) > REFUSAL_REACH)) {
        refusal = 0;
        updateNote();
    }
}

void ToolFeedback::buttonAt(int x, int y) {
    // The position must be stored first, because a refusal during the click takes its place from
    // px and py.
    pointerAt(x, y);
    if (!refusal) return;
    refusal = 0;
    updateNote();
}

void ToolFeedback::pointerMoved(int x, int y) {
    pointerAt(x, y);
    refresh();
}

void ToolFeedback::pointerLeft() {
    inside = false;
    refresh();
}

void ToolFeedback::refresh() {
    if (suspended) return;
    findHover();
    updateNote();
    const bool previewNow = active() && programState().currentTool->previewing();
    // A preview follows the pointer, so it is shown anew each time; previewDrawn brings one more
    // showing to wipe the last one.
    if (hover != haloDrawn || previewNow || previewDrawn) show();
}

void ToolFeedback::draw(PS& ps) {
    // Reset before the early return, so that a picture without an overlay is recorded as such.
    haloDrawn = nullptr;
    previewDrawn = false;
    if (!showing) findHover();
    if (!active()) return;
    if (programState().currentTool->previewing()) {
        double wx, wy;
        doc().view->toWorld(px, py, wx, wy);
        // The object follows the point the click would take, not the pointer.
        if (hover && (hover->kind & KIND_POINT)) {
            auto* p = static_cast<Pointprim*>(hover);
            wx = p->x;
            wy = p->y;
        }
        programState().currentTool->drawPreview(ps, wx, wy);
        previewDrawn = true;
    }
    if (hover) {
        drawHalo(ps, *hover);
        haloDrawn = hover;
    }
}

void ToolFeedback::setEnabled(bool on) {
    enabled = on;
    refresh();
}

void ToolFeedback::toolPrompt(const char* text) {
    toolText = text ? text : "";
    refusal = 0;
    several = false;  // found anew once the tool is done
    // Set directly and sent even if unchanged, unlike the texts that go through setLine.
    lineText = toolText;
    toolHost.setPrompt(toolText.c_str());
}

void ToolFeedback::refused(int message) {
    refusal = message;
    refusedX = px;
    refusedY = py;
    updateNote();
}

void ToolFeedback::updateNote() {
    // A refusal outranks the note about several objects.
    if (refusal) {
        setLine(messageText(refusal));
    } else if (hover && several) {
        const char* note = messageText(MESSAGE_CLICK_ASKS);
        setLine(toolText.empty() ? std::string(note) : toolText + " \u2013 " + note);
    } else {
        setLine(toolText);
    }
}

void ToolFeedback::setLine(const std::string& text) {
    // Refresh runs on every pointer move, so an unchanged text is not sent again.
    if (text == lineText) return;
    lineText = text;
    toolHost.setPrompt(lineText.c_str());
}

void ToolFeedback::reset() { *this = ToolFeedback(); }
