/*
 * Lays out the whole menu bar as one array fixed at compile time and supplies the small functions
 * its rows point to. buildCommandTable and syncEnabledCommands walk the array through commandRows,
 * the first taking the handlers, the second calling the conditions. What changes while the program
 * runs is not in the rows: the conditions read it afresh at each call. Row order places the menu
 * items only, since a palette button goes by group and slot: CMD_LINE is the fourth item under
 * "&Objekte" but has slot 1, so moving its row leaves its button where it is.
 */
#include "app/Commands.h"

#include "app/AppCommands.h"
#include "app/ColorToggle.h"
#include "app/CommentDialog.h"
#include "app/Description.h"
#include "app/ExportCommands.h"
#include "app/FileCommands.h"
#include "app/Grid.h"
#include "app/PrintCommands.h"
#include "app/Storyboard.h"
#include "app/WebExport.h"
#include "app/UndoCommands.h"
#include "macros/MacroCommands.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Kind.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "tools/StepAction.h"
#include "tools/ToolManager.h"

using namespace platform;
using namespace commandrow;

namespace {

// Handler of the CMD_SAVE row. It takes no arguments and returns nothing, so should
// saveConstruction give a result, it ends here and the menu does not learn from this call whether
// the file was written.
void save() { saveConstruction(); }
// Wraps saveConstructionAs in the same way for the CMD_SAVE_AS row; a result, if there is one, is
// dropped here too.
void saveAs() { saveConstructionAs(); }

// Asks the history of whichever document doc() gives at the moment of the call, so the answer
// follows a change of document. Nothing is remembered between calls: the menu item shows the new
// state only after syncEnabledCommands has run again, which must therefore follow whatever alters
// the history.
bool canUndo() { return doc().undo.canUndo(); }
// The counterpart for the CMD_REDO row. It is asked separately from canUndo because the two items
// are greyed independently of each other.
bool canRedo() { return doc().undo.canRedo(); }
// Condition of the CMD_MACRO_TARGETS row, read from the flag macroDefineTool keeps. The
// CMD_MACRO_PARAMETERS row before it has no condition, so syncEnabledCommands leaves that item
// alone and a definition can be begun without either flag being set. Code that changes the flag
// has to see to it that the items are synchronised afterwards.
bool targetsOpen() { return macroDefineTool.targetsOpen; }
// Condition of the CMD_MACRO_DEFINE row. It has a flag of its own, so the tool can open the choice
// of targets while the final step stays greyed.
bool defineOpen() { return macroDefineTool.defineOpen; }
// A null macroList stands for no macros at all, so whoever removes the last one must leave the
// pointer null. Four rows depend on this: saving, deleting, calling and commenting a macro.
// Loading has no condition, because it must also work while the list is empty.
bool macroExists() { return macroList != nullptr; }
// Condition of the CMD_MAP_FIGURE row. The answer is worked out from the current document by
// hasImage at each call, so there is no flag here that could fall out of step with the
// construction.
bool figureMappable() { return hasImage(doc()); }

// command, label, handler, key, palette place, enabled while
constexpr CommandRow rows[] = {
    popup("&Datei"),
    {CMD_NEW, "&Neue Konstruktion", newConstructionCommand},
    {CMD_OPEN, "&Öffnen \t^O", openConstruction, ctrl('O')},
    {CMD_SAVE, "&Sichern \t^S", save, ctrl('S')},
    {CMD_SAVE_AS, "Sichern &unter ... \t^U", saveAs, ctrl('U')},
    {CMD_EXPORT, "&Exportieren ...", exportCommand},
    {CMD_STORYBOARD, "Schritte e&xportieren ...", storyboardCommand},
    {CMD_WEB_EXPORT, "Als &Webseite exportieren ...", webExportCommand},
    separator(),
    {CMD_PRINTER_SETUP, "Drucker einrichten", printerSetupCommand},
    {CMD_PRINT, "&Drucken \t^P", printCommand, ctrl('P')},
    separator(),
    {CMD_EXIT, "&Ende \t^X", exitProgram, ctrl('X')},

    popup("&Objekte"),
    {CMD_POINT, "&Punkt \tP", selectToolCommand, letter('P'), kindTool(GROUP_DRAW, 0, 101, 206)},
    {CMD_SEGMENT, "&Strecke \tS", selectToolCommand, letter('S'), kindTool(GROUP_DRAW, 2, 102, 208)},
    {CMD_RAY, "St&rahl \tR", selectToolCommand, letter('R'), kindTool(GROUP_DRAW, 3, 104, 209)},
    {CMD_LINE, "&Gerade \tG", selectToolCommand, letter('G'), kindTool(GROUP_DRAW, 1, 103, 207)},
    {CMD_VECTOR, "&Vektor \tX", selectToolCommand, letter('X'), kindTool(GROUP_DRAW, 4, 150, 208)},
    {CMD_CIRCLE, "&Kreis \tK", selectToolCommand, letter('K'), kindTool(GROUP_DRAW, 5, 105, 220)},
    {CMD_RADIUS_CIRCLE, "Kreis mit Ra&dius \tD", selectToolCommand, letter('D'), kindTool(GROUP_DRAW, 7, 170, 506)},
    {CMD_POLYGON, "Viel&eck \tF", selectToolCommand, letter('F'), kindTool(GROUP_DRAW, 10, 171, 511)},
    separator(),
    {CMD_CIRCLE3, "Kreis (&3) \t3", selectToolCommand, typed('3'), kindTool(GROUP_DRAW, 6, 106, 221)},
    {CMD_ARC, "Kreis&bogen \tC", selectToolCommand, letter('C'), kindTool(GROUP_DRAW, 8, 160, 477)},
    {CMD_SEMICIRCLE, "&Halbkreis \t2", selectToolCommand, typed('2'), kindTool(GROUP_DRAW, 9, 161, 478)},
    {CMD_PERPENDICULAR, "&Lot \tL", selectToolCommand, letter('L'), kindTool(GROUP_CONSTRUCT, 1, 111, 226)},
    {CMD_PARALLEL, "Parallele \t1", selectToolCommand, typed('1'), kindTool(GROUP_CONSTRUCT, 2, 112, 226)},
    {CMD_MIDDLE, "Mi&tte \tT", selectToolCommand, letter('T'), kindTool(GROUP_CONSTRUCT, 0, 146, 207)},
    {CMD_ANGLE, "&Winkel \tW", selectToolCommand, letter('W'), kindTool(GROUP_CONSTRUCT, 3, 113, 227)},
    separator(),
    {CMD_POINTON, "Punkt auf &Objekt \tO", selectToolCommand, letter('O'), kindTool(GROUP_POINTS, 0, 116, 229)},
    submenu("&Messen"),
    {CMD_MEASURE_LENGTH, "&Länge", selectToolCommand, {}, kindTool(GROUP_MEASURE, 0, 200, 667)},
    {CMD_MEASURE_DISTANCE, "&Abstand zweier Punkte", selectToolCommand, {}, kindTool(GROUP_MEASURE, 1, 201, 207)},
    {CMD_MEASURE_POINT_LINE, "Abstand von einer &Geraden", selectToolCommand, {}, kindTool(GROUP_MEASURE, 2, 202, 665)},
    {CMD_MEASURE_RADIUS, "&Radius", selectToolCommand, {}, kindTool(GROUP_MEASURE, 3, 203, 666)},
    {CMD_MEASURE_PERIMETER, "&Umfang", selectToolCommand, {}, kindTool(GROUP_MEASURE, 4, 204, 228)},
    {CMD_MEASURE_AREA, "&Flächeninhalt", selectToolCommand, {}, kindTool(GROUP_MEASURE, 5, 205, 228)},
    {CMD_MEASURE_COORDINATES, "&Koordinaten", selectToolCommand, {}, kindTool(GROUP_MEASURE, 6, 206, 668)},
    separator(),
    {CMD_TEXT, "&Text", selectToolCommand, {}, kindTool(GROUP_MEASURE, 7, 207, 693)},
    endSubmenu(),

    popup("&Konstruktionen"),
    {CMD_INTERSECTION, "Sch&nitt \tN", selectToolCommand, letter('N'), kindTool(GROUP_POINTS, 1, 107, 222)},
    {CMD_PERPBISECTOR, "&Mittelsenkrechte \tM", selectToolCommand, letter('M'), kindTool(GROUP_CONSTRUCT, 4, 151, 207)},
    {CMD_ANGLEBISECTOR, "Winkel&halbierende \tH", selectToolCommand, letter('H'), kindTool(GROUP_CONSTRUCT, 5, 152, 227)},
    {CMD_TANGENT, "T&angenten \tA", selectToolCommand, letter('A'), kindTool(GROUP_CONSTRUCT, 6, 153, 454)},
    {CMD_REGULAR_POLYGON, "Re&gelmäßiges Vieleck \tY", selectToolCommand, letter('Y'), kindTool(GROUP_CONSTRUCT, 7, 172, 517)},
    separator(),
    {CMD_REFLECT, "Spiegelung an einer Gera&den", selectToolCommand, {}, kindTool(GROUP_MAP, 0, 190, 620)},
    {CMD_POINT_REFLECT, "&Punktspiegelung", selectToolCommand, {}, kindTool(GROUP_MAP, 1, 191, 621)},
    {CMD_ROTATE, "Dreh&ung", selectToolCommand, {}, kindTool(GROUP_MAP, 2, 192, 622)},
    {CMD_TRANSLATE, "Ve&rschiebung", selectToolCommand, {}, kindTool(GROUP_MAP, 3, 193, 623)},
    {CMD_DILATE, "&Zentrische Streckung", selectToolCommand, {}, kindTool(GROUP_MAP, 4, 194, 624)},
    {CMD_MAP_FIGURE, "&Figur abbilden", mapFigureCommand, {}, {}, figureMappable},
    separator(),
    {CMD_MOVE, "&Bewege Punkt \tB", selectToolCommand, letter('B'), tool(GROUP_MOVE, 0, 108, "Bewege Punkt", 223)},
    {CMD_MOVEON, "Bewegen auf Ob&jekt \tJ", selectToolCommand, letter('J'), tool(GROUP_MOVE, 1, 109, "Bewegen auf Objekt", 224)},
    {CMD_TRACK, "Ortsl&inie \tI", selectToolCommand, letter('I'), tool(GROUP_MOVE, 2, 110, "Ortslinie", 225)},
    {CMD_LOCUSCURVE, "Orts&kurve \tU", selectToolCommand, letter('U'), kindTool(GROUP_MOVE, 3, 180, 535)},
    {CMD_EDIT, "&Eigenschaften \tE", selectToolCommand, letter('E'), tool(GROUP_EDIT, 0, 117, "Eigenschaften", 228)},
    {CMD_HIDE, "&Verstecken \tV", selectToolCommand, letter('V'), tool(GROUP_EDIT, 1, 118, "Verstecken", 228)},
    separator(),
    {CMD_CLEAR_TRACKS, "&Lösche alle Ortslinien \tF6", clearAllTracks, alone(VK_F6),
     paletteSwitch(1, 120, "Lösche alle Ortslinien", 205)},
    {CMD_CLEAR_TRACKS_TOO, nullptr, clearAllTracks},
    {CMD_DELETE, "Lö&sche Objekt \tDel", selectToolCommand, alone(VK_DELETE)},
    separator(),
    {CMD_STEP_MODE, "&Schrittweise \tF4", startStepMode, alone(VK_F4)},
    submenu("Schri&tte"),
    {CMD_STEP_FORWARD, "Vor \t^Runter", stepForward, ctrl(VK_DOWN)},
    {CMD_STEP_BACK, "Zurück \t^Hoch", stepBack, ctrl(VK_UP)},
    {CMD_STEP_FORWARD_10, "10 vor \t^BildVor", stepForward10, ctrl(VK_NEXT)},
    {CMD_STEP_BACK_10, "10 zurück \t^BildZurück", stepBack10, ctrl(VK_PRIOR)},
    endSubmenu(),

    popup("&Optionen"),
    {CMD_UNDO, "&Rückgängig \t^Z", undoCommand, ctrl('Z'), {}, canUndo},
    {CMD_REDO, "&Wiederherstellen \t^Y", redoCommand, ctrl('Y'), {}, canRedo},
    separator(),
    {CMD_SHOW_HIDDEN, "Zeige &versteckte Objekte \tF8", toggleShowHidden, alone(VK_F8),
     paletteSwitch(0, 119, "Zeige versteckte Objekte", 204)},
    {CMD_COLOR_GROUPS, "Zeige &Farben ... \tF2", colorGroupsDialog, alone(VK_F2)},
    {CMD_RESET_TOOL, "&Werkzeug zurücksetzen \tEsc", resetTool, alone(VK_ESCAPE)},
    {CMD_PREVIEW, "&Vorschau beim Konstruieren", togglePreview},
    submenu("&Nachkommastellen"),
    {CMD_DECIMALS_0, "&0", chooseDecimals},
    {Command(CMD_DECIMALS_0 + 1), "&1", chooseDecimals},
    {Command(CMD_DECIMALS_0 + 2), "&2", chooseDecimals},
    {Command(CMD_DECIMALS_0 + 3), "&3", chooseDecimals},
    {Command(CMD_DECIMALS_0 + 4), "&4", chooseDecimals},
    {Command(CMD_DECIMALS_0 + 5), "&5", chooseDecimals},
    {CMD_DECIMALS_6, "&6", chooseDecimals},
    endSubmenu(),
    submenu("&Objektfarbe"),
    {CMD_COLOR_BLACK, "&Schwarz \t^1", chooseColor, ctrl('1'), colour(0, 130, "Schwarz")},
    {CMD_COLOR_BLUE, "&Blau \t^2", chooseColor, ctrl('2'), colour(1, 114, "Blau")},
    {CMD_COLOR_GREEN, "&Grün \t^3", chooseColor, ctrl('3'), colour(2, 115, "Grün")},
    {CMD_COLOR_BROWN, "B&raun \t^4", chooseColor, ctrl('4'), colour(3, 145, "Braun")},
    {CMD_COLOR_PINK, "&Pink \t^5", chooseColor, ctrl('5'), colour(4, 141, "Pink")},
    {CMD_COLOR_CYAN, "&Cyan \t^6", chooseColor, ctrl('6'), colour(5, 140, "Cyan")},
    endSubmenu(),
    {CMD_GRID, "Zeige &Gitter \t^G", toggleGrid, ctrl('G')},
    {CMD_GRID_SETTINGS, "&Setze Gitter ...", gridDialog},
    {CMD_COMMENT, "&Kommentar \tF3", editComment, alone(VK_F3)},
    separator(),
    {CMD_DELETE_LAST, "Lösche &letztes Objekt\t<-", deleteLastObject, alone(VK_BACK)},
    {CMD_NEW, "Alles Löschen"},
    separator(),
    submenu("&Zoom"),
    {CMD_ZOOM_IN, "Ver&größern \t+", zoomInCommand, typed('+')},
    {CMD_ZOOM_OUT, "Ver&kleinern \t-", zoomOutCommand, typed('-')},
    endSubmenu(),
    submenu("&Verschieben"),
    {CMD_PAN_LEFT, "Nach links \tLinks", panCommand, alone(VK_LEFT)},
    {CMD_PAN_RIGHT, "Nach rechts \tRechts", panCommand, alone(VK_RIGHT)},
    {CMD_PAN_UP, "Nach oben \tHoch", panCommand, alone(VK_UP)},
    {CMD_PAN_DOWN, "Nach unten \tHerunter", panCommand, alone(VK_DOWN)},
    endSubmenu(),
    separator(),
    {CMD_CENTRE, "&Zentrieren", centreCommand},

    popup("Ma&kro-Definition"),
    {CMD_MACRO_PARAMETERS, "Setze &Parameter \t^F5", setParametersCommand, ctrl(VK_F5)},
    {CMD_MACRO_TARGETS, "Setze &Zielobjekte \t^F6", setTargetsCommand, ctrl(VK_F6), {}, targetsOpen},
    {CMD_MACRO_DEFINE, "&Definiere Makro \t^F7", defineMacroCommand, ctrl(VK_F7), {}, defineOpen},
    separator(),
    {CMD_MACRO_SAVE, "&Sichere Makro \t^F9", saveMacroCommand, ctrl(VK_F9), {}, macroExists},
    {CMD_MACRO_LOAD, "&Lade Makro \t^F10", loadMacroCommand, ctrl(VK_F10)},
    separator(),
    {CMD_MACRO_DELETE, "Lö&sche Makro", deleteMacroCommand, {}, {}, macroExists},

    // The macros are appended behind the separator while the program runs.
    popup("&Makros"),
    {CMD_MACRO_CALL, "&Makroaufruf\tF5", callMacroCommand, alone(VK_F5), {}, macroExists},
    {CMD_MACRO_COMMENT, "Makro &Kommentar \t^F8", macroCommentCommand, ctrl(VK_F8), {}, macroExists},
    separator(),

    popup("&Hilfe"),
    {CMD_HELP_CONTENTS, "&Inhalt \tF1", helpContents, alone(VK_F1)},
    {CMD_HELP_ON_HELP, "&Hilfe über Hilfe", helpOnHelpCommand},
    {CMD_DESCRIPTION, "&Konstruktionsbeschreibung", showDescription},
    separator(),
    {CMD_INFORMATION, "&Information über V.e.K.", showInformation},
};

}  // namespace

// The span covers a static array, so it stays valid for the whole run, and its length follows when
// a row is added. Callers must not take every row for a distinct command: popups, submenus, their
// ends and separators carry Command(0) with neither handler nor condition. CMD_NEW stands twice,
// the second time as "Alles Löschen" without a handler, so buildCommandTable enters it from the
// first row alone. CMD_CLEAR_TRACKS_TOO is the reverse case, a handler without a label.
std::span<const CommandRow> commandRows() { return rows; }

// Looks in the row first and at the kind second. The CMD_MOVE row names "Bewege Punkt" and gets
// just that; the CMD_POINT row, written with kindTool, has a null icon and gets the picture name
// of the kind found for CMD_POINT. The result is null when neither source exists, so callers
// should pass rows that have a picture, as colourGroupControls does: each colour row names its
// icon.
const char* paletteIcon(const CommandRow& row) {
    // The row's own name wins, so a command that creates a kind can still be given a different
    // picture by writing it with tool instead of kindTool.
    if (row.palette.icon) return row.palette.icon;
    // The command number is the only link from a row to its kind, and not every command creates
    // one, hence the null check before the picture is read.
    const Kind* kind = kindOfCommand(row.command);
    return kind ? kind->picture.name : nullptr;
}
