#include "app/AcceleratorTable.h"
#include "app/DialogTemplates.h"
#include "app/MenuResource.h"
#include "app/PaletteIcons.h"
#include "model/Document.h"
#include "model/ModelSettings.h"
#include "tests/ui/RecordingWindow.h"
#include "tools/ProgramState.h"
#include "ui/Accelerators.h"
#include "ui/DialogTemplate.h"
#include "ui/Menu.h"
#include "ui/Program.h"
#include "ui/MenuTemplate.h"
#include "ui/ToolDialog.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <unistd.h>
#include <set>
#include <span>
#include <utility>
#include <vector>

using platform::Handle;
namespace user = platform::user;

namespace {

// Command numbers in the order their handlers ran. It gathers over a whole test unless the test
// clears it.
std::vector<int> dispatched;
// Points into the running fixture. The handlers use it without a null check, so it must be set
// before anything is dispatched.
Menu* testMenu = nullptr;

// The palette's rows as this test hands them over: control, command, hint.
constexpr int SHOW_HIDDEN_COMMAND = 4001;
// The order counts: a button's index here is what actions.selected is compared with. {105, 2005,
// 220} stands at index 4, so command 2005 has to leave selected at 4. Hints repeat, as 226 does
// for 111 and 112, so only control and command identify a button.
const PaletteButton testTools[] = {
    {101, 2001, 206}, {103, 2004, 207}, {102, 2002, 208}, {104, 2003, 209}, {105, 2005, 220}, {106, 2006, 221},
    {107, 3020, 222}, {108, 3001, 223}, {109, 3002, 224}, {110, 3003, 225}, {111, 2007, 226}, {112, 2008, 226},
    {113, 2009, 227}, {117, 3004, 228}, {118, 3005, 228}, {146, 7018, 207}, {116, 2010, 229}, {150, 2104, 208},
    {151, 2101, 207}, {152, 2102, 227}, {153, 2103, 454}, {180, 2131, 535}, {170, 2121, 506}, {171, 2122, 511},
    {172, 2123, 517}, {190, 2141, 620}, {191, 2142, 621}, {192, 2143, 622}, {193, 2144, 623}, {194, 2145, 624},
    {160, 2111, 477}, {161, 2112, 478},
    {200, 2151, 667}, {201, 2152, 207}, {202, 2153, 665}, {203, 2154, 666}, {204, 2155, 228}, {205, 2156, 228},
    {206, 2157, 668}, {207, 2158, 693},
};
// These entries give no hint. The order counts here too: 145 is at index 2, the value expected in
// colors.selected after command 7014.
const PaletteButton testColors[] = {{130, 7012}, {114, 7015}, {145, 7014}, {115, 7013}, {140, 7017}, {141, 7016}};
// After the two rows come two lone buttons. Their commands, 4001 and 3007, belong to neither row,
// so they must not move a check in one.
const PaletteRows testRows = {testTools, testColors, {119, SHOW_HIDDEN_COMMAND, 204}, {120, 3007, 205}};
// An int, so that loops can count down and stop at i >= 0; an unsigned index would never get below
// zero.
constexpr int TOOL_BUTTON_COUNT = int(std::size(testTools));
constexpr int COLOR_BUTTON_COUNT = int(std::size(testColors));

// Stand-ins for the program's handlers: they do what the palette relies on.
void toolOrColor() {
    // One handler serves both rows, so the menu's lastCommand is what tells the entries apart.
    dispatched.push_back(testMenu->lastCommand);
    // The palette may not be there yet. A sync that dispatched in turn would come back here and
    // log the command twice, which the exact comparisons of the log would show.
    if (toolPalette) toolPalette->sync(testMenu->lastCommand);
}
void toggleShowHidden() {
    dispatched.push_back(testMenu->lastCommand);
    // Flipped before the two calls below: the menu is handed the new value, and sync gets only a
    // command number while the palette holds the flag's address.
    doc().showHidden = !doc().showHidden;
    testMenu->check(SHOW_HIDDEN_COMMAND, doc().showHidden);
    if (toolPalette) toolPalette->sync(SHOW_HIDDEN_COMMAND);
}
// No sync here, since this button has no checked state to bring in step.
void clearLoci() { dispatched.push_back(testMenu->lastCommand); }

// The palette object exists from the start but has no window until open(), so a test can also look
// at it before that or create it under other conditions.
class ToolDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        automation::reset();
        automation::setActive(true);
        setMenuResources(&programMenus());
        window.create();
        window.show();
        menu.create();
        menu.attach();
        testMenu = &menu;
        for (const PaletteButton& b : testTools) menu.add(b.command, toolOrColor);
        for (const PaletteButton& b : testColors) menu.add(b.command, toolOrColor);
        menu.add(testRows.showHidden.command, toggleShowHidden);
        menu.add(testRows.clearLoci.command, clearLoci);
        // Cleared last, so nothing dispatched during the set-up can count in a test.
        dispatched.clear();
    }
    void TearDown() override {
        // Runs before the members are destroyed, so no handler can reach a palette that is going
        // away.
        toolPalette = nullptr;
        testMenu = nullptr;
        // An answer a test queued but no message box used up fails the test here; it has to be
        // asked before the reset.
        EXPECT_EQ(automation::pendingAnswers(), 0);
        automation::reset();
        int code;
        // The code is only an out parameter here. What matters is that no quit is left for the
        // next test's loop.
        takeQuit(code);
    }
    // Opens the palette as start-up does.
    void open() {
        palette.create();
        toolPalette = &palette;
        ASSERT_NE(palette.handle, 0u);
    }
    // A user's click puts the keyboard into the palette first.
    void clickInPalette(int control) {
        // Without this the main window might hold the keyboard all along, and a later
        // focusInMainWindow() would prove nothing.
        detail()->activateWindow();
        platform::setControlFocus(palette.handle, control);
        user::click(palette.handle, control);
        // Delivers what the click queued, so that the caller's checks see the final state.
        platform::processPendingMessages();
    }
    QWidget* detail() { return platform::detail::widget(palette.handle); }
    // Asks the platform's controls, not the palette's own items. Returning a list shows a second
    // checked button as well: the comparison with a single control fails if two are on.
    std::vector<int> checkedOf(std::span<const PaletteButton> row) {
        std::vector<int> on;
        for (const PaletteButton& b : row)
            if (platform::isChecked(palette.handle, b.control)) on.push_back(b.control);
        return on;
    }
    std::vector<int> checkedTools() { return checkedOf(testTools); }
    std::vector<int> checkedColors() { return checkedOf(testColors); }
    bool focusInMainWindow() {
        // Focus may change through queued messages, so they are handled before asking. The call
        // therefore also delivers whatever else is waiting.
        platform::processPendingMessages();
        return platform::focusWindow() == window.handle;
    }

    // The order of declaration matters: the palette takes the address of the document's flag and
    // of window and menu, so all three must be built before it. They are destroyed after it, in
    // reverse order.
    DocumentScope fresh;
    RecordingWindow window{500, 300};
    Menu menu{"MENU", window};
    ToolDialog palette{&window, &menu, testRows, &doc().showHidden};
};

