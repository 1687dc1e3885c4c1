#pragma once
#include "ui/platform/Platform.h"

#include <cstdint>

// The plain record a drawing surface needs of a window: its handle and,
// once created, the client size reported by size events.
struct Window {
    platform::Handle handle = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};
