#pragma once
// Samples a plane curve given by a parameter: more samples where it bends or
// moves fast, breaks where it does not exist, never more than a fixed bound.
// All the room is taken when the sampler is made, so sampling allocates
// nothing.
#include <cstdint>
#include <span>
#include <vector>

struct CurveSample {
    double t = 0, x = 0, y = 0;
    bool ok = false;      // the curve exists at t
    bool joined = false;  // drawn joined to the next sample
    // Bookkeeping while refining the stretch up to the next sample.
    bool settled = false;
    bool chosen = false;
    float score = 0;
};

struct SamplingLimits {
    double tolerance = 0;  // how far a stretch's middle may lie off its chord
    double maxChord = 0;   // the longest chord, so that no wiggle hides between samples
    // Stretches wholly outside this box are not refined.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Where the curve is at t; false where it does not exist there.
using CurveFunction = bool (*)(void* context, double t, double& x, double& y);

class CurveSampler {
public:
    explicit CurveSampler(int bound);
    void sample(double t0, double t1, const SamplingLimits& limits, CurveFunction at, void* context);
    std::span<const CurveSample> samples() const { return current; }
    void clear() { current.clear(); }
    int bound() const { return limit; }

    // The samples a stretch starts with, and how often it may be halved.
    static constexpr int INITIAL = 64;
    static constexpr int DEPTH = 24;

private:
    void chooseBest(int room);
    int limit;
    std::vector<CurveSample> current, next;
    std::vector<int> order;
};
