// Placeholder until the help window lands.
#include "ui/Help.h"
Help::Help(const char* file, Window* owner) : helpFile(file), window(owner) {}
void Help::create() {}
void Help::index() {}
void Help::helpOnHelp() {}
void Help::context(int) {}
void Help::quit() {}