TEST_F(ToolDialogTest, TemplateHasEveryButtonAndPicture) {
    const DialogTemplate* t = findDialogTemplate(106);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->caption, "Werkzeuge");
    EXPECT_FALSE(t->closeBox);
    EXPECT_TRUE(t->toolWindow);
    std::set<int> radios, groupStarts;
    std::uint32_t pixels[PALETTE_ICON_SIZE * PALETTE_ICON_SIZE];
    int icons = 0;
    for (const ControlTemplate& c : t->controls) {
        EXPECT_LE(c.x + c.width, t->width) << c.id;
        EXPECT_LE(c.y + c.height, t->height) << c.id;
        EXPECT_NE(c.kind, CTRL_ICON) << "a picture beside its button is a second target";
        if (c.icon) {
            // The picture is on the button itself, so the whole cell is one target.
            ++icons;
            EXPECT_TRUE(paletteIconPixels(c.icon, pixels)) << c.icon;
            EXPECT_TRUE(c.kind == CTRL_BUTTON || (c.style & STYLE_PUSHLIKE)) << c.id;
        }
        if (c.kind != CTRL_RADIO) continue;
        radios.insert(c.id);
        // Reached by radio buttons only, because of the continue above; other controls that start
        // a group are not counted.
        if (c.style & STYLE_GROUP) groupStarts.insert(c.id);
    }
    // With 40 tools and 6 colours this is 48; the 2 stands for the lone buttons 119 and 120.
    EXPECT_EQ(icons, TOOL_BUTTON_COUNT + COLOR_BUTTON_COUNT + 2);
    std::set<int> expected;
    for (const PaletteButton& b : testTools) expected.insert(b.control);
    for (const PaletteButton& b : testColors) expected.insert(b.control);
    EXPECT_EQ(radios, expected);
    // Each row starts its own group at its first button, which keeps a choice of tool from
    // clearing the colour.
    EXPECT_EQ(groupStarts, (std::set<int>{101, 130}));
}

