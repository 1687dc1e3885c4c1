#pragma once
#include "ui/PS.h"

#include <cstdint>

// The off-screen picture of the construction, the size of the main window.
class MyBitmapPS : public BitmapPS {
public:
    explicit MyBitmapPS(Window& window, int scale = 0) : BitmapPS(window, scale) {}
    std::int16_t dirty = 0;  // must be drawn anew before it is copied
};

// The one picture; replaced on every size change of the main window.
extern MyBitmapPS* offscreenPicture;
