/*
 * Runs a tool palette whose buttons stand for menu commands. A change in a button group, the check
 * box or the push button goes through dispatch to the menu, and the keyboard focus then returns to
 * the owner window. In the other direction, sync takes a command and brings the matching control
 * into line with it. Both directions rely on the PaletteRows tables, which pair each control with
 * its command, and the tooltips draw their names and keys from the menu's item texts.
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

namespace {

enum { TIP_TOOL = 202, TIP_COLOR = 203 };

// "&Strecke \tS" gives the name "Strecke" and the key "S"; "^" means Ctrl.
void nameAndKey(const std::string& item, std::string& name, std::string& key) {
    // Without a tab, find gives npos: the whole item becomes the name and the key stays empty.
    const std::size_t tab = item.find('\t');
    name.clear();
    for (char c : item.substr(0, tab))
        if (c != '&') name += c;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    key = tab == std::string::npos ? std::string() : item.substr(tab + 1);
    while (!key.empty() && key.front() == ' ') key.erase(0, 1);
    // "^Z" becomes "Strg+Z".
    if (!key.empty() && key.front() == '^') key = "Strg+" + key.substr(1);
    // "Kreis (3)" already names its key "3": the tip would say it twice.
    const std::string named = " (" + key + ")";
    // The strict size comparison keeps a name that consists of the suffix alone from being cut to
    // nothing.
    if (!key.empty() && name.size() > named.size() && name.compare(name.size() - named.size(), named.size(), named) == 0)
        name.resize(name.size() - named.size());
}

std::vector<int> controls(std::span<const PaletteButton> row) {
    std::vector<int> found;
    for (const PaletteButton& b : row) found.push_back(b.control);
    return found;
}

// The position in the row doubles as the radio group's index; -1 means the command is not in this
// row.
int indexOf(std::span<const PaletteButton> row, int command) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i].command == command) return int(i);
    return -1;
}

void dispatch(ToolDialog* palette, int command) {
    if (palette->menu) palette->menu->dispatch(command);
}

}  // namespace

ShowAllCheck::ShowAllCheck(ToolDialog* p) : CheckItem(p->rows.showHidden.control, p, false), palette(p) {}

void ShowAllCheck::changed() {
    // The handler toggles the flag, so it runs only when the box disagrees with it.
    if ((checked != 0) != palette->showingHidden()) dispatch(palette, palette->rows.showHidden.command);
    palette->focusOwner();
}

TracksButton::TracksButton(ToolDialog* p) : ButtonItem(p->rows.clearLoci.control, p), palette(p) {}

// The base class handles the click first and its result is passed on unchanged; the focus moves
// only afterwards.
bool TracksButton::command(platform::Handle controlHandle, unsigned notification) {
    const bool kept = ButtonItem::command(controlHandle, notification);
    palette->focusOwner();
    return kept;
}

void TracksButton::changed() { dispatch(palette, palette->rows.clearLoci.command); }

// controls() keeps the order of the row, so selected can index rows.tools directly; reordering one
// without the other would dispatch the wrong command.
ActionChecks::ActionChecks(ToolDialog* p) : RadioItem(p, controls(p->rows.tools), 0), palette(p) {}

void ActionChecks::selectionChanged() {
    dispatch(palette, palette->rows.tools[selected].command);
    palette->focusOwner();
}

ColorChecks::ColorChecks(ToolDialog* p) : RadioItem(p, controls(p->rows.colors), 0), palette(p) {}

void ColorChecks::selectionChanged() {
    dispatch(palette, palette->rows.colors[selected].command);
    palette->focusOwner();
}

KeepOpen::KeepOpen(int control, ToolDialog* p) : Dialogitem(control, p), palette(p) {}

// Dispatches nothing and leaves the palette open; the only effect is that the focus goes back to
// the owner.
bool KeepOpen::command(platform::Handle, unsigned) {
    palette->focusOwner();
    return true;
}

// rows has to be initialised before showAll, tracks, actions and colors, since their constructors
// read it through this.
ToolDialog::ToolDialog(Window* o, Menu* m, const PaletteRows& r, const std::int16_t* shown)
    : Dialog(o, PALETTE_TEMPLATE),
      rows(r),
      prompt(PALETTE_PROMPT, this, ""),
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
    if (handle) setTooltips();
}

void ToolDialog::setTooltips() {
    std::string name, key;
    // Refills the shared name and key for each button; without a menu both come out empty.
    auto item = [&](int command) { nameAndKey(menu ? menu->itemText(command) : std::string(), name, key); };
    for (const PaletteButton& b : rows.tools) {
        item(b.command);
        const std::string tip = messageFilled(TIP_TOOL, {name.c_str(), key.c_str(), messageText(b.hint)});
        platform::setControlTooltip(handle, b.control, tip.c_str());
    }
    for (const PaletteButton& b : rows.colors) {
        item(b.command);
        platform::setControlTooltip(handle, b.control, messageFilled(TIP_COLOR, {name.c_str(), key.c_str()}).c_str());
    }
    for (const PaletteButton& b : {rows.showHidden, rows.clearLoci}) {
        item(b.command);
        platform::setControlTooltip(handle, b.control, messageWith(b.hint, key.c_str()).c_str());
    }
}

void ToolDialog::place(int x, int y) { platform::moveDialog(handle, x, y); }

void ToolDialog::setPrompt(const char* text) { prompt.setText(text ? text : ""); }

// Tools are searched before colours, then the check box is tried. A command found in none of them
// changes nothing and leaves the focus where it is.
void ToolDialog::sync(int command) {
    int i = indexOf(rows.tools, command);
    if (i >= 0) {
        // A button that is already selected is not selected again, but the focus still returns to
        // the owner.
        if (i != actions.selected) actions.select(i);
        focusOwner();
        return;
    }
    i = indexOf(rows.colors, command);
    if (i >= 0) {
        if (i != colors.selected) colors.select(i);
        focusOwner();
        return;
    }
    if (command == rows.showHidden.command) {
        // Once the box agrees with the flag, ShowAllCheck::changed finds nothing to dispatch, so
        // the command is not sent a second time.
        showAll.set(showingHidden());
        focusOwner();
    }
}

// On false the four outputs are left untouched, so the caller must test the result before using
// them.
bool ToolDialog::outerRect(int& x, int& y, int& w, int& h) const {
    if (!handle || !platform::dialogOpen(handle)) return false;
    platform::dialogRect(handle, x, y, w, h);
    return true;
}

void ToolDialog::focusOwner() {
    if (owner && owner->handle) platform::setFocus(owner->handle);
}