TEST_F(ToolDialogTest, OpensWithPointBlackAndEmptyPrompt) {
    open();
    EXPECT_TRUE(platform::dialogOpen(palette.handle));
    EXPECT_EQ(checkedTools(), std::vector<int>{101});
    EXPECT_EQ(checkedColors(), std::vector<int>{130});
    EXPECT_FALSE(platform::isChecked(palette.handle, 119));
    EXPECT_EQ(platform::controlText(palette.handle, 1000), "");
    EXPECT_EQ(palette.actions.selected, 0);
    EXPECT_EQ(palette.colors.selected, 0);
    EXPECT_EQ(palette.owner, &window);
    EXPECT_EQ(palette.templateId, 106);
    // Checking the first buttons on opening must not pass for a user's choice.
    EXPECT_TRUE(dispatched.empty());
}

// Every tool and colour command, from the menu, leaves exactly its button checked.
TEST_F(ToolDialogTest, MenuCommandsBringThePaletteInStep) {
    // Command and control of each button in the row's order, written out
    // apart from the rows the palette was handed.
    const std::pair<int, int> tools[] = {
        {2001, 101}, {2004, 103}, {2002, 102}, {2003, 104}, {2005, 105}, {2006, 106},
        {3020, 107}, {3001, 108}, {3002, 109}, {3003, 110}, {2007, 111}, {2008, 112},
        {2009, 113}, {3004, 117}, {3005, 118}, {7018, 146}, {2010, 116}, {2104, 150},
        {2101, 151}, {2102, 152}, {2103, 153}, {2131, 180}, {2121, 170}, {2122, 171}, {2123, 172},
        {2141, 190}, {2142, 191}, {2143, 192}, {2144, 193}, {2145, 194},
        {2111, 160}, {2112, 161},
        {2151, 200}, {2152, 201}, {2153, 202}, {2154, 203}, {2155, 204}, {2156, 205}, {2157, 206}, {2158, 207},
    };
    const std::pair<int, int> colors[] = {{7012, 130}, {7015, 114}, {7014, 145},
                                          {7013, 115}, {7017, 140}, {7016, 141}};
    // The loops index these tables by the rows' counts. A button added to a row stops the build
    // until its pair is written here too.
    static_assert(std::size(tools) == TOOL_BUTTON_COUNT && std::size(colors) == COLOR_BUTTON_COUNT);
    open();
    // Backwards, because 101 is checked on opening: the first step already has to move the check,
    // and the last one ends on 101, which the checks after the loops rely on.
    for (int i = TOOL_BUTTON_COUNT - 1; i >= 0; --i) {
        const auto [command, control] = tools[i];
        dispatched.clear();
        // Gives the palette the keyboard before each command, so the focus check below shows that
        // it was handed back.
        detail()->activateWindow();
        menu.dispatch(command);
        EXPECT_EQ(dispatched, std::vector<int>{command});  // sync dispatches nothing
        EXPECT_EQ(checkedTools(), std::vector<int>{control}) << command;
        EXPECT_EQ(palette.actions.selected, i);
        EXPECT_TRUE(focusInMainWindow()) << command;
    }
    for (int i = COLOR_BUTTON_COUNT - 1; i >= 0; --i) {
        const auto [command, control] = colors[i];
        menu.dispatch(command);
        EXPECT_EQ(checkedColors(), std::vector<int>{control}) << command;
        EXPECT_EQ(palette.colors.selected, i);
    }
    EXPECT_EQ(checkedTools(), std::vector<int>{101});  // the rows are apart
    // Commands of neither row change nothing.
    palette.sync(4711);
    // The command of the palette's own button 120, yet in neither row.
    palette.sync(3007);
    EXPECT_EQ(checkedTools(), std::vector<int>{101});
    EXPECT_EQ(checkedColors(), std::vector<int>{130});
}

