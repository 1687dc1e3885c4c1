#pragma once
// The palette's pictures, registered as dialog icons under the names its
// template uses. They are registered while the program starts.
#include <cstdint>

constexpr int PALETTE_ICON_SIZE = 24;

// Turns one picture of the table into ARGB pixels; false for an unknown name.
bool paletteIconPixels(const char* name, std::uint32_t* argb);
void registerPaletteIcons();
