/*
 * Moves values between item fields and the platform controls they are bound to by number. Items
 * reach their control through the dialog's handle, read anew at each call, so they can be built
 * before the dialog has its controls. A notification arrives in command, which may update the item
 * and call the changed hook; radio buttons use that hook to clear their former neighbour through
 * the shared RadioItem. DoubleItem parses what was typed and may keep its old value.
 */
#include "ui/Dialogitem.h"

#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformDialog.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace {
// Numbers in dialog fields: ten significant digits. ("%-0.10g" prints the same,
// as the flags mean nothing without a width, but draws a format warning.)
const char* const numberFormat = "%.10g";
constexpr int MESSAGE_NOT_A_NUMBER = 201;

platform::Handle handleOf(const Dialogitem* item) { return item->dialog->handle; }
}  // namespace

// next has to take the old head before items is overwritten, so the list runs from the newest item
// to the oldest.
Dialogitem::Dialogitem(int c, Dialog* d) : next(d->items), dialog(d), control(std::int16_t(c)) { d->items = this; }

bool Dialogitem::command(platform::Handle, unsigned) {
    changed();
    return true;
}

CheckItem::CheckItem(int c, Dialog* d, bool on) : Dialogitem(c, d), checked(on) {}

void CheckItem::toControl() { platform::setChecked(handleOf(this), control, checked); }

void CheckItem::fromControl() { checked = platform::isChecked(handleOf(this), control) ? 1 : 0; }

// Calls changed only when the control's state differs from the stored one, so a second
// notification for the same state does not run the group logic again.
bool CheckItem::command(platform::Handle, unsigned) {
    const std::int16_t state = platform::isChecked(handleOf(this), control) ? 1 : 0;
    if (state != checked) {
        checked = state;
        changed();
    }
    return true;
}

// Writes field and control without calling changed, which lets RadioCheckButton::changed clear its
// neighbour without recursion.
void CheckItem::set(bool state) {
    checked = state;
    platform::setChecked(handleOf(this), control, state);
}

RadioCheckButton::RadioCheckButton(int c, Dialog* d, RadioItem* g, int p, bool on)
    : CheckItem(c, d, on), group(g), position(std::int16_t(p)) {}

// A button that was turned off leaves at once; the newly checked one moves the selection. With
// selected 0 and a click on position 2, button 0 is cleared, selected becomes 2 and then
// selectionChanged runs. A selected of -1 means there is no former button to clear.
void RadioCheckButton::changed() {
    if (!checked) return;
    const int previous = group->selected;
    if (previous >= 0 && previous < group->count && previous != position) group->buttons[previous]->set(false);
    group->selected = position;
    group->selectionChanged();
}

RadioItem::RadioItem(Dialog* d, const std::vector<int>& controls, int sel)
    : selected(std::int16_t(sel)), count(std::int16_t(controls.size())) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        buttons.push_back(new RadioCheckButton(controls[i], d, this, int(i), int(i) == sel));
}

RadioItem::~RadioItem() {
    // The buttons are in their dialog's item list; take them out before freeing them.
    for (RadioCheckButton* button : buttons) {
        // link addresses the pointer that leads to the current item, so the head and inner entries
        // unlink alike. The dialog must still be alive here.
        for (Dialogitem** link = &button->dialog->items; *link; link = &(*link)->next) {
            if (*link == button) {
                *link = button->next;
                break;
            }
        }
        delete button;
    }
}

// Selecting from code does not call selectionChanged, and an index out of range leaves the group
// as it was.
void RadioItem::select(int index) {
    if (index < 0 || index >= count) return;
    buttons[index]->set(true);
    if (selected >= 0 && selected < count && selected != index) buttons[selected]->set(false);
    selected = std::int16_t(index);
}

TextItem::TextItem(int c, Dialog* d, const char* t) : Dialogitem(c, d), text(t) {}

void TextItem::toControl() { platform::setControlText(handleOf(this), control, text); }

void TextItem::setText(const char* t) {
    text.assign(t);
    platform::setControlText(handleOf(this), control, text);
}