TEST_F(ToolDialogTest, CircleFromTheMenuMovesTheCheck) {
    open();
    menu.dispatch(2004);
    EXPECT_EQ(checkedTools(), std::vector<int>{103});
    detail()->activateWindow();
    menu.dispatch(2005);
    EXPECT_EQ(checkedTools(), std::vector<int>{105});
    EXPECT_EQ(palette.actions.selected, 4);
    EXPECT_TRUE(focusInMainWindow());
}

TEST_F(ToolDialogTest, PaletteButtonsGiveTheMenuCommands) {
    open();
    clickInPalette(145);  // brown
    EXPECT_EQ(dispatched, std::vector<int>{7014});
    EXPECT_EQ(checkedColors(), std::vector<int>{145});
    EXPECT_EQ(palette.colors.selected, 2);
    EXPECT_TRUE(focusInMainWindow());
    clickInPalette(106);
    // The log was not cleared, so the colour's command still stands before the tool's.
    EXPECT_EQ(dispatched, (std::vector<int>{7014, 2006}));
    EXPECT_EQ(checkedTools(), std::vector<int>{106});
    EXPECT_EQ(palette.actions.selected, 5);
    EXPECT_TRUE(focusInMainWindow());
    // The same as the menu's command: brown again from the menu changes nothing more.
    menu.dispatch(7014);
    EXPECT_EQ(checkedColors(), std::vector<int>{145});
}

TEST_F(ToolDialogTest, CheckedButtonClickedAgainDoesNothing) {
    open();
    // 101 and 130 are checked from the opening on, so neither click changes a choice and no
    // command may follow.
    clickInPalette(101);
    clickInPalette(130);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(checkedTools(), std::vector<int>{101});
    EXPECT_EQ(checkedColors(), std::vector<int>{130});
}

TEST_F(ToolDialogTest, ShowHiddenBothWays) {
    open();
    // First way, from the menu: the handler turns the flag from 0 to 1, and sync checks the box.
    menu.dispatch(SHOW_HIDDEN_COMMAND);
    EXPECT_EQ(doc().showHidden, 1);
    EXPECT_TRUE(platform::isChecked(palette.handle, 119));
    EXPECT_TRUE(menu.isChecked(SHOW_HIDDEN_COMMAND));
    // Second way, from the palette: the click unchecks the box while the flag is still 1. They
    // differ, so the command goes out and the handler sets the flag to 0.
    clickInPalette(119);
    EXPECT_EQ(dispatched, (std::vector<int>{4001, 4001}));
    EXPECT_EQ(doc().showHidden, 0);
    EXPECT_FALSE(platform::isChecked(palette.handle, 119));
    EXPECT_FALSE(menu.isChecked(SHOW_HIDDEN_COMMAND));
    EXPECT_TRUE(focusInMainWindow());
    // The flag already agrees with the box: nothing to toggle.
    doc().showHidden = 1;
    // The box was still unchecked, as the flag was set without a sync. The click checks it, it now
    // matches the flag's 1, and the log stays at two entries.
    clickInPalette(119);
    EXPECT_EQ(dispatched.size(), 2u);
    EXPECT_EQ(doc().showHidden, 1);
    EXPECT_TRUE(focusInMainWindow());
}

