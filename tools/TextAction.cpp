#include "tools/TextAction.h"

#include "model/Document.h"
#include "model/Kind.h"
#include "model/ObjectList.h"
#include "model/Text.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"

#include <string>

void TextAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    std::string text;
    // Nothing typed makes nothing: an empty text could not be seen nor picked.
    if (!toolHost.askText(text) || text.find_first_not_of(" \n") == std::string::npos) return;
    new Text(doc(), text.c_str(), wx, wy);
    doc().objects.redraw();
}

void TextAction::showPrompt() { prompt(693); }
