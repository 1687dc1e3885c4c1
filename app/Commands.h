#pragma once
// Every command of the program, described once, in the order of the menu
// bar. The menu, the accelerator table, the command table's handlers, the
// palette's buttons with their tooltips, the greying of items and the help
// check's list of item texts are all made from these rows.
#include "model/Commands.h"
#include "ui/Accelerators.h"
#include "ui/Menu.h"

#include <span>

// The key that gives a command; key 0: none.
struct CommandKey {
    int key = 0;
    unsigned flags = 0;
    bool bothCases = false;  // a letter, as typed with or without Shift
};

// The palette's rows: the tools (one group of buttons of which one is down),
// the colours (another), and the switches: the show-hidden box (slot 0) and
// the button that clears the loci (slot 1).
enum PaletteRow : unsigned char { PALETTE_NONE, PALETTE_TOOLS, PALETTE_COLORS, PALETTE_SWITCHES };

// The palette's groups of buttons, in their order on it; the palette lays
// them out in two lines with a gap between groups. Every group but the last
// two holds tools.
enum PaletteGroup : unsigned char {
    GROUP_NONE,
    GROUP_DRAW,       // points, lines, circles and figures from free points
    GROUP_POINTS,     // points on objects and intersections
    GROUP_MOVE,       // moving points, loci
    GROUP_CONSTRUCT,  // constructions on what is there
    GROUP_MAP,        // mappings
    GROUP_MEASURE,    // measurements
    GROUP_EDIT,       // properties, hiding
    GROUP_COLORS,
    GROUP_SWITCHES,
};

struct PalettePlace {
    PaletteGroup group = GROUP_NONE;
    int slot = 0;  // the cell in its group, from the left
    int control = 0;
    const char* icon = nullptr;  // the picture's name in app/PaletteIcons; null: its kind's
    int hint = 0;                // see PaletteButton
    constexpr PaletteRow row() const {
        return group == GROUP_NONE       ? PALETTE_NONE
               : group == GROUP_COLORS   ? PALETTE_COLORS
               : group == GROUP_SWITCHES ? PALETTE_SWITCHES
                                         : PALETTE_TOOLS;
    }
};

// A row is a command, or marks the menu's shape around the commands: a popup
// of the bar (it runs to the next), a popup within a popup (to its end row),
// a separator.
enum CommandRowKind : unsigned char { ROW_COMMAND, ROW_POPUP, ROW_SUBMENU, ROW_END_SUBMENU, ROW_SEPARATOR };

struct CommandRow {
    Command command = Command(0);
    // The item's text: "&" before the mnemonic, "\t" before the key as the
    // menu names it. Null: the command has no item.
    const char* label = nullptr;
    // Null: a further item of a command whose handler another row has.
    MenuHandler handler = nullptr;
    CommandKey key = {};
    PalettePlace palette = {};
    bool (*enabled)() = nullptr;  // greyed while false; null: always enabled
    CommandRowKind kind = ROW_COMMAND;
};

std::span<const CommandRow> commandRows();
// The name of the row's palette picture: its own, or that of the kind its command creates.
const char* paletteIcon(const CommandRow& row);

// The short words the rows are written in.
namespace commandrow {
constexpr CommandKey letter(char upper) { return {upper, ACCEL_CHAR, true}; }
constexpr CommandKey typed(char c) { return {c, ACCEL_CHAR}; }
constexpr CommandKey alone(int virtualKey) { return {virtualKey, ACCEL_VIRTKEY}; }
constexpr CommandKey ctrl(int virtualKey) { return {virtualKey, ACCEL_VIRTKEY | ACCEL_CONTROL}; }

constexpr PalettePlace tool(PaletteGroup group, int slot, int control, const char* icon, int hint) {
    return {group, slot, control, icon, hint};
}
// A creation tool's button: its picture is its kind's.
constexpr PalettePlace kindTool(PaletteGroup group, int slot, int control, int hint) {
    return {group, slot, control, nullptr, hint};
}
constexpr PalettePlace colour(int slot, int control, const char* icon) { return {GROUP_COLORS, slot, control, icon, 0}; }
constexpr PalettePlace paletteSwitch(int slot, int control, const char* icon, int hint) {
    return {GROUP_SWITCHES, slot, control, icon, hint};
}

constexpr CommandRow popup(const char* title) { return {Command(0), title, nullptr, {}, {}, nullptr, ROW_POPUP}; }
constexpr CommandRow submenu(const char* title) { return {Command(0), title, nullptr, {}, {}, nullptr, ROW_SUBMENU}; }
constexpr CommandRow endSubmenu() { return {Command(0), nullptr, nullptr, {}, {}, nullptr, ROW_END_SUBMENU}; }
constexpr CommandRow separator() { return {Command(0), nullptr, nullptr, {}, {}, nullptr, ROW_SEPARATOR}; }
}  // namespace commandrow
