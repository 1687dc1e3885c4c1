#pragma once
#include "model/CurveSampling.h"
#include "model/Object.h"

#include <span>
#include <vector>

class Document;
class Pointon;
class Pointprim;
struct Track;

extern const Kind locuscurveKind;

// The whole path of a point while a point on an object runs over all of that
// object. Each sample runs the construction between the two with the
// driver placed there; afterwards everything is as it was.
class Locuscurve : public Object {
public:
    Locuscurve(Document& document, Pointprim* traced, Pointon* driver);
    ~Locuscurve() override;
    void recompute() override;
    void draw(PS& ps) override;
    double distance(double x, double y) override;
    std::int16_t getParents(Object** out) override;
    void viewChanged() override;

    std::span<const CurveSample> samples() const { return sampler.samples(); }
    // The box of the samples where the curve exists; false when it exists nowhere.
    bool bounds(double& x0, double& y0, double& x1, double& y1) const;
    // Whether traced follows driver: the curve of the two exists.
    static bool follows(Pointprim* traced, Object* driver);

    Pointprim* traced;
    Pointon* driver;

    // No curve takes more samples than this.
    static constexpr int SAMPLE_BOUND = 2000;

private:
    static bool at(void* self, double t, double& x, double& y);
    void saveStates();
    void restoreStates();

    // The objects recomputed for each sample, in list order: those between
    // the driver and the traced point that follow the one and lead to the other.
    std::vector<Object*> chain;
    // What a sample can change: the driver, the chain and their companions
    // (an intersection places its twin); the points among them, whose tracks
    // must not record the run.
    std::vector<Object*> touched;
    std::vector<Pointprim*> points;
    std::vector<Track*> tracks;
    std::vector<unsigned char> states;
    CurveSampler sampler{SAMPLE_BOUND};
    // The carrier's parameter: a stretch, a circle's angle, or a line's tangent map.
    enum class Carrier : std::int8_t { None, Segment, Ray, Line, Circle } carrier = Carrier::None;
    double ox = 0, oy = 0, ux = 0, uy = 0, scale = 0, offset = 0;
    double sampledFor[4] = {};  // the view the samples are for
};
