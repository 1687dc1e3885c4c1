// The command rows and what is made from them: every command has its one
// handler, every key reaches its command, and the palette keeps the tools
// the program always had in their order.
#include "app/AcceleratorTable.h"
#include "app/Commands.h"
#include "app/Palette.h"
#include "macros/MacroList.h"
#include "ui/DialogTemplate.h"
#include "ui/platform/PlatformWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Walks the flat list of rows once, treating it as a nested menu: popups start at the top level,
// and submenus must be closed before the next popup and at the end.
TEST(CommandRows, EveryCommandHasOneHandlerAndTheMenuIsClosed) {
    const auto rows = commandRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].kind, ROW_POPUP);
    std::map<int, int> handlers;
    std::set<int> commands;
    // Until it is raised, popups is the index of the popup being looked at, which is what
    // MACROS_POPUP is compared with.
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
        // Tests the depth before lowering it, so an end without an open submenu fails with 0.
        case ROW_END_SUBMENU: EXPECT_GT(depth--, 0); break;
        case ROW_SEPARATOR: break;
        case ROW_COMMAND:
            EXPECT_NE(row.command, 0);
            commands.insert(row.command);
            // A command may stand in several rows, but just one of them may carry the handler.
            if (row.handler) ++handlers[row.command];
            if (!row.label) {
                EXPECT_NE(row.handler, nullptr) << row.command << ": neither item nor handler";
            }
            // A further item of a command has no key, place or condition of its own.
            if (!row.handler) {
                EXPECT_TRUE(!row.key.key && !row.palette.row() && !row.enabled) << row.command;
            }
            break;
        }
    }
    EXPECT_EQ(depth, 0);
    // Looking up a command without a handler yields 0, so a missing handler fails here as well as
    // a second one.
    for (int command : commands) EXPECT_EQ(handlers[command], 1) << command;
}

// Builds the press that should match an accelerator entry. A virtual key takes its modifiers from
// the flags, while for a character the shift follows from its case: 'J' gives virtual key 'J' with
// shift, 'b' gives 'B' without.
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
    // The tables must be installed before loadAccelerators can find number 100 among them.
    setAcceleratorTables(&programAccelerators());
    const platform::Handle table = loadAccelerators(100);
    ASSERT_NE(table, 0u);
    int keys = 0;
    for (const CommandRow& row : commandRows()) {
        const CommandKey& k = row.key;
        if (!k.key) continue;
        std::vector<int> typed = {k.key};
        // Such a row stores the upper-case letter and stands for two entries: 'P' − 'A' + 'a' adds
        // 'p'. Both are counted, so the total below can be compared with the size of the table.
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
    // An empty hint matches a label without a tab, so a row without a key must not show one.
    if (!k.key) return "";
    std::string name;
    if (k.flags & ACCEL_CHAR) name = std::string(1, char(k.key));
    else {
        static const std::map<int, std::string> names = {
            {VK_BACK, "<-"},     {VK_ESCAPE, "Esc"},     {VK_DELETE, "Del"},     {VK_LEFT, "Links"},
            {VK_RIGHT, "Rechts"}, {VK_UP, "Hoch"},       {VK_DOWN, "Herunter"},  {VK_NEXT, "BildVor"},
            {VK_PRIOR, "BildZurück"},
        };
        // Works because the codes of the function keys are consecutive: VK_F1 + 7 gives "F8".
        if (k.key >= VK_F1 && k.key <= VK_F12) name = "F" + std::to_string(k.key - VK_F1 + 1);
        else if (names.count(k.key)) name = names.at(k.key);
        else name = std::string(1, char(k.key));
    }
    // With Ctrl the arrows read as the step commands name them.
    if (k.flags & ACCEL_CONTROL) {
        // Down alone has two names: "Herunter" by itself and "^Runter" with Ctrl, whereas Up
        // becomes "^Hoch".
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
        // Without a tab nothing is shown. Otherwise the hint is all that follows the tab, and
        // blanks in front of it do not count.
        std::string shown = tab == std::string::npos ? "" : label.substr(tab + 1);
        while (!shown.empty() && shown.front() == ' ') shown.erase(0, 1);
        EXPECT_EQ(shown, keyHint(row.key)) << label;
    }
}

TEST(CommandRows, PalettePlacesFillTheirGroups) {
    std::map<PaletteGroup, std::set<int>> slots;
    std::set<int> controls;
    for (const CommandRow& row : commandRows()) {
        // Rows without a group have no button on the palette.
        if (!row.palette.group) continue;
        // Slots need to be unique within their group, control numbers across the whole palette.
        // The second member of insert's result is false when the value was already there.
        EXPECT_TRUE(slots[row.palette.group].insert(row.palette.slot).second) << row.label << ": slot taken";
        EXPECT_TRUE(controls.insert(row.palette.control).second) << row.label << ": control taken";
        EXPECT_NE(paletteIcon(row), nullptr) << row.label;
    }
    // Slots count from 0, so n distinct ones without a gap end at n − 1. Slots 0, 1 and 3 would
    // give 4 against a size of 3.
    for (const auto& [group, taken] : slots)
        EXPECT_EQ(*taken.rbegin() + 1, int(taken.size())) << "a gap in palette group " << int(group);
    EXPECT_EQ(slots[GROUP_SWITCHES].size(), 2u);
}

