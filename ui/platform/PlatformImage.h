#pragma once
// Pictures as files: a raster surface saved as PNG, and a picture read back
// as plain pixels (for checking what was written).
#include "ui/platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Surface;

// False when the surface has no raster image or the file cannot be written.
bool saveSurfacePng(Surface* surface, const char* fileName);
// The raster picture as the bytes of a PNG file; false without a raster image.
bool encodeSurfacePng(Surface* surface, std::string& bytes);

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // row by row, RGB with red in the low byte
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};
// False when the file is not a picture Qt can read.
bool readPicture(const char* fileName, Picture& picture);

}  // namespace platform