StringItem::StringItem(int c, Dialog* d, const char* t, int l) : Dialogitem(c, d), text(t), limit(std::int16_t(l)) {}

void StringItem::toControl() {
    platform::setControlText(handleOf(this), control, text);
    if (limit > 0) platform::setTextLimit(handleOf(this), control, limit);
    if (readOnly) platform::setControlReadOnly(handleOf(this), control, true);
}

void StringItem::fromControl() { text.assign(platform::controlText(handleOf(this), control).c_str(), 0); }

MultilineItem::MultilineItem(int c, Dialog* d, const char* t, int l)
    : Dialogitem(c, d), text(t), limit(std::int16_t(l)) {}

void MultilineItem::toControl() {
    platform::setControlText(handleOf(this), control, text);
    if (limit > 0) platform::setTextLimit(handleOf(this), control, limit);
    if (readOnly) platform::setControlReadOnly(handleOf(this), control, true);
}

void MultilineItem::fromControl() { text.assign(platform::controlText(handleOf(this), control).c_str(), 0); }

DoubleItem::DoubleItem(int c, Dialog* d, double v) : Dialogitem(c, d), value(v), buffer("", 64) {}

void DoubleItem::toControl() {
    // snprintf counts the terminating zero in its size, hence one more than the capacity.
    std::snprintf(buffer.data(), std::size_t(buffer.capacity()) + 1, numberFormat, value);
    platform::setControlText(handleOf(this), control, buffer);
    if (readOnly) platform::setControlReadOnly(handleOf(this), control, true);
}

void DoubleItem::fromControl() {
    // The field is read into the fixed buffer, as much as it holds.
    const std::string field = platform::controlText(handleOf(this), control);
    // buffer keeps the text as typed; the comma is replaced in a copy.
    buffer.assign(field.substr(0, std::size_t(buffer.capacity())).c_str());
    // A German user writes "-0,5" for -0.5. One comma in a number without a
    // point is that decimal comma; with a point beside it, or several, nobody
    // can tell what was meant ("1.234,5"), so the value stays and is named.
    std::string text(buffer.c_str());
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
        if (text.find(',', comma + 1) != std::string::npos || text.find('.') != std::string::npos) {
            // Only a dialog closed with OK reports the refusal; otherwise the value stays
            // silently. result must therefore be set before the items are read.
            if (dialog->result == 1) refuse(text);
            return;
        }
        // "-0,5" becomes "-0.5", which sscanf then reads as -0.5.
        text[comma] = '.';
    }
    double read;
    // An empty field or plain words yield no number and keep the old value, while "12 m" is read
    // as 12.
    if (std::sscanf(text.c_str(), "%lg", &read) == 1) value = read;
}

void DoubleItem::refuse(const std::string& text) {
    // Ten digits with sign, point and exponent take at most 17 characters, so 32 are enough.
    char kept[32];
    std::snprintf(kept, sizeof kept, numberFormat, value);
    warning(messageFilled(MESSAGE_NOT_A_NUMBER, {text.c_str(), kept}).c_str(), messageText(1), dialog->owner);
}

ListItem::ListItem(int c, Dialog* d) : Dialogitem(c, d) {}

void ListItem::fromControl() {
    selected = std::int16_t(platform::listSelection(handleOf(this), control));
    // Without a selection the index is negative and must not be used to fetch a line.
    selectedText.assign(selected >= 0 ? platform::listLine(handleOf(this), control, selected).c_str() : "");
}

bool ListItem::command(platform::Handle, unsigned notification) {
    // False is returned only for a double click that doubleClicked has taken.
    if (notification == platform::NOTIFY_DBLCLK && doubleClicked()) return false;
    return true;
}

void ListItem::addString(const char* text) { platform::listAddLine(handleOf(this), control, text); }

void ListItem::select(int index) {
    selected = std::int16_t(index);
    platform::listSelect(handleOf(this), control, index);
}

ButtonItem::ButtonItem(int c, Dialog* d) : Dialogitem(c, d) {}

bool ButtonItem::command(platform::Handle, unsigned) {
    // changed runs before the count goes up, so on the first click it still sees clicks at 0.
    changed();
    ++clicks;
    return true;
}
