#include "tools/Action.h"

#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ToolHost.h"
#include "ui/Messages.h"

void Action::activate() { setCursor(CURSOR_PEN); }

void Action::toWorld(long x, long y, double& wx, double& wy) {
    currentView->toWorld(int(x), int(y), wx, wy);
}

void Action::highlight(Object* object) {
    if (!object->traced) object->highlighted = 1;
}

void Action::unhighlight(Object* object) {
    if (!object->traced) object->highlighted = 0;
}

void Action::prompt(int message) { toolHost.setPrompt(messageText(message)); }

void Action::setCursor(int cursor) { toolHost.setCursor(cursor); }

bool Action::pick(double wx, double wy, Object*& chosen, int kindMask) {
    return construction.pickAt(wx, wy, chosen, kindMask, true, true) > 0;
}
