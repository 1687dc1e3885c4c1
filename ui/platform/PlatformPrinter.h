#pragma once
// The system's printers (over CUPS) and one built-in entry that prints into a
// PDF file, so that printing works on a machine without printers. A printer
// opened here draws through a painter device at a fixed resolution; the job
// is handed to the print service only when the document ends, so that its
// answer can be reported.
#include "ui/platform/Platform.h"

#include <string>
#include <vector>

namespace platform {

struct Surface;
struct Printer;

// The name of the built-in entry.
extern const char* const pdfFilePrinter;

// The system's printers and the built-in entry, in no particular order.
std::vector<std::string> printerNames();
// The system's default; else its first printer; else the built-in entry.
std::string defaultPrinterName();
bool printerConfigured(const std::string& name);
// The print service to ask may have changed (CUPS_SERVER): ask afresh.
void printServiceChanged();

// Null when no printer of that name is configured.
Printer* openPrinter(const char* name);
// Ends nothing: a document still open is dropped, nothing is sent.
void closePrinter(Printer* printer);

// The system's page set-up dialog for the printer (paper, orientation); what
// is chosen stays with that printer's name for the rest of the run.
bool pageSetupDialog(Printer* printer, Handle owner);

// Device units per inch on paper.
int printerResolution(const Printer* printer);
// The printable part of the page in device units, and where it lies on the
// sheet (the painter's origin is its top left corner).
void printerPageSize(const Printer* printer, int& width, int& height);
void printerPaperOffset(const Printer* printer, int& x, int& y);
bool printerLandscape(const Printer* printer);

// Starts the document and returns the surface its pages are drawn on; null
// when the document cannot start. The built-in entry writes outputFile.
Surface* beginDocument(Printer* printer, const char* documentName, const char* outputFile);
void newPage(Printer* printer);

enum class PrintResult {
    Printed,      // the print service took the job, or the file was written
    Refused,      // the print service did not take the job
    WriteFailed,  // the PDF file could not be written
};
// Ends the document and sends it; the surface from beginDocument is closed.
PrintResult endDocument(Printer* printer);

}  // namespace platform
