#pragma once
#include "ui/platform/Platform.h"

// One platform cursor, loaded from the program's cursor resources.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(int resourceId);  // handle stays 0 when there is no such resource
    platform::Handle handle = 0;
};
