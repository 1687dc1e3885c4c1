/*
 * Handlers that carry out menu and keyboard commands on the current document, the main window and
 * the settings. A handler shared by several commands reads commandMenu.lastCommand and turns the
 * number into a colour, a digit count or a direction, so that field has to be set before the call.
 * Commands that rebuild the object list restart the current tool first, then change the list
 * inside an UndoScope and redraw. Settings are written to the profile when they are chosen, and
 * the load functions bring them back together with their check marks.
 */
#include "app/AppCommands.h"

#include "app/Document.h"
#include "app/MainWindow.h"
#include "app/MyBitmapPS.h"
#include "app/Profile.h"
#include "app/RecoveryCopy.h"
#include "model/Commands.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "tools/Action.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "tools/ToolManager.h"
#include "ui/Dialog.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/ToolDialog.h"
#include "ui/platform/Platform.h"

namespace {

constexpr int INFORMATION_DIALOG = 115;

void restartTool() {
    programState().currentTool->deactivate();
    programState().currentTool->activate();
    programState().currentTool->showPrompt();
}

// The palette pointer may be null, in which case only the menu reflects the command.
void syncPalette(int command) {
    if (toolPalette) toolPalette->sync(command);
}

}  // namespace

bool newConstruction() {
    // closeQuery is asked only when there are changes, and a refusal returns before anything has
    // been touched.
    if (doc().objects.changed && !mainWindow.closeQuery()) return false;
    // Saved or dropped: either way its copy has served.
    recoveryCopy.discard();
    restartTool();
    {
        // The inner block ends the scope before markSaved and the reset of the changed flag run.
        UndoScope step(doc().undo);
        doc().objects.clear();
        doc().counters.reset();
        doc().objects.comment.assign("");
    }
    // A fresh construction has nothing to lose; undoing this brings the old
    // one back as changed, since it no longer has its file name.
    doc().undo.markSaved();
    // With the flag at zero, another call right away passes the test at the top without asking.
    doc().objects.changed = 0;
    doc().currentColor = 0;
    doc().objects.redraw();
    forgetFileName();
    mainWindow.setTitle();
    return true;
}

void newConstructionCommand() { newConstruction(); }

void mapFigureCommand() {
    restartTool();
    {
        UndoScope step(doc().undo);
        mapFigure(doc());
    }
    doc().objects.redraw();
}

void deleteLastObject() {
    restartTool();
    // An empty list returns before an undo scope is opened, though the tool has been restarted by
    // then.
    if (!doc().objects.tail) return;
    // One scope spans the first deletion and the loop, so the invisible objects removed along with
    // it belong to the same step.
    UndoScope step(doc().undo);
    doc().objects.deleteWithDependants(doc().objects.tail->owner());
    // What the user cannot see at the end would otherwise take one keystroke each.
    // A compound goes only when none of it is seen: a perpendicular is visible
    // although its auxiliary point is hidden.
    while (doc().objects.tail && doc().objects.tail->isInvisible() &&
           doc().objects.tail->owner()->isInvisible())
        doc().objects.deleteWithDependants(doc().objects.tail->owner());
    doc().objects.redraw();
}

void showInformation() {
    Dialog dialog(&mainWindow, INFORMATION_DIALOG);
    dialog.run();
}

void exitProgram() {
    if (!mainWindow.closeQuery()) return;
    delete offscreenPicture;
    // Cleared so that a second call deletes a null pointer, which does nothing.
    offscreenPicture = nullptr;
    platform::postQuit(0);
}

void toggleShowHidden() {
    doc().showHidden = !doc().showHidden;
    doc().objects.redraw();
    syncPalette(commandMenu.lastCommand);
    commandMenu.check(CMD_SHOW_HIDDEN, doc().showHidden != 0);
}

namespace {
constexpr const char* PREVIEW_KEY = "preview";
}  // namespace

void togglePreview() {
    const bool on = !programState().feedback.isEnabled();
    programState().feedback.setEnabled(on);
    profile.writeNumber(PREVIEW_KEY, on ? 1 : 0);
    commandMenu.check(CMD_PREVIEW, on);
}

void loadPreviewSetting() {
    // A missing entry reads as 1, so the preview starts switched on.
    const bool on = profile.readNumber(PREVIEW_KEY, 1) != 0;
    programState().feedback.setEnabled(on);
    commandMenu.check(CMD_PREVIEW, on);
}

namespace {
constexpr const char* DECIMALS_KEY = "decimals";

void showDecimals() {
    // Visits the whole range so that the old mark is cleared as the new one is set; this needs
    // consecutive command numbers. With measureDecimals at 2, only CMD_DECIMALS_0 + 2 is checked.
    for (int d = 0; d <= MAX_DECIMALS; ++d) commandMenu.check(CMD_DECIMALS_0 + d, d == measureDecimals);
}
}  // namespace

void chooseDecimals() {
    const int d = commandMenu.lastCommand - CMD_DECIMALS_0;
    if (d < 0 || d > MAX_DECIMALS) return;
    measureDecimals = d;
    profile.writeNumber(DECIMALS_KEY, d);
    showDecimals();
    doc().objects.redraw();
}

void readDecimalsSetting() {
    const int d = profile.readNumber(DECIMALS_KEY, 2);
    // A stored value out of range falls back to 2 and is not clamped: -1 gives 2, not 0.
    measureDecimals = d >= 0 && d <= MAX_DECIMALS ? d : 2;
}

void loadDecimalsSetting() {
    readDecimalsSetting();
    showDecimals();
}

int colorOfCommand(int command) {
    switch (command) {
    case CMD_COLOR_BLACK: return 0;
    case CMD_COLOR_BLUE: return 1;
    case CMD_COLOR_PINK: return 2;
    case CMD_COLOR_GREEN: return 3;
    case CMD_COLOR_CYAN: return 4;
    case CMD_COLOR_BROWN: return 5;
    default: return -1;
    }
}

void chooseColor() {
    const int index = colorOfCommand(commandMenu.lastCommand);
    // A command that is no colour leaves the current colour and the palette as they were.
    if (index < 0) return;
    doc().currentColor = std::int16_t(index);
    syncPalette(commandMenu.lastCommand);
}

void clearAllTracks() {
    doc().objects.clearTracks();
    doc().objects.redraw();
}

void zoomInCommand() { mainWindow.zoomIn(); }
void zoomOutCommand() { mainWindow.zoomOut(); }
void centreCommand() { mainWindow.centreView(); }

void panCommand() {
    switch (commandMenu.lastCommand) {
    case CMD_PAN_LEFT: mainWindow.panHorizontal(1); break;
    case CMD_PAN_RIGHT: mainWindow.panHorizontal(0); break;
    case CMD_PAN_UP: mainWindow.panVertical(2); break;
    case CMD_PAN_DOWN: mainWindow.panVertical(3); break;
    default: break;
    }
}

void helpContents() { help.index(); }
void helpOnHelpCommand() { help.helpOnHelp(); }

void selectToolCommand() { selectTool(commandMenu.lastCommand); }