// Template 106: the prompt over two lines of buttons, groups apart, in the
// palette's order; today's tools in the order they always had.
TEST(CommandRows, PaletteTemplateLaysTheGroupsOutInTwoLines) {
    const DialogTemplate* t = findDialogTemplate(106);
    ASSERT_NE(t, nullptr);
    ASSERT_GT(t->controls.size(), 1u);
    const ControlTemplate& prompt = t->controls[0];
    // The prompt fills the width between margins of 6 on the left and the right, hence the 12.
    EXPECT_EQ(std::tie(prompt.id, prompt.kind, prompt.x, prompt.y, prompt.width, prompt.height, prompt.style),
              std::make_tuple(1000, CTRL_STATIC, 6, 4, t->width - 12, 18, 0u));

    std::map<int, const CommandRow*> byControl;
    for (const CommandRow& row : commandRows())
        if (row.palette.group) byControl[row.palette.control] = &row;
    // One control for each palette row plus the prompt at index 0, which is why the loop below
    // starts at 1.
    ASSERT_EQ(t->controls.size(), byControl.size() + 1);

    std::vector<std::string> tools;
    std::set<int> lines;
    const CommandRow* previous = nullptr;
    const ControlTemplate* left = nullptr;
    for (std::size_t i = 1; i < t->controls.size(); ++i) {
        const ControlTemplate& c = t->controls[i];
        // Has to stop the test, because the lookup below would insert a null pointer for an
        // unknown control and dereference it.
        ASSERT_TRUE(byControl.count(c.id)) << c.id;
        const CommandRow& row = *byControl[c.id];
        ASSERT_NE(c.icon, nullptr);
        EXPECT_STREQ(c.icon, paletteIcon(row));
        EXPECT_EQ(std::tie(c.width, c.height), std::make_tuple(28, 28)) << c.icon;
        // Buttons keep 6 from the sides and the bottom. They start at 26, below the prompt, which
        // ends at 4 + 18 = 22, and a gap of 4.
        EXPECT_TRUE(c.x >= 6 && c.x + c.width <= t->width - 6 && c.y >= 26 && c.y + c.height <= t->height - 6)
            << c.icon << " outside the palette";
        lines.insert(c.y);
        // Here a row is a kind of button, such as the tools, not a line on the screen. STYLE_GROUP
        // belongs to its first button alone, so a line break or a new palette group inside the row
        // must not repeat it.
        const bool newRow = !previous || previous->palette.row() != row.palette.row();
        if (row.palette.row() != PALETTE_SWITCHES)
            EXPECT_EQ(c.kind, CTRL_RADIO) << c.icon;
        if (row.palette.row() != PALETTE_SWITCHES)
            EXPECT_EQ(c.style, STYLE_PUSHLIKE | (newRow ? STYLE_GROUP : 0u)) << c.icon;
        if (row.palette.row() == PALETTE_TOOLS) tools.push_back(c.icon);
        if (left && left->y == c.y) {
            // Within a line: touching inside a group, a gap between groups.
            const bool sameGroup = previous->palette.group == row.palette.group;
            // After a button at x = 6 with width 28, the next one starts at 34 in the same group
            // and at 46 in a new one.
            EXPECT_EQ(c.x - (left->x + left->width), sameGroup ? 0 : 12) << c.icon;
        } else if (left) {
            // The button's y differs from its neighbour's, so a new line starts: at the left
            // margin, 28 for the button plus 4 lower, and between two groups.
            EXPECT_EQ(c.x, 6) << c.icon << " begins a line";
            EXPECT_EQ(c.y, left->y + 32) << c.icon;
            EXPECT_NE(previous->palette.group, row.palette.group) << "a group broken across the lines";
        }
        previous = &row;
        left = &c;
    }
    EXPECT_EQ(lines.size(), 2u);
    // From the top: the start of the buttons, a line, the gap, the second line and the bottom
    // margin, together 92.
    EXPECT_EQ(t->height, 26 + 28 + 4 + 28 + 6);
    // The switches end the second line.
    EXPECT_EQ(previous->command, CMD_CLEAR_TRACKS);

    const std::vector<std::string> today = {"Punkt", "Gerade", "Strecke", "Strahl", "Kreis", "Kreis (3)",
                                            "Punkt auf Objekt", "Schnitt", "Bewege Punkt", "Bewegen auf Objekt",
                                            "Ortslinie", "Mitte", "Lot", "Parallele", "Winkel", "Eigenschaften",
                                            "Verstecken"};
    // Keeps just the icons named above, so further tools may stand between them, but a lost,
    // repeated or reordered one fails.
    std::vector<std::string> kept;
    for (const std::string& icon : tools)
        if (std::find(today.begin(), today.end(), icon) != today.end()) kept.push_back(icon);
    EXPECT_EQ(kept, today);
}

