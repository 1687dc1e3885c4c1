/*
 * Turns a Mapping into the six numbers of an affine transform. The linear part is set by type, and
 * about then adds the shift that keeps the mirror or centre in place.
 */
#include "model/Mapping.h"

#include "model/Lineprim.h"
#include "model/Pointprim.h"

#include <cmath>
#include <numbers>

// The root of the area factor: a dilation by -3 has determinant 9 and scale 3, a reflection has -1
// and scale 1.
double Transform::scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

bool isFactor(double k) { return k != 0 && std::isfinite(k); }

namespace {
// The linear part about a fixed point (zx, zy).
void about(Transform& t, double zx, double zy) {
    // Solves for the shift that maps (zx, zy) to itself, so a to d must be set before.
    t.e = zx - (t.a * zx + t.b * zy);
    t.f = zy - (t.c * zx + t.d * zy);
}
}  // namespace

// The casts below rely on type and by fitting together. After false, t may be half filled.
bool Mapping::transform(Transform& t) const {
    t = {};
    if (!by || !by->valid) return false;
    switch (type) {
    case MapType::Reflect: {
        // From the carrier's points rather than its unit direction, which
        // is already rounded: a mirror through (0, 0) and (1, 1) swaps exactly.
        const auto& g = static_cast<const Lineprim&>(*by);
        const double ux = g.x2 - g.x1, uy = g.y2 - g.y1, uu = ux * ux + uy * uy;
        if (!(uu > 0) || !std::isfinite(uu)) return false;
        // Through (0, 0) and (1, 1), uu is 2, a and d are 0, b and c are 1, so (3, 5) becomes (5,
        // 3).
        t.a = (ux * ux - uy * uy) / uu;
        t.b = t.c = 2 * ux * uy / uu;
        t.d = -t.a;
        about(t, g.x1, g.y1);
        break;
    }
    case MapType::Translate: {
        const auto& v = static_cast<const Lineprim&>(*by);
        t.e = v.x2 - v.x1;
        t.f = v.y2 - v.y1;
        break;
    }
    case MapType::PointReflect:
    case MapType::Rotate:
    case MapType::Dilate: {
        const auto& z = static_cast<const Pointprim&>(*by);
        if (type == MapType::PointReflect) {
            t.a = t.d = -1;
        } else if (type == MapType::Dilate) {
            if (!isFactor(number)) return false;
            t.a = t.d = number;
        } else {
            if (!std::isfinite(number)) return false;
            // Degrees to radians; 90 takes (1, 0) about the origin to (0, 1), up to rounding.
            const double w = number * std::numbers::pi / 180;
            t.a = t.d = std::cos(w);
            t.c = std::sin(w);
            t.b = -t.c;
        }
        about(t, z.x, z.y);
        break;
    }
    }
    return std::isfinite(t.e) && std::isfinite(t.f);
}
