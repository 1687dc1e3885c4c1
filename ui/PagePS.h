#pragma once
// A surface of a known physical resolution: a printer page or a PDF, SVG or
// TikZ picture. What must stay readable there is sized in points and
// millimetres, not in screen pixels.
#include "ui/PS.h"

class PagePS : public PS {
public:
    virtual int resolution() const = 0;  // device units per inch
    // Text from now on this many times the screen's size.
    virtual void setTextScale(double scale) = 0;
    // The text scale at which the text is that many points high.
    double scaleForPoints(double points) const;
    int unitsForMillimetres(double millimetres) const;

protected:
    PagePS() = default;
};
