// Placeholder until the dialog layer lands.
#include "ui/Dialog.h"
Dialog::Dialog(Window* o, int t, Help* h, int c) : owner(o), templateId(std::int16_t(t)), help(h), helpContext(std::int16_t(c)) {}
Dialog::~Dialog() {}
void Dialog::create() {}
void Dialog::run() {}
bool DIALOGPROC(platform::Handle, unsigned, platform::WParam, platform::LParam) { return false; }
Dialog*& creatingDialog() { static Dialog* d = nullptr; return d; }
Dialog*& openDialogs() { static Dialog* d = nullptr; return d; }
