/*
 * Keeps a singly linked list of the objects constructed before start-up, in order of construction,
 * and unlinks them when they are destroyed.
 */
#include "ui/WindowObject.h"

WindowObjects& windowObjects() {
    // Built on first use, so global objects in any file can enlist whatever their order of
    // initialization.
    static WindowObjects list;
    return list;
}

bool& windowObjectsStarted() {
    static bool started = false;
    return started;
}

WindowObject::WindowObject() {
    if (windowObjectsStarted()) return;
    WindowObjects& list = windowObjects();
    if (list.tail) list.tail->next = this;
    else list.head = this;
    list.tail = this;
}

WindowObject::~WindowObject() {
    WindowObjects& list = windowObjects();
    WindowObject* before = nullptr;
    for (WindowObject* o = list.head; o; before = o, o = o->next) {
        if (o != this) continue;
        (before ? before->next : list.head) = next;
        if (list.tail == this) list.tail = before;
        return;
    }
}