// The two lines are as even as whole groups allow: moving the first group of
// the second line up, or the last of the first line down, makes it wider.
TEST(CommandRows, PaletteLinesAreEven) {
    const DialogTemplate* t = findDialogTemplate(106);
    ASSERT_NE(t, nullptr);
    std::vector<std::pair<int, int>> groups;  // line, cells
    PaletteGroup group = GROUP_NONE;
    // Control 0 is the prompt, so the first button's y tells which buttons are on the first line.
    int firstLine = t->controls.at(1).y;
    for (std::size_t i = 1; i < t->controls.size(); ++i) {
        for (const CommandRow& row : commandRows()) {
            if (row.palette.control != t->controls[i].id || !row.palette.group) continue;
            // A change of group opens a new entry. This needs the buttons of a group to stand next
            // to each other, and takes the line from the group's first button.
            if (row.palette.group != group) groups.emplace_back(t->controls[i].y == firstLine ? 0 : 1, 0);
            ++groups.back().second;
            group = row.palette.group;
        }
    }
    // Width of a line in dialog units: 28 for each cell and 12 between groups. Groups of 3 and 4
    // cells take 7 * 28 + 12 = 208, and adding a group of 2 makes it 9 * 28 + 2 * 12 = 276.
    auto width = [&](int line, int extra) {
        int cells = 0, count = 0;
        for (auto [l, n] : groups)
            if (l == line) cells += n, ++count;
        return (cells + extra) * 28 + (count - 1 + (extra ? 1 : 0)) * 12;
    };
    std::size_t cut = 0;
    while (cut < groups.size() && groups[cut].first == 0) ++cut;
    // Both lines need a group, since groups[cut] and groups[cut - 1] are read below. cut is the
    // index of the first group on the second line.
    ASSERT_TRUE(cut > 0 && cut < groups.size());
    const int widest = std::max(width(0, 0), width(1, 0));
    // The wider line decides the width of the template, with a margin of 6 on both sides.
    EXPECT_EQ(t->width, 12 + widest);
    EXPECT_GE(std::max(width(0, groups[cut].second), width(1, -groups[cut].second) + 12), widest);
    EXPECT_GE(std::max(width(0, -groups[cut - 1].second) - 12, width(1, groups[cut - 1].second)), widest);
}

// Each button gives the command and the hint it always gave, in the palette's order.
TEST(CommandRows, PaletteRowsGiveTheirCommands) {
    using Button = std::tuple<int, int, int>;
    // Reduces the buttons to control, command and hint, so that a whole row is compared at once,
    // including its length and order.
    auto of = [](std::span<const PaletteButton> row) {
        std::vector<Button> found;
        for (const PaletteButton& b : row) found.emplace_back(b.control, b.command, b.hint);
        return found;
    };
    const PaletteRows& rows = paletteRows();
    // The order is that of the palette and not of the control numbers: 150 stands between 104 and
    // 105. Hints may repeat, as 207 and 228 do.
    EXPECT_EQ(of(rows.tools), (std::vector<Button>{
                                  {101, 2001, 206}, {103, 2004, 207}, {102, 2002, 208}, {104, 2003, 209},
                                  {150, 2104, 208}, {105, 2005, 220}, {106, 2006, 221}, {170, 2121, 506},
                                  {160, 2111, 477}, {161, 2112, 478}, {171, 2122, 511}, {116, 2010, 229},
                                  {107, 3020, 222}, {108, 3001, 223}, {109, 3002, 224}, {110, 3003, 225},
                                  {180, 2131, 535}, {146, 7018, 207}, {111, 2007, 226}, {112, 2008, 226},
                                  {113, 2009, 227}, {151, 2101, 207}, {152, 2102, 227}, {153, 2103, 454},
                                  {172, 2123, 517}, {190, 2141, 620}, {191, 2142, 621}, {192, 2143, 622},
                                  {193, 2144, 623}, {194, 2145, 624}, {200, 2151, 667}, {201, 2152, 207},
                                  {202, 2153, 665}, {203, 2154, 666}, {204, 2155, 228}, {205, 2156, 228},
                                  {206, 2157, 668}, {207, 2158, 693}, {117, 3004, 228},
                                  {118, 3005, 228},
                              }));
    EXPECT_EQ(of(rows.colors), (std::vector<Button>{{130, 7012, 0}, {114, 7015, 0}, {115, 7013, 0},
                                                    {145, 7014, 0}, {141, 7016, 0}, {140, 7017, 0}}));
    // A switch is a single button, so it is passed as a span of one element to use the same
    // comparison.
    EXPECT_EQ(of({&rows.showHidden, 1}), (std::vector<Button>{{119, 4001, 204}}));
    EXPECT_EQ(of({&rows.clearLoci, 1}), (std::vector<Button>{{120, 3007, 205}}));
}

}  // namespace
