/*
 * Collects one object for each macro parameter, then builds the macro's steps in the document. A
 * click that picks an object goes through choose, which adds a name pair to translations and moves
 * currentParameter on; when the parameters run out, replay feeds the steps to readLine and restart
 * prepares the next round. The macro has to be set before the tool is installed, as both command
 * handlers do, because activate takes the first parameter from it.
 */
#include "macros/MacroRunAction.h"

#include "files/Input.h"
#include "files/TranslationList.h"
#include "macros/Macro.h"
#include "macros/MacroList.h"
#include "macros/MacrosItem.h"
#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "ui/Dialog.h"
#include "ui/Menu.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

#include <string>

MacroRunAction macroRunTool;

namespace {
// The prompt line's buffer: longer texts are cut, never in the middle of a character.
constexpr std::size_t PROMPT_CAPACITY = 255;
}  // namespace

MacroRunAction::~MacroRunAction() { discardTranslations(); }

void MacroRunAction::discardTranslations() {
    delete translations;
    translations = nullptr;
}

void MacroRunAction::showPrompt() {
    std::string text = macro ? std::string(macro->name.c_str()) + " : " : std::string("???");
    if (currentParameter) text += currentParameter->prompt.c_str();
    if (text.size() > PROMPT_CAPACITY) {
        // A continuation byte at the cut means a character would be split, so the cut moves back
        // to its lead byte: with a two-byte character at 254 and 255 it ends at 254 and drops
        // both.
        std::size_t cut = PROMPT_CAPACITY;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    programState().feedback.toolPrompt(text.c_str());
}

void MacroRunAction::activate() {
    currentParameter = macro ? macro->parameters : nullptr;
    discardTranslations();
    chosen.clear();
    setCursor(CURSOR_POINTING);
}

void MacroRunAction::deactivate() {
    currentParameter = nullptr;
    doc().objects.clearHighlights();
    doc().objects.redraw();
    discardTranslations();
    chosen.clear();
}

void MacroRunAction::restart() {
    currentParameter = macro ? macro->parameters : nullptr;
    discardTranslations();
    for (Object* o : chosen) unhighlight(o);
    chosen.clear();
    doc().objects.redraw();
    showPrompt();
}

void MacroRunAction::click(long x, long y) {
    if (!macro) return;
    // A macro without parameters has nothing to ask for: the click applies it.
    if (!currentParameter) {
        if (!macro->parameters) {
            replay();
            restart();
        }
        return;
    }
    double wx, wy;
    toWorld(x, y, wx, wy);
    Object* object = nullptr;
    // A miss leaves the same parameter pending, so the user can simply click again.
    if (!pick(wx, wy, object, currentParameter->kind) || !object) return;
    choose(object);
}

void MacroRunAction::choose(Object* object) {
    highlight(object);
    chosen.push_back(object);
    doc().objects.redraw();
    auto* node = new TranslationList(object->name, currentParameter->name);
    if (translations) translations->append(node); else translations = node;
    currentParameter = currentParameter->next;
    if (currentParameter) {
        showPrompt();
        return;
    }
    // The order matters: replay reads the translations that restart deletes.
    replay();
    restart();
}

bool MacroRunAction::replay() {
    // One application is one step to undo, however many objects it builds.
    UndoScope step(doc().undo);
    // The reader appends a node for every object it creates, so the chain
    // needs a head even when there are no parameters.
    if (!translations) translations = new TranslationList("", "");
    setActiveTranslation(translations);
    bool built = true;
    for (ConstructionStep* step = macro->steps; step; step = step->next) {
        if (!readLine(doc(), step->text)) {
            built = false;
            break;
        }
    }
    // Reached after a failed step too, since the loop breaks instead of returning; restart deletes
    // the chain next, and the reader must not keep a pointer to it.
    setActiveTranslation(nullptr);
    if (!built) warning(messageText(81), messageText(1), doc().view ? doc().view->window : nullptr);
    return built;
}

void MacroRunAction::forget(Macro* deleted) {
    if (macro != deleted) return;
    // Cleared before restart, which would otherwise fetch its first parameter from the deleted
    // macro.
    macro = nullptr;
    if (programState().currentTool == this) restart();
    currentParameter = nullptr;
}

Macro* chooseMacro() {
    if (!macroList) return nullptr;
    Dialog dialog(doc().view->window, DIALOG_MACROS, macroHelp, HELP_MACROS);
    MacrosItem list(101, &dialog);
    dialog.run();
    // Besides 1, the list's own control number counts as a choice, so a double click there works
    // like OK.
    if (dialog.result != 1 && dialog.result != list.control) return nullptr;
    return macroAt(list.selected);
}

void callMacroCommand() {
    if (!macroList) return;
    Macro* chosen = chooseMacro();
    if (!chosen) {
        restorePreviousTool();
        return;
    }
    macroRunTool.macro = chosen;
    installTool(macroRunTool);
}

void applyMacroItem() {
    macroRunTool.macro = macroMenu ? macroOfCommand(macroMenu->lastCommand) : nullptr;
    installTool(macroRunTool);
}
