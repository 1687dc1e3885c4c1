/*
 * Converts points (72 to the inch) and millimetres (25.4 to the inch) into text scales and device
 * units through resolution().
 */
#include "ui/PagePS.h"

#include "ui/platform/Surface.h"

#include <cmath>

double PagePS::scaleForPoints(double points) const {
    constexpr double pointsPerInch = 72;
    return points / pointsPerInch * resolution() / platform::textPixelSize();
}

int PagePS::unitsForMillimetres(double millimetres) const {
    return int(std::lround(millimetres / 25.4 * resolution()));
}
