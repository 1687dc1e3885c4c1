// Placeholder until the dialog layer lands.
#include "ui/Dialogitem.h"
#include "ui/Dialog.h"
#include <cstddef>
Dialogitem::Dialogitem(int c, Dialog* d) : next(d->items), dialog(d), control(std::int16_t(c)) { d->items = this; }
bool Dialogitem::command(platform::Handle, unsigned) { changed(); return true; }
CheckItem::CheckItem(int c, Dialog* d, bool on) : Dialogitem(c, d), checked(on) {}
void CheckItem::toControl() {}
void CheckItem::fromControl() {}
bool CheckItem::command(platform::Handle, unsigned) { return true; }
void CheckItem::set(bool s) { checked = s; }
RadioCheckButton::RadioCheckButton(int c, Dialog* d, RadioItem* g, int p, bool on) : CheckItem(c, d, on), group(g), position(std::int16_t(p)) {}
void RadioCheckButton::changed() {}
RadioItem::RadioItem(Dialog* d, const std::vector<int>& controls, int sel) : selected(std::int16_t(sel)), count(std::int16_t(controls.size())) {
    for (std::size_t i = 0; i < controls.size(); ++i) buttons.push_back(new RadioCheckButton(controls[i], d, this, int(i), int(i) == sel));
}
RadioItem::~RadioItem() {}
void RadioItem::select(int i) { selected = std::int16_t(i); }
TextItem::TextItem(int c, Dialog* d, const char* t) : Dialogitem(c, d), text(t) {}
void TextItem::toControl() {}
void TextItem::setText(const char* t) { text.assign(t); }
StringItem::StringItem(int c, Dialog* d, const char* t) : Dialogitem(c, d), text(t) {}
void StringItem::toControl() {}
void StringItem::fromControl() {}
MultilineItem::MultilineItem(int c, Dialog* d, const char* t, int l) : Dialogitem(c, d), text(t), limit(std::int16_t(l)) {}
void MultilineItem::toControl() {}
void MultilineItem::fromControl() {}
DoubleItem::DoubleItem(int c, Dialog* d, double v) : Dialogitem(c, d), value(v), buffer("", 64) {}
void DoubleItem::toControl() {}
void DoubleItem::fromControl() {}
ListItem::ListItem(int c, Dialog* d) : Dialogitem(c, d) {}
void ListItem::fromControl() {}
bool ListItem::command(platform::Handle, unsigned) { return true; }
void ListItem::addString(const char*) {}
void ListItem::select(int i) { selected = std::int16_t(i); }
ButtonItem::ButtonItem(int c, Dialog* d) : Dialogitem(c, d) {}
bool ButtonItem::command(platform::Handle, unsigned) { changed(); ++clicks; return true; }
