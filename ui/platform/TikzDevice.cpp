/*
 * Turns QPainter calls into the text of a standalone LaTeX document. A painter opened on the
 * device drives the engine: state changes are copied as they arrive, and drawing calls format
 * themselves with that copied state and append lines to a body string. Colour names are gathered
 * along the way, so the preamble that defines them can only be assembled when painting ends. That
 * last step joins preamble, colours and body into the document which the device then hands out.
 * Starting another painter clears the earlier result.
 */
#include "ui/platform/TikzDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>
#include <cstdio>
#include <set>

namespace platform {

// Paints into TikZ commands. Positions are device units (y down) and become
// centimetres from the picture's bottom left corner; widths, dashes and text
// sizes become big points, so the picture measures on paper what the device
// would print.
class TikzEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating transforms and the like itself, so
    // coordinates arrive unmapped and at() has to apply the transform.
    TikzEngine(int width, int height, int resolution, const QString& title)
        : QPaintEngine(AllFeatures), w(width), h(height), dpi(resolution), name(title.toStdString()) {}

    bool begin(QPaintDevice*) override {
        body.clear();
        colours.clear();
        document.clear();
        scoped = false;
        return true;
    }
    // An open clip scope must be closed before finish() copies the body, or the picture would end
    // inside an unbalanced scope.
    bool end() override {
        closeScope();
        finish();
        return true;
    }
    Type type() const override { return User; }
    // Only the parts flagged dirty are taken over; the rest keep their earlier values. The
    // transform has to be stored before updateClip() runs, because the clip corners are mapped
    // through it.
    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags f = s.state();
        if (f & DirtyPen) pen = s.pen();
        if (f & DirtyBrush) brush = s.brush();
        if (f & DirtyTransform) transform = s.transform();
        if (f & DirtyFont) font = s.font();
        if (f & (DirtyClipEnabled | DirtyClipRegion | DirtyClipPath)) updateClip();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}  // nothing raster

    void drawLines(const QLineF* lines, int n) override {
        if (pen.style() == Qt::NoPen) return;
        for (int i = 0; i < n; ++i)
            line("\\draw[" + stroke() + "] " + at(lines[i].p1()) + " -- " + at(lines[i].p2()) + ";");
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i) {
            QPainterPath p;
            p.addRect(rects[i]);
            drawPath(p);
        }
    }
    void drawEllipse(const QRectF& r) override {
        const std::string what = paint();
        if (what.empty()) return;
        // The centre is mapped here, so at() is told not to map it a second time.
        const QPointF c = transform.map(r.center());
        char radii[96];
        std::snprintf(radii, sizeof radii, "[x radius=%.4f, y radius=%.4f]", cm(r.width() / 2), cm(r.height() / 2));
        line(what + " " + at(c, false) + " ellipse " + radii + ";");
    }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
        if (n < 2) return;
        QPainterPath p(points[0]);
        for (int i = 1; i < n; ++i) p.lineTo(points[i]);
        if (mode != PolylineMode) p.closeSubpath();
        // paint() reads the brush member, so an open polyline hides it for the one call to avoid
        // being filled. It must be put back, since updateState() brings a brush again only when
        // the painter's changes.
        const QBrush kept = brush;
        if (mode == PolylineMode) brush = Qt::NoBrush;
        drawPath(p);
        brush = kept;
    }
    void drawPath(const QPainterPath& path) override {
        const std::string what = paint(path.fillRule() == Qt::OddEvenFill);
        if (what.empty() || path.isEmpty()) return;
        std::string text = what;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                text += " " + at(e);
            } else if (e.isLineTo()) {
                text += " -- " + at(e);
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                // A cubic takes three consecutive elements: the first control point here, then the
                // second control point and the end point. Skipping two keeps those from being
                // visited again: with a move at 0 and a curve at 1 to 3, i goes from 1 to 3 and
                // the loop ends.
                text += " .. controls " + at(e) + " and " + at(path.elementAt(i + 1)) + " .. " +
                        at(path.elementAt(i + 2));
                i += 2;
            }
        }
        // A closed subpath ends where it began: TikZ joins it as a cycle.
        if (path.elementCount() > 2) {
            const QPointF first = path.elementAt(0), last = path.elementAt(path.elementCount() - 1);
            // A rectangle made by addRect has five elements, the last on its first corner, so it
            // passes this test and gets a proper join there instead of two line ends.
            if (first == last) text += " -- cycle";
        }
        line(text + ";");
    }
    // A point becomes a filled square of the pen's width centred on it, at least one unit wide: a
    // pen of width 0 or 1 gives half = 0.5.
    void drawPoints(const QPointF* points, int n) override {
        const double half = std::max(pen.widthF(), 1.0) / 2;
        for (int i = 0; i < n; ++i) {
            const QPointF p = points[i];
            line("\\fill[" + colour(pen.color()) + "] " + at(p - QPointF(half, half)) + " rectangle " +
                 at(p + QPointF(half, half)) + ";");
        }
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty()) return;
        // pixelSize() is -1 for a font sized in points; the font from the painter state is asked
        // instead. At 600 units per inch, 100 pixels become 12bp with a 14.4bp line distance.
        const double size = bp(item.font().pixelSize() > 0 ? item.font().pixelSize() : font.pixelSize());
        char fontSize[96];
        std::snprintf(fontSize, sizeof fontSize, "\\fontsize{%.2fbp}{%.2fbp}\\selectfont\\sffamily", size, size * 1.2);
        line("\\node[anchor=base west, inner sep=0pt, outer sep=0pt, text=" + colour(pen.color()) +
             ", font=" + fontSize + "] at " + at(p) + " {" + escaped(text.toStdString()) + "};");
    }

    std::string document;

