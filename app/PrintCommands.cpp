#include "app/PrintCommands.h"

#include "app/MainWindow.h"
#include "app/PagePicture.h"
#include "app/Startup.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/PrinterItem.h"
#include "ui/PrinterPS.h"
#include "ui/String.h"

#include <algorithm>

namespace {

constexpr int setupDialog = 117;
constexpr int setupHelp = 13;
constexpr int msgNoPrinter = 96;
constexpr int msgReallyPrint = 98;
constexpr int msgWriteFailed = 41;
constexpr int msgJobRefused = 150;
constexpr int msgPdfTitle = 151;
constexpr int msgPdfPattern = 152;
constexpr int msgPdfExtension = 153;


Window* ownerWindow() { return doc().view->window; }

void printWarning(int message, const char* name) {
    warning(messageWith(message, name).c_str(), String(1), ownerWindow());
}

String pdfFileName() {
    FileSelector selector(ownerWindow(), String(msgPdfPattern), String(msgPdfTitle), String(msgPdfExtension), true);
    return selector.select();
}

// A failed write is reported with the file's name, any other failure with the device's.
void reportFailure(const PrinterPS& ps) {
    if (ps.result == platform::PrintResult::WriteFailed) printWarning(msgWriteFailed, ps.outputFile);
    else printWarning(msgJobRefused, ps.device);
}

// The text (the comment) from y down, continued over as many pages as it needs.
void printTextPages(PrinterPS& ps, const char* text, int y, int W, int H, int m) {
    ps.resetColors();  // the objects' last colour is not the comment's
    const char* rest = text;
    for (;;) {
        ps.setViewport(m, y, W - 2 * m, H - m - y);
        const char* before = rest;
        rest = ps.textBlock(rest, 0, 0, W - 2 * m, H - m - y);
        if (!*rest) break;
        // A whole page that takes no line would be followed by ever more.
        if (rest == before && y == m) break;
        ps.newPage();
        y = m;
    }
}

// The picture and under it the comment, on the same page when the comment
// fits there. A comment of at most half the page takes its room from the
// picture; a longer one starts under the picture and runs on.
void printPage(PrinterPS& ps, bool withComment) {
    const int W = ps.width, H = ps.height;
    const int cw = std::max(doc().view->clientWidth(), 1), ch = std::max(doc().view->clientHeight(), 1);
    const char* comment = doc().objects.comment;
    withComment = withComment && *comment;
    PrintLayout l = printLayout(W, H, cw, ch);
    const int m = l.margin;
    ps.setTextScale(ps.scaleForPoints(printTextPoints));
    const int gap = ps.textHeight("Ty", 2);
    const long long needed = withComment ? ps.textBlockHeight(comment, W - 2 * m) + gap : 0;
    const bool reserve = withComment && needed <= (H - 2 * m) / 2;
    if (reserve && (printScale > 0 || l.y + l.height + needed > H - m)) l = printLayout(W, H, cw, ch, int(needed));
    PageArea area{l.x, l.y, l.width, l.height};
    if (printScale > 0) area = {m, m, W - 2 * m, H - 2 * m - (reserve ? int(needed) : 0)};
    drawOnPage(ps, area, printScale, printTextPoints);
    if (!withComment) return;
    ps.setViewport(0, 0, W, H);
    ps.setTextScale(ps.scaleForPoints(printTextPoints));
    int y = area.y + area.height + gap;
    if (y + gap > H - m) {
        ps.newPage();
        y = m;
    }
    printTextPages(ps, comment, y, W, H, m);
}

}  // namespace

PrintLayout printLayout(int W, int H, int clientWidth, int clientHeight, int reserve) {
    const long long cw = std::max(clientWidth, 1), ch = std::max(clientHeight, 1);
    PrintLayout l{};
    const int m = int(W * 0.1);
    long long w = W - 2 * m;
    long long h = w * ch / cw;
    long long cx = W / 2, cy = m + h / 2;
    l.tall = false;
    if (h / 2 + cy > H - reserve - m) {
        h = std::max(H - reserve - 2 * m, 1);
        w = h * cw / ch;
        cx = m + w / 2;
        cy = m + h / 2;
        l.tall = true;
    }
    l.margin = m;
    l.x = int(cx - w / 2);
    l.y = int(cy - h / 2);
    l.width = int(w);
    l.height = int(h);
    return l;
}

namespace {
// Asks (if ask), opens the job, has print fill it, and reports what failed.
template <class Print>
PrintOutcome printJob(bool ask, Print print) {
    if (printerName.empty()) defaultPrinter(printerName);
    PrinterPS ps(String(1), printerName);
    if (!ps.isValid()) {
        warning(String(msgNoPrinter), String(1), ownerWindow());
        return PrintOutcome::NoPrinter;
    }
    if (ask && askYesNo(messageWith(msgReallyPrint, printerName).c_str(), String(1), ownerWindow()) != ANSWER_YES)
        return PrintOutcome::Declined;
    if (ps.printsToFile()) {
        ps.outputFile = pdfFileName();
        if (ps.outputFile.empty()) return PrintOutcome::Declined;
    }
    if (!ps.startDocument()) {
        reportFailure(ps);
        return PrintOutcome::Failed;
    }
    print(ps);
    ps.endDocument();
    if (ps.result != platform::PrintResult::Printed) {
        reportFailure(ps);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

}  // namespace

PrintOutcome printConstruction(bool ask) {
    return printJob(ask, [](PrinterPS& ps) { printPage(ps, printComment == 1); });
}

PrintOutcome printText(const std::string& text) {
    // Lines end in CR LF on the page, as the comment's do.
    std::string lines;
    for (char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return printJob(true, [&](PrinterPS& ps) {
        const int m = int(ps.width * 0.1);
        ps.setTextScale(ps.scaleForPoints(printTextPoints));
        printTextPages(ps, lines.c_str(), m, ps.width, ps.height, m);
    });
}

void printCommand() { printConstruction(true); }

void printerSetupCommand() {
    Dialog dialog(ownerWindow(), setupDialog, &help, setupHelp);
    PrinterItem printers(103, &dialog, printerName);
    CheckItem comment(102, &dialog, printComment == 1);
    RadioItem scaled(&dialog, {104, 105}, printScale > 0 ? 1 : 0);
    DoubleItem scale(106, &dialog, printScale > 0 ? printScale : 1);
    DoubleItem points(107, &dialog, printTextPoints);
    dialog.run();
    if (dialog.result != 1) return;
    printComment = comment.checked;
    // A scale no page can show falls back to filling the page.
    printScale = scaled.selected == 1 && scale.value >= 1e-6 && scale.value <= 1e6 ? scale.value : 0;
    // Sizes no one can read, or no page can hold, keep the one before.
    if (points.value >= 4 && points.value <= 72) printTextPoints = points.value;
    printerName.assign(printers.selectedText);
    PrinterPS ps(String(1), printerName);
    ps.createDevice();
    ps.setupDevice(ownerWindow());
}
