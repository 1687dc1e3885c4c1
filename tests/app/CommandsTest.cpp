// The command rows and what is made from them: every command has its one
// handler, every key reaches its command, and the palette is the one the
// program always had.
#include "app/AcceleratorTable.h"
#include "app/Commands.h"
#include "app/Palette.h"
#include "macros/MacroList.h"
#include "ui/DialogTemplate.h"
#include "ui/platform/PlatformWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

TEST(CommandRows, EveryCommandHasOneHandlerAndTheMenuIsClosed) {
    const auto rows = commandRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].kind, ROW_POPUP);
    std::map<int, int> handlers;
    std::set<int> commands;
    int depth = 0, popups = 0;
    for (const CommandRow& row : rows) {
        switch (row.kind) {
        case ROW_POPUP:
            EXPECT_EQ(depth, 0) << row.label << ": a submenu is still open";
            EXPECT_NE(row.label, nullptr);
            // The macros' items are appended to the popup macros/ counts to.
            if (row.label && std::string(row.label) == "&Makros") {
                EXPECT_EQ(popups, MACROS_POPUP);
            }
            ++popups;
            break;
        case ROW_SUBMENU: ++depth; break;
        case ROW_END_SUBMENU: EXPECT_GT(depth--, 0); break;
        case ROW_SEPARATOR: break;
        case ROW_COMMAND:
            EXPECT_NE(row.command, 0);
            commands.insert(row.command);
            if (row.handler) ++handlers[row.command];
            if (!row.label) {
                EXPECT_NE(row.handler, nullptr) << row.command << ": neither item nor handler";
            }
            // A further item of a command has no key, place or condition of its own.
            if (!row.handler) {
                EXPECT_TRUE(!row.key.key && !row.palette.row && !row.enabled) << row.command;
            }
            break;
        }
    }
    EXPECT_EQ(depth, 0);
    for (int command : commands) EXPECT_EQ(handlers[command], 1) << command;
}

platform::KeyPress pressOf(int key, unsigned flags) {
    platform::KeyPress k;
    if (flags & ACCEL_VIRTKEY) {
        k.virtualKey = key;
        k.control = flags & ACCEL_CONTROL;
        k.shift = flags & ACCEL_SHIFT;
    } else {
        k.character = unsigned(key);
        k.virtualKey = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
        k.shift = key >= 'A' && key <= 'Z';
    }
    return k;
}

TEST(CommandRows, EveryKeyReachesItsCommand) {
    setAcceleratorTables(&programAccelerators());
    const platform::Handle table = loadAccelerators(100);
    ASSERT_NE(table, 0u);
    int keys = 0;
    for (const CommandRow& row : commandRows()) {
        const CommandKey& k = row.key;
        if (!k.key) continue;
        std::vector<int> typed = {k.key};
        if (k.bothCases) typed.push_back(k.key - 'A' + 'a');
        for (int key : typed) {
            EXPECT_EQ(findAccelerator(table, pressOf(key, k.flags)), row.command) << row.label;
            ++keys;
        }
    }
    // Nothing but the rows' keys: a stray entry would take a key from the user.
    EXPECT_EQ(programAccelerators()[0].entries.size(), std::size_t(keys));
}

using namespace platform;

// How the menu names a key, as the rows write it after the tab.
std::string keyHint(const CommandKey& k) {
    if (!k.key) return "";
    std::string name;
    if (k.flags & ACCEL_CHAR) name = std::string(1, char(k.key));
    else {
        static const std::map<int, std::string> names = {
            {VK_BACK, "<-"},     {VK_ESCAPE, "Esc"},     {VK_DELETE, "Del"},     {VK_LEFT, "Links"},
            {VK_RIGHT, "Rechts"}, {VK_UP, "Hoch"},       {VK_DOWN, "Herunter"},  {VK_NEXT, "BildVor"},
            {VK_PRIOR, "BildZurück"},
        };
        if (k.key >= VK_F1 && k.key <= VK_F12) name = "F" + std::to_string(k.key - VK_F1 + 1);
        else if (names.count(k.key)) name = names.at(k.key);
        else name = std::string(1, char(k.key));
    }
    // With Ctrl the arrows read as the step commands name them.
    if (k.flags & ACCEL_CONTROL) {
        if (k.key == VK_DOWN) name = "Runter";
        return "^" + name;
    }
    return name;
}

// The menu shows a key only where one gives the command, and the one it is.
TEST(CommandRows, TheMenuShowsTheKeyThatWorks) {
    for (const CommandRow& row : commandRows()) {
        if (row.kind != ROW_COMMAND || !row.label) continue;
        const std::string label = row.label;
        const std::size_t tab = label.find('\t');
        std::string shown = tab == std::string::npos ? "" : label.substr(tab + 1);
        while (!shown.empty() && shown.front() == ' ') shown.erase(0, 1);
        EXPECT_EQ(shown, keyHint(row.key)) << label;
    }
}

TEST(CommandRows, PalettePlacesFillTheirRows) {
    std::map<PaletteRow, std::set<int>> slots;
    std::set<int> controls;
    for (const CommandRow& row : commandRows()) {
        if (!row.palette.row) continue;
        EXPECT_TRUE(slots[row.palette.row].insert(row.palette.slot).second) << row.label << ": slot taken";
        EXPECT_TRUE(controls.insert(row.palette.control).second) << row.label << ": control taken";
        EXPECT_NE(paletteIcon(row), nullptr) << row.label;
    }
    // The arcs' tools stand from slot 20 on, a row of their own within the tools' row.
    for (auto& [paletteRow, taken] : slots) {
        std::set<int> arcs;
        for (auto at = taken.lower_bound(20); at != taken.end(); at = taken.erase(at)) arcs.insert(*at - 20);
        for (const std::set<int>& part : {taken, arcs})
            if (!part.empty()) EXPECT_EQ(*part.rbegin() + 1, int(part.size())) << "a gap in palette row " << paletteRow;
    }
    EXPECT_EQ(slots[PALETTE_SWITCHES].size(), 2u);
}

