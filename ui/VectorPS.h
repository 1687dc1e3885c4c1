#pragma once
// A picture or a series of pages drawn as vectors into memory (SVG or PDF),
// the same way the printer draws: lines, circles and text stay lines, circles
// and text. The finished file comes back as bytes for the safe save.
#include "ui/PagePS.h"
#include "ui/platform/PlatformDocument.h"

#include <string>

class VectorPS : public PagePS {
public:
    // Pages of width × height device units at resolution units per inch.
    VectorPS(platform::VectorFormat format, int width, int height, int resolution, const char* title);
    ~VectorPS() override;
    VectorPS(const VectorPS&) = delete;
    VectorPS& operator=(const VectorPS&) = delete;

    bool isValid() const { return document != nullptr; }
    int resolution() const override { return dotsPerInch; }
    void newPage();
    // The width of a one-pixel pen in device units, and the text this many
    // times the screen's size (0: the screen's size).
    void setDeviceScale(int lineWidth, double textScale);
    void setTextScale(double scale) override;
    // Ends the document; false when it could not be drawn whole.
    bool endDocument(std::string& bytes);

private:
    platform::VectorDocument* document = nullptr;
    int dotsPerInch;
    int lineWidth = 0;
};
