#include "app/Startup.h"

#include "app/AcceleratorTable.h"
#include "app/CommandTable.h"
#include "app/CommentDialog.h"
#include "app/CursorResources.h"
#include "app/DialogTemplates.h"
#include "app/AppCommands.h"
#include "app/Document.h"
#include "app/FileCommands.h"
#include "app/MacroFileList.h"
#include "app/MainWindow.h"
#include "app/MenuResource.h"
#include "app/MyBitmapPS.h"
#include "app/ObjectChoice.h"
#include "app/Palette.h"
#include "app/PaletteIcons.h"
#include "app/Profile.h"
#include "app/ProgramIcon.h"
#include "app/NumberDialog.h"
#include "app/TextDialog.h"
#include "app/PropertyDialog.h"
#include "app/RecoveryCopy.h"
#include "app/ScreenPlacement.h"
#include "files/IO.h"
#include "macros/MacroList.h"
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/Object.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Accelerators.h"
#include "ui/Cursor.h"
#include "ui/DialogTemplate.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/Program.h"
#include "ui/ToolDialog.h"
#include "ui/platform/PlatformLock.h"
#include "ui/platform/PlatformProfile.h"
#include "ui/platform/PlatformTimer.h"
#include "ui/platform/PlatformWindow.h"

#include <vector>

String printerName("", 64);
std::int16_t printComment = 1;
double printScale = 0;
double printTextPoints = 10;

namespace {

// The construction changes in too many ways to tell the title each time
// (steps, undo, the view, a restored copy): it looks a few times a second.
constexpr int TITLE_INTERVAL_MS = 150;
platform::TimerId titleTimer = 0;

// Unlisted resource numbers leave the cursor as it is. The three cursors are created in
// loadCursors, after this hook is connected, so a tool may ask for one only from then on.
void cursorOf(int resource) {
    switch (resource) {
    case CURSOR_PEN: mainWindow.setCursor(mainWindow.cursor1); break;
    case CURSOR_POINTING: mainWindow.setCursor(mainWindow.cursor2); break;
    case CURSOR_GRABBING: mainWindow.setCursor(mainWindow.cursor3); break;
    default: break;
    }
}

void systemCursorOf(int kind) { mainWindow.setCursor(kind); }

// Prompts that arrive without a palette, as after shutDown, are dropped.
void promptOf(const char* text) {
    if (toolPalette) toolPalette->setPrompt(text);
}

void syncOf(int command) {
    if (toolPalette) toolPalette->sync(command);
}

void capture() { platform::setCapture(mainWindow.handle); }
void release() { platform::releaseCapture(); }

void connectHooks() {
    toolHost = ToolHost{cursorOf, systemCursorOf, promptOf, syncOf, capture, release, chooseObject, editProperties, askKindNumber, askTextObject};
    titleChanged = [] { mainWindow.setTitle(); };
    beginNewConstruction = newConstruction;
    showComment = editComment;
    macroHelp = &help;
    macroMenu = &commandMenu;
    macroStateChanged = syncEnabledCommands;
}

// The palette's outer size before it exists: its template in a frame like
// the main window's (known once that is shown).
void paletteSizeAhead(int& w, int& h) {
    const DialogTemplate* t = findDialogTemplate(PALETTE_TEMPLATE);
    w = t ? t->width : 0;
    h = t ? t->height : 0;
    platform::windowSizeForClient(mainWindow.handle, false, w, h);
}

// Returns the outer rectangle it asked for: the stored one, key by key, else
// the first start's.
void placeFromSettings(int& x, int& y, int& w, int& h) {
    const std::vector<platform::ScreenArea> screens = platform::screenAreas();
    int pw, ph;
    paletteSizeAhead(pw, ph);
    const platform::ScreenArea screen = screens.empty() ? platform::ScreenArea{0, 0, 800, 600} : screens.front();
    const WindowPlace first = firstPlace(screen, pw, ph);
    x = profile.readNumber("window-x", first.x);
    y = profile.readNumber("window-y", first.y);
    w = profile.readNumber("window-w", first.width);
    h = profile.readNumber("window-h", first.height);
    keepOnScreen(x, y, w, h, screens);
    platform::moveWindow(mainWindow.handle, x, y);
    platform::resizeWindow(mainWindow.handle, w, h);
}

void placeWindow() {
    int x, y, w, h;
    placeFromSettings(x, y, w, h);
    mainWindow.show();
    // Some systems tell the frame's size only once the window is shown: then
    // the same placement again, now that frame and client add up.
    int nx, ny, nw, nh;
    mainWindow.outerRect(nx, ny, nw, nh);
    // Repeated once at most, so a system that insists on another rectangle cannot cause a loop.
    if (nx != x || ny != y || nw != w || nh != h) placeFromSettings(x, y, w, h);
}

void startView() {
    mainWindow.xmin = -1.1;
    mainWindow.xmax = 1.1;
    mainWindow.ymin = -1.1;
    mainWindow.ymax = 1.1;
    programState().currentTool = &noTool;
    mainWindow.fitView();
    mainWindow.setTitle();
}

void loadCursors() {
    mainWindow.cursor1 = new Cursor(1);
    mainWindow.cursor2 = new Cursor(2);
    mainWindow.cursor3 = new Cursor(3);
    mainWindow.setCursor(mainWindow.cursor1);
}

void makePalette() {
    toolPalette = new ToolDialog(&mainWindow, &commandMenu, paletteRows(), &doc().showHidden);
    toolPalette->create();
    WindowPlace main;
    mainWindow.outerRect(main.x, main.y, main.width, main.height);
    int ignored, pw = 0, ph = 0;
    const bool open = toolPalette->outerRect(ignored, ignored, pw, ph);
    const std::vector<platform::ScreenArea> screens = platform::screenAreas();
    int px, py;
    placeBeside(main, pw, ph, screens, px, py);
    px = profile.readNumber("dialog-x", px);
    py = profile.readNumber("dialog-y", py);
    if (open) keepOnScreen(px, py, pw, ph, screens);
    toolPalette->place(px, py);
}

}  // namespace

