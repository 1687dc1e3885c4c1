#pragma once
// Pictures and pages as vectors, drawn in memory through a painter: an SVG
// picture, a TikZ picture (a LaTeX document) or a PDF document of one or
// more pages. The finished bytes are
// handed back, so that the caller writes them with the safe save.
#include "ui/platform/Platform.h"

#include <string>

namespace platform {

struct Surface;
struct VectorDocument;

enum class VectorFormat { Svg, Pdf, Tikz };

// A document whose pages are width × height device units at resolution units
// per inch; null when it cannot start. SVG and TikZ have one page.
VectorDocument* beginVectorDocument(VectorFormat format, int width, int height, int resolution,
                                    const char* title);
Surface* documentSurface(VectorDocument* document);
int documentWidth(const VectorDocument* document);   // device units, as drawn
int documentHeight(const VectorDocument* document);
void newDocumentPage(VectorDocument* document);  // PDF only
// Ends the drawing; bytes receives the whole file. False when the painter
// failed. The surface is closed either way.
bool endVectorDocument(VectorDocument* document, std::string& bytes);
void closeVectorDocument(VectorDocument* document);  // also unfinished ones

}  // namespace platform