private:
    double cm(double units) const { return units / dpi * 2.54; }
    double bp(double units) const { return units / dpi * 72; }

    // Flips y, since TikZ counts upwards from the bottom: at 300 units per inch and a height of
    // 600, the mapped point (150, 0) becomes (1.2700,5.0800).
    std::string at(const QPointF& device, bool mapped = true) const {
        const QPointF p = mapped ? transform.map(device) : device;
        char text[64];
        std::snprintf(text, sizeof text, "(%.4f,%.4f)", cm(p.x()), cm(h - p.y()));
        return text;
    }
    std::string at(const QPainterPath::Element& e) const { return at(QPointF(e.x, e.y)); }

    // Returns the name for use in options and records it for finish(), so going through here is
    // what gets a colour defined. Red becomes cFF0000; the set keeps repeated uses down to one
    // definition.
    std::string colour(const QColor& c) {
        char text[16];
        std::snprintf(text, sizeof text, "c%02X%02X%02X", c.red(), c.green(), c.blue());
        colours.insert(text);
        return text;
    }

    // The pen as TikZ options: colour, width, dashes, ends and corners.
    std::string stroke() {
        // Width 0 is Qt's thinnest pen and is written as one device unit. At 600 units per inch a
        // pen of 5 gives 0.6bp, and its dashes are 2.4bp on and 1.2bp off.
        const double width = bp(pen.widthF() > 0 ? pen.widthF() : 1);
        char text[160];
        std::snprintf(text, sizeof text, "%s, line width=%.3fbp", colour(pen.color()).c_str(), width);
        std::string s = text;
        if (pen.style() == Qt::DashLine || pen.style() == Qt::DotLine) {
            // Qt's patterns, in pen widths: dashes of 4 and gaps of 2, dots of 1 and gaps of 2.
            const double on = pen.style() == Qt::DashLine ? 4 : 1;
            std::snprintf(text, sizeof text, ", dash pattern=on %.3fbp off %.3fbp", on * width, 2 * width);
            s += text;
        }
        // Flat caps and bevel joins add nothing here because finish() sets them as the defaults of
        // the whole picture.
        if (pen.capStyle() == Qt::SquareCap) s += ", line cap=rect";
        else if (pen.capStyle() == Qt::RoundCap) s += ", line cap=round";
        if (pen.joinStyle() == Qt::RoundJoin) s += ", line join=round";
        else if (pen.joinStyle() == Qt::MiterJoin) s += ", line join=miter";
        return s;
    }

    // The command that strokes and fills a shape as pen and brush say; empty
    // when neither paints.
    std::string paint(bool evenOdd = false) {
        const bool fills = brush.style() != Qt::NoBrush;
        const bool strokes = pen.style() != Qt::NoPen;
        if (!fills && !strokes) return "";
        std::string options;
        if (fills) {
            options = "fill=" + colour(brush.color()) + (evenOdd ? ", even odd rule" : "");
            // A light fill lets what lies under it show, as the painter mixes it.
            if (brush.color().alphaF() < 1) {
                char opacity[48];
                std::snprintf(opacity, sizeof opacity, ", fill opacity=%.3f", brush.color().alphaF());
                options += opacity;
            }
        }
        if (strokes) options += (fills ? ", draw=" : "draw=") + stroke();
        return "\\path[" + options + "]";
    }

    // TikZ clips only narrow within a scope, so the previous scope is closed before a new clip is
    // set; at most one is open at a time. With clipping off, drawing goes on outside any scope.
    void updateClip() {
        closeScope();
        QPainter* p = painter();
        if (!p || !p->hasClipping()) return;
        const QRectF r = p->clipBoundingRect();
        line("\\begin{scope}");
        line("\\clip " + at(r.topLeft()) + " rectangle " + at(r.bottomRight()) + ";");
        scoped = true;
    }
    void closeScope() {
        if (!scoped) return;
        line("\\end{scope}");
        scoped = false;
    }

    // Works in a single pass, so inserted backslashes are not escaped again: a_b becomes a\_b. The
    // empty braces end a command name before the letters that follow. UTF-8 passes through, as the
    // bytes of its multi-byte characters never equal these ASCII signs.
    static std::string escaped(const std::string& s) {
        std::string out;
        for (char c : s) {
            switch (c) {
            case '\\': out += "\\textbackslash{}"; break;
            case '{': case '}': case '$': case '&': case '#': case '%': case '_': out += '\\'; out += c; break;
            case '~': out += "\\textasciitilde{}"; break;
            case '^': out += "\\textasciicircum{}"; break;
            default: out += c;
            }
        }
        return out;
    }

    void line(const std::string& s) {
        body += s;
        body += '\n';
    }

    void finish() {
        char size[128];
        std::snprintf(size, sizeof size, "%.4fcm", cm(w));
        const std::string width = size;
        std::snprintf(size, sizeof size, "%.4fcm", cm(h));
        const std::string height = size;
        document = "% " + escaped(name) + "\n"
                   "\\documentclass{article}\n"
                   "\\usepackage[utf8]{inputenc}\n"
                   "\\usepackage{tikz}\n"
                   "\\usepackage[paperwidth=" + width + ",paperheight=" + height + ",margin=0pt]{geometry}\n"
                   "\\pagestyle{empty}\n"
                   "\\setlength{\\parindent}{0pt}\n"
                   "\\setlength{\\topskip}{0pt}\n"
                   "\\begin{document}\n";
        // Dropping the leading c leaves the six hex digits that the HTML colour model expects.
        for (const std::string& c : colours)
            document += "\\definecolor{" + c + "}{HTML}{" + c.substr(1) + "}\n";
        // The fixed bounding box keeps the picture at page size, however little is drawn or
        // however far a shape reaches beyond the edge.
        document += "\\begin{tikzpicture}[line cap=butt, line join=bevel]\n"
                    "\\useasboundingbox (0,0) rectangle (" + width + "," + height + ");\n";
        document += body;
        document += "\\end{tikzpicture}\n\\end{document}\n";
    }

    int w, h, dpi;
    std::string name;
    QPen pen;
    QBrush brush;
    QTransform transform;
    QFont font;
    std::string body;
    std::set<std::string> colours;
    bool scoped = false;
};