void installResources() {
    program.className.assign(profile.section);  // the program's one name, "KORVEX"
    setMenuResources(&programMenus());
    setAcceleratorTables(&programAccelerators());
    setCursorResources(&programCursors());
    setDialogTemplates(&programDialogs());
    registerProgramIcon();
    registerPaletteIcons();
}

void startUp(int argc, String* argv) {
    // Read before anything is written: the version box greets a first start only.
    const bool firstStart = platform::profileKeys(profile.section).empty();
    connectHooks();
    placeWindow();
    startView();
    loadCursors();
    commandMenu.attach();
    mainWindow.buffered = 1;
    makePalette();
    installTool(pointTool);
    buildCommandTable(commandMenu);
    loadPreviewSetting();
    loadDecimalsSetting();
    connectDocument();
    mainWindow.setMinSize(200, 200);
    program.acceleratorWindow = mainWindow.handle;
    program.accelerators = loadAccelerators(100);
    platform::setFocus(mainWindow.handle);
    if (firstStart) showInformation();
    // Work a killed program left behind comes first; the user's answer
    // decides whether the file named at the start is opened instead.
    bool restored = false;
    if (recoveryCopy.open(platform::dataFolder("recovery"))) {
        restored = recoveryCopy.offerCopies();
        connectDocument();
    }
    recoveryCopy.startTimer();
    if (argc > 1 && !restored) loadAtStart(argv[1]);
    reloadMacroFiles();
    printerName.assign(profile.readText("printer", ""));
    mainWindow.setTitle();
    titleTimer = platform::startTimer(TITLE_INTERVAL_MS, [] { mainWindow.setTitle(); });
}

void shutDown() {
    platform::stopTimer(titleTimer);
    titleTimer = 0;
    recoveryCopy.close();
    // The macros end with the run, their files stay for the next.
    macroFilesChanged = nullptr;
    resetMacros();
    macroMenu = nullptr;
    macroStateChanged = nullptr;
    doc().undo.availabilityChanged = nullptr;
    doc().undo.stepEnded = nullptr;
    delete offscreenPicture;
    offscreenPicture = nullptr;
    delete toolPalette;
    toolPalette = nullptr;
}

void connectDocument() {
    Document& d = doc();
    d.show(mainWindow);
    d.undo.availabilityChanged = syncEnabledCommands;
    d.undo.stepEnded = [] { recoveryCopy.resume(); };
    if (toolPalette) toolPalette->hiddenShown = &d.showHidden;
    commandMenu.check(7010, d.grid.shown != 0);
    commandMenu.check(4001, d.showHidden != 0);
    syncEnabledCommands();
}

int vekMain(int argc, String* argv) {
    startUp(argc, argv);
    program.run();
    shutDown();
    return 0;
}
