// Placeholder until the message boxes land.
#include "ui/MessageBox.h"
void warning(const char*, const char*, const Window*) {}
Answer askYesNo(const char*, const char*, const Window*) { return ANSWER_NO; }
Answer askYesNoCancel(const char*, const char*, const Window*) { return ANSWER_CANCEL; }
