#include "app/Description.h"

#include "app/MainWindow.h"
#include "app/PrintCommands.h"
#include "model/Document.h"
#include "model/Circle.h"
#include "model/Image.h"
#include "model/Kind.h"
#include "model/ModelSettings.h"
#include "model/NumberText.h"
#include "model/Polygon.h"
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
std::vector<Object*> namedParents(Object& object) {
    Object* owner = object.owner();
    const Kind& kind = *owner->type;
    Object* room[PARENT_ROOM] = {};
    const auto list = owner->parentList(room);
    // A list of corners is named in its own order.
    if (list.size() > std::size_t(kind.parentCount)) return {list.begin(), list.end()};
    std::vector<Object*> named;
    for (int i = 0; i < kind.parentCount && i < PARENT_ROOM; ++i) {
        const std::size_t place = std::size_t(kind.written[kind.parents[i].slot]);
        if (place < list.size() && list[place]) named.push_back(list[place]);
    }
    return named;
}

// "A", "A und B", "A, B und C".
std::string enumeration(const std::vector<Object*>& objects) {
    std::string out;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0) out += i + 1 == objects.size() ? " und " : ", ";
        out += objects[i]->name.c_str();
    }
    return out;
}
}  // namespace

// %0 is the object's name, %1 to %3 its parents', %* all its corners, %r its
// radius, %n its mapping's angle or factor.
std::string describeObject(Object& object) {
    const std::vector<Object*> named = namedParents(object);
    std::string out;
    for (const char* p = messageText(object.type->sentence); *p; ++p) {
        if (p[0] != '%' || !p[1]) {
            out += *p;
            continue;
        }
        const char code = *++p;
        if (code == '0') {
            out += object.name.c_str();
        } else if (code >= '1' && code <= '3') {
            if (std::size_t(code - '1') < named.size()) out += named[std::size_t(code - '1')]->name.c_str();
        } else if (code == '*') {
            const auto* polygon = dynamic_cast<const Polygon*>(&object);
            out += enumeration(polygon ? polygon->corners : named);
        } else if (code == 'r') {
            char number[64];
            if (const auto* circle = dynamic_cast<const Circle*>(&object))
                out += formatNumber(circle->r, measureDecimals, number, sizeof number);
        } else if (code == 'n') {
            char number[64];
            if (const auto* image = dynamic_cast<const Mapped*>(&object))
                out += formatNumber(image->map.number, measureDecimals, number, sizeof number);
        } else {
            out += '%';
            out += code;
        }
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
        for (Object* parent : namedParents(object)) described.insert(parent);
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

class PrintButton : public ButtonItem {
public:
    PrintButton(int control, Dialog* dialog, const std::string& text) : ButtonItem(control, dialog), text(text) {}
    bool command(platform::Handle handle, unsigned notification) override {
        printText(text);
        return ButtonItem::command(handle, notification);
    }

private:
    const std::string& text;
};
}  // namespace

void showDescription() {
    std::string text = describeConstruction(doc());
    if (text.empty()) text = std::string(messageText(269)) + "\n";
    Dialog dialog(doc().view->window, DESCRIPTION_DIALOG, &help, DESCRIPTION_HELP);
    MultilineItem shown(101, &dialog, text.c_str());
    shown.setReadOnly();
    CopyButton copy(102, &dialog, text);
    PrintButton print(103, &dialog, text);
    dialog.run();
}
