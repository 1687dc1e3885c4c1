/*
 * Fills a dialog's list with the names of the configured printers and selects the current one,
 * taking the system's default when none was given.
 */
#include "ui/PrinterItem.h"

#include "ui/Dialog.h"
#include "ui/PrinterPS.h"
#include "ui/platform/PlatformDialog.h"
#include "ui/platform/PlatformPrinter.h"

PrinterItem::PrinterItem(int c, Dialog* d, const char* printer) : ListItem(c, d), current(printer ? printer : "") {}

void PrinterItem::toControl() {
    if (current.empty()) defaultPrinter(current);
    for (const std::string& name : platform::printerNames()) addString(name.c_str());
    // The list sorts its lines: the chosen one is found by its text.
    const int count = platform::listCount(dialog->handle, control);
    // The first line stays chosen when no line matches the wanted name.
    int chosen = 0;
    for (int i = 0; i < count; ++i)
        if (platform::listLine(dialog->handle, control, i) == current.c_str()) chosen = i;
    if (count > 0) select(chosen);
}
