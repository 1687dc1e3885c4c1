/*
 * Checks the Menu class, which maps command numbers to handlers, together with the program's real
 * menu and accelerator table. The menu tests register handlers and reach them by dispatch, by a
 * command message or by choosing an item; the accelerator tests start one step earlier, at the key
 * press. The handlers append their number to one shared list, which shows who ran and in what
 * order. The resources have to be set before a menu or accelerator table is loaded from them.
 */
#include "app/AcceleratorTable.h"
#include "app/MenuResource.h"
#include "tests/ui/RecordingWindow.h"
#include "ui/Menu.h"
#include "ui/platform/PlatformMenu.h"
#include "ui/platform/WindowDetail.h"
#include "ui/platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace platform;

namespace {

// Global because the handlers are plain functions without arguments and have nowhere else to
// report. SetUp empties it, so each test starts from nothing.
std::vector<int> handled;
void handlerA() { handled.push_back(1); }
void handlerB() { handled.push_back(2); }
void handlerC() { handled.push_back(3); }

class MenuTest : public ::testing::Test {
protected:
    // The order counts: the menu is built from the resources, so they are set first, and attaching
    // needs both the window and the menu to exist.
    void SetUp() override {
        setMenuResources(&programMenus());
        window.create();
        menu.create();
        menu.attach();
        handled.clear();
    }
    void TearDown() override {
        int code;
        // Takes out a quit request the test may have left, which could otherwise end a later
        // test's message loop. The code is not looked at.
        takeQuit(code);
    }
    // Has to stay above menu: members are built in the order of declaration, and the menu is
    // handed this window. On destruction the menu goes first.
    RecordingWindow window;
    Menu menu{"MENU", window};
};

TEST_F(MenuTest, CreateBindsTheWindow) {
    EXPECT_EQ(window.menu, &menu);
    EXPECT_NE(menu.handle, 0u);
    EXPECT_EQ(menuItemCount(menu.handle), 7);
}

// Two entries share 2001, and only the later one, handlerB, runs. lastCommand is set even when no
// entry matches, as 4711 shows.
TEST_F(MenuTest, NewestEntryWinsAndIsCalledOnce) {
    menu.add(2001, handlerA);
    menu.add(2002, handlerC);
    menu.add(2001, handlerB);
    EXPECT_TRUE(menu.dispatch(2001));
    EXPECT_EQ(handled, std::vector<int>{2});
    EXPECT_EQ(menu.lastCommand, 2001);
    EXPECT_FALSE(menu.dispatch(4711));
    EXPECT_EQ(menu.lastCommand, 4711);
    EXPECT_EQ(handled, std::vector<int>{2});
}

// A sent message is handled before send returns, so the list can be checked at once, with no
// message loop in between.
TEST_F(MenuTest, CommandMessagesReachTheHandler) {
    menu.add(7010, handlerA);
    EXPECT_EQ(window.send(MSG_COMMAND, 7010), 0);
    EXPECT_EQ(handled, std::vector<int>{1});
    window.send(MSG_COMMAND, 7011);  // no entry: nothing happens
    EXPECT_EQ(handled, std::vector<int>{1});
}

TEST_F(MenuTest, ChoosingAnItemPostsItsCommand) {
    menu.add(1001, handlerA);
    QMenu* file = qobject_cast<QMenu*>(detail::widget(menuPopup(menu.handle, 0)));
    ASSERT_NE(file, nullptr);
    QAction* open = file->actions().at(1);
    // The keys belong to the accelerator table; the menu text merely names them. A shortcut on the
    // Qt action would be a second route for the same key.
    EXPECT_TRUE(open->shortcut().isEmpty());
    open->trigger();
    EXPECT_TRUE(handled.empty());  // only after the menu is gone
    // Choosing an item only posts its command, so the handler runs here, when the queue is worked
    // off.
    processPendingMessages();
    EXPECT_EQ(handled, std::vector<int>{1});
}

// append adds a menu item and a handler entry in one step, and remove takes both away. The popup
// starts with three rows, so 10000 lands at position 3 and 10001 at 4; after the removal 10001
// moves up to 3. Only the newest entry for 10000 goes, which uncovers the older one.
TEST_F(MenuTest, MacroItemsComeAndGoAtRunTime) {
    const Handle macros = menuPopup(menu.handle, 5);
    const int before = menuItemCount(macros);
    menu.add(10000, handlerA);  // an older entry with the same number
    menu.append(5, 10000, "Dreieck", handlerB);
    menu.append(5, 10001, "Quadrat", handlerC);
    ASSERT_EQ(menuItemCount(macros), before + 2);
    EXPECT_EQ(menuItemCommand(macros, before), 10000);
    EXPECT_STREQ(menuItemText(macros, before + 1), "Quadrat");
    menu.dispatch(10000);
    EXPECT_EQ(handled, std::vector<int>{2});

    menu.remove(5, 10000);
    EXPECT_EQ(menuItemCount(macros), before + 1);
    EXPECT_EQ(menuItemCommand(macros, before), 10001);
    menu.dispatch(10000);  // the older entry is found again
    EXPECT_EQ(handled, (std::vector<int>{2, 1}));
}

TEST_F(MenuTest, CheckAndEnable) {
    EXPECT_TRUE(menu.isEnabled(4001));
    EXPECT_FALSE(menu.isChecked(4001));
    menu.check(4001, true);
    menu.enable(5002, false);
    // The state is a set of bits, and the item is found inside a popup although the menu bar's
    // handle is given. 0 is a valid state, present but neither enabled nor checked, and so has to
    // differ from MENU_MISSING.
    EXPECT_EQ(menuItemState(menu.handle, 4001), MENU_ENABLED | MENU_CHECKED);
    EXPECT_EQ(menuItemState(menu.handle, 5002), 0);
    menu.check(4001, false);
    menu.enable(5002, true);
    EXPECT_EQ(menuItemState(menu.handle, 4001), MENU_ENABLED);
    EXPECT_EQ(menuItemState(menu.handle, 5002), MENU_ENABLED);
    EXPECT_EQ(menuItemState(menu.handle, 4711), MENU_MISSING);
}

// I item, - separator, P popup.
std::string shape(Handle m) {
    std::string s;
    // The kind is used as an index into the literal: 1 gives I, 2 gives -, 3 gives P. A 0 gives ?,
    // which no expected shape contains. A new kind needs a letter of its own here.
    for (int i = 0; i < menuItemCount(m); ++i)
        s += "?I-P"[menuItemKind(m, i)];
    return s;
}

// Walks down into the popups and counts how often each command occurs. Separators match neither
// branch and are left out.
void collect(Handle m, std::map<int, int>& counts) {
    for (int i = 0; i < menuItemCount(m); ++i) {
        if (menuItemKind(m, i) == ENTRY_POPUP) collect(menuPopup(m, i), counts);
        else if (menuItemKind(m, i) == ENTRY_ITEM) ++counts[menuItemCommand(m, i)];
    }
}

TEST_F(MenuTest, ResourceHoldsTheWholeMenu) {
    const char* titles[] = {"&Datei", "&Objekte", "&Konstruktionen", "&Optionen",
                            "Ma&kro-Definition", "&Makros", "&Hilfe"};
    // A letter's place in the string is the item's position, counted from 0 with separators
    // included. In the third shape the P at the end is number 24, which is why the popup
    // "Schri&tte" is fetched with 24 below. Inserting a menu row shifts these numbers as well.
    const char* shapes[] = {"IIIIIII-II-I", "IIIIIIII-IIIIIII-IP", "IIIII-IIIIII-IIIIII-II-IP", "II-IIIIPPIII-II-PP-I",
                            "III-II-I", "II-", "III-I"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(menuItemText(menu.handle, i), titles[i]);
        EXPECT_EQ(shape(menuPopup(menu.handle, i)), shapes[i]) << titles[i];
    }
    EXPECT_STREQ(menuItemText(menuPopup(menu.handle, 2), 16), "Orts&kurve \tU");
    const Handle steps = menuPopup(menuPopup(menu.handle, 2), 24);
    EXPECT_STREQ(menuItemText(menuPopup(menu.handle, 2), 24), "Schri&tte");
    EXPECT_EQ(shape(steps), "IIII");
    const Handle options = menuPopup(menu.handle, 3);
    EXPECT_STREQ(menuItemText(options, 0), "&Rückgängig \t^Z");
    EXPECT_STREQ(menuItemText(options, 1), "&Wiederherstellen \t^Y");
    EXPECT_STREQ(menuItemText(options, 6), "&Vorschau beim Konstruieren");
    EXPECT_STREQ(menuItemText(options, 7), "&Nachkommastellen");
    EXPECT_STREQ(menuItemText(options, 8), "&Objektfarbe");
    EXPECT_STREQ(menuItemText(options, 16), "&Zoom");
    EXPECT_STREQ(menuItemText(options, 17), "&Verschieben");
    EXPECT_EQ(shape(menuPopup(options, 7)), "IIIIIII");
    EXPECT_STREQ(menuItemText(menuPopup(menuPopup(menu.handle, 1), 18), 2), "Abstand von einer &Geraden");
    EXPECT_STREQ(menuItemText(menuPopup(menu.handle, 0), 1), "&Öffnen \t^O");
    EXPECT_STREQ(menuItemText(steps, 3), "10 zurück \t^BildZurück");

    std::map<int, int> counts;
    collect(menu.handle, counts);
    const int commands[] = {4005, 1001, 1003, 1004, 1005, 1006, 1007, 106,  7203, 1002, 2001, 2002, 2003, 2004, 2104, 2005, 2121, 2122, 2006, 2111, 2112,
                            2007, 2008, 7018, 2009, 2010, 3020, 2101, 2102, 2103, 2123, 2141, 2142, 2143, 2144, 2145, 2146, 3001, 3002, 3003, 2131, 3004, 3005, 3007, 3006,
                            4006, 4008, 4007, 4009, 4010, 7301, 7302, 4001, 4002, 4100, 7303, 7012, 7015, 7013,
                            7014, 7016, 7017, 7010, 7019, 7011, 4004, 7007, 7008, 7004, 7003, 7001, 7002, 7009, 5001,
                            5002, 5003, 5005, 5006, 102,  7102, 7101, 103,  104,  105,
                            2151, 2152, 2153, 2154, 2155, 2156, 2157, 2158, 7410, 7412, 7413, 7414, 7415, 7416, 7417, 7418};
    // Whole maps are compared, so a command that is missing, new or listed twice makes the test
    // fail. The order of the list above does not matter.
    std::map<int, int> expected;
    for (int c : commands) expected[c] = 1;
    expected[4005] = 2;  // "Neue Konstruktion" and "Alles Löschen"
    EXPECT_EQ(counts, expected);
}

// Accelerators.
KeyPress typed(unsigned c, bool shift = false) {
    // Builds the key press of a character. A letter's virtual key is its capital, so 'p' gives key
    // 'P' with character 'p'; other characters use their own code for both.
    KeyPress k;
    k.virtualKey = c >= 'a' && c <= 'z' ? int(c - 'a' + 'A') : int(c);
    k.character = c;
    k.shift = shift;
    return k;
}
// Builds a key press without setting a character, for keys the table has to recognise by their
// virtual key.
KeyPress pressed(int vk, bool control = false, bool shift = false) {
    KeyPress k;
    k.virtualKey = vk;
    k.control = control;
    k.shift = shift;
    return k;
}

TEST(Accelerators, TableHundredKnowsTheKeys) {
    setAcceleratorTables(&programAccelerators());
    const Handle table = loadAccelerators(100);
    ASSERT_NE(table, 0u);
    EXPECT_EQ(loadAccelerators(101), 0u);
    // With Ctrl held, the O key delivers the control character 0x0F instead of a letter, and the
    // table still has to find 1001.
    KeyPress ctrlO = pressed('O', true);
    ctrlO.character = 0x0F;
    KeyPress altP = typed('p');
    altP.alt = true;
    // A 0 means no command. Modifiers tell keys apart: '1' gives 2008 but Ctrl+1 gives 7012, and
    // F1 gives 103 but Shift+F1 nothing. For a typed letter Shift makes no difference, so 'p' and
    // 'P' both give 2001, while Alt rules the match out.
    const std::pair<KeyPress, int> cases[] = {
        {typed('p'), 2001},           {typed('P', true), 2001},     {typed('v'), 3005},
        {typed('u'), 2131},
        {typed('3'), 2006},           {typed('1'), 2008},           {typed('+'), 7007},
        {typed('-'), 7008},           {ctrlO, 1001},                {pressed('1', true), 7012},
        {pressed('6', true), 7017},   {pressed('G', true), 7010},   {pressed(VK_F6), 3007},
        {pressed(VK_F6, true), 5002}, {pressed(VK_UP), 7001},       {pressed(VK_UP, true), 4007},
        {pressed(VK_NEXT, true), 4009}, {pressed(VK_PRIOR, true), 4010}, {pressed(VK_DELETE), 3006},
        {pressed(VK_BACK), 4004},     {pressed(VK_ESCAPE), 4100},   {pressed(VK_F1), 103},
        {pressed(VK_F10, true), 5006}, {pressed('Z', true), 7301}, {pressed('Y', true), 7302},
        {typed('c'), 2111},           {typed('2'), 2112},
        {typed('z'), 0},              {typed('#'), 0},             {pressed(VK_F1, false, true), 0},
        {altP, 0},                    {pressed(VK_F11), 0},
    };
    for (const auto& [key, command] : cases)
        EXPECT_EQ(findAccelerator(table, key), command) << key.virtualKey << " " << key.character;

    // Every command with a key in the command table has one.
    std::set<int> commands;
    // Collected in a set because several keys may lead to the same command.
    for (const AcceleratorEntry& e : programAccelerators()[0].entries) commands.insert(e.command);
    const std::set<int> expected = {1001, 1003, 1004, 7203, 1002, 2001, 2002, 2003, 2004, 2005, 2006, 2007,
                                    2008, 7018, 2009, 2010, 3020, 2101, 2102, 2103, 2104, 2121, 2122, 2123, 3001, 3002, 3003, 2131, 3004, 3005, 3007, 3006,
                                    4006, 4008, 4007, 4009, 4010, 4001, 4002, 4100, 7012, 7015, 7013, 7014,
                                    7016, 7017, 7010, 7011, 4004, 7007, 7008, 7004, 7003, 7001, 7002, 5001,
                                    5002, 5003, 5005, 5006, 7102, 7101, 103, 7301, 7302, 2111, 2112};
    EXPECT_EQ(commands, expected);
}

// Adds the accelerator table and its target window to the menu fixture. Both live in the global
// program object, so TearDown clears them before the window they refer to is destroyed.
class AcceleratorTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        setAcceleratorTables(&programAccelerators());
        program.accelerators = loadAccelerators(100);
        program.acceleratorWindow = window.handle;
        menu.add(2001, handlerA);
        menu.add(5002, handlerB);
    }
    void TearDown() override {
        program.accelerators = 0;
        program.acceleratorWindow = 0;
        MenuTest::TearDown();
    }
};

