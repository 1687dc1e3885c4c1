#include "ui/WindowObject.h"

WindowObjects& windowObjects() {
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
