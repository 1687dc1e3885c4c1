/*
 * Couples the buttons of the palette with the menu in both directions. A change in the palette
 * reaches an item's changed or selectionChanged, which sends the matching command through the
 * menu, and the keyboard focus goes back to the owner. The other way round, sync takes a command
 * number, finds its button in the tables and selects it if it is not selected yet. The tooltips
 * draw on the same tables and on the menu's item texts.
 */
#include "ui/ToolDialog.h"

#include "ui/Menu.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformDialogFrame.h"
#include "ui/platform/PlatformWindow.h"

#include <string>
#include <vector>

ToolDialog* toolPalette = nullptr;

// An index means the same button in toolControls, toolCommands and toolHints, and it is also the
// selection number of the radio group, so the rows must stay in step. Index 2 is control 102,
// command 2002 and hint 208.
const int toolControls[TOOL_BUTTON_COUNT] = {101, 103, 102, 104, 105, 106, 107, 108, 109,
                                             110, 111, 112, 113, 117, 118, 146, 116};
const int toolCommands[TOOL_BUTTON_COUNT] = {2001, 2004, 2002, 2003, 2005, 2006, 3020, 3001, 3002,
                                             3003, 2007, 2008, 2009, 3004, 3005, 7018, 2010};
const int colorControls[COLOR_BUTTON_COUNT] = {130, 114, 145, 115, 140, 141};
const int colorCommands[COLOR_BUTTON_COUNT] = {7012, 7015, 7014, 7013, 7017, 7016};
// What each tool wants clicked, for its tooltip (message numbers).
const int toolHints[TOOL_BUTTON_COUNT] = {206, 207, 208, 209, 220, 221, 222, 223, 224,
                                          225, 226, 226, 227, 228, 228, 207, 229};

namespace {

enum { PALETTE_TEMPLATE = 106, PROMPT = 1000, SHOW_ALL = 119, TRACKS = 120 };
enum { TIP_TOOL = 202, TIP_COLOR = 203, TIP_SHOW_HIDDEN = 204, TIP_CLEAR_LOCI = 205 };

// "&Strecke \tS" gives the name "Strecke" and the key "S"; "^" means Ctrl.
void nameAndKey(const std::string& item, std::string& name, std::string& key) {
    // Without a tab, substr takes the whole item as the name and the key stays empty.
    const std::size_t tab = item.find('\t');
    name.clear();
    for (char c : item.substr(0, tab))
        if (c != '&') name += c;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    key = tab == std::string::npos ? std::string() : item.substr(tab + 1);
    while (!key.empty() && key.front() == ' ') key.erase(0, 1);
    if (!key.empty() && key.front() == '^') key = "Strg+" + key.substr(1);
    // "Kreis (3)" already names its key "3": the tip would say it twice.
    const std::string named = " (" + key + ")";
    // For "Kreis (3)" with key "3" the suffix " (3)" has 4 characters, so the 9 shrink to 5 and
    // "Kreis" remains. A name that is nothing but the suffix is kept, since it must be longer than
    // the suffix to be cut.
    if (!key.empty() && name.size() > named.size() && name.compare(name.size() - named.size(), named.size(), named) == 0)
        name.resize(name.size() - named.size());
}

std::vector<int> controls(const int* table, int count) { return std::vector<int>(table, table + count); }

int indexOf(const int* table, int count, int command) {
    for (int i = 0; i < count; ++i)
        if (table[i] == command) return i;
    return -1;
}

void dispatch(ToolDialog* palette, int command) {
    if (palette->menu) palette->menu->dispatch(command);
}

}  // namespace

ShowAllCheck::ShowAllCheck(ToolDialog* p) : CheckItem(SHOW_ALL, p, false), palette(p) {}

void ShowAllCheck::changed() {
    // The handler toggles the flag, so it runs only when the box disagrees with it.
    if ((checked != 0) != palette->showingHidden()) dispatch(palette, SHOW_HIDDEN_COMMAND);
    // Also runs when no command was sent, so the keyboard returns to the main window either way.
    palette->focusOwner();
}

TracksButton::TracksButton(ToolDialog* p) : ButtonItem(TRACKS, p), palette(p) {}

bool TracksButton::command(platform::Handle controlHandle, unsigned notification) {
    const bool kept = ButtonItem::command(controlHandle, notification);
    palette->focusOwner();
    return kept;
}

