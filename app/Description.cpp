#include "app/Description.h"

#include "app/MainWindow.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/Object.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/Help.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformClipboard.h"

#include <unordered_set>
#include <vector>

namespace {
constexpr int DESCRIPTION_DIALOG = 640;
constexpr int DESCRIPTION_HELP = 640;
}  // namespace

namespace {
// The objects a sentence names after the object itself, in pick order: a
// compound's shown part is described by the parents of what it belongs to.
int namedParents(Object& object, Object** named) {
    Object* owner = object.owner();
    const Kind& kind = *owner->type;
    Object* got[3] = {};
    owner->getParents(got);
    int n = 0;
    for (int i = 0; i < kind.parentCount && i < 3; ++i)
        if (Object* parent = got[kind.written[kind.parents[i].slot]]) named[n++] = parent;
    return n;
}
}  // namespace

std::string describeObject(Object& object) {
    Object* named[3] = {};
    const int count = namedParents(object, named);
    std::string out;
    for (const char* p = messageText(object.type->sentence); *p; ++p) {
        if (p[0] == '%' && p[1] >= '0' && p[1] <= '3') {
            const int i = *++p - '0';
            if (i == 0) out += object.name.c_str();
            else if (i <= count) out += named[i - 1]->name.c_str();
            continue;
        }
        out += *p;
    }
    return out;
}

std::string describeConstruction(Document& document) {
    // The shown objects, and the hidden ones a described object names: a
    // description must say where every name it uses comes from.
    std::vector<Object*> shown;
    const int steps = document.objects.steps;
    int index = 0;
    for (Object* o = document.objects.head; o && (steps == 0 || index < steps); o = o->next, ++index)
        shown.push_back(o);
    std::unordered_set<Object*> described;
    for (auto o = shown.rbegin(); o != shown.rend(); ++o) {
        Object& object = **o;
        if (!object.type->sentence || (object.hidden && !described.contains(&object))) continue;
        described.insert(&object);
        Object* named[3];
        for (int i = 0, n = namedParents(object, named); i < n; ++i) described.insert(named[i]);
    }
    std::string out;
    int number = 0;
    for (Object* o : shown)
        if (o->type->sentence && described.contains(o))
            out += std::to_string(++number) + ". " + describeObject(*o) + "\n";
    return out;
}

namespace {
// Puts the text on the clipboard at each click and keeps the dialog open.
class CopyButton : public ButtonItem {
public:
    CopyButton(int control, Dialog* dialog, const std::string& text) : ButtonItem(control, dialog), text(text) {}
    bool command(platform::Handle handle, unsigned notification) override {
        platform::setClipboardText(text);
        return ButtonItem::command(handle, notification);
    }

private:
    const std::string& text;
};
}  // namespace

void showDescription() {
    std::string text = describeConstruction(doc());
    if (text.empty()) text = std::string(messageText(687)) + "\n";
    Dialog dialog(doc().view->window, DESCRIPTION_DIALOG, &help, DESCRIPTION_HELP);
    MultilineItem shown(101, &dialog, text.c_str());
    shown.setReadOnly();
    CopyButton copy(102, &dialog, text);
    dialog.run();
}