TikzDevice::TikzDevice(int width, int height, int resolution, const QString& title)
    : w(width), h(height), dpi(resolution), engine(std::make_unique<TikzEngine>(width, height, resolution, title)) {}

// Defined here, where TikzEngine is complete, because unique_ptr needs the full type to delete it.
TikzDevice::~TikzDevice() = default;

// The device keeps ownership and returns the same engine each time, which is how text() finds what
// the painter wrote.
QPaintEngine* TikzDevice::paintEngine() const { return engine.get(); }

// Empty until the painter has ended, as begin() clears the document and only end() fills it.
std::string TikzDevice::text() const { return engine->document; }

int TikzDevice::metric(PaintDeviceMetric m) const {
    switch (m) {
    case PdmWidth: return w;
    case PdmHeight: return h;
    // Rounded to whole millimetres: 4960 units at 600 per inch are 209.97, reported as 210.
    case PdmWidthMM: return int(std::lround(w * 25.4 / dpi));
    case PdmHeightMM: return int(std::lround(h * 25.4 / dpi));
    case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi;
    case PdmDepth: return 32;
    case PdmNumColors: return 1 << 24;
    case PdmDevicePixelRatio: return 1;
    // The ratio 1 in Qt's fixed-point form, which is the scale factor itself.
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return QPaintDevice::metric(m);
    }
}

}  // namespace platform
