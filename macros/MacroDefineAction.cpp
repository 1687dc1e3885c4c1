/*
 * Lets the user define a macro by picking parameters and then targets, and keeps the list of
 * macros. Clicks add parameters in state 1 and targets in state 2; state 0 ignores them. Before a
 * macro is made, checkTargets walks from the targets back to the parameters and marks what it
 * meets; defineMacro records the marked objects as steps. The marks must therefore survive from
 * one to the other. addMacro and removeMacro keep the list, the menu and the change callbacks in
 * step.
 */
#include "macros/MacroDefineAction.h"

#include "files/IO.h"
#include "macros/Macro.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/Menu.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

#include <vector>

MacroDefineAction macroDefineTool;

namespace {

constexpr int PICK_PARAMETERS = KIND_POINT | KIND_LINE | KIND_CIRCLE;

void stateChanged() {
    if (macroStateChanged) macroStateChanged();
}

void filesChanged() {
    if (macroFilesChanged) macroFilesChanged();
}

void warn(const char* text) { warning(text, messageText(1), doc().view ? doc().view->window : nullptr); }

// The circle flag is tested first, then the line flag; whatever has neither gets the prompt for a
// point.
int defaultPrompt(const Object* object) {
    if (object->kind & KIND_CIRCLE) return 65;
    if (object->kind & KIND_LINE) return 64;
    return 63;
}

}  // namespace

MacroDefineAction::~MacroDefineAction() { discardLists(); }

bool MacroDefineAction::isParameter(const Object* object) const {
    for (const ParameterList* p = parameters; p; p = p->next)
        if (p->object == object) return true;
    return false;
}

void MacroDefineAction::discardLists() {
    delete parameters;
    delete targets;
    // Must be null afterwards: defineMacro runs deactivate and activate in a row, and both come
    // through here.
    parameters = targets = nullptr;
}

void MacroDefineAction::unhighlightLists() {
    for (ParameterList* list : {parameters, targets})
        for (ParameterList* p = list; p; p = p->next) unhighlight(p->object);
    doc().objects.redraw();
}

// Starts at the head pointer itself, so an empty list needs no case of its own. Adding at the end
// keeps the picking order.
void MacroDefineAction::append(ParameterList*& list, ParameterList* node) {
    ParameterList** link = &list;
    while (*link) link = &(*link)->next;
    *link = node;
}

void MacroDefineAction::activate() {
    discardLists();
    state = 1;
    setCursor(CURSOR_POINTING);
    targetsOpen = defineOpen = false;
    stateChanged();
}

void MacroDefineAction::deactivate() {
    // Needs the lists to find the highlighted objects, so it comes before they are discarded.
    unhighlightLists();
    discardLists();
    state = 0;
    targetsOpen = defineOpen = false;
    stateChanged();
}

void MacroDefineAction::showPrompt() { prompt(state == 2 ? 61 : 60); }

void MacroDefineAction::click(long x, long y) {
    if (state == 0) return;
    double wx, wy;
    toWorld(x, y, wx, wy);
    // Picked objects are highlighted and so cannot be picked twice. A target
    // may be of any kind (an angle, a curve), a parameter is what others are made of.
    const int mask = state == 1 ? PICK_PARAMETERS : PICK_ANY;
    Object* object = choose(doc().objects.pickAt(wx, wy, nullptr, mask, false), wx, wy);
    if (!object) return;
    if (state == 1) takeParameter(object); else takeTarget(object);
}

void MacroDefineAction::takeParameter(Object* object) {
    Dialog dialog(doc().view->window, DIALOG_PARAMETER, macroHelp, HELP_PARAMETER);
    StringItem prompt(101, &dialog, messageText(defaultPrompt(object)));
    dialog.focusItem = 101;
    dialog.run();
    if (dialog.result != 1) return;
    // A prompt left empty is replaced by message 69.
    const char* text = prompt.text.length() ? prompt.text.c_str() : messageText(69);
    append(parameters, new ParameterList(object, text));
    targetsOpen = true;
    stateChanged();
    highlight(object);
    doc().objects.redraw();
}

