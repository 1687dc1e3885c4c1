/*
 * Records drawing in memory as SVG, PDF or TikZ and hands back the finished bytes.
 * beginVectorDocument picks the device for the format and opens a painter and a surface on it, and
 * callers draw on that surface. endVectorDocument shuts these down and yields the bytes.
 * closeVectorDocument must still follow to free the document, or can be called alone to abandon
 * it.
 */
#include "ui/platform/PlatformDocument.h"

#include "ui/platform/Surface.h"
#include "ui/platform/TikzDevice.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <memory>
#include <string>

namespace platform {

// Member order matters: the buffer needs data before it, and destruction runs backwards, so the
// painter goes before its device and the device before the buffer.
struct VectorDocument {
    VectorFormat format = VectorFormat::Svg;
    QByteArray data;
    QBuffer buffer{&data};
    std::unique_ptr<QSvgGenerator> svg;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<TikzDevice> tikz;
    QPainter painter;
    Surface* surface = nullptr;
    int width = 0, height = 0;
};

namespace {

QPaintDevice* deviceOf(VectorDocument* d) {
    if (d->svg) return d->svg.get();
    if (d->tikz) return d->tikz.get();
    return d->pdf.get();
}

void makeSvg(VectorDocument* d, int w, int h, int resolution, const QString& title) {
    d->svg = std::make_unique<QSvgGenerator>();
    d->svg->setOutputDevice(&d->buffer);
    d->svg->setResolution(resolution);
    d->svg->setSize(QSize(w, h));
    d->svg->setViewBox(QRect(0, 0, w, h));
    d->svg->setTitle(title);
}

void makePdf(VectorDocument* d, int w, int h, int resolution, const QString& title) {
    d->pdf = std::make_unique<QPdfWriter>(&d->buffer);
    d->pdf->setResolution(resolution);
    // Converts pixels to points, 72 to the inch: 960 pixels at a resolution of 96 make 720 points.
    // ExactMatch keeps Qt from snapping to a near standard paper size.
    const QSizeF points(w * 72.0 / resolution, h * 72.0 / resolution);
    d->pdf->setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    d->pdf->setTitle(title);
    d->pdf->setCreator(title);
}

// Qt's SVG writer escapes markup but passes every other character through,
// and XML has no way to write the C0 controls (but tab and line breaks) nor
// U+FFFE and U+FFFF, not even as references: a name holding one would make
// the file unreadable. They can stand only in text, and become U+FFFD there.
void replaceCharactersXmlRefuses(std::string& svg) {
    static constexpr char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(svg.size());
    for (std::size_t i = 0; i < svg.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(svg[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += replacement;
        } else if (c == 0xEF && svg.compare(i + 1, 1, "\xBF") == 0 && i + 2 < svg.size() &&
                   (svg[i + 2] == '\xBE' || svg[i + 2] == '\xBF')) {
            // In UTF-8, U+FFFE and U+FFFF are the bytes EF BF BE and EF BF BF; the last two are
            // skipped along with the first.
            out += replacement;
            i += 2;
        } else {
            out += char(c);
        }
    }
    svg.swap(out);
}

}  // namespace

VectorDocument* beginVectorDocument(VectorFormat format, int w, int h, int resolution, const char* title) {
    if (w <= 0 || h <= 0 || resolution <= 0) return nullptr;
    auto d = std::make_unique<VectorDocument>();
    d->format = format;
    if (!d->buffer.open(QIODevice::WriteOnly)) return nullptr;
    const QString t = QString::fromUtf8(title ? title : "");
    if (format == VectorFormat::Svg) makeSvg(d.get(), w, h, resolution, t);
    else if (format == VectorFormat::Tikz) d->tikz = std::make_unique<TikzDevice>(w, h, resolution, t);
    else makePdf(d.get(), w, h, resolution, t);
    // On a failure here or below, the unique_ptr frees the half-built document.
    if (!d->painter.begin(deviceOf(d.get()))) return nullptr;
    // Read back from the device, because a PDF page size has gone through points and may differ
    // from w and h.
    d->width = deviceOf(d.get())->width();
    d->height = deviceOf(d.get())->height();
    d->surface = openDeviceSurface(deviceOf(d.get()), &d->painter);
    if (!d->surface) return nullptr;
    return d.release();
}

Surface* documentSurface(VectorDocument* d) { return d ? d->surface : nullptr; }
int documentWidth(const VectorDocument* d) { return d ? d->width : 0; }
int documentHeight(const VectorDocument* d) { return d ? d->height : 0; }

void newDocumentPage(VectorDocument* d) {
    // Only PDF has pages here; for the other formats the call does nothing.
    if (d && d->pdf && d->painter.isActive()) d->pdf->newPage();
}

bool endVectorDocument(VectorDocument* d, std::string& bytes) {
    bytes.clear();
    // A second call finds no surface and returns false with bytes empty.
    if (!d || !d->surface) return false;
    // The surface was opened on the painter, so it closes first; ending the painter completes the
    // output, and only then are the bytes read.
    closeSurface(d->surface);
    d->surface = nullptr;
    const bool ended = d->painter.end();
    d->buffer.close();
    // The TikZ device was not given the buffer, so its text is fetched from the device itself.
    if (d->tikz) d->data = QByteArray::fromStdString(d->tikz->text());
    if (!ended || d->data.isEmpty()) return false;
    bytes.assign(d->data.constData(), std::size_t(d->data.size()));
    if (d->svg) replaceCharactersXmlRefuses(bytes);
    return true;
}

void closeVectorDocument(VectorDocument* d) {
    if (!d) return;
    if (d->surface) closeSurface(d->surface);
    if (d->painter.isActive()) d->painter.end();
    delete d;
}

}  // namespace platform