void TracksButton::changed() { dispatch(palette, CLEAR_LOCI_COMMAND); }

ActionChecks::ActionChecks(ToolDialog* p) : RadioItem(p, controls(toolControls, TOOL_BUTTON_COUNT), 0), palette(p) {}

void ActionChecks::selectionChanged() {
    // The group was built from toolControls, so its selected index fits toolCommands directly.
    dispatch(palette, toolCommands[selected]);
    palette->focusOwner();
}

ColorChecks::ColorChecks(ToolDialog* p) : RadioItem(p, controls(colorControls, COLOR_BUTTON_COUNT), 0), palette(p) {}

void ColorChecks::selectionChanged() {
    dispatch(palette, colorCommands[selected]);
    palette->focusOwner();
}

KeepOpen::KeepOpen(int control, ToolDialog* p) : Dialogitem(control, p), palette(p) {}

// Takes the press without passing it on to Dialogitem::command; only the focus moves.
bool KeepOpen::command(platform::Handle, unsigned) {
    palette->focusOwner();
    return true;
}

// Members are initialized in the order the class declares them, so menu and hiddenShown are not
// yet set while the items before them are constructed. Those constructors may keep the palette
// pointer but must not read these two through it.
ToolDialog::ToolDialog(Window* o, Menu* m, const std::int16_t* shown)
    : Dialog(o, PALETTE_TEMPLATE),
      prompt(PROMPT, this, ""),
      showAll(this),
      tracks(this),
      actions(this),
      colors(this),
      menu(m),
      hiddenShown(shown),
      keepOnEnter(1, this),
      keepOnEscape(2, this) {}

void ToolDialog::create() {
    Dialog::create();
    // The tooltips attach to controls of the open dialog, so they wait for a handle.
    if (handle) setTooltips();
}

void ToolDialog::setTooltips() {
    std::string name, key;
    // Refills the shared name and key for one command; without a menu both come out empty.
    auto item = [&](int command) { nameAndKey(menu ? menu->itemText(command) : std::string(), name, key); };
    for (int i = 0; i < TOOL_BUTTON_COUNT; ++i) {
        item(toolCommands[i]);
        const std::string tip = messageFilled(TIP_TOOL, {name.c_str(), key.c_str(), messageText(toolHints[i])});
        platform::setControlTooltip(handle, toolControls[i], tip.c_str());
    }
    for (int i = 0; i < COLOR_BUTTON_COUNT; ++i) {
        item(colorCommands[i]);
        platform::setControlTooltip(handle, colorControls[i], messageFilled(TIP_COLOR, {name.c_str(), key.c_str()}).c_str());
    }
    item(SHOW_HIDDEN_COMMAND);
    platform::setControlTooltip(handle, SHOW_ALL, messageWith(TIP_SHOW_HIDDEN, key.c_str()).c_str());
    item(CLEAR_LOCI_COMMAND);
    platform::setControlTooltip(handle, TRACKS, messageWith(TIP_CLEAR_LOCI, key.c_str()).c_str());
}

void ToolDialog::place(int x, int y) { platform::moveDialog(handle, x, y); }

void ToolDialog::setPrompt(const char* text) { prompt.setText(text ? text : ""); }

void ToolDialog::sync(int command) {
    int i = indexOf(toolCommands, TOOL_BUTTON_COUNT, command);
    if (i >= 0) {
        // A button that is already selected is left alone, as after a command that came from this
        // palette.
        if (i != actions.selected) actions.select(i);
        focusOwner();
        return;
    }
    // The two command tables have no number in common, so the order of the searches does not
    // matter. 7018 is found among the tools, although 7012 to 7017 are colours.
    i = indexOf(colorCommands, COLOR_BUTTON_COUNT, command);
    if (i >= 0) {
        if (i != colors.selected) colors.select(i);
        focusOwner();
        return;
    }
    if (command == SHOW_HIDDEN_COMMAND) {
        // The box follows the program's flag, and once both agree ShowAllCheck::changed sends no
        // command.
        showAll.set(showingHidden());
        focusOwner();
    }
}

bool ToolDialog::outerRect(int& x, int& y, int& w, int& h) const {
    // On false the four outputs keep their old values.
    if (!handle || !platform::dialogOpen(handle)) return false;
    platform::dialogRect(handle, x, y, w, h);
    return true;
}

void ToolDialog::focusOwner() {
    if (owner && owner->handle) platform::setFocus(owner->handle);
}