void MacroDefineAction::takeTarget(Object* object) {
    // Entering state 2 took the highlight off the parameters, so they can be picked again and must
    // be refused here.
    if (isParameter(object)) {
        warn(messageText(68));
        return;
    }
    if (!checkTarget(object)) return;
    append(targets, new ParameterList(object));
    defineOpen = true;
    stateChanged();
    highlight(object);
    doc().objects.redraw();
}

// The caller must have cleared the marks and marked the parameters. For a circle on points A and B
// with only A a parameter, the walk enters the circle, skips A as marked, then enters B, which has
// no parents, and fails. A failed walk leaves its marks behind, so the next check has to clear
// them.
bool MacroDefineAction::isConstructible(Object* object) {
    // Depth first over the parents; a deep chain of dependants must not
    // exhaust the stack, so the walk keeps its own.
    // A frame asks its object for the parents again at each step: a list
    // kept in the frame would move when the stack grows.
    struct Frame {
        Object* object;
        std::size_t at;
    };
    // Marked means a parameter or an object already walked, so ancestors shared by several targets
    // are walked once.
    if (object->marked) return true;
    std::vector<Frame> stack;
    auto enter = [this, &stack](Object* o) -> bool {
        o->marked = 1;
        // A compound's twin is written in its owner's line, which a
        // parameter never gets: the twin of a parameter cannot be rebuilt.
        if (o->owner() != o && isParameter(o->owner())) return false;
        Object* room[PARENT_ROOM];
        if (o->parentList(room).empty()) return false;  // free, and not a parameter
        stack.push_back({o, 0});
        return true;
    };
    if (!enter(object)) return false;
    while (!stack.empty()) {
        Frame& top = stack.back();
        Object* room[PARENT_ROOM];
        const std::span<Object* const> parents = top.object->parentList(room);
        if (top.at == parents.size()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before enter is called, since its push_back may move the stack and
        // leave top dangling.
        Object* parent = parents[top.at++];
        if (parent->marked) continue;
        if (!enter(parent)) return false;
    }
    return true;
}

bool MacroDefineAction::checkTarget(Object* object) {
    doc().objects.clearMarks();
    for (ParameterList* p = parameters; p; p = p->next) p->object->marked = 1;
    if (isConstructible(object)) return true;
    warn(messageWith(67, object->name).c_str());
    return false;
}

// Unlike in checkTarget, the marks add up over all targets and are left standing on success:
// together they are the objects the macro needs.
bool MacroDefineAction::checkTargets() {
    doc().objects.clearMarks();
    for (ParameterList* p = parameters; p; p = p->next) p->object->marked = 1;
    for (ParameterList* t = targets; t; t = t->next) {
        if (!isConstructible(t->object)) {
            warn(messageWith(67, t->object->name).c_str());
            return false;
        }
    }
    return true;
}

bool MacroDefineAction::isTarget(const Object* object) const {
    for (const ParameterList* t = targets; t; t = t->next)
        if (t->object == object) return true;
    return false;
}

// Changes the hidden flags for the time of the write, so nothing may return between setting and
// restoring them.
const char* MacroDefineAction::stepText(Object& object, bool hideAuxiliaries) {
    // The line names the object and a compound's companions; each that is no
    // target is written hidden, and then shown as it was.
    const Kind& k = *object.type;
    std::vector<Object*> named{&object};
    if (Object* companion = k.companionOf ? k.companionOf(object) : nullptr) named.push_back(companion);
    if (k.moreCompanionsOf)
        for (Object* more : k.moreCompanionsOf(object)) named.push_back(more);
    std::vector<std::int16_t> wasHidden;
    for (Object* o : named) {
        wasHidden.push_back(o->hidden);
        if (hideAuxiliaries && !isTarget(o)) o->hidden = 1;
    }
    const char* text = object.io()->write(object);
    for (std::size_t i = 0; i < named.size(); ++i) named[i]->hidden = wasHidden[i];
    return text;
}

Macro* MacroDefineAction::findMacro(const char* name) {
    for (Macro* m = macroList; m; m = m->next)
        if (m->name == name) return m;
    return nullptr;
}

void MacroDefineAction::defineMacro(const char* name, bool hideAuxiliaries) {
    if (Macro* old = findMacro(name)) {
        if (askYesNo(messageWith(72, name).c_str(), messageText(1), doc().view->window) != ANSWER_YES) return;
        removeMacro(old);
    }
    auto* macro = new Macro(name, takeMacroCommand());
    // The marks are those of the checkTargets just before.
    for (Object* o = doc().objects.head; o; o = o->next) {
        // Parameters are marked too, but get no step, as the macro is given them when applied.
        // Objects without a mark play no part in building the targets.
        if (!o->marked || isParameter(o) || !o->io()) continue;
        const char* text = stepText(*o, hideAuxiliaries);
        if (*text) macro->appendStep(text);
    }
    for (ParameterList* p = parameters; p; p = p->next) {
        p->kind = p->object->kind;
        // The steps were written with the objects' present names, so each parameter has to carry
        // the same name for them to find it.
        p->name.assign(p->object->name);
    }
    macro->appendParameter(parameters);
    // The chain now belongs to the macro; without this, deactivate would delete it. The parameters
    // lost their highlight on entering state 2, so deactivate need not see them.
    parameters = nullptr;
    deactivate();
    activate();
    showPrompt();
    addMacro(macro);
}

// Takes ownership and puts the macro at the front. prevLink holds the address of the pointer
// leading to a macro: adding A before B makes B's prevLink point to A's next, and A's to
// macroList. Removal then treats the head like any other macro.
void MacroDefineAction::addMacro(Macro* macro) {
    macro->next = macroList;
    if (macroList) macroList->prevLink = &macro->next;
    macro->prevLink = &macroList;
    macroList = macro;
    if (macroMenu) macroMenu->append(MACROS_POPUP, macro->command, macro->name, applyMacroItem);
    stateChanged();
    filesChanged();
}

void MacroDefineAction::removeMacro(Macro* macro) {
    *macro->prevLink = macro->next;
    if (macro->next) macro->next->prevLink = macro->prevLink;
    if (macroMenu) macroMenu->remove(MACROS_POPUP, macro->command);
    stateChanged();
    // The run tool must not go on with a macro that is gone.
    macroRunTool.forget(macro);
    // Only now, since the menu entry and the run tool are still reached through the macro above.
    // Callers must not use the pointer afterwards.
    delete macro;
    filesChanged();
}

void MacroDefineAction::setParameters() {
    if (state == 2) deactivate();
    installTool(*this);
}

void MacroDefineAction::setTargets() {
    // Asked again while targets are being picked, this drops the targets, keeps the parameters and
    // stays in state 2.
    if (state == 2) {
        unhighlightLists();
        delete targets;
        targets = nullptr;
        defineOpen = false;
        stateChanged();
        return;
    }
    if (state != 0 && parameters) {
        unhighlightLists();
        state = 2;
        showPrompt();
        return;
    }
    // No parameter has been picked yet, so the tool starts over in state 1.
    warn(messageText(62));
    activate();
}

void MacroDefineAction::define() {
    if (state != 2 || !parameters || !targets) {
        warn(messageText(66));
        return;
    }
    Dialog dialog(doc().view->window, DIALOG_MACRO_NAME, macroHelp, HELP_MACRO_NAME);
    StringItem name(101, &dialog, "");
    CheckItem hideAuxiliaries(102, &dialog, true);
    dialog.focusItem = 101;
    for (;;) {
        dialog.run();
        // The check runs on each pass, so the marks are fresh when defineMacro reads them.
        // Cancelling or a failed check keeps the picked lists.
        if (dialog.result != 1 || !checkTargets()) return;
        if (name.text.length()) break;
        warn(messageText(70));
    }
    defineMacro(name.text, hideAuxiliaries.checked != 0);
    // Also when the user kept an older macro of the name: the definition
    // stays, but is not offered again until it changes.
    targetsOpen = defineOpen = false;
    stateChanged();
}

void setParametersCommand() { macroDefineTool.setParameters(); }
void setTargetsCommand() { macroDefineTool.setTargets(); }
void defineMacroCommand() { macroDefineTool.define(); }
