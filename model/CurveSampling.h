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
    void clear() { ordered.clear(); }
    // In the order of the parameter.
    std::span<const CurveSample> samples() const { return ordered; }

    // The pairs of stretches the curve starts with, and how often one may be
    // halved. A prime number of them: a curve that runs round several times
    // (a doubled angle) cannot put every first sample on one place.
    static constexpr int INITIAL = 61;
    static constexpr int DEPTH = 24;

private:
    // Two stretches side by side, a to m and m to b, waiting to be halved.
    struct Pair {
        float score;
        std::int32_t a, m, b;
        std::int16_t depth;
        bool operator<(const Pair& o) const { return score < o.score; }
    };
    std::int32_t add(double t);
    void consider(std::int32_t a, std::int32_t m, std::int32_t b, int depth);

    int limit;
    CurveFunction at = nullptr;
    void* context = nullptr;
    SamplingLimits limits;
    std::vector<CurveSample> pool;     // in the order they were taken
    std::vector<std::int32_t> after;   // the next sample along the curve, -1 at the end
    std::vector<char> jumpAfter;       // the stretch to the next sample is a jump
    std::vector<Pair> queue;           // a heap, the worst pair on top
    std::vector<CurveSample> ordered;
};
