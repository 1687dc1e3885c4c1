#pragma once
// The picture of the drawing area as a file: PNG from the program's own
// raster picture, SVG, PDF and TikZ (.tex) as vectors drawn the way the
// printer draws.
#include "ui/platform/PlatformFile.h"

#include <string>

struct Window;

enum class PictureFormat { Png, Svg, Pdf, Tikz, Unknown };
// By the name's extension, in any case.
PictureFormat pictureFormatOf(const char* fileName);
// Whether the name ends in extension (".png", lower case) in any case, after
// at least one more character.
bool hasExtension(const char* fileName, const char* extension);

// The construction as it is shown in a window of this client size, written
// with the safe save; a picture that could not be drawn counts as WriteFailed.
// A vector picture at cmPerUnit > 0 is what the view shows at that true
// scale (centimetres per unit); PNG ignores it.
platform::SaveResult exportPicture(const char* fileName, PictureFormat format, Window& window,
                                   double cmPerUnit = 0);

// The bytes of that picture; false when it could not be drawn.
bool renderPicture(PictureFormat format, Window& window, std::string& bytes, double cmPerUnit = 0);

// Message 41 on the owner window for a file that could not be written.
void writeFailedWarning(const char* fileName);

void exportCommand();  // CMD_EXPORT