TEST_F(AcceleratorTest, DisabledItemsKeepTheirKeysQuiet) {
    EXPECT_TRUE(program.translateAccelerator(window.handle, typed('P', true)));
    menu.enable(5002, false);
    // True means the key is consumed, not that a handler ran. The key of a disabled item must not
    // go on to the window as ordinary input.
    EXPECT_TRUE(program.translateAccelerator(window.handle, pressed(VK_F6, true)));  // used up, nothing done
    EXPECT_EQ(handled, std::vector<int>{1});
    menu.enable(5002, true);
    program.translateAccelerator(window.handle, pressed(VK_F6, true));
    EXPECT_EQ(handled, (std::vector<int>{1, 2}));
    EXPECT_FALSE(program.translateAccelerator(window.handle, typed('#')));
    EXPECT_FALSE(program.translateAccelerator(window.handle + 1, typed('p')));  // another window
}

TEST_F(AcceleratorTest, KeysInTheLoopBecomeCommands) {
    window.show();
    QWidget* client = detail::clientWidget(window.handle);
    // Posted events wait until run starts the loop. P has an accelerator and becomes command 2001;
    // Q has none and reaches the window as a key. The close message is posted last, so that it
    // ends the loop after both keys.
    QApplication::postEvent(client, new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p"));
    QApplication::postEvent(client, new QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q"));
    postMessage(window.handle, MSG_CLOSE, 0, 0);
    program.run();
    EXPECT_EQ(program.exitCode, 0);
    EXPECT_EQ(handled, std::vector<int>{1});
    // The accelerator's key went no further; the other one became key messages.
    const std::vector<Call> keys = {{"key", 6, 0, 'Q'}, {"key", 9, 'q', 0}};
    EXPECT_EQ(window.only("key"), keys);
}

}  // namespace
