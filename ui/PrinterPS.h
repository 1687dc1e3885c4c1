#pragma once
// A printer page as a drawing surface. The objects are drawn on paper as
// vectors at the printer's resolution; a one-pixel pen becomes a line about
// a quarter of a millimetre wide, which paper shows as the screen shows one
// pixel.
#include "ui/PagePS.h"
#include "ui/String.h"
#include "ui/platform/PlatformPrinter.h"

#include <cstdint>

struct Window;

class PrinterPS : public PagePS {
public:
    // An empty printerKey stands for the system's default printer.
    PrinterPS(const char* documentName, const char* printerKey);
    ~PrinterPS() override;
    PrinterPS(const PrinterPS&) = delete;
    PrinterPS& operator=(const PrinterPS&) = delete;

    void clear() override {}  // the paper is blank already

    bool isValid() const { return valid != 0; }
    // The page's printable size in device units becomes width and height.
    void createDevice();
    // False when the document could not be started (nothing is drawn then).
    bool startDocument();
    void newPage();
    // Ends and sends the document; result tells whether it was taken.
    void endDocument();
    // The system's page set-up dialog for this printer; true when confirmed.
    bool setupDevice(Window* window);

    int resolution() const override;
    bool landscape() const;
    bool printsToFile() const;  // the built-in entry: outputFile is written
    // Where the printable part (the origin) lies on the sheet, in device units.
    void paperOffset(int& x, int& y) const;
    void setTextScale(double scale) override;

    String device;
    String documentName;
    String outputFile;
    std::int16_t documentStarted = 0;
    std::int16_t valid = 0;
    platform::PrintResult result = platform::PrintResult::Printed;

private:
    platform::Printer* printer = nullptr;
    int lineWidth = 1;
    double textScale = 0;
};

// Writes the name of the system's default printer into name.
void defaultPrinter(String& name);
