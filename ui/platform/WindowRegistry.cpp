/*
 * Two maps, handle to widget and widget to handle, are changed together on registering and
 * unregistering, so lookups work both ways.
 */
#include "ui/platform/WindowRegistry.h"

#include <unordered_map>

namespace platform::detail {
namespace {
struct Entry {
    QWidget* widget;
    QImage* backing;
};
std::unordered_map<Handle, Entry>& entries() {
    static std::unordered_map<Handle, Entry> map;
    return map;
}
std::unordered_map<const QWidget*, Handle>& handles() {
    static std::unordered_map<const QWidget*, Handle> map;
    return map;
}
// Counts up (0x100, then 0x101) and takes no number back on unregistering; handleOf returns 0 for
// an unknown widget.
Handle nextHandle = 0x100;
}  // namespace

Handle registerWidget(QWidget* w, QImage* backing) {
    Handle h = nextHandle++;
    entries()[h] = {w, backing};
    handles()[w] = h;
    return h;
}

void unregisterWidget(Handle h) {
    auto it = entries().find(h);
    if (it == entries().end()) return;
    // Goes first: it reads the widget pointer out of the entry that the next erase destroys.
    handles().erase(it->second.widget);
    entries().erase(it);
}

QWidget* widget(Handle h) {
    auto it = entries().find(h);
    return it == entries().end() ? nullptr : it->second.widget;
}

QImage* backingImage(Handle h) {
    auto it = entries().find(h);
    return it == entries().end() ? nullptr : it->second.backing;
}

Handle handleOf(const QWidget* w) {
    auto it = handles().find(w);
    return it == handles().end() ? 0 : it->second;
}

}  // namespace platform::detail
