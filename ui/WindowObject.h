#pragma once

// Base of everything that owns a platform object. Objects constructed before
// the program has started are listed and created in one pass at start-up;
// later ones are created by their owner.
class WindowObject {
public:
    WindowObject();
    virtual ~WindowObject();  // leaves the list, so no dangling entry stays
    virtual void create() {}

    WindowObject* next = nullptr;
};

struct WindowObjects {
    WindowObject* head = nullptr;
    WindowObject* tail = nullptr;
};

WindowObjects& windowObjects();
// False until the window class has been set up; then objects are no longer listed.
bool& windowObjectsStarted();
