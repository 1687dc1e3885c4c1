#pragma once
#include <string>
// Printing the construction as the window shows it, then its comment, and
// choosing the printer.

// Where the picture goes on a page of W × H device units, in integers.
struct PrintLayout {
    int margin;
    int x, y, width, height;  // the picture's area
    bool tall;                // the picture fills the height left to it
};
// reserve: device units kept free under the picture (for the comment).
PrintLayout printLayout(int pageWidth, int pageHeight, int clientWidth, int clientHeight, int reserve = 0);

enum class PrintOutcome {
    Printed,    // the print service took the job (or the PDF file was written)
    NoPrinter,  // the printer is not configured; message 96 was shown
    Declined,   // the user said no, or chose no file
    Failed,     // the job was refused or could not be written; a message was shown
};
// The print command's whole path; ask: the question before the job starts.
PrintOutcome printConstruction(bool ask);
// The text alone (the construction described in words), over as many pages as it needs.
PrintOutcome printText(const std::string& text);

void printCommand();         // CMD_PRINT
void printerSetupCommand();  // CMD_PRINTER_SETUP
