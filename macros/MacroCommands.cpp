/*
 * Moves macros between files and the macro list and reports to the user what went wrong. Loading
 * yields a report that owns the macro; once a clash of names is settled, the macro is handed to
 * macroDefineTool, which links it into the list and the menu. Saving writes the file first and
 * notes its name on the macro only when that succeeded.
 */
#include "macros/MacroCommands.h"

#include "macros/Macro.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroFile.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/Document.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolManager.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformFile.h"

#include <memory>
#include <string>

namespace {

// Null while the document has no view.
Window* owner() { return doc().view ? doc().view->window : nullptr; }

void warn(const std::string& text) { warning(text.c_str(), messageText(1), owner()); }

// A comment longer than a macro file holds would be saved but never load
// again; it is cut to that room, not inside a character or a line break.
void fitToFile(std::string& text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes are passed over, so a cut can only fall before the first byte of a
        // character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == std::size_t(MACRO_COMMENT_ROOM)) {
            // With room for 3 characters, "ab\r\ncd" reaches the limit at the LF; stepping back
            // drops the CR too and leaves "ab".
            if (i > 0 && text[i] == '\n' && text[i - 1] == '\r') --i;
            text.resize(i);
            return;
        }
        ++characters;
    }
}


}  // namespace

FileSelector& saveMacroSelector() {
    static FileSelector selector(nullptr, String(73), String(74), String(79), true);
    // The selector is made once and kept, while the view's window may be another by the next call,
    // so the window is set each time.
    selector.window = owner();
    return selector;
}

// Open form: loading must neither ask about replacing the file it reads
// nor take a file that does not exist.
FileSelector& loadMacroSelector() {
    static FileSelector selector(nullptr, String(73), String(75), String(79), false);
    selector.window = owner();
    return selector;
}

bool writeMacroFile(const Macro& macro, const char* fileName) {
    switch (platform::writeFileAtomically(fileName, macroFileText(macro))) {
    case platform::SaveResult::Saved: return true;
    case platform::SaveResult::CannotOpen: warn(messageWith(40, fileName)); return false;
    case platform::SaveResult::WriteFailed: warn(messageWith(41, fileName)); return false;
    }
    return false;
}

Macro* readMacroFile(const char* fileName) {
    MacroReadReport report = loadMacroFile(fileName);
    if (report.result == MacroReadResult::CannotOpen) {
        warn(messageWith(40, fileName));
        return nullptr;
    }
    if (report.result == MacroReadResult::Faulty) {
        warn(messageWith(78, report.line.c_str()));
        return nullptr;
    }
    std::unique_ptr<Macro> loaded = std::move(report.macro);
    loaded->file = fileName;
    bool taken = true;
    if (Macro* old = macroDefineTool.findMacro(loaded->name)) {
        taken = askYesNo(messageWith(340, loaded->name).c_str(), messageText(1), owner()) == ANSWER_YES;
        // This deletes the old macro, so it must come before the new one is added: the name then
        // stays unique in the list.
        if (taken) macroDefineTool.removeMacro(old);
    }
    // Taken before release() empties the smart pointer. It serves both cases below: the list owns
    // the macro, or loaded still does until this function returns.
    Macro* macro = loaded.get();
    if (taken) macroDefineTool.addMacro(loaded.release());
    // A macro left out still shows its comment; it goes when the dialog has closed.
    editMacroComment(*macro);
    return taken ? macro : nullptr;
}

Macro* reloadMacroFile(const char* fileName) {
    MacroReadReport report = loadMacroFile(fileName);
    if (report.result == MacroReadResult::CannotOpen) return nullptr;
    if (report.result == MacroReadResult::Faulty) {
        warn(messageFilled(341, {fileName, report.line.c_str()}));
        return nullptr;
    }
    // Done only after the new file has been parsed, so a faulty or missing file leaves the macro
    // already in the list alone.
    if (Macro* old = macroDefineTool.findMacro(report.macro->name)) macroDefineTool.removeMacro(old);
    // Set before addMacro, because that calls macroFilesChanged.
    report.macro->file = fileName;
    Macro* macro = report.macro.release();
    macroDefineTool.addMacro(macro);
    return macro;
}

std::string proposedFileName(const Macro& macro) {
    if (macro.name.empty()) return "";
    std::string name = macro.name.c_str();
    // A separator would make the name a path.
    for (char& c : name)
        if (c == '/') c = '_';
    // A macro named "a/b" is proposed as "a_b", a dot and the text of message 79.
    return name + "." + messageText(79);
}

void editMacroComment(Macro& macro) {
    Dialog dialog(owner(), DIALOG_MACRO_COMMENT, macroHelp, HELP_MACRO_COMMENT);
    MultilineItem text(101, &dialog, macro.comment, MACRO_COMMENT_ROOM);
    dialog.run();
    if (dialog.result != 1) return;
    std::string edited = text.text.c_str();
    fitToFile(edited);
    if (edited != macro.comment.c_str()) macro.comment.assign(edited.c_str());
}

void saveMacroCommand() {
    Macro* macro = chooseMacro();
    if (!macro) return;
    String name = saveMacroSelector().select(proposedFileName(*macro).c_str());
    // On cancel or a failed write, the file names noted on the macros stay as they were.
    if (name.empty() || !writeMacroFile(*macro, name)) return;
    // The file now holds this macro only.
    for (Macro* m = macroList; m; m = m->next)
        if (m->file == name.c_str()) m->file.clear();
    // The loop may just have cleared this macro's own entry, when it is saved to the same file
    // again, so it is set afterwards.
    macro->file = name.c_str();
    if (macroFilesChanged) macroFilesChanged();
}

void loadMacroCommand() {
    BusyScope scope;
    String name = loadMacroSelector().select();
    if (!name.empty()) readMacroFile(name);
}

void deleteMacroCommand() {
    if (Macro* macro = chooseMacro()) macroDefineTool.removeMacro(macro);
}

void macroCommentCommand() {
    if (Macro* macro = chooseMacro()) editMacroComment(*macro);
}
