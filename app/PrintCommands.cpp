#include "app/PrintCommands.h"

#include "app/MainWindow.h"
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

// The comment never shrinks below this on paper, however wide the window.
constexpr double commentPoints = 10;

Window* ownerWindow() { return doc().view->window; }

void printWarning(int message, const char* name) {
    warning(messageWith(message, name).c_str(), String(1), ownerWindow());
}

String pdfFileName() {
    FileSelector selector(ownerWindow(), String(msgPdfPattern), String(msgPdfTitle), String(msgPdfExtension), true);
    return selector.select();
}

void reportFailure(const PrinterPS& ps) {
    if (ps.result == platform::PrintResult::WriteFailed) printWarning(msgWriteFailed, ps.outputFile);
    else printWarning(msgJobRefused, ps.device);
}

// The construction as the window shows it, scaled into the picture's area.
void printPicture(PrinterPS& ps, const PrintLayout& l, int clientWidth) {
    ps.setViewport(l.x, l.y, l.width, l.height);
    ps.markSize = std::int16_t(l.width / 200);
    ps.pixelScale = double(l.width) / clientWidth;
    ps.setTextScale(ps.pixelScale);
    doc().objects.drawAll(ps);
}

// The comment below the picture or from the top of a new page, continued
// over as many pages as it needs.
void printCommentPages(PrinterPS& ps, const PrintLayout& l, int W, int H) {
    ps.setTextScale(std::max(ps.pixelScale, ps.scaleForPoints(commentPoints)));
    ps.resetColors();  // the objects' last colour is not the comment's
    const int m = l.margin;
    int y = l.height + 2 * m;
    if (l.tall) {
        ps.newPage();
        y = m;
    }
    const char* rest = doc().objects.comment;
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

}  // namespace

PrintLayout printLayout(int W, int H, int clientWidth, int clientHeight) {
    const long long cw = std::max(clientWidth, 1), ch = std::max(clientHeight, 1);
    PrintLayout l{};
    const int m = int(W * 0.1);
    long long w = W - 2 * m;
    long long h = w * ch / cw;
    long long cx = W / 2, cy = m + h / 2;
    l.tall = false;
    if (h / 2 + cy > H - m) {
        h = H - 2 * m;
        w = h * cw / ch;
        cx = m + w / 2;
        cy = H / 2;
        l.tall = true;
    }
    l.margin = m;
    l.x = int(cx - w / 2);
    l.y = int(cy - h / 2);
    l.width = int(w);
    l.height = int(h);
    return l;
}

PrintOutcome printConstruction(bool ask) {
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
    const int W = ps.width, H = ps.height;
    const int cw = doc().view->clientWidth(), ch = doc().view->clientHeight();
    const PrintLayout layout = printLayout(W, H, cw, ch);
    printPicture(ps, layout, std::max(cw, 1));
    if (printComment == 1) printCommentPages(ps, layout, W, H);
    ps.endDocument();
    if (ps.result != platform::PrintResult::Printed) {
        reportFailure(ps);
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

void printCommand() { printConstruction(true); }

void printerSetupCommand() {
    Dialog dialog(ownerWindow(), setupDialog, &help, setupHelp);
    PrinterItem printers(103, &dialog, printerName);
    CheckItem comment(102, &dialog, printComment == 1);
    dialog.run();
    if (dialog.result != 1) return;
    printComment = comment.checked;
    printerName.assign(printers.selectedText);
    PrinterPS ps(String(1), printerName);
    ps.createDevice();
    ps.setupDevice(ownerWindow());
}
