#pragma once
// Drawing surfaces in device pixels (y grows downwards). A surface knows
// nothing of world coordinates; the view converts before calling.
#include "ui/platform/Surface.h"

#include <cstdint>

struct Window;

// An owned platform pen, lent to line operations.
class Pen {
public:
    Pen(int style, int width, Color color);
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    platform::PenData* data;

private:
    platform::PenData storage;
};

// Point marker kinds.
enum MarkKind { MARK_CROSS = 1, MARK_PLUS = 2, MARK_DIAMOND = 3, MARK_STAR = 4,
                MARK_SQUARE = 5, MARK_POINT = 10, MARK_CIRCLE = 11 };

// Text alignment codes.
enum { ALIGN_CENTER = 1, ALIGN_RIGHT = 2, ALIGN_BOTTOM = 4, ALIGN_MIDDLE = 5 };

class PS {
public:
    virtual ~PS();
    virtual void clear();

    void setColor(Color c);
    // The width (pixels of the screen) and PenStyle of what is stroked from
    // now on, in whatever colour; 1 and solid until changed.
    void setStroke(int width, int style);
    void setTextColor(Color c);
    void resetColors();
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void lineTo(int x, int y, Pen& p);
    void line(int x1, int y1, int x2, int y2, Pen& p);
    void mark(int x, int y, int kind);
    void setPixel(int x, int y, Color c);
    void ellipse(int x, int y, int r, double aspect);
    void arc(int x, int y, int r, double aspect, double start, double end);
    void fillRectangle(int x, int y, int w, int h, Color c);
    void text(int x, int y, const char* s, int horizontal, int vertical);
    void textExtent(const char* s, int& w, int& h);
    int textWidth(const char* s, int n);
    int textHeight(const char* s, int n);
    double textExtentAlong(const char* s, double dx, double dy);
    const char* textLine(const char* s, int x, int y, int maxWidth);
    const char* textBlock(const char* s, int x, int y, int maxWidth, int maxHeight);
    // The height textBlock needs for the whole of s.
    long long textBlockHeight(const char* s, int maxWidth);
    void clip(int x, int y, int w, int h);
    // The same, and what lies wholly above or below the box is left out early.
    void clipArea(int x, int y, int w, int h);
    void unclip();
    void setViewport(int x, int y, int w, int h);

    // Safe entry points for positions computed in floating point: they clip
    // before anything is converted to an integer, so a point far outside the
    // surface draws correctly or not at all.
    void lineD(double x1, double y1, double x2, double y2);
    void circleD(double x, double y, double r);  // hollow circle, aspect 1
    void arcD(double x, double y, double r, double start, double end);
    // The arc from the angle start through sweep radians, counter-clockwise on
    // the screen as arcD draws; its ends lie within a quarter pixel of those
    // angles (arcD takes them a hundred units out, so a short arc would draw
    // the whole circle). A sweep of a full turn or more draws the circle, one
    // of none nothing.
    void sweepD(double x, double y, double r, double start, double sweep);
    void markD(double x, double y, int kind);
    // The polygon of n corners (x, y pairs) filled in c, a quarter of its
    // strength over what is drawn already; no outline.
    void fillPolygonD(const double* xy, int n, Color c);
    // A polyline point by point: join draws from the last point to this one.
    // A vector surface strokes the pieces as one path at endPath.
    void pathPointD(double x, double y, bool join);
    void endPath();

    // While on, what is drawn again exactly as before, with nothing in
    // another colour drawn since, is left out: it would change no pixel.
    void skipRepeats(bool on);

    bool hasDevice() const { return deviceContext != nullptr; }
    int pensCreated() const { return penCount; }  // how many pens the surface made
    // A device pixel, not moved by the viewport; 0xFFFFFFFF where there is none.
    Color pixel(int x, int y) const;

    platform::Surface* deviceContext = nullptr;
    std::int16_t currentX = 0, currentY = 0;
    std::int16_t width = 0, height = 0;
    platform::PenData* pen = nullptr;
    std::int16_t markSize = 4;
    Color color = systemWindowTextColor;
    // Device units per pixel of the screen: 1 on the screen, on a page the
    // length of a pixel of 96 to the inch, so that what is drawn so many
    // pixels long (an angle's arc, a label's offset) keeps its size on paper.
    double pixelScale = 1;
    // Device pixels per screen pixel of a raster picture on a high-resolution
    // screen (1 elsewhere): pens, markers and text are that many times larger.
    int pixelStep = 1;

protected:
    PS() = default;
    void setUp();     // once a device exists: own pen, colours, transparent text
    void finish();    // before the device goes
    // Colours, pen, marker size and position as other has them.
    void takeStateOf(const PS& other);
    // The surface's scale taken over: size, markers and text placement grow with it.
    void adoptScale();
    int penCount = 0;

    // Rows a band of a picture draws (logical, end exclusive): what lies wholly
    // above or below them is left out before any work. Unbounded elsewhere.
    bool outsideRows(double top, double bottom, double margin) const {
        return bottom + margin < rowsFrom || top - margin >= rowsTo;
    }
    double rowsFrom = -1e300, rowsTo = 1e300;

private:
    void scaledMark(int x, int y, int kind);
    // Where the line from s that fits maxWidth ends, and (returned) where the next begins.
    const char* lineBreak(const char* s, int maxWidth, const char*& end);
    platform::PenData ownPen{PEN_SOLID, 1, systemWindowTextColor};
    Color textColor = systemWindowTextColor;
    int strokeWidth = 1, strokeStyle = PEN_SOLID;
    int positionX = 0, positionY = 0;  // the device's own current position, full range
    double pathX = 0, pathY = 0;       // the polyline's last point
};

// Draws on a window at any time.
class WindowPS : public PS {
public:
    explicit WindowPS(Window& window);
    ~WindowPS() override;
    Window& window;
};

// Made by the window procedure for one paint event.
class RedrawPS : public PS {
public:
    explicit RedrawPS(Window& window);
    ~RedrawPS() override;
    Window& window;
};

class BandPS;

// An off-screen picture of the window's client size, at the scale of the
// window's screen unless one is given (1: a picture of the logical size).
class BitmapPS : public PS {
public:
    explicit BitmapPS(Window& window, int scale = 0);
    ~BitmapPS() override;
    void copyTo(PS& target, int x, int y);
    // The picture cut into n bands of rows, each drawing only its own rows
    // and starting from this surface's state, for drawing on n threads at
    // once; null when the picture cannot be cut. Kept between calls.
    BandPS* const* bands(int n);
    // After a banded drawing: the state the last band ended in, as if this
    // surface had drawn it all.
    void takeStateOfBand(int k);
    Window& window;

private:
    static constexpr int maxBands = 64;
    BandPS* bandList[maxBands] = {};
    int bandCount = 0;
};

// One band of rows of a BitmapPS: the same width, height and mapping, the
// pixels outside its rows left alone. Bands are drawn on different threads
// and write their state all the time: a cache line each, not shared.
class alignas(64) BandPS : public PS {
public:
    BandPS() = default;
    ~BandPS() override;
    bool bind(BitmapPS& whole, int y0, int y1);
    friend class BitmapPS;
};
