/*
 * Lists printers, keeps their page layouts and turns a drawn document into a print job or a PDF
 * file. openPrinter builds a Printer whose setup holds the layout; pageSetupDialog changes it and
 * remembers it by name in chosenLayouts, where the next openPrinter finds it. beginDocument copies
 * that layout to a second QPrinter that writes a temporary PDF, and the caller draws on the
 * returned surface, with newPage between pages. endDocument closes the surface and the painter, in
 * that order, and then passes the finished spool to CUPS or writes it to the output file.
 */
#include "ui/platform/PlatformPrinter.h"

#include "ui/platform/Automation.h"
#include "ui/platform/PlatformFile.h"
#include "ui/platform/Surface.h"
#include "ui/platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <cstdio>
#include <map>
#include <memory>

namespace platform {

const char* const pdfFilePrinter = "PDF-Datei";

namespace {

// Fine enough for lines on paper, and a whole A0 sheet stays within the
// surfaces' 16-bit coordinates.
constexpr int paperResolution = 600;

// What the page set-up dialog chose, by printer name, for the rest of the run.
std::map<std::string, QPageLayout>& chosenLayouts() {
    static std::map<std::string, QPageLayout> layouts;
    return layouts;
}

bool isPdfEntry(const std::string& name) { return name == pdfFilePrinter; }

QPageSize pageSizeOfKey(const std::string& key) {
    // A custom sheet, as the user may type its size into the dialog: "62x15mm".
    double w = 0, h = 0;
    char rest[3] = {};
    if (std::sscanf(key.c_str(), "%lfx%lf%2s", &w, &h, rest) == 3 && std::string(rest) == "mm")
        return QPageSize(QSizeF(w, h), QPageSize::Millimeter);
    // Anything else is looked up among Qt's page keys: "A4" fails the scan at its first letter and
    // is found here. An unknown key ends in an invalid size, which the caller has to test.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (QPageSize::key(pageId).toStdString() == key) return QPageSize(pageId);
    }
    return QPageSize();
}

}  // namespace

struct Printer {
    std::string name;
    bool pdf = false;
    // The printer as the system describes it: its paper and margins, and
    // what the page set-up dialog works on.
    std::unique_ptr<QPrinter> setup;
    // The document being drawn, always as PDF: the print service takes it
    // whole, and says whether it did.
    std::unique_ptr<QPrinter> paper;
    // Removes its file when destroyed, so it has to outlive the hand-over in endDocument.
    std::unique_ptr<QTemporaryFile> spool;
    // Declared after paper, so it is destroyed first and does not outlive the device it paints on.
    QPainter painter;
    Surface* surface = nullptr;
    std::string documentName;
    std::string outputFile;
};

std::vector<std::string> printerNames() {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(n.toStdString());
    bool builtIn = false;
    for (const std::string& n : names) builtIn = builtIn || isPdfEntry(n);
    if (!builtIn) names.push_back(pdfFilePrinter);
    return names;
}

std::string defaultPrinterName() {
    const QString system = QPrinterInfo::defaultPrinterName();
    if (!system.isEmpty()) return system.toStdString();
    QStringList all = QPrinterInfo::availablePrinterNames();
    if (all.isEmpty()) return pdfFilePrinter;
    all.sort();
    return all.front().toStdString();
}

bool printerConfigured(const std::string& name) {
    if (name.empty()) return false;
    if (isPdfEntry(name)) return true;
    return QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(name));
}

void printServiceChanged() { cupsSetServer(nullptr); }

Printer* openPrinter(const char* name) {
    const std::string n = name ? name : "";
    if (!printerConfigured(n)) return nullptr;
    auto* p = new Printer;
    p->name = n;
    // The built-in entry gives way to a system queue of the same name: with such a queue, pdf
    // stays false and the job goes to CUPS.
    p->pdf = isPdfEntry(n) && !QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(n));
    if (p->pdf) {
        p->setup = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setup->setOutputFormat(QPrinter::PdfFormat);
        p->setup->setPageSize(QPageSize(QPageSize::A4));
    } else {
        p->setup = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(n)),
                                              QPrinter::HighResolution);
    }
    // A layout chosen earlier under this name replaces the defaults set above, for the built-in
    // entry its A4 paper.
    auto kept = chosenLayouts().find(n);
    if (kept != chosenLayouts().end()) p->setup->setPageLayout(kept->second);
    return p;
}

void closePrinter(Printer* p) {
    if (!p) return;
    // The surface goes before the painter it draws with; ending the painter finishes only the
    // temporary file, which deleting the printer removes.
    if (p->surface) closeSurface(p->surface);
    if (p->painter.isActive()) p->painter.end();
    delete p;
}

