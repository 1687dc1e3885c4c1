#pragma once
// The visible part of the drawing plane and the mappings between world
// coordinates (y up) and device pixels (y down). The main window is a View;
// tests make their own and point their document's view at it.
#include "ui/PS.h"

#include <cmath>
#include <cstdint>

class Document;
struct Window;

class View {
public:
    View();
    virtual ~View();

    void toWorld(int px, int py, double& x, double& y) const;
    // Device position truncated toward zero. The double form is safe for far
    // points (pass it to the surface's double entry points); the int form
    // saturates instead of overflowing.
    void toDevice(double x, double y, const PS& ps, double& X, double& Y) const {
        X = std::trunc((x - xmin) / (xmax - xmin) * ps.width);
        Y = std::trunc((ymax - y) / (ymax - ymin) * ps.height);
    }
    void toDevice(double x, double y, const PS& ps, int& X, int& Y) const;

    void fitView();
    void setView(double newXmin, double newXmax, double newYmin, double newYmax);
    bool zoomIn();   // false at the closest sane zoom
    bool zoomOut();  // false at the widest sane zoom
    // One zoom step (in or out) about a client pixel: the world point under it
    // stays there. Same factor and bounds as zoomIn and zoomOut; the
    // construction is not marked changed. False when refused at a bound.
    bool zoomAt(int px, int py, bool in);
    void centreView();
    virtual bool panHorizontal(int code);
    virtual bool panVertical(int code);
    // Dragging the view with the mouse: grab at a client pixel, then each
    // dragTo puts the world point grabbed under the cursor again. Unlike the
    // pan commands this does not mark the construction changed.
    struct Grab {
        int px = 0, py = 0;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    };
    Grab grab(int px, int py) const;
    void dragTo(const Grab& from, int px, int py);
    // The window changed size: refit, and the shell renews its picture. The
    // construction is marked changed when the view had been fitted to
    // another size: the first size a window gets is where it starts.
    void resized();

    int clientWidth() const;
    int clientHeight() const;

    double xmin = -1.1, xmax = 1.1, ymin = -1.1, ymax = 1.1;
    double pixelSize = 2.2 / 500;
    double centreX = 0, centreY = 0;
    int fittedWidth = 0, fittedHeight = 0;  // the client size fitView last fitted to; 0: none yet
    Window* window = nullptr;  // the window the view fills (client size, picture copies)
    Document* document = nullptr;  // the one shown through it last (Document::show)
    std::int16_t buffered = 0;
};

// Bounds that keep the view's numbers meaningful: below the smallest width
// the edges would merge in floating point, beyond the largest the device
// mapping loses all precision.
constexpr double VIEW_MIN_RELATIVE_WIDTH = 1e-9;
constexpr double VIEW_MAX_WIDTH = 1e12;

// Whether a device position may be handed to the surface's integer
// operations (text) without overflowing its 16-bit coordinates.
inline bool fitsDevice(double X, double Y) {
    return std::fabs(X) < 30000 && std::fabs(Y) < 30000;
}
