/*
 * Runs the started program's commands, by number or through a synthetic key press, and checks what
 * they leave behind in the document, the tool palette, the menu and the view. Key tests go through
 * translateAccelerator and read back commandMenu.lastCommand, so they cover the key table and the
 * dispatch together, while others call command() directly. The tests work on the program's global
 * objects, so several of them put back what they switched before they end.
 */
#include "app/AcceleratorTable.h"
#include "app/Commands.h"
#include "app/MenuResource.h"
#include "model/Document.h"
#include "model/Point.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"
#include "ui/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

using namespace platform;

namespace {

// Recurses into popups, so an item counts at whatever depth it stands, and other kinds such as
// separators are passed over. The set merges a command that has several items.
void collect(const std::vector<MenuItemTemplate>& items, std::set<int>& commands) {
    for (const MenuItemTemplate& item : items) {
        if (item.kind == MENU_ITEM) commands.insert(item.command);
        if (item.kind == MENU_POPUP) collect(item.items, commands);
    }
}

// Counts instead of collecting a set, because a command recorded twice must show up as 2 and fail
// the comparison with 1.
std::map<int, int> recordsByCommand() {
    std::map<int, int> records;
    for (Menuentry* e = commandMenu.entries; e; e = e->next) ++records[e->command];
    return records;
}

// A letter's virtual key is its upper-case code: 'p' gives virtualKey 'P', character 'p' and no
// shift, while 'S' sets shift. Other characters, such as '+', use their own code for both fields.
KeyPress typed(unsigned c) {
    KeyPress k;
    k.virtualKey = c >= 'a' && c <= 'z' ? int(c - 'a' + 'A') : int(c);
    k.character = c;
    k.shift = c >= 'A' && c <= 'Z';
    return k;
}

// Leaves character and shift at their defaults, so it suits keys that are matched by virtual key.
KeyPress pressed(int vk, bool control = false) {
    KeyPress k;
    k.virtualKey = vk;
    k.control = control;
    return k;
}

class CommandTableTest : public StartedProgram {
protected:
    // Presses a key as the message loop would; the command it reached, 0 for none.
    static int press(const KeyPress& key) {
        // Cleared first, or a key that reaches nothing would return the number of the command
        // before it.
        commandMenu.lastCommand = 0;
        program.translateAccelerator(mainWindow.handle, key);
        return commandMenu.lastCommand;
    }
};

TEST_F(CommandTableTest, EveryMenuItemAndKeyHasExactlyOneRecord) {
    std::set<int> commands;
    collect(findMenuResource("MENU")->popups, commands);
    // Adds the commands that have a key but no menu item, which collect() cannot find.
    for (const AcceleratorEntry& e : programAccelerators()[0].entries) commands.insert(e.command);
    commands.insert(2011);  // clears the loci like 3007, without an item of its own
    std::map<int, int> expected;
    for (int c : commands) expected[c] = 1;
    // Comparing whole maps catches a missing record, a double one and a record for a command that
    // has neither item nor key.
    EXPECT_EQ(recordsByCommand(), expected);
    EXPECT_FALSE(commandMenu.dispatch(4711));
}

TEST_F(CommandTableTest, ToolCommandsSelectTheirToolsAndSyncThePalette) {
    for (const ToolEntry& entry : toolTable()) {
        command(entry.command);
        EXPECT_EQ(programState().currentTool, entry.tool) << entry.command;
    }
    const auto& tools = toolPalette->rows.tools;
    // The index in rows.tools is also the number the palette uses for its selected button, so i
    // must come back from actions.selected.
    for (std::size_t i = 0; i < tools.size(); ++i) {
        command(tools[i].command);
        EXPECT_EQ(toolPalette->actions.selected, int(i)) << tools[i].command;
    }
    Action* tool = programState().currentTool;
    command(4100);  // Esc keeps the tool
    EXPECT_EQ(programState().currentTool, tool);
}

TEST_F(CommandTableTest, KeysReachTheirCommands) {
    const std::pair<KeyPress, int> cases[] = {
        {typed('p'), 2001}, {typed('S'), 2002}, {typed('r'), 2003}, {typed('g'), 2004},
        {typed('k'), 2005}, {typed('3'), 2006}, {typed('l'), 2007}, {typed('1'), 2008},
        {typed('t'), 7018}, {typed('w'), 2009}, {typed('o'), 2010}, {typed('n'), 3020},
        {typed('b'), 3001}, {typed('J'), 3002}, {typed('i'), 3003}, {typed('e'), 3004},
        {typed('v'), 3005}, {pressed(VK_DELETE), 3006}, {pressed(VK_F6), 3007},
        {pressed(VK_F4), 4006}, {pressed(VK_DOWN, true), 4008}, {pressed(VK_UP, true), 4007},
        {pressed(VK_NEXT, true), 4009}, {pressed(VK_PRIOR, true), 4010}, {pressed(VK_F8), 4001},
        {pressed(VK_ESCAPE), 4100},
        {pressed('1', true), 7012}, {pressed('2', true), 7015}, {pressed('3', true), 7013},
        {pressed('4', true), 7014}, {pressed('5', true), 7016}, {pressed('6', true), 7017},
        {pressed('G', true), 7010}, {pressed(VK_F3), 7011}, {pressed(VK_BACK), 4004},
        {typed('+'), 7007}, {typed('-'), 7008}, {pressed(VK_LEFT), 7004}, {pressed(VK_RIGHT), 7003},
        {pressed(VK_UP), 7001}, {pressed(VK_DOWN), 7002}, {pressed(VK_F5, true), 5001},
        {pressed(VK_F10, true), 5006}, {pressed('P', true), 7203},
    };
    for (const auto& [key, expected] : cases) {
        // The dialog opens while press() is still running, so the reply has to be registered
        // before the key is sent. The same holds for the two commands below.
        if (expected == 7011) automation::onNextDialog([](platform::Handle h) { platform::user::click(h, 2); });
        if (expected == 7203) automation::answerNextMessageBox(ANSWER_NO);  // print? no
        if (expected == 5006) automation::cancelNextFileDialog();
        EXPECT_EQ(press(key), expected) << expected;
    }
    command(4001);  // F8 showed the hidden objects
    command(2001);
}

// The prompt names the keys the step rows really have, and they step.
TEST_F(CommandTableTest, StepModeGoesByTheKeysItsPromptNames) {
    // Twelve points let a step of ten from 2 land exactly on the last one, and they are the "12"
    // that place() fills in as the total.
    for (int i = 0; i < 12; ++i) new Point(doc(), 0.05 * i, 0);
    auto promptLine = [] { return std::string(toolPalette->prompt.text.c_str()); };
    auto place = [](const char* n) { return messageFilled(321, {n, "12"}); };
    EXPECT_EQ(press(pressed(VK_F4)), 4006);
    EXPECT_EQ(programState().currentTool, &stepTool);
    EXPECT_EQ(promptLine(), place("1"));
    for (const CommandRow& row : commandRows()) {
        if (row.command < CMD_STEP_MODE || row.command > CMD_STEP_BACK_10 || !row.label) continue;
        // Relies on a tab in each labelled row of this range: the key's name is what follows it.
        std::string key = std::strchr(row.label, '\t') + 1;
        // The menu writes "^Runter" where the prompt writes "Strg+Runter".
        if (key.starts_with("^")) key.replace(0, 1, "Strg+");
        EXPECT_NE(promptLine().find(key), std::string::npos) << row.label;
    }
    const struct {
        KeyPress key;
        int steps;
        const char* shown;
    } cases[] = {
        {pressed(VK_DOWN, true), 2, "2"},  {pressed(VK_NEXT, true), 12, "12"},
        {pressed(VK_PRIOR, true), 2, "2"}, {pressed(VK_UP, true), 1, "1"},
        {pressed(VK_DOWN), 1, "1"},  // a plain arrow pans the view
    };
    // The cases build on each other and must keep their order: from step 1 forward to 2, ten on to
    // 12, ten back to 2, and one back to 1.
    for (const auto& c : cases) {
        press(c.key);
        EXPECT_EQ(doc().objects.steps, c.steps) << c.shown;
        EXPECT_EQ(promptLine(), place(c.shown));
    }
    EXPECT_EQ(press(pressed(VK_F4)), 4006);
    EXPECT_EQ(programState().currentTool, &pointTool) << "F4 again ends step mode";
    EXPECT_EQ(doc().objects.steps, 0);
    EXPECT_EQ(promptLine(), messageText(6));
}

TEST_F(CommandTableTest, DisabledMacroItemsKeepTheirKeysQuiet) {
    const std::pair<KeyPress, int> off[] = {{pressed(VK_F6, true), 5002}, {pressed(VK_F7, true), 5003},
                                            {pressed(VK_F9, true), 5005}, {pressed(VK_F5), 7102},
                                            {pressed(VK_F8, true), 7101}};
    for (const auto& [key, number] : off) {
        // The key is in the accelerator table, yet a disabled item must keep it from reaching the
        // command. Enabling the item is all that changes before the second press.
        EXPECT_EQ(press(key), 0) << number;
        commandMenu.enable(number, true);
        // Without parameters these two only warn.
        if (number == 5002 || number == 5003) automation::answerNextMessageBox(ANSWER_YES);
        EXPECT_EQ(press(key), number);
        commandMenu.enable(number, false);
    }
}

TEST_F(CommandTableTest, ColourCommandsSetTheColourOfNewObjects) {
    const std::pair<int, int> cases[] = {{7015, 1}, {7016, 2}, {7013, 3}, {7017, 4}, {7014, 5}, {7012, 0}};
    // Created before the first colour command, to show later that changing the current colour does
    // not reach back to it.
    Point* old = new Point(doc(), 0, 0);
    for (const auto& [number, index] : cases) {
        command(number);
        EXPECT_EQ(doc().currentColor, index) << number;
        EXPECT_EQ((new Point(doc(), 0, 0))->color, index);
        // Goes through the button's command because button order and colour index differ: 7013
        // sets colour 3 but is button 2.
        EXPECT_EQ(toolPalette->rows.colors[toolPalette->colors.selected].command, number);
    }
    EXPECT_EQ(old->color, 0);  // existing objects keep theirs
}

TEST_F(CommandTableTest, ShowHiddenTogglesAndChecksItsItem) {
    command(4001);
    EXPECT_EQ(doc().showHidden, 1);
    EXPECT_TRUE(commandMenu.isChecked(4001));
    EXPECT_EQ(toolPalette->showAll.checked, 1);
    command(4001);
    EXPECT_EQ(doc().showHidden, 0);
    EXPECT_FALSE(commandMenu.isChecked(4001));
    // Showing hidden objects is a matter of view and must not mark the construction as changed.
    EXPECT_EQ(doc().objects.changed, 0);
}

TEST_F(CommandTableTest, ViewCommands) {
    const double xmin = mainWindow.xmin, xmax = mainWindow.xmax, ymin = mainWindow.ymin;
    command(7007);
    // Zooming in divides the width by 1.2, and 7008 multiplies it again, so the old left edge
    // returns up to rounding.
    EXPECT_NEAR(mainWindow.xmax - mainWindow.xmin, (xmax - xmin) / 1.2, 1e-12);
    command(7008);
    EXPECT_NEAR(mainWindow.xmin, xmin, 1e-12);
    EXPECT_EQ(doc().objects.changed, 0);

    const double w = xmax - xmin, h = mainWindow.ymax - ymin;
    command(7004);  // Nach links: the visible range moves right
    // A move shifts the range by a tenth of its width: for −1 to 1, w is 2 and xmin goes from −1
    // to −0.8.
    EXPECT_NEAR(mainWindow.xmin, xmin + 0.1 * w, 1e-12);
    command(7003);
    EXPECT_NEAR(mainWindow.xmin, xmin, 1e-12);
    command(7001);  // Nach oben: the visible range moves up
    EXPECT_NEAR(mainWindow.ymin, ymin + 0.1 * h, 1e-12);
    // Unlike the zooms above, the moves do set the change mark.
    EXPECT_EQ(doc().objects.changed, 1);
    command(7009);
    EXPECT_DOUBLE_EQ(mainWindow.xmin, -1);
    EXPECT_DOUBLE_EQ(mainWindow.xmax, 1);
    // 7009 resets the horizontal range but keeps the vertical centre, which 7001 had raised by a
    // tenth of the height.
    EXPECT_NEAR((mainWindow.ymin + mainWindow.ymax) / 2, ymin + 0.1 * h + h / 2, 1e-12);  // stays panned
    command(7002);
    // Sets the range read at the start directly, without relying on the moves to cancel out
    // exactly.
    mainWindow.setView(xmin, xmax, ymin, ymin + h);
}

}  // namespace
