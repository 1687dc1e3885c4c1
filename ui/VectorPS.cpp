/*
 * Draws pages into an in-memory document through the surface the document owns. The constructor
 * opens it, and either endDocument hands over the bytes or the destructor discards them.
 */
#include "ui/VectorPS.h"

#include "ui/platform/Surface.h"

VectorPS::VectorPS(platform::VectorFormat format, int w, int h, int dpi, const char* title) : dotsPerInch(dpi) {
    document = platform::beginVectorDocument(format, w, h, dpi, title);
    // With document left null, isValid is false, newPage does nothing and endDocument returns
    // false with empty bytes.
    if (!document) return;
    deviceContext = platform::documentSurface(document);
    width = std::int16_t(platform::documentWidth(document));
    height = std::int16_t(platform::documentHeight(document));
    setUp();
}

VectorPS::~VectorPS() {
    // After endDocument the pointer is null, so finish does not run twice.
    if (document) finish();
    deviceContext = nullptr;
    platform::closeVectorDocument(document);
}

void VectorPS::newPage() {
    if (document) platform::newDocumentPage(document);
}

void VectorPS::setDeviceScale(int width, double textScale) {
    lineWidth = width;
    if (deviceContext) platform::setDeviceScale(deviceContext, lineWidth, textScale);
}

void VectorPS::setTextScale(double scale) { setDeviceScale(lineWidth, scale); }

bool VectorPS::endDocument(std::string& bytes) {
    bytes.clear();
    if (!document) return false;
    finish();
    deviceContext = nullptr;
    const bool ended = platform::endVectorDocument(document, bytes);
    platform::closeVectorDocument(document);
    document = nullptr;
    return ended;
}