struct Control {
    int id;
    ControlKind kind;
    int x;
    unsigned style;
    const char* icon;
};

// Template 106 as it was written out by hand, before it was made from the rows.
TEST(CommandRows, PaletteTemplateIsTheOneItWas) {
    constexpr unsigned P = STYLE_PUSHLIKE, G = STYLE_GROUP | STYLE_PUSHLIKE;
    const Control buttons[] = {
        {101, CTRL_RADIO, 6, G, "Punkt"},
        {103, CTRL_RADIO, 34, P, "Gerade"},
        {102, CTRL_RADIO, 62, P, "Strecke"},
        {104, CTRL_RADIO, 90, P, "Strahl"},
        {105, CTRL_RADIO, 118, P, "Kreis"},
        {106, CTRL_RADIO, 146, P, "Kreis (3)"},
        {116, CTRL_RADIO, 174, P, "Punkt auf Objekt"},
        {107, CTRL_RADIO, 202, P, "Schnitt"},
        {108, CTRL_RADIO, 230, P, "Bewege Punkt"},
        {109, CTRL_RADIO, 258, P, "Bewegen auf Objekt"},
        {110, CTRL_RADIO, 286, P, "Ortslinie"},
        {146, CTRL_RADIO, 314, P, "Mitte"},
        {111, CTRL_RADIO, 342, P, "Lot"},
        {112, CTRL_RADIO, 370, P, "Parallele"},
        {113, CTRL_RADIO, 398, P, "Winkel"},
        {117, CTRL_RADIO, 426, P, "Eigenschaften"},
        {118, CTRL_RADIO, 454, P, "Verstecken"},
        {160, CTRL_RADIO, 482, P, "Kreisbogen"},
        {161, CTRL_RADIO, 510, P, "Halbkreis"},
        {130, CTRL_RADIO, 550, G, "Schwarz"},
        {114, CTRL_RADIO, 578, P, "Blau"},
        {115, CTRL_RADIO, 606, P, "Grün"},
        {145, CTRL_RADIO, 634, P, "Braun"},
        {141, CTRL_RADIO, 662, P, "Pink"},
        {140, CTRL_RADIO, 690, P, "Cyan"},
        {119, CTRL_CHECKBOX, 730, P, "Zeige versteckte Objekte"},
        {120, CTRL_BUTTON, 758, 0, "Lösche alle Ortslinien"},
    };
    const DialogTemplate* t = findDialogTemplate(106);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::tie(t->width, t->height), std::make_tuple(792, 60));
    ASSERT_EQ(t->controls.size(), std::size(buttons) + 1);
    const ControlTemplate& prompt = t->controls[0];
    EXPECT_EQ(std::tie(prompt.id, prompt.kind, prompt.x, prompt.y, prompt.width, prompt.height, prompt.style),
              std::make_tuple(1000, CTRL_STATIC, 6, 4, 780, 18, 0u));
    EXPECT_STREQ(prompt.text, "");
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const ControlTemplate& c = t->controls[i + 1];
        const Control& b = buttons[i];
        EXPECT_EQ(std::tie(c.id, c.kind, c.x, c.style), std::tie(b.id, b.kind, b.x, b.style)) << b.icon;
        EXPECT_EQ(std::tie(c.y, c.width, c.height), std::make_tuple(26, 28, 28)) << b.icon;
        EXPECT_STREQ(c.text, "");
        ASSERT_NE(c.icon, nullptr);
        EXPECT_STREQ(c.icon, b.icon);
    }
}

// Each button gives the command and the hint it always gave, left to right.
TEST(CommandRows, PaletteRowsGiveTheirCommands) {
    using Button = std::tuple<int, int, int>;
    auto of = [](std::span<const PaletteButton> row) {
        std::vector<Button> found;
        for (const PaletteButton& b : row) found.emplace_back(b.control, b.command, b.hint);
        return found;
    };
    const PaletteRows& rows = paletteRows();
    EXPECT_EQ(of(rows.tools), (std::vector<Button>{
                                  {101, 2001, 206}, {103, 2004, 207}, {102, 2002, 208}, {104, 2003, 209},
                                  {105, 2005, 220}, {106, 2006, 221}, {116, 2010, 229}, {107, 3020, 222},
                                  {108, 3001, 223}, {109, 3002, 224}, {110, 3003, 225}, {146, 7018, 207},
                                  {111, 2007, 226}, {112, 2008, 226}, {113, 2009, 227}, {117, 3004, 228},
                                  {118, 3005, 228}, {160, 2111, 477}, {161, 2112, 478},
                              }));
    EXPECT_EQ(of(rows.colors), (std::vector<Button>{{130, 7012, 0}, {114, 7015, 0}, {115, 7013, 0},
                                                    {145, 7014, 0}, {141, 7016, 0}, {140, 7017, 0}}));
    EXPECT_EQ(of({&rows.showHidden, 1}), (std::vector<Button>{{119, 4001, 204}}));
    EXPECT_EQ(of({&rows.clearLoci, 1}), (std::vector<Button>{{120, 3007, 205}}));
}

}  // namespace