TEST_F(ToolDialogTest, ClearLociButton) {
    open();
    clickInPalette(120);
    // Unlike a radio button, this one has no state that could swallow the second click: both must
    // give the command.
    clickInPalette(120);
    EXPECT_EQ(dispatched, (std::vector<int>{3007, 3007}));
    EXPECT_EQ(palette.tracks.clicks, 2);
    EXPECT_TRUE(focusInMainWindow());
}

TEST_F(ToolDialogTest, PromptShowsTheLatestText) {
    open();
    palette.setPrompt("Gerade: Erster Punkt?");
    palette.setPrompt("Gerade: Zweiter Punkt?");
    EXPECT_EQ(platform::controlText(palette.handle, 1000), "Gerade: Zweiter Punkt?");
    EXPECT_STREQ(palette.prompt.text, "Gerade: Zweiter Punkt?");
    // The umlaut and the dash must come back unchanged from the control.
    palette.setPrompt("Schnitt: Ein Objekt wählen – Kreis oder Gerade");
    EXPECT_EQ(platform::controlText(palette.handle, 1000), "Schnitt: Ein Objekt wählen – Kreis oder Gerade");
}

TEST_F(ToolDialogTest, EscapeEnterAndCloseKeepThePaletteOpen) {
    open();
    detail()->activateWindow();
    // The focus is on an unchecked tool, so an Enter that pressed the focused button would show up
    // as 2005 in the log.
    platform::setControlFocus(palette.handle, 105);
    user::pressEscape(palette.handle);
    user::pressEnter(palette.handle);
    user::closeWindow(palette.handle);
    platform::processPendingMessages();
    EXPECT_TRUE(platform::dialogOpen(palette.handle));
    EXPECT_EQ(openDialogs(), &palette);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_TRUE(focusInMainWindow());
    palette.setPrompt("noch da");
    EXPECT_EQ(platform::controlText(palette.handle, 1000), "noch da");
}

TEST_F(ToolDialogTest, PlacedWithoutResizing) {
    int x0, y0, w0, h0;
    // Without a window there is no rectangle, and the call says so by returning false.
    EXPECT_FALSE(palette.outerRect(x0, y0, w0, h0));
    open();
    ASSERT_TRUE(palette.outerRect(x0, y0, w0, h0));
    palette.place(-40, 321);
    int x, y, w, h;
    ASSERT_TRUE(palette.outerRect(x, y, w, h));
    // A position left of the screen's origin is kept as given, not moved to 0.
    EXPECT_EQ(x, -40);
    EXPECT_EQ(y, 321);
    EXPECT_EQ(w, w0);
    EXPECT_EQ(h, h0);
    EXPECT_GE(w, findDialogTemplate(106)->width);
}

TEST_F(ToolDialogTest, WithoutTemplateTheItemsStillFollow) {
    const std::vector<DialogTemplate> none;
    const std::vector<DialogTemplate>* saved = dialogTemplates();
    setDialogTemplates(&none);
    // Queued before create(), which brings up the warning box when it finds no template. TearDown
    // checks that the answer was used.
    automation::answerNextMessageBox(ANSWER_YES);
    palette.create();
    // Put back at once: the table is global, and none lives only as long as this test.
    setDialogTemplates(saved);
    toolPalette = &palette;
    EXPECT_EQ(palette.handle, 0u);
    ASSERT_NE(automation::lastMessageBox(), nullptr);
    EXPECT_EQ(automation::lastMessageBox()->kind, automation::BOX_WARNING);
    menu.dispatch(2005);
    menu.dispatch(7016);
    menu.dispatch(SHOW_HIDDEN_COMMAND);
    palette.setPrompt("Kreis: Mittelpunkt?");
    // Without a window only the palette's own items can be asked: 2005 is at index 4 of the tools,
    // 7016 at index 5 of the colours.
    EXPECT_EQ(palette.actions.selected, 4);
    EXPECT_TRUE(palette.actions.buttons[4]->checked);
    EXPECT_FALSE(palette.actions.buttons[0]->checked);
    EXPECT_EQ(palette.colors.selected, 5);
    EXPECT_TRUE(palette.showAll.checked);
    EXPECT_STREQ(palette.prompt.text, "Kreis: Mittelpunkt?");
    int x, y, w, h;
    EXPECT_FALSE(palette.outerRect(x, y, w, h));
    palette.place(10, 10);  // harmless
}

