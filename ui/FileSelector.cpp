// Placeholder until the file dialogs land.
#include "ui/FileSelector.h"
FileSelector::FileSelector(Window* w, const char* p, const char* t, const char* e, bool s)
    : window(w), pattern(p), title(t), chosenFile("", 256), defaultExtension(e), filter(""), saveMode(s) {}
String FileSelector::select() { return String(""); }
