#pragma once
// What the page's script takes from a raster surface of the web build: its
// pixels in the canvas's byte order, and the texts drawn on it, which the
// browser draws with its own fonts over the pixels.
#include "ui/platform/Surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::web {

struct TextRun {
    double x = 0, y = 0;  // top left corner, device pixels
    int width = 0, height = 0;
    std::uint32_t color = 0;  // red in the low byte
    std::string text;         // UTF-8
};

// Cleared by PS::clear's rectangle over the whole surface, so that a
// picture drawn anew holds the texts of that drawing only.
const std::vector<TextRun>& surfaceTexts(const Surface* surface);
// R, G, B, A per pixel, row by row: the surface's own pixels.
const std::uint8_t* surfaceRgba(Surface* surface);

}  // namespace platform::web