TEST_F(ToolDialogTest, EveryButtonSaysWhatItIsItsKeyAndWhatToClick) {
    open();
    // Names and keys come from the menu, so they never disagree with it.
    const std::pair<int, const char*> tips[] = {
        {102, "Strecke (S) – Anfangs- und Endpunkt anklicken"},
        {106, "Kreis (3) – Mittelpunkt, dann zwei Punkte für den Radius anklicken"},
        {112, "Parallele (1) – eine Gerade, dann einen Punkt anklicken"},
        {109, "Bewegen auf Objekt (J) – die Linie oder den Kreis, dann den Punkt anklicken"},
        {145, "Farbe für neue Objekte: Braun (Strg+4)"},
        {119, "Versteckte Objekte zeigen (F8)"},
        {120, "Alle Ortslinien löschen (F6)"},
        {172, "Regelmäßiges Vieleck (Y) – zwei Ecken anklicken, dann die Anzahl der Ecken eingeben"},
    };
    for (const auto& [control, tip] : tips) EXPECT_EQ(platform::controlTooltip(palette.handle, control), tip);
    for (int i = 0; i < TOOL_BUTTON_COUNT; ++i) {
        const std::string tip = platform::controlTooltip(palette.handle, testTools[i].control);
        EXPECT_EQ(tip.find("???"), std::string::npos) << tip;
        // Only tools are held to this form, key in brackets and then what to click. A colour's tip
        // ends with its key, as in \"Braun (Strg+4)\".
        EXPECT_NE(tip.find(") – "), std::string::npos) << testTools[i].control << ": " << tip;
    }
}

// Keys pressed while the palette is the active window reach the accelerators
// of the main window; the palette's own buttons never take the keyboard.
TEST_F(ToolDialogTest, KeysInThePaletteReachTheAccelerators) {
    setAcceleratorTables(&programAccelerators());
    program.accelerators = loadAccelerators(100);
    program.acceleratorWindow = window.handle;
    open();
    QWidget* p = detail();
    p->activateWindow();
    auto key = [p](Qt::Key k, Qt::KeyboardModifiers m, const char* text) {
        // Qt takes ownership of posted events and only queues them; they are delivered once the
        // loop below runs, so p must live until then.
        QApplication::postEvent(p, new QKeyEvent(QEvent::KeyPress, k, m, QString::fromLatin1(text)));
        QApplication::postEvent(p, new QKeyEvent(QEvent::KeyRelease, k, m, QString::fromLatin1(text)));
    };
    key(Qt::Key_K, Qt::NoModifier, "k");           // the circle tool
    key(Qt::Key_Tab, Qt::NoModifier, "\t");        // once moved the focus onto the colours
    key(Qt::Key_Right, Qt::NoModifier, "");        // and then picked the next colour
    key(Qt::Key_4, Qt::ControlModifier, "\x1c");   // brown
    // Queued after the keys, so that the loop handles them first and then ends.
    platform::postMessage(window.handle, platform::MSG_CLOSE, 0, 0);
    program.run();
    // program outlives this test, so it must not keep the handle of a window that is about to go.
    program.accelerators = 0;
    program.acceleratorWindow = 0;
    EXPECT_EQ(dispatched, (std::vector<int>{2005, 7014}));
    EXPECT_EQ(checkedTools(), std::vector<int>{105});
    EXPECT_EQ(checkedColors(), std::vector<int>{145});
    // Tab, no accelerator, went to the main window as a key; the arrow is its
    // accelerator for panning.
    std::vector<int> keysDown;
    for (const Call& c : window.only("key"))
        if (c.a == 6) keysDown.push_back(c.c);
    EXPECT_EQ(keysDown, std::vector<int>{platform::VK_TAB});
    for (QWidget* w : p->findChildren<QWidget*>()) EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

}  // namespace
