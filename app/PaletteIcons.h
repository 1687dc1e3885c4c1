#pragma once
// The palette's pictures, registered as dialog icons under the names its
// template uses: the creation tools' from their kinds, the other tools' and
// the colours' from here. installResources registers them, after the kinds
// have registered themselves.
#include <cstdint>

constexpr int PALETTE_ICON_SIZE = 24;

// Turns one picture of the table into ARGB pixels; false for an unknown name.
bool paletteIconPixels(const char* name, std::uint32_t* argb);
void registerPaletteIcons();
