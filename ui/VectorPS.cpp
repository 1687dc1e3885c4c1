/*
 * Draws through PS onto the surface of an in-memory vector document, which the constructor opens
 * and either endDocument or the destructor finishes and closes.
 */
#include "ui/VectorPS.h"

#include "ui/platform/Surface.h"

VectorPS::VectorPS(platform::VectorFormat format, int w, int h, int dpi, const char* title) : dotsPerInch(dpi) {
    document = platform::beginVectorDocument(format, w, h, dpi, title);
    if (!document) return;
    deviceContext = platform::documentSurface(document);
    width = std::int16_t(platform::documentWidth(document));
    height = std::int16_t(platform::documentHeight(document));
    setUp();
}

VectorPS::~VectorPS() {
    if (document) finish();
    deviceContext = nullptr;
    platform::closeVectorDocument(document);
}

void VectorPS::newPage() {
    if (document) platform::newDocumentPage(document);
}

void VectorPS::setDeviceScale(int lineWidth, double textScale) {
    if (deviceContext) platform::setDeviceScale(deviceContext, lineWidth, textScale);
}

double VectorPS::scaleForPoints(double points) const {
    constexpr double pointsPerInch = 72;
    // 12 points at 600 dots per inch are 100 device units; divided by the screen's text size in
    // pixels they give the factor.
    return points / pointsPerInch * dotsPerInch / platform::textPixelSize();
}

bool VectorPS::endDocument(std::string& bytes) {
    bytes.clear();
    if (!document) return false;
    // Has to come before the surface pointer is cleared and the document ends.
    finish();
    deviceContext = nullptr;
    const bool ended = platform::endVectorDocument(document, bytes);
    platform::closeVectorDocument(document);
    // Null tells the destructor not to finish a second time.
    document = nullptr;
    return ended;
}
