#pragma once
#include <cmath>
#include <limits>

// The length of (dx, dy). The squares overflow long before the length does;
// only then is the slower overflow-safe form needed, so the drag path keeps
// the plain one.
inline double lengthOf(double dx, double dy) {
    double squares = dx * dx + dy * dy;
    return squares < std::numeric_limits<double>::infinity() ? std::sqrt(squares) : std::hypot(dx, dy);
}
