#pragma once
// The congruence and similarity mappings, as one affine transform each:
// every image kind maps its original through the same Mapping.
#include <cstdint>

class Object;

// x' = a x + b y + e, y' = c x + d y + f.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    void apply(double& x, double& y) const {
        const double nx = a * x + b * y + e;
        y = c * x + d * y + f;
        x = nx;
    }
    // A reflection turns the plane over: left of a direction becomes right.
    bool reversing() const { return a * d - b * c < 0; }
    // How lengths grow (a radius).
    double scale() const;
};

enum class MapType : std::int8_t { Reflect, PointReflect, Rotate, Translate, Dilate };

// What an image is mapped by: the mirror line or vector (a Lineprim), or
// the centre (a Pointprim), and the angle in degrees or the factor.
struct Mapping {
    MapType type = MapType::Reflect;
    Object* by = nullptr;
    double number = 0;
    // False while what it is made from is not valid.
    bool transform(Transform& t) const;
};

// Whether a factor can be one: finite and not 0.
bool isFactor(double k);
