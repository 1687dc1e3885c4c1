/*
 * Opens a printer on construction and turns it into a drawing surface for one document at a time.
 * startDocument measures the page through createDevice, obtains the surface and applies line width
 * and text scale; newPage and endDocument act on that running document and do nothing without one.
 * endDocument clears deviceContext and documentStarted, so another document can follow.
 */
#include "ui/PrinterPS.h"

#include "ui/Window.h"
#include "ui/platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double lineWidthMillimetres = 0.25;
}

void defaultPrinter(String& name) { name.assign(platform::defaultPrinterName().c_str()); }

// With a null or empty key the default printer is opened; a failed open leaves valid at 0.
PrinterPS::PrinterPS(const char* name, const char* printerKey)
    : device(printerKey && *printerKey ? printerKey : platform::defaultPrinterName().c_str()),
      documentName(name ? name : "") {
    printer = platform::openPrinter(device);
    valid = printer != nullptr;
}

PrinterPS::~PrinterPS() {
    // A running document must end first, because endDocument still uses the printer closed below.
    endDocument();
    platform::closePrinter(printer);
}

void PrinterPS::createDevice() {
    if (!printer) return;
    int w, h;
    platform::printerPageSize(printer, w, h);
    // A custom sheet of more than a metre and a third would not fit the
    // surface's coordinates: it is drawn on its first part.
    width = std::int16_t(std::min(w, 32767));
    height = std::int16_t(std::min(h, 32767));
    // At 600 units per inch, 0.25 / 25.4 * 600 = 5.9 rounds to 6; a coarse device still gets 1.
    lineWidth = std::max(1, int(std::lround(lineWidthMillimetres / 25.4 * resolution())));
}

bool PrinterPS::startDocument() {
    if (documentStarted) return true;
    if (!printer) return false;
    createDevice();
    deviceContext = platform::beginDocument(printer, documentName, printsToFile() ? outputFile.c_str() : "");
    if (!deviceContext) {
        result = printsToFile() ? platform::PrintResult::WriteFailed : platform::PrintResult::Refused;
        return false;
    }
    setUp();
    platform::setDeviceScale(deviceContext, lineWidth, textScale);
    documentStarted = 1;
    return true;
}

void PrinterPS::newPage() {
    if (documentStarted) platform::newPage(printer);
}

void PrinterPS::endDocument() {
    if (!documentStarted) return;
    finish();
    result = platform::endDocument(printer);  // closes the surface
    deviceContext = nullptr;
    documentStarted = 0;
}

bool PrinterPS::setupDevice(Window* window) {
    return printer && platform::pageSetupDialog(printer, window ? window->handle : 0);
}

int PrinterPS::resolution() const { return printer ? platform::printerResolution(printer) : 0; }

bool PrinterPS::landscape() const { return printer && platform::printerLandscape(printer); }

void PrinterPS::paperOffset(int& x, int& y) const {
    x = y = 0;
    if (printer) platform::printerPaperOffset(printer, x, y);
}

bool PrinterPS::printsToFile() const { return device == platform::pdfFilePrinter; }

void PrinterPS::setTextScale(double scale) {
    textScale = scale;
    // Before a document runs the scale is only stored, and startDocument passes it on.
    if (deviceContext) platform::setDeviceScale(deviceContext, lineWidth, textScale);
}