namespace {

// Under automation the answer stands in for the dialog: nobody is there.
bool automatedPageSetup(Printer* p) {
    automation::detail::pageSetupStarted(p->name);
    automation::detail::PageSetupAnswer answer;
    if (!automation::detail::nextPageSetupAnswer(answer) || !answer.accept) return false;
    QPageLayout layout = p->setup->pageLayout();
    if (!answer.paper.empty()) {
        const QPageSize size = pageSizeOfKey(answer.paper);
        // An unknown paper key leaves the paper as it was, yet the orientation below is still
        // applied.
        if (size.isValid()) layout.setPageSize(size, layout.margins());
    }
    layout.setOrientation(answer.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    p->setup->setPageLayout(layout);
    return true;
}

}  // namespace

bool pageSetupDialog(Printer* p, Handle owner) {
    if (!p) return false;
    bool accepted;
    if (automation::active()) {
        accepted = automatedPageSetup(p);
    } else {
        QPageSetupDialog dialog(p->setup.get(), detail::widget(owner));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) chosenLayouts()[p->name] = p->setup->pageLayout();
    return accepted;
}

int printerResolution(const Printer*) { return paperResolution; }

void printerPageSize(const Printer* p, int& width, int& height) {
    // Counts in paperResolution units whatever the printer's own resolution is, so the numbers
    // match the surface of beginDocument.
    const QRect r = p->setup->pageLayout().paintRectPixels(paperResolution);
    width = r.width();
    height = r.height();
}

void printerPaperOffset(const Printer* p, int& x, int& y) {
    // A left margin of one inch, 72 points, gives x = 600.
    const QRect r = p->setup->pageLayout().paintRectPixels(paperResolution);
    x = r.x();
    y = r.y();
}

bool printerLandscape(const Printer* p) {
    return p->setup->pageLayout().orientation() == QPageLayout::Landscape;
}

Surface* beginDocument(Printer* p, const char* documentName, const char* outputFile) {
    if (!p || p->surface) return nullptr;
    p->documentName = documentName ? documentName : "";
    p->outputFile = outputFile ? outputFile : "";
    if (p->pdf && p->outputFile.empty()) return nullptr;
    p->spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/vektorbau-XXXXXX.pdf"));
    if (!p->spool->open()) return nullptr;
    // Opening was only needed to create the file under a free name; the PDF engine opens it again
    // by that name.
    p->spool->close();
    p->paper = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& paper = *p->paper;
    paper.setOutputFormat(QPrinter::PdfFormat);
    paper.setOutputFileName(p->spool->fileName());
    paper.setResolution(paperResolution);
    // The same layout that printerPageSize measures, so positions computed from it fit these
    // pages.
    paper.setPageLayout(p->setup->pageLayout());
    paper.setDocName(QString::fromStdString(p->documentName));
    paper.setCreator(QString::fromStdString(p->documentName));
    if (!p->painter.begin(&paper)) return nullptr;
    p->surface = openDeviceSurface(&paper, &p->painter);
    return p->surface;
}

void newPage(Printer* p) {
    if (p && p->paper && p->painter.isActive()) p->paper->newPage();
}

namespace {

PrintResult sendToService(Printer* p) {
    cups_option_t* options = nullptr;
    int count = 0;
    const QPageSize size = p->paper->pageLayout().pageSize();
    // A custom size has no standard name to send, so the job then goes without a media option.
    if (size.id() != QPageSize::Custom)
        count = cupsAddOption("media", size.key().toUtf8().constData(), count, &options);
    // The queue's own name: an instance ("name/instance") only picks options.
    const std::string queue = p->name.substr(0, p->name.find('/'));
    const QByteArray file = QFile::encodeName(p->spool->fileName());
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), file.constData(),
                                   p->documentName.c_str(), count, options);
    cupsFreeOptions(count, options);
    // cupsPrintFile2 returns the job's number, or 0 when the job was not accepted.
    return job > 0 ? PrintResult::Printed : PrintResult::Refused;
}

PrintResult writeOutputFile(Printer* p) {
    QFile spooled(p->spool->fileName());
    if (!spooled.open(QIODevice::ReadOnly)) return PrintResult::WriteFailed;
    const QByteArray data = spooled.readAll();
    // The target is touched only now, with the complete PDF in memory, so a document that fails
    // earlier leaves an existing file alone.
    const SaveResult saved = writeFileAtomically(p->outputFile.c_str(), data.toStdString());
    return saved == SaveResult::Saved ? PrintResult::Printed : PrintResult::WriteFailed;
}

}  // namespace

PrintResult endDocument(Printer* p) {
    if (!p || !p->surface) return PrintResult::Refused;
    // The surface still draws through the painter, so it is closed before the painter ends.
    closeSurface(p->surface);
    p->surface = nullptr;
    // The PDF engine tells here whether the spool file was written whole.
    const bool written = p->painter.end();
    PrintResult result;
    // A broken spool is not passed on; the built-in entry reports a failed write, a system queue a
    // refused job.
    if (!written) result = p->pdf ? PrintResult::WriteFailed : PrintResult::Refused;
    else result = p->pdf ? writeOutputFile(p) : sendToService(p);
    // Only after the hand-over: dropping the spool deletes the temporary file that both routes
    // read.
    p->paper.reset();
    p->spool.reset();
    return result;
}

}  // namespace platform
