/*
 * Shared helpers for the tools: converting pixels to world coordinates, highlighting, prompts,
 * cursors and picking. pick gathers candidates from the document's object list, reports an empty
 * result through refuse, and leaves the choice among several to the host by way of choose. Tools
 * advance only when pick returns true.
 */
#include "tools/Action.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolHost.h"
#include "ui/Messages.h"

void Action::activate() { setCursor(CURSOR_PEN); }

void Action::toWorld(long x, long y, double& wx, double& wy) {
    doc().view->toWorld(int(x), int(y), wx, wy);
}

void Action::highlight(Object* object) {
    if (!object->traced) object->highlighted = 1;
}

void Action::unhighlight(Object* object) {
    if (!object->traced) object->highlighted = 0;
}

void Action::prompt(int message) { programState().feedback.toolPrompt(messageText(message)); }

void Action::setCursor(int cursor) { toolHost.setCursor(cursor); }

namespace {
// Masks without a case of their own, such as PICK_MOVABLE, get the general message.
int nothingHere(int kindMask) {
    switch (kindMask) {
    case PICK_POINTS: return REFUSED_NO_POINT;
    case PICK_LINES: return REFUSED_NO_LINE;
    case PICK_CIRCLES: return REFUSED_NO_CIRCLE;
    case PICK_LINES_AND_CIRCLES: return REFUSED_NO_LINE_OR_CIRCLE;
    case PICK_ANY: return REFUSED_NO_OBJECT;
    default: return REFUSED_NOTHING_FITTING;
    }
}
}  // namespace

Object* Action::choose(std::span<Object* const> candidates, double wx, double wy) {
    if (candidates.size() > 1) return toolHost.choose(candidates, wx, wy);
    return candidates.empty() ? nullptr : candidates.front();
}

bool Action::pick(double wx, double wy, Object*& chosen, int kindMask) {
    const auto candidates = doc().objects.pickAt(wx, wy, chosen, kindMask, true);
    // A cancelled choice had candidates and needs no word.
    if (candidates.empty()) refuse(nothingHere(kindMask));
    // Written even on failure, after pickAt has had the held object: an empty or cancelled pick
    // leaves the caller's field null.
    chosen = choose(candidates, wx, wy);
    return chosen != nullptr;
}

void Action::refuse(int message) { programState().feedback.refused(message); }
